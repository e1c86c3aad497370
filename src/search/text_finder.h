// Case-insensitive substring search of one search word in text lines: the text holds the word
// when its folded form holds the word's folded form (see text/text_folding.h).
//
// Candidate positions are found sixteen bytes at a time by two of the word's bytes (each in all
// of its case forms, at most two), the pair least likely in text, and then checked in full. In a
// code page a text byte b matches a word byte c when table[b] == c. In UTF-8 the forms of a
// character mostly have its length in bytes, and the word then stands at fixed offsets; the few
// forms of another length ("\u017F" for "s", "\u212A" for "k") are looked for in the same pass,
// and a text that holds one is folded whole and searched as bytes instead.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_folding.h"

namespace pindrel {

class CaseInsensitiveFinder {
  public:
    // The word is folded here.
    CaseInsensitiveFinder(std::string_view word, const TextFolding& folding);

    bool found_in(std::string_view text) const;
    // Whether the word holds a byte 0 to 32: only then can a match in several lines' bytes
    // taken together differ from one in a trimmed line.
    bool holds_blank() const;

  private:
    bool matches_at(const char* p) const;  // at fixed offsets, the word's length
    bool scalar_find(const char* text, std::size_t size) const;
    bool character_match_at(std::string_view text, std::size_t at) const;
    // The text folded whole, and searched: for texts that hold a form of another length.
    bool folded_find(std::string_view text) const;
    bool holds_form_of_other_length(const char* p, std::size_t size) const;

    std::string word_;  // folded
    LowerTable table_;
    // UTF-8 words of other characters than ASCII are checked character by character; others
    // by the table, byte for byte.
    bool by_characters_ = false;
    std::u32string word_characters_;  // folded; a byte that is not UTF-8 as kNotUtf8 + byte
    // A word with such bytes (pasted from a text that holds them) is looked for in the folded
    // text as bytes, every time.
    bool holds_bytes_not_utf8_ = false;
    // The first two bytes of each case form whose length differs from its folded character's.
    std::vector<std::array<unsigned char, 2>> other_length_forms_;
    // The fewest bytes a match can take.
    std::size_t shortest_match_ = 0;
    // The two bytes tested first, at these offsets in the word, and the bytes each may be;
    // valid when fast_ is set.
    std::array<std::size_t, 2> probe_at_{};
    std::array<std::array<unsigned char, 2>, 2> probe_forms_{};
    bool fast_ = false;
    bool impossible_ = false;
};

}  // namespace pindrel
