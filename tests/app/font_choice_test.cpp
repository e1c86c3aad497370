/*
 * Checks the text shown for a chosen font and the names given to character set numbers.
 */
#include "app/font_choice.h"

#include <gtest/gtest.h>

#include <set>

namespace pindrel {
namespace {

TEST(FontChoice, SampleTextIsNameCommaPoints) {
    // Just the name and the fourth value, the point size, reach the text.
    EXPECT_EQ(font_sample_text({"Arial", 0, 204, 9, 0}), "Arial,9");
    EXPECT_EQ(font_sample_text({"DejaVu Sans Mono", 255, 0, 12, 3}), "DejaVu Sans Mono,12");
}

TEST(FontChoice, CharSetsAreUniqueAndNameTheSettingsDefaults) {
    std::set<std::int32_t> numbers;
    for (const CharSet& set : char_sets())
        EXPECT_TRUE(numbers.insert(set.number).second) << set.number;
    EXPECT_EQ(char_set_script(204), "Cyrillic");  // the settings' default
    EXPECT_EQ(char_set_script(1), "Default");
    EXPECT_EQ(char_set_script(0), "Western");
    // A number written by hand survives as itself.
    EXPECT_EQ(char_set_script(99), "Character set 99");
}

}  // namespace
}  // namespace pindrel
