// The code page of the stores: a single-byte Windows code page, or UTF-8. Every byte is written
// back unchanged. It maps bytes to Unicode for display and back for saving, and folds case
// bytes for the case-insensitive search and ordering. In a single-byte page, a byte the page
// leaves undefined maps to the Unicode character of the same number, so every byte round-trips,
// and a character the page lacks becomes "?" on the way back. In UTF-8, bytes that are not
// UTF-8 come back unchanged too (see text/utf8_text.h), and every character can be written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/text_bytes.h"
#include "text/text_folding.h"

namespace pindrel {

inline constexpr int kDefaultCodePage = 1252;
inline constexpr int kUtf8CodePage = 65001;

class CodePage {
  public:
    // The Windows code page of that number (874, 1250 to 1258), built through iconv, or UTF-8
    // (65001); nothing when the number is unknown or iconv lacks it.
    static std::optional<CodePage> load(int number);
    // Every byte stands for the character of the same number; used when iconv has no tables.
    static CodePage latin1();

    int number() const { return number_; }
    bool is_utf8() const { return number_ == kUtf8CodePage; }

    // Text to show and text to store.
    std::u16string decode(std::string_view bytes) const;
    std::string encode(std::u16string_view text) const;
    // One character to store, at the end of out: "?" when the code page cannot hold it.
    void append(std::string& out, char32_t c) const;
    // Whether a character is stored as itself (not as "?").
    bool holds(char32_t c) const;
    // decode(bytes).size(), without the text: where a byte offset falls in the text shown.
    std::size_t text_length(std::string_view bytes) const;

    // A single-byte page's byte as a character, and the other way ('?' when the page has no
    // byte for it). In UTF-8 only ASCII bytes are characters of their own.
    char32_t to_unicode(unsigned char byte) const { return to_unicode_[byte]; }
    unsigned char from_unicode(char32_t c) const;
    // How the search makes this page's texts case-blind: by a byte table, or in UTF-8 by
    // Unicode's simple case folding.
    const TextFolding& folding() const { return folding_; }

  private:
    std::optional<unsigned char> find_byte(char32_t c) const;
    void build_reverse_and_lower();

    int number_ = 0;
    std::array<char32_t, 256> to_unicode_{};
    std::vector<std::pair<char32_t, unsigned char>> from_unicode_;  // sorted by character
    TextFolding folding_;
};

// The code page Windows uses as the ANSI code page for a locale's language ("ru_RU.UTF-8" gives
// 1251); 1252 for languages not in its table and for "C" or an empty name. Chinese, Japanese and
// Korean, whose Windows code pages take several bytes a character, give UTF-8.
int code_page_for_locale(std::string_view locale_name);

// The locale name in force: the first non-empty of LC_ALL, LC_CTYPE and LANG, as given.
std::string_view effective_locale(std::string_view lc_all, std::string_view lc_ctype,
                                  std::string_view lang);

// The code page to use: the CodePage setting when it names a usable code page, else the
// locale's; falls back to 1252 when neither loads.
CodePage choose_code_page(int setting, std::string_view locale_name);

// Store bytes as UTF-8 for the world outside the window (the terminal, the desktop): a byte that
// is no character of the page, or no UTF-8 in a UTF-8 store, shows as U+FFFD.
std::string readable_utf8(const CodePage& page, std::string_view bytes);
// The other way: UTF-8 from outside (an argument, the desktop's search) as store bytes; a
// character the page lacks becomes "?".
std::string store_bytes_of_utf8(const CodePage& page, std::string_view utf8);

// Whether a CodePage setting names UTF-8 by name ("UTF-8", in any case, or "UTF8") rather than
// by its number 65001.
bool is_utf8_name(std::string_view value);

}  // namespace pindrel
