// The user's single-byte code page: the stores are 8-bit text in it and every byte is written
// back unchanged. It maps bytes to Unicode for display and back for saving, and lower-cases
// bytes for the case-insensitive search and ordering. A byte the code page leaves undefined maps
// to the Unicode character of the same number, so every byte round-trips; a character the code
// page lacks becomes "?" on the way back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/text_bytes.h"

namespace pindrel {

inline constexpr int kDefaultCodePage = 1252;

class CodePage {
  public:
    // The Windows code page of that number (874, 1250 to 1258), built through iconv; nothing
    // when the number is unknown or iconv lacks it.
    static std::optional<CodePage> load(int number);
    // Every byte stands for the character of the same number; used when iconv has no tables.
    static CodePage latin1();

    int number() const { return number_; }
    char32_t to_unicode(unsigned char byte) const { return to_unicode_[byte]; }
    // '?' when the code page has no byte for the character.
    unsigned char from_unicode(char32_t c) const;
    const LowerTable& lower() const { return lower_; }

  private:
    std::optional<unsigned char> find_byte(char32_t c) const;
    void build_reverse_and_lower();

    int number_ = 0;
    std::array<char32_t, 256> to_unicode_{};
    std::vector<std::pair<char32_t, unsigned char>> from_unicode_;  // sorted by character
    LowerTable lower_{};
};

// The code page Windows uses as the ANSI code page for a locale's language ("ru_RU.UTF-8" gives
// 1251); 1252 for languages not in its table and for "C" or an empty name.
int code_page_for_locale(std::string_view locale_name);

// The locale name in force: the first non-empty of LC_ALL, LC_CTYPE and LANG, as given.
std::string_view effective_locale(std::string_view lc_all, std::string_view lc_ctype,
                                  std::string_view lang);

// The code page to use: the CodePage setting when it names a usable code page, else the
// locale's; falls back to 1252 when neither loads.
CodePage choose_code_page(int setting, std::string_view locale_name);

}  // namespace pindrel
