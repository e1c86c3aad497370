/*
 * Checks the choice of a Windows code page from a locale name or a setting, and the conversion
 * tables of the pages themselves. A locale picks a number, CodePage::load turns a number into a
 * page or gives nothing, and choose_code_page joins the two steps. One parameterized test runs the
 * same byte checks over the ten listed pages.
 */
#include "app/code_page.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

TEST(CodePageForLocale, FollowsTheLanguageOfTheLocaleName) {
    // The encoding suffix is optional, and names without a listed language, such as "C" or an
    // empty one, give 1252. A modifier can matter: sr_RS is Cyrillic 1251, but sr_RS@latin is
    // 1250.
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
    };
    for (const auto& [locale, code_page] : cases)
        EXPECT_EQ(code_page_for_locale(locale), code_page) << locale;
    // The first argument that is not empty wins, in the order given.
    EXPECT_EQ(effective_locale("", "ru_RU", "de_DE"), "ru_RU");
    EXPECT_EQ(effective_locale("pl_PL", "ru_RU", "de_DE"), "pl_PL");
    EXPECT_EQ(effective_locale("", "", "de_DE"), "de_DE");
}

class EveryCodePage : public ::testing::TestWithParam<int> {};

TEST_P(EveryCodePage, EveryByteRoundTrips) {
    const auto cp = CodePage::load(GetParam());
    ASSERT_TRUE(cp) << GetParam();
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        // This needs distinct characters for all 256 bytes, including those the page leaves
        // undefined.
        EXPECT_EQ(cp->from_unicode(cp->to_unicode(byte)), byte) << b;
        // Lower-casing stays within the page and is stable.
        EXPECT_EQ(cp->lower()[cp->lower()[b]], cp->lower()[b]) << b;
    }
}

INSTANTIATE_TEST_SUITE_P(CodePage, EveryCodePage,
                         ::testing::Values(874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257,
                                           1258));

TEST(CodePage, MapsLowerCasesAndReplacesWhatItLacks) {
    const auto cp1251 = CodePage::load(1251);
    ASSERT_TRUE(cp1251);
    EXPECT_EQ(cp1251->to_unicode(0xC0), U'\u0410');  // А
    EXPECT_EQ(cp1251->lower()[0xC0], 0xE0);          // а
    EXPECT_EQ(cp1251->lower()['Q'], 'q');
    EXPECT_EQ(cp1251->to_unicode(0x98), U'\u0098');   // undefined: the same number
    EXPECT_EQ(cp1251->from_unicode(U'\u00e9'), '?');  // é is not in it

    const auto cp1252 = CodePage::load(1252);
    ASSERT_TRUE(cp1252);
    EXPECT_EQ(cp1252->to_unicode(0x80), U'\u20ac');  // €
    EXPECT_EQ(cp1252->lower()[0xC9], 0xE9);          // É → é
    EXPECT_EQ(cp1252->to_unicode(0x81), U'\u0081');
}

TEST(CodePage, TheSettingOverridesTheLocaleAndBadValuesFallBack) {
    EXPECT_EQ(choose_code_page(1251, "de_DE.UTF-8").number(), 1251);
    EXPECT_EQ(choose_code_page(0, "ru_RU.UTF-8").number(), 1251);
    // 65001 is not a page that can be used here, so the locale decides, just as it does for 0.
    EXPECT_EQ(choose_code_page(65001, "pl_PL").number(), 1250);
    EXPECT_FALSE(CodePage::load(437));
}

}  // namespace
}  // namespace pindrel
