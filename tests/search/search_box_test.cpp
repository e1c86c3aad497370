/*
 * Checks how typed search text is cleaned up, and separately how it is split into words.
 */
#include "search/search_box.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

TEST(SearchBoxText, TrimsAndDropsOnlyTheFirstComma) {
    EXPECT_EQ(search_box_text("ab,cd").text, "abcd");
    EXPECT_TRUE(search_box_text("ab,cd").comma_removed);
    // The outer space and tab go, and the second comma stays.
    EXPECT_EQ(search_box_text(" a,b,c \t").text, "ab,c");
    EXPECT_EQ(search_box_text(",").text, "");
    EXPECT_EQ(search_box_text("  alpha beta ").text, "alpha beta");
    EXPECT_FALSE(search_box_text("  alpha beta ").comma_removed);
}

TEST(InKeys, SplitsSearchTextAsCommaText) {
    // Quotes keep "b c" whole, while a bare space separates like a comma.
    EXPECT_EQ(in_keys_to_SFin_keys("a,\"b c\" d"), (std::vector<std::string>{"a", "b c", "d"}));
    EXPECT_TRUE(in_keys_to_SFin_keys("").empty());
}

}  // namespace
}  // namespace pindrel
