#include "text/case_folding.h"

#include <gtest/gtest.h>

#include "text/utf8_text.h"

namespace pindrel {
namespace {

TEST(CaseFolding, FoldsEveryScriptThatHasCase) {
    const std::vector<std::pair<char32_t, char32_t>> cases = {
        {U'A', U'a'},
        {U'z', U'z'},
        {U'1', U'1'},
        {U'\u00C9', U'\u00E9'},          // É, Latin with a diacritic
        {U'\u0178', U'\u00FF'},          // Ÿ folds below itself
        {U'\u01C5', U'\u01C6'},          // ǅ, a title-case digraph
        {U'\u0416', U'\u0436'},          // Ж, Cyrillic
        {U'\u0401', U'\u0451'},          // Ё
        {U'\u03A3', U'\u03C3'},          // Σ, Greek
        {U'\u03C2', U'\u03C3'},          // ς, final sigma, folds with σ
        {U'\u0531', U'\u0561'},          // Ա, Armenian
        {U'\u10A0', U'\u2D00'},          // Ⴀ, Georgian
        {U'\u1E9E', U'\u00DF'},          // ẞ, capital sharp s, to ß (two bytes from three)
        {U'\u212A', U'k'},               // Kelvin sign, to one byte from three
        {U'\u00DF', U'\u00DF'},          // ß has no simple folding
        {U'\uAB70', U'\u13A0'},          // Cherokee folds to its capitals
        {U'\U00010400', U'\U00010428'},  // Deseret, beyond the BMP
        {U'\u4E2D', U'\u4E2D'},          // no case
        {U'\U0001F600', U'\U0001F600'},
    };
    for (const auto& [c, folded] : cases)
        EXPECT_EQ(fold_case(c), folded) << std::hex << static_cast<unsigned>(c);
    // Folding is stable: a folded character folds to itself.
    for (char32_t c = 0; c < 0x20000; ++c)
        ASSERT_EQ(fold_case(fold_case(c)), fold_case(c)) << std::hex << static_cast<unsigned>(c);
}

// The look-up by pages and the list of forms agree; no folded character takes more than twice
// the bytes of its original, which the folding of texts counts on.
TEST(CaseFolding, EveryCharacterIsAFormOfWhatItFoldsTo) {
    const auto bytes = [](char32_t c) {
        std::string out;
        put_utf8(out, c);
        return out.size();
    };
    std::size_t folded = 0;
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;
        const char32_t f = fold_case(c);
        ASSERT_LE(bytes(f), 2 * bytes(c)) << std::hex << static_cast<unsigned>(c);
        if (f == c) continue;
        ++folded;
        const std::u32string forms = case_forms(f);
        ASSERT_EQ(forms[0], f);
        ASSERT_NE(forms.find(c), std::u32string::npos) << std::hex << static_cast<unsigned>(c);
        for (char32_t form : forms)
            ASSERT_EQ(fold_case(form), f) << std::hex << static_cast<unsigned>(form);
    }
    EXPECT_EQ(folded, 1454u);  // every pair of the table, A to Z among them
}

TEST(CaseFolding, FoldsUtf8TextAndKeepsBytesThatAreNotUtf8) {
    const auto folded = [](std::string_view text) {
        std::string out = "=";
        append_case_folded_utf8(out, text);
        return out;
    };
    EXPECT_EQ(folded("Hello"), "=hello");
    EXPECT_EQ(folded("\xD0\x9F\xD1\x80\xD0\x98\xD0\x92\xD0\xB5\xD1\x82"),  // ПрИВет
              "=\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
    EXPECT_EQ(folded("\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x8F\xCF\x82"),  // ΣΟΦΏς
              "=\xCF\x83\xCE\xBF\xCF\x86\xCF\x8E\xCF\x83");
    EXPECT_EQ(folded("\xE2\x84\xAA"
                     "elvin \xE1\xBA\x9E"),  // Kelvin sign, capital sharp s
              "=kelvin \xC3\x9F");
    // Bytes of another code page, a cut-short character and an overlong form stay as they are.
    EXPECT_EQ(folded("\xCF\xF0 A \xD0 \xC0\x81"), "=\xCF\xF0 a \xD0 \xC0\x81");
    // Whether every character kept its length in bytes.
    std::string out;
    EXPECT_TRUE(append_case_folded_utf8(out, "\xD0\x96 \xC3\x89"));
    EXPECT_FALSE(append_case_folded_utf8(out, "\xD0\x96 \xE2\x84\xAA"));
    EXPECT_FALSE(append_case_folded_utf8(out, "\xC8\xBA"));  // U+023A folds to three bytes
    EXPECT_FALSE(append_case_folded_utf8(out, "\xC5\xBF"));  // the long s, to one
    EXPECT_EQ(out, "\xD0\xB6 \xC3\xA9\xD0\xB6 k\xE2\xB1\xA5s");
}

}  // namespace
}  // namespace pindrel
