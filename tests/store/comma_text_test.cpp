/*
 * Checks the splitting of comma text into items and the joining of items into comma text, by fixed
 * cases and by random data. The fixed cases pin how commas, blanks, quotes and a NUL are read and
 * which items get quotes when written. The random test then ties the two directions together:
 * packed items must come back unchanged, and arbitrary bytes must still unpack to a bounded number
 * of items.
 */
#include "store/comma_text.h"

#include <gtest/gtest.h>

#include <random>

namespace pindrel {
namespace {

using Items = std::vector<std::string>;

struct UnpackCase {
    std::string text;
    Items items;
};

class Unpack : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(Unpack, GivesTheItems) {
    EXPECT_EQ(unpack_comma_text(GetParam().text), GetParam().items);
}

// Two literals need care. "\x01" is kept apart from "c" because c would be read as another hex
// digit, and the NUL case gives its length of 5, since the string would otherwise end at the NUL
// before the test begins.
INSTANTIATE_TEST_SUITE_P(
    CommaText, Unpack,
    ::testing::Values(UnpackCase{"", {}}, UnpackCase{"   ", {}}, UnpackCase{"a", {"a"}},
                      UnpackCase{",,a", {"", "", "a"}},  // two empty items, then a
                      UnpackCase{"a,", {"a", ""}},       // a final comma adds one empty item
                      UnpackCase{"a b", {"a", "b"}},     // blanks split unquoted items
                      UnpackCase{"a, b", {"a", "b"}},    // blanks after a comma are skipped
                      UnpackCase{"a ,", {"a", ""}},      //
                      UnpackCase{"a, ", {"a"}},          // the comma is not the last character
                      UnpackCase{"\"new york\" trip", {"new york", "trip"}},
                      UnpackCase{"\"say \"\"hi\"\"\"", {"say \"hi\""}}, UnpackCase{"\"\"", {""}},
                      UnpackCase{"\"open", {"open"}}, UnpackCase{"\"ab\"cd", {"ab", "cd"}},
                      UnpackCase{"a\tb\x01"
                                 "c",
                                 {"a", "b", "c"}},
                      UnpackCase{std::string("a,b\0c", 5), {"a", "b"}},  // NUL ends the text
                      UnpackCase{"a,\"b c\",\"d\"\"\" d", {"a", "b c", "d\"", "d"}},
                      UnpackCase{"20200101,,,20200101,20200101,0,0,0,0,0,,,,,,",
                                 {"20200101", "", "", "20200101", "20200101", "0", "0", "0", "0",
                                  "0", "", "", "", "", "", ""}},
                      UnpackCase{"\xe9t\xe9,\xff", {"\xe9t\xe9", "\xff"}}));

TEST(Pack, QuotesOnlyWhatNeedsIt) {
    // A lone empty item needs quotes, because empty text unpacks to no items at all. With two
    // empty items the comma is enough to show both.
    EXPECT_EQ(pack_comma_text(Items{""}), "\"\"");
    EXPECT_EQ(pack_comma_text(Items{}), "");
    EXPECT_EQ(pack_comma_text(Items{"x y"}), "\"x y\"");
    EXPECT_EQ(pack_comma_text(Items{"a", "", "b"}), "a,,b");
    EXPECT_EQ(pack_comma_text(Items{"", ""}), ",");
    EXPECT_EQ(pack_comma_text(Items{"a,b", "say \"hi\"", "\t"}),
              "\"a,b\",\"say \"\"hi\"\"\",\"\t\"");
    EXPECT_EQ(pack_comma_text(Items{"\xe9t\xe9"}), "\xe9t\xe9");
}

TEST(CommaText, RandomItemsSurvivePackingAndRandomTextUnpacksWithoutHanging) {
    std::mt19937 rng(20261215);
    const std::string alphabet = "ab \",\t\r\n\x01\x7f\x80\xff";
    for (int round = 0; round < 3000; ++round) {
        Items items(rng() % 6);
        for (std::string& item : items) {
            const std::size_t len = rng() % 8;
            for (std::size_t i = 0; i < len; ++i) {
                // Half from a nasty alphabet, half any byte but NUL (store lines hold no NUL).
                item.push_back(rng() % 2 ? alphabet[rng() % alphabet.size()]
                                         : static_cast<char>(1 + rng() % 255));
            }
        }
        ASSERT_EQ(unpack_comma_text(pack_comma_text(items)), items) << pack_comma_text(items);

        std::string noise(rng() % 40, '\0');
        for (char& c : noise)
            c = static_cast<char>(rng() % 256);
        const Items from_noise = unpack_comma_text(noise);
        // Apart from the last item, each one uses up at least one byte: two commas give three
        // empty items.
        EXPECT_LE(from_noise.size(), noise.size() + 1);
    }
}

}  // namespace
}  // namespace pindrel
