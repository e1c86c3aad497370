// Case-insensitive substring search of one search word in text lines, lower-casing by the code
// page's table. A line byte b matches a word byte c when lower[b] == c. Candidate positions are
// found sixteen bytes at a time by two of the word's bytes (each in all of its case forms), the
// pair least likely in text, and then checked in full.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/text_bytes.h"

namespace pindrel {

class CaseInsensitiveFinder {
  public:
    // The word is lower-cased here.
    CaseInsensitiveFinder(std::string_view word, const LowerTable& lower);

    bool found_in(std::string_view text) const;
    // Whether the word holds a byte 0 to 32: only then can a match in several lines' bytes
    // taken together differ from one in a trimmed line.
    bool holds_blank() const;

  private:
    bool matches_at(const char* p) const;
    bool scalar_find(const char* text, std::size_t size) const;

    std::string word_;
    const LowerTable* lower_;
    // The two bytes tested first, at these offsets in the word, and the bytes that lower-case
    // to each; valid when fast_ is set.
    std::array<std::size_t, 2> probe_at_{};
    std::array<std::array<unsigned char, 2>, 2> probe_forms_{};
    bool fast_ = false;
    bool impossible_ = false;
};

}  // namespace pindrel
