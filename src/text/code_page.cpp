/*
 * Builds the two-way mapping between store bytes and Unicode for one code page, and picks the page
 * from a setting or a locale name. Loading fills the byte-to-character table first; the sorted
 * reverse table and the lower-casing table are derived from it, so that order matters. Conversions
 * then split on is_utf8(): single-byte pages go through these tables, UTF-8 through the helpers of
 * text/utf8_text.h. The free functions at the end choose a page or convert text through one.
 */
#include "text/code_page.h"

#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>

#include "text/utf8_text.h"

namespace pindrel {
namespace {

struct LanguageCodePage {
    std::string_view language;
    int code_page;
};

// The array size must equal the number of entries: a larger one would add entries with an empty
// language and code page 0, and an empty locale name would match those instead of reaching the
// default.
constexpr std::array<LanguageCodePage, 27> kLanguages = {{
    {"ru", 1251}, {"uk", 1251}, {"be", 1251}, {"bg", 1251}, {"sr", 1251}, {"mk", 1251},
    {"pl", 1250}, {"cs", 1250}, {"sk", 1250}, {"hu", 1250}, {"ro", 1250}, {"hr", 1250},
    {"sl", 1250}, {"sq", 1250}, {"el", 1253}, {"tr", 1254}, {"az", 1254}, {"he", 1255},
    {"ar", 1256}, {"fa", 1256}, {"ur", 1256}, {"et", 1257}, {"lv", 1257}, {"lt", 1257},
    {"vi", 1258}, {"th", 874},  {"iw", 1255},  // "iw": the old code for Hebrew
}};

// Windows' multi-byte code pages for these languages; UTF-8 serves them here.
constexpr std::array<std::string_view, 3> kUtf8Languages = {"zh", "ja", "ko"};

bool is_known_code_page(int number) {
    return number == 874 || (number >= 1250 && number <= 1258);
}

// One byte through iconv; nothing when the code page leaves it undefined.
std::optional<char32_t> convert_byte(iconv_t cd, unsigned char byte) {
    // Puts the descriptor, which is shared by all 256 bytes, back in its initial state, so that
    // nothing held back from an earlier byte leaks into this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[16] = {};
    char* in_p = in;
    char* out_p = reinterpret_cast<char*>(out);
    std::size_t in_left = 1, out_left = sizeof(out);
    if (iconv(cd, &in_p, &in_left, &out_p, &out_left) == static_cast<std::size_t>(-1))
        return std::nullopt;
    // Some code pages hold back a base letter in case a combining mark follows: flush it.
    iconv(cd, nullptr, nullptr, &out_p, &out_left);
    // Exactly one UTF-32 unit must have come out, counting both the conversion and the flush; the
    // next line joins its four bytes, lowest first.
    if (sizeof(out) - out_left != 4) return std::nullopt;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

}  // namespace

std::optional<CodePage> CodePage::load(int number) {
    if (number == kUtf8CodePage) {
        // Latin-1 supplies the identity mapping for ASCII. The reverse table it also builds goes
        // unread once the number says UTF-8, because from_unicode answers before searching it.
        CodePage cp = latin1();
        cp.number_ = kUtf8CodePage;
        // Bytes from 0x80 are parts of characters, not characters: none of them stands for a
        // character alone, and texts fold character by character.
        cp.folding_ = TextFolding::utf8();
        for (int b = 0x80; b < 256; ++b)
            cp.to_unicode_[b] = U'\uFFFD';
        return cp;
    }
    if (!is_known_code_page(number)) return std::nullopt;
    const std::string name = "CP" + std::to_string(number);
    iconv_t cd = iconv_open("UTF-32LE", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    CodePage cp;
    cp.number_ = number;
    // An undefined byte takes its own number as its character, so byte 0x81, if iconv rejects it,
    // becomes U+0081 and is written back as 0x81.
    for (int b = 0; b < 256; ++b)
        cp.to_unicode_[b] = convert_byte(cd, static_cast<unsigned char>(b)).value_or(char32_t(b));
    iconv_close(cd);

    cp.build_reverse_and_lower();
    return cp;
}

// The number stays 0, so is_utf8() is false and the page works through its tables like any other
// single-byte page.
CodePage CodePage::latin1() {
    CodePage cp;
    for (int b = 0; b < 256; ++b)
        cp.to_unicode_[b] = static_cast<char32_t>(b);
    cp.build_reverse_and_lower();
    return cp;
}

// Needs to_unicode_ complete. The reverse table is sorted before the lower-casing loop because
// find_byte searches it by bisection.
void CodePage::build_reverse_and_lower() {
    from_unicode_.clear();
    for (int b = 0; b < 256; ++b)
        from_unicode_.emplace_back(to_unicode_[b], static_cast<unsigned char>(b));
    // The first byte for a character wins when two bytes share one.
    std::stable_sort(from_unicode_.begin(), from_unicode_.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });

    // Lower-casing by Unicode's rules, kept only where the lower-case letter is in the page.
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    LowerTable lower{};
    for (int b = 0; b < 256; ++b) {
        const char32_t c = to_unicode_[b];
        char32_t lower_c = c;
        if (utf8) {
            lower_c = static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), utf8));
        } else if (c >= U'A' && c <= U'Z') {
            lower_c = c + (U'a' - U'A');
        }
        // A letter whose lower case has no byte here folds to itself. In page 1252, byte 0xC4 is
        // U+00C4, its lower case is U+00E4, and the table gets 0xE4.
        lower[b] = find_byte(lower_c).value_or(static_cast<unsigned char>(b));
    }
    if (utf8) freelocale(utf8);
    folding_ = TextFolding(lower);
}

std::optional<unsigned char> CodePage::find_byte(char32_t c) const {
    const auto it = std::lower_bound(from_unicode_.begin(), from_unicode_.end(), c,
                                     [](const auto& e, char32_t v) { return e.first < v; });
    if (it == from_unicode_.end() || it->first != c) return std::nullopt;
    return it->second;
}

unsigned char CodePage::from_unicode(char32_t c) const {
    // ASCII skips the search, provided the page maps that byte to itself. In UTF-8 this is the one
    // path that gives a character's own byte.
    if (c < 0x80 && to_unicode_[c] == c) return static_cast<unsigned char>(c);
    if (is_utf8()) return '?';
    return find_byte(c).value_or('?');
}

std::u16string CodePage::decode(std::string_view bytes) const {
    if (is_utf8()) return utf8_to_utf16_keeping_bytes(bytes);
    std::u16string text;
    text.reserve(bytes.size());
    for (char b : bytes)  // the Windows code pages map into the Basic Multilingual Plane
        text.push_back(static_cast<char16_t>(to_unicode_[static_cast<unsigned char>(b)]));
    return text;
}

std::string CodePage::encode(std::u16string_view text) const {
    if (is_utf8()) return utf16_to_utf8_keeping_bytes(text);
    std::string bytes;
    bytes.reserve(text.size());
    // Surrogate pairs are joined before the look-up, so a character outside the Basic Multilingual
    // Plane gives one "?", not two.
    for (char32_t c : from_utf16(text))
        bytes.push_back(static_cast<char>(from_unicode(c)));
    return bytes;
}

void CodePage::append(std::string& out, char32_t c) const {
    if (!is_utf8())
        out.push_back(static_cast<char>(from_unicode(c)));
    else if (holds(c))
        put_utf8(out, c);
    else
        out.push_back('?');
}

std::size_t CodePage::text_length(std::string_view bytes) const {
    if (!is_utf8()) return bytes.size();
    std::size_t units = 0;
    // Must count as decode does: a malformed byte is one unit, a four-byte sequence two. "a", a
    // four-byte sequence and a stray 0x80 are 6 bytes and 1 + 2 + 1 = 4 units.
    for (std::size_t i = 0; i < bytes.size(); ++units) {
        const std::size_t length = utf8_sequence_length(bytes, i);
        if (length == 4) ++units;  // a surrogate pair
        i += length == 0 ? 1 : length;
    }
    return units;
}

bool CodePage::holds(char32_t c) const {
    if (is_utf8()) return c < 0x110000 && !(c >= 0xD800 && c < 0xE000);
    // "?" is also the mark of failure from from_unicode, so the real question mark has to be
    // accepted before that test.
    return c == U'?' || from_unicode(c) != '?';
}

std::string_view effective_locale(std::string_view lc_all, std::string_view lc_ctype,
                                  std::string_view lang) {
    if (!lc_all.empty()) return lc_all;
    if (!lc_ctype.empty()) return lc_ctype;
    return lang;
}

int code_page_for_locale(std::string_view locale_name) {
    // "sr_RS.UTF-8@latin" gives "sr" here, and the suffix is then tested on the whole name. A name
    // without any separator is taken whole.
    const std::string_view language = locale_name.substr(0, locale_name.find_first_of("_.@"));
    // Serbian written in Latin letters uses the Central European page.
    if (language == "sr" && locale_name.ends_with("@latin")) return 1250;
    for (std::string_view l : kUtf8Languages)
        if (l == language) return kUtf8CodePage;
    for (const LanguageCodePage& l : kLanguages)
        if (l.language == language) return l.code_page;
    return kDefaultCodePage;
}

bool is_utf8_name(std::string_view value) {
    std::string name;
    // Hyphens are dropped wherever they stand, so " Utf-8 " becomes "utf8" and matches.
    for (char c : trim(value))
        if (c != '-') name.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
    return name == "utf8";
}

CodePage choose_code_page(int setting, std::string_view locale_name) {
    // A setting of 0 means none was made. One that does not load falls through to the locale, and
    // Latin-1, which needs no iconv, ends the chain, so a page is always returned.
    if (setting != 0)
        if (auto cp = CodePage::load(setting)) return *cp;
    if (auto cp = CodePage::load(code_page_for_locale(locale_name))) return *cp;
    if (auto cp = CodePage::load(kDefaultCodePage)) return *cp;
    return CodePage::latin1();
}

std::string readable_utf8(const CodePage& page, std::string_view bytes) {
    // Bytes the decoding could not place come back as lone surrogates U+DC80 to U+DCFF.
    std::string out;
    out.reserve(bytes.size());
    for (const char32_t c : from_utf16(page.decode(bytes)))
        put_utf8(out, c >= 0xDC80 && c <= 0xDCFF ? char32_t{0xFFFD} : c);
    return out;
}

std::string store_bytes_of_utf8(const CodePage& page, std::string_view utf8) {
    if (page.is_utf8()) return std::string(utf8);
    // A malformed input byte passes through UTF-16 as a lone surrogate, which no single-byte page
    // holds, and ends as "?".
    return page.encode(utf8_to_utf16_keeping_bytes(utf8));
}

}  // namespace pindrel
