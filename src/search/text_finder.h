// Case-insensitive substring search of one search word in text lines, lower-casing by the code
// page's table. A line byte b matches a word byte c when lower[b] == c. Candidate positions are
// found sixteen bytes at a time by the word's first two bytes (each in all of its case forms)
// and then checked in full.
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

  private:
    bool matches_at(const char* p) const;
    bool scalar_find(const char* text, std::size_t size) const;

    std::string word_;
    const LowerTable* lower_;
    // The bytes that lower-case to the word's first and second byte; valid when fast_ is set.
    std::array<unsigned char, 2> first_forms_{};
    std::array<unsigned char, 2> second_forms_{};
    bool fast_ = false;
    bool impossible_ = false;
};

}  // namespace pindrel
