// How texts are made case-blind: by A to Z only, by a code page's byte table, or in UTF-8 by
// Unicode's simple case folding, with what each keeps of a text's bytes and offsets.
#include "text/text_folding.h"

#include <gtest/gtest.h>

#include <random>

#include "text/case_folding.h"
#include "text/code_page.h"
#include "text/utf8_text.h"

namespace pindrel {
namespace {

// The ASCII test reads eight bytes at a time: a high byte is seen at every place of a word and
// of the tail after the last whole word.
TEST(IsAscii, SeesAHighByteAtEveryPlace) {
    for (std::size_t size = 0; size <= 25; ++size) {
        const std::string plain(size, 'a');
        EXPECT_TRUE(is_ascii(plain)) << size;
        for (std::size_t at = 0; at < size; ++at) {
            std::string text = plain;
            text[at] = '\x80';
            EXPECT_FALSE(is_ascii(text)) << size << " at " << at;
            EXPECT_FALSE(is_ascii(std::string_view(text).substr(at))) << size << " at " << at;
        }
    }
    // A view that starts inside a string: a high byte just before it is not its own.
    const std::string text = "\xFFqrstuvwxyzqrstuvw";
    EXPECT_TRUE(is_ascii(std::string_view(text).substr(1)));
}

TEST(TextFolding, FoldsByItsKind) {
    const auto cp1251 = CodePage::load(1251);
    ASSERT_TRUE(cp1251);
    const TextFolding ascii, code_page = cp1251->folding(), utf8 = TextFolding::utf8();
    EXPECT_FALSE(ascii.is_utf8());
    EXPECT_FALSE(code_page.is_utf8());
    EXPECT_TRUE(utf8.is_utf8());
    const struct {
        const TextFolding& folding;
        std::string text, folded;
    } cases[] = {
        {ascii, "Hello, WORLD 09 @[`{", "hello, world 09 @[`{"},
        {ascii, "\xC0\xCF\xC3\x89", "\xC0\xCF\xC3\x89"},  // no byte above 0x7F folds
        {code_page, "\xCF\xD0\xC8\xC2\xC5\xD2 QQ", "\xEF\xF0\xE8\xE2\xE5\xF2 qq"},  // ПРИВЕТ
        {code_page, "\xA8\xB8", "\xB8\xB8"},                                        // Ё ё
        // A UTF-8 text through a code page's table folds byte by byte, keeping its length.
        {code_page, "\xD0\x96", "\xF0\x96"},
        {utf8, "Hello, WORLD", "hello, world"},
        {utf8, "ABCDEFGH\xC3\x89", "abcdefgh\xC3\xA9"},  // É after a whole word of ASCII
        {utf8, "\xD0\x96\xD0\xA3\xD0\x9A", "\xD0\xB6\xD1\x83\xD0\xBA"},  // ЖУК
        {utf8, "\xE2\x84\xAAQ", "kq"},       // Kelvin: three bytes to one
        {utf8, "\xC8\xBA", "\xE2\xB1\xA5"},  // Ⱥ: two bytes to three
        // Bytes that are no UTF-8 stay as they are, and the letters around them fold.
        {utf8, "A\xC0\xAFQ\xE4\xB8R\xFF", "a\xC0\xAFq\xE4\xB8r\xFF"},
        {utf8, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(c.folding.fold(c.text), c.folded);
        std::string out = "Kept ";
        c.folding.append_folded(out, c.text);
        EXPECT_EQ(out, "Kept " + c.folded);  // what was there is not folded again
    }
}

TEST(TextFolding, KeepingOffsetsClearsTheOutputAndTellsWhetherEveryLengthWasKept) {
    const auto cp1252 = CodePage::load(1252);
    ASSERT_TRUE(cp1252);
    const TextFolding ascii, code_page = cp1252->folding(), utf8 = TextFolding::utf8();
    const struct {
        const TextFolding& folding;
        std::string text, folded;
        bool kept;
    } cases[] = {
        {ascii, "AbC\xC9", "abc\xC9", true},
        {code_page, "\xC9T\xC9", "\xE9t\xE9", true},
        {utf8, "ASCII ONLY", "ascii only", true},
        {utf8, "\xC3\x89t\xC3\x89 \xD0\x96", "\xC3\xA9t\xC3\xA9 \xD0\xB6", true},
        {utf8, "\xE1\xBA\x9E", "\xC3\x9F", false},  // ẞ to ß
        {utf8, "x \xE2\x84\xAA", "x k", false},
        {utf8, "\xC5\xBF", "s", false},  // the long s
        {utf8, "\xFF\xC3", "\xFF\xC3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        std::string out = "left over";
        EXPECT_EQ(c.folding.fold_keeping_offsets(out, c.text), c.kept);
        EXPECT_EQ(out, c.folded);
    }
}

TEST(TextFolding, CountsCharactersAsTheWindowShowsThem) {
    const TextFolding ascii, utf8 = TextFolding::utf8();
    const struct {
        std::string text;
        std::size_t in_utf8;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", 4},
        {"\xE4\xB8", 2},              // cut short: each byte on its own
        {"\xC0\x80\xED\xA0\x80", 5},  // overlong, and a surrogate
        {"\xE4\xB8\xE4\xB8\xAD", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(ascii.characters(c.text), c.text.size());
        EXPECT_EQ(utf8.characters(c.text), c.in_utf8);
    }
}

// Random texts of ASCII, two-, three- and four-byte characters and stray bytes fold as each
// character folded alone would, whichever way through the folding they take: the folded text
// has as many characters, folds to itself, and is told kept only when every length was.
TEST(TextFolding, AUtf8TextFoldsCharacterByCharacter) {
    const char32_t pool[] = {U'A',      U'z',      U' ',      U'\u00C9',     U'\u0178',
                             U'\u0416', U'\u03A3', U'\u023A', U'\u017F',     U'\u1E9E',
                             U'\u212A', U'\u4E2D', U'\u10A0', U'\U00010400', U'\U0001F600'};
    const std::string stray[] = {"\x80", "\xC3", "\xE4\xB8", "\xC0\xAF", "\xFF"};
    const TextFolding utf8 = TextFolding::utf8();
    std::mt19937 rng(11);
    for (int round = 0; round < 3000; ++round) {
        std::string text, expected;
        std::size_t characters = 0;
        bool every_length_kept = true;
        for (unsigned n = rng() % 20; n > 0; --n) {
            if (rng() % 6 == 0) {
                const std::string& bytes = stray[rng() % std::size(stray)];
                text += bytes;
                expected += bytes;
                characters += bytes.size();
                continue;
            }
            const char32_t c = pool[rng() % std::size(pool)];
            put_utf8(text, c);
            put_utf8(expected, fold_case(c));
            ++characters;
            every_length_kept = every_length_kept && utf8_length(c) == utf8_length(fold_case(c));
        }
        // A stray lead byte and a stray continuation byte after it make a character: not the
        // text meant.
        if (utf8.characters(text) != characters) continue;
        SCOPED_TRACE(::testing::PrintToString(text));
        ASSERT_EQ(utf8.fold(text), expected);
        std::string kept;
        ASSERT_EQ(utf8.fold_keeping_offsets(kept, text), every_length_kept);
        ASSERT_EQ(kept, expected);
        ASSERT_EQ(utf8.characters(expected), characters);
        ASSERT_EQ(utf8.fold(expected), expected);
    }
}

}  // namespace
}  // namespace pindrel
