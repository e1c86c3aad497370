/*
 * Builds the table that lets find_each() go on after a mismatch without rereading text: for "abab"
 * it is 0, 0, 1, 2.
 */
#include "search/word_matcher.h"

namespace pindrel {

WordMatcher::WordMatcher(std::string_view word, const LowerTable& table)
    : word_(word), table_(table), fallback_(word.size(), 0) {
    std::size_t border = 0;
    for (std::size_t k = 1; k < word_.size(); ++k) {
        // Falls back through ever shorter borders until one can grow.
        while (border > 0 && word_[k] != word_[border])
            border = fallback_[border - 1];
        if (word_[k] == word_[border]) ++border;
        fallback_[k] = border;
    }
}

LowerTable identity_table() {
    LowerTable table;
    for (int b = 0; b < 256; ++b)
        table[b] = static_cast<unsigned char>(b);
    return table;
}

}  // namespace pindrel
