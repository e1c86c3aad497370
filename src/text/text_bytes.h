// Small byte-string helpers shared by the store format, the index and the task rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pindrel {

// Characters with codes 0 to 32 count as blanks for trimming and splitting.
constexpr bool is_blank_byte(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Removes characters with codes 0 to 32 at both ends.
constexpr std::string_view trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && is_blank_byte(s[b]))
        ++b;
    while (e > b && is_blank_byte(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// The digits test: not empty, and every character is "0" to "9".
constexpr bool is_digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The value of a text that passes the digits test; values too large to hold saturate at the
// largest int64, so an absurdly long number still compares as "very many".
constexpr std::int64_t digits_value(std::string_view s) {
    constexpr std::int64_t kMax = INT64_MAX;
    std::int64_t v = 0;
    for (char c : s) {
        const int d = c - '0';
        if (v > (kMax - d) / 10) return kMax;
        v = v * 10 + d;
    }
    return v;
}

// Byte-to-byte lower-casing of the user's code page (see text/code_page.h).
using LowerTable = std::array<unsigned char, 256>;

// Lower-casing of "A".."Z" only; what the core uses when no code page is given.
LowerTable ascii_lower_table();

std::string lowered(std::string_view s, const LowerTable& lower);

}  // namespace pindrel
