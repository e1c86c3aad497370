/*
 * Checks which code page a locale or setting leads to, and how text is converted between that page
 * and Unicode. Single-byte pages work by a table and put a question mark for a character they
 * lack. The UTF-8 page also has to carry bytes that are not valid UTF-8: decoding turns each into
 * a lone low surrogate and encoding turns it back, so any byte string survives the round trip.
 * Case folding is reached through the page, by byte table or by Unicode rules.
 */
#include "text/code_page.h"

#include <gtest/gtest.h>

#include <random>

namespace pindrel {
namespace {

TEST(CodePageForLocale, FollowsTheLanguageOfTheLocaleName) {
    // Only the language part decides in most rows, and an encoding after the dot has no effect on
    // them. The modifier does matter for Serbian, where the Latin form gives 1250 and the plain
    // one 1251. Names without a known language, the empty one included, end at 1252.
    const std::vector<std::pair<std::string, int>> cases = {
        {"ru_RU.UTF-8", 1251},
        {"uk_UA", 1251},
        {"bg_BG.UTF-8", 1251},
        {"pl_PL.UTF-8", 1250},
        {"cs_CZ", 1250},
        {"hu_HU.UTF-8", 1250},
        {"el_GR.UTF-8", 1253},
        {"tr_TR", 1254},
        {"he_IL.UTF-8", 1255},
        {"ar_EG", 1256},
        {"fa_IR", 1256},
        {"lt_LT", 1257},
        {"vi_VN", 1258},
        {"th_TH.UTF-8", 874},
        {"de_DE.UTF-8", 1252},
        {"en_US", 1252},
        {"C", 1252},
        {"POSIX", 1252},
        {"", 1252},
        {"sr_RS@latin", 1250},
        {"sr_RS", 1251},
        // Windows gives these multi-byte code pages (936, 950, 932, 949): UTF-8 serves them.
        {"zh_CN.UTF-8", 65001},
        {"zh_TW", 65001},
        {"ja_JP.UTF-8", 65001},
        {"ko_KR.EUC-KR", 65001},
    };
    for (const auto& [locale, code_page] : cases)
        EXPECT_EQ(code_page_for_locale(locale), code_page) << locale;
    // The first name that is not empty wins, in the order of the arguments.
    EXPECT_EQ(effective_locale("", "ru_RU", "de_DE"), "ru_RU");
    EXPECT_EQ(effective_locale("pl_PL", "ru_RU", "de_DE"), "pl_PL");
    EXPECT_EQ(effective_locale("", "", "de_DE"), "de_DE");
}

// Has no state of its own; it only carries the page number to each run of the test.
class EveryCodePage : public ::testing::TestWithParam<int> {};

TEST_P(EveryCodePage, EveryByteRoundTrips) {
    const auto cp = CodePage::load(GetParam());
    // The page is empty when the number is not supported, and the loop below dereferences it.
    ASSERT_TRUE(cp) << GetParam();
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        // This includes bytes the page leaves undefined. They map to the code point of the same
        // number, and without that they could not be told apart on the way back.
        EXPECT_EQ(cp->from_unicode(cp->to_unicode(byte)), byte) << b;
        // Lower-casing stays within the page and is stable.
        EXPECT_EQ(cp->folding().table()[cp->folding().table()[b]], cp->folding().table()[b]) << b;
    }
}

INSTANTIATE_TEST_SUITE_P(CodePage, EveryCodePage,
                         ::testing::Values(874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257,
                                           1258));

TEST(CodePage, MapsLowerCasesAndReplacesWhatItLacks) {
    const auto cp1251 = CodePage::load(1251);
    ASSERT_TRUE(cp1251);
    EXPECT_EQ(cp1251->to_unicode(0xC0), U'\u0410');    // А
    EXPECT_EQ(cp1251->folding().table()[0xC0], 0xE0);  // а
    EXPECT_EQ(cp1251->folding().table()['Q'], 'q');
    EXPECT_EQ(cp1251->to_unicode(0x98), U'\u0098');   // undefined: the same number
    // A character missing from the page becomes a question mark, so this direction can lose text,
    // unlike the one from bytes.
    EXPECT_EQ(cp1251->from_unicode(U'\u00e9'), '?');  // é is not in it

    const auto cp1252 = CodePage::load(1252);
    ASSERT_TRUE(cp1252);
    EXPECT_EQ(cp1252->to_unicode(0x80), U'\u20ac');    // €
    EXPECT_EQ(cp1252->folding().table()[0xC9], 0xE9);  // É → é
    EXPECT_EQ(cp1252->to_unicode(0x81), U'\u0081');
}

TEST(CodePage, TheSettingOverridesTheLocaleAndBadValuesFallBack) {
    // A setting that can be loaded wins over the locale, and 0 leaves the choice to the locale.
    // 936 cannot be loaded, so the Polish locale decides and gives 1250.
    EXPECT_EQ(choose_code_page(1251, "de_DE.UTF-8").number(), 1251);
    EXPECT_EQ(choose_code_page(0, "ru_RU.UTF-8").number(), 1251);
    EXPECT_EQ(choose_code_page(65001, "pl_PL").number(), 65001);
    EXPECT_EQ(choose_code_page(936, "pl_PL").number(), 1250);
    EXPECT_EQ(choose_code_page(0, "zh_CN.UTF-8").number(), 65001);
    EXPECT_FALSE(CodePage::load(437));
    EXPECT_FALSE(CodePage::load(936));
    // Case, spaces around the name and a missing hyphen are accepted, but the number 65001 is not
    // a name.
    for (const char* name : {"UTF-8", "utf-8", " Utf8 ", "UTF8"})
        EXPECT_TRUE(is_utf8_name(name)) << name;
    for (const char* name : {"65001", "UTF-16", "", "utf-8x"})
        EXPECT_FALSE(is_utf8_name(name)) << name;
}

TEST(Utf8CodePage, EveryByteComesBackAndOnlyWellFormedSequencesAreCharacters) {
    const auto utf8 = CodePage::load(65001);
    ASSERT_TRUE(utf8);
    EXPECT_TRUE(utf8->is_utf8());
    // The input bytes and the UTF-16 text expected for them.
    struct Case {
        std::string bytes;
        std::u16string shown;  // U+DCxx: the byte xx kept, shown as a replacement mark
    };
    // A byte that belongs to no well-formed sequence becomes 0xDC00 plus its value, so C0 shows as
    // DCC0. Each byte is kept singly: E4 B8 before an x gives two marks and then the x, which is
    // not swallowed. Encoded surrogates must count as malformed too, since otherwise a decoded
    // surrogate could be mistaken for a kept byte.
    const std::vector<Case> cases = {
        {"abc", u"abc"},
        {"\xc3\xa9t\xc3\xa9", u"\u00e9t\u00e9"},
        {"\xe4\xb8\xad\xe6\x96\x87", u"\u4e2d\u6587"},
        {"\xf0\x9f\x98\x80", u"\U0001F600"},  // outside the BMP: a surrogate pair
        {"\xf4\x8f\xbf\xbf", u"\U0010FFFF"},
        {"\xef\xbf\xbd", u"\ufffd"},  // a replacement character is a character
        // Overlong forms.
        {"\xc0\xaf", u"\xdcc0\xdcaf"},
        {"\xc1\xbf", u"\xdcc1\xdcbf"},
        {"\xe0\x80\xaf", u"\xdce0\xdc80\xdcaf"},
        {"\xf0\x80\x80\xaf", u"\xdcf0\xdc80\xdc80\xdcaf"},
        // Surrogates written in UTF-8, and code points above U+10FFFF.
        {"\xed\xa0\x80", u"\xdced\xdca0\xdc80"},
        {"\xed\xbf\xbf", u"\xdced\xdcbf\xdcbf"},
        {"\xf4\x90\x80\x80", u"\xdcf4\xdc90\xdc80\xdc80"},
        {"\xf5\x80\x80\x80", u"\xdcf5\xdc80\xdc80\xdc80"},
        // Sequences cut short, at the end and before other text.
        {"ab\xe4\xb8", u"ab\xdce4\xdcb8"},
        {"\xe4\xb8x", u"\xdce4\xdcb8x"},
        {"\xf0\x9f\x98", u"\xdcf0\xdc9f\xdc98"},
        {"\xc3", u"\xdcc3"},
        // Bytes from a single-byte code page: "Привет" in 1251.
        {"\xcf\xf0\xe8\xe2\xe5\xf2", u"\xdccf\xdcf0\xdce8\xdce2\xdce5\xdcf2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8->decode(c.bytes), c.shown) << c.bytes;
        // The length is counted in UTF-16 units and not in characters or bytes: the four bytes of
        // U+1F600 count as 2.
        EXPECT_EQ(utf8->text_length(c.bytes), c.shown.size()) << c.bytes;
        // The way back must give the exact input, also for the malformed rows, or opening and
        // saving a text would change it.
        EXPECT_EQ(utf8->encode(utf8->decode(c.bytes)), c.bytes) << c.bytes;
    }
    // Every byte alone, and random bytes.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8->encode(utf8->decode(one)), one) << b;
    }
    // The seed is fixed, so a failing sequence turns up again on the next run.
    std::mt19937 rng(3);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        // Lengths run from 0 to 11, and about three bytes in four are 0x80 or above, so that
        // cut-short and misplaced sequences come up often.
        for (int i = 0, n = static_cast<int>(rng() % 12); i < n; ++i)
            bytes.push_back(static_cast<char>(rng() % 4 ? 0x80 + rng() % 0x80 : rng() % 0x80));
        ASSERT_EQ(utf8->encode(utf8->decode(bytes)), bytes);
    }
}

TEST(Utf8CodePage, EveryCharacterCanBeWrittenAndOnlyLoneSurrogatesAreNot) {
    const auto utf8 = CodePage::load(65001);
    ASSERT_TRUE(utf8);
    EXPECT_EQ(utf8->encode(u"\u4e2d \u00e9 \U0001F600"), "\xe4\xb8\xad \xc3\xa9 \xf0\x9f\x98\x80");
    // A lone surrogate that is no kept byte cannot be written in UTF-8.
    EXPECT_EQ(utf8->encode(std::u16string(1, u'\xd800') + u"a" + std::u16string(1, u'\xdc10')),
              "?a?");
    for (char32_t c : {U'a', U'\u00e9', U'\u4e2d', U'\U0001F600', U'\U0010FFFF'})
        EXPECT_TRUE(utf8->holds(c));
    EXPECT_FALSE(utf8->holds(U'\xd800'));
    std::string out;
    utf8->append(out, U'\u0416');
    // U+DFFF is a surrogate but lies above DCFF, the highest value a kept byte can have, so it
    // becomes a question mark.
    utf8->append(out, U'\xdfff');
    EXPECT_EQ(out, "\xd0\x96?");
    // Texts fold by Unicode's rules, character by character; no byte of a longer character
    // changes by the byte table.
    EXPECT_TRUE(utf8->folding().is_utf8());
    // The Kelvin sign shrinks from three bytes to one, so a folded text can be shorter than its
    // source and positions in the two need not match.
    EXPECT_EQ(utf8->folding().fold("Q\xD0\x96\xE2\x84\xAA"), "q\xD0\xB6k");  // QЖK (Kelvin)
    EXPECT_EQ(utf8->folding().table()['Q'], 'q');
    // Bytes from 0x80 up are parts of longer characters, and changing one by itself would break
    // the sequence it belongs to.
    for (int b = 0x80; b < 256; ++b)
        EXPECT_EQ(utf8->folding().table()[b], b);
}

TEST(CodePage, ASingleBytePageDecodesAndEncodesByItsTable) {
    const auto cp1251 = CodePage::load(1251);
    ASSERT_TRUE(cp1251);
    // The literal is split because a hex escape takes in all the hex digits that follow, and the
    // letter a is one of them.
    EXPECT_EQ(cp1251->decode("\xcf\xf0"
                             "a"),
              u"\u041f\u0440a");
    // U+1F600 takes two UTF-16 units but gives one question mark: the pair is read as a single
    // character before the page is asked for it.
    EXPECT_EQ(cp1251->encode(u"\u041f\u0440a\u4e2d\U0001F600"),
              "\xcf\xf0"
              "a??");
    EXPECT_FALSE(cp1251->holds(U'\u4e2d'));
    // The question mark is a character of the page itself, so finding one in the output does not
    // prove that something was replaced.
    EXPECT_TRUE(cp1251->holds(U'?'));
}

}  // namespace
}  // namespace pindrel
