// The occurrences of one word in a text, left to right, each search going on right after the
// previous occurrence, found in one pass over the text whatever the two hold. A plain search
// starts again at each position and compares the word anew: a line of one letter repeated, or a
// word that almost matches everywhere, then costs the text's length times the word's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_bytes.h"

namespace pindrel {

class WordMatcher {
  public:
    // `word` as the text's bytes compare once passed through `table`: folded by it.
    WordMatcher(std::string_view word, const LowerTable& table);

    // Calls found(start) for each occurrence's first byte; an empty word has none.
    template <typename Found>
    void find_each(std::string_view text, Found&& found) const;

  private:
    std::string word_;
    LowerTable table_;
    // For each length k of a matched beginning, the longest beginning of the word that also ends
    // it, shorter than k: where a failed comparison goes on without reading the text again.
    std::vector<std::size_t> fallback_;
};

// A table that leaves every byte as it is: for a text folded already.
LowerTable identity_table();

template <typename Found>
void WordMatcher::find_each(std::string_view text, Found&& found) const {
    const std::size_t length = word_.size();
    if (length == 0) return;
    std::size_t matched = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = static_cast<char>(table_[static_cast<unsigned char>(text[i])]);
        while (matched > 0 && word_[matched] != c)
            matched = fallback_[matched - 1];
        if (word_[matched] == c) ++matched;
        if (matched == length) {
            found(i + 1 - length);
            matched = 0;  // the next search begins after this occurrence
        }
    }
}

}  // namespace pindrel
