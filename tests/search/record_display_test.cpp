#include "search/record_display.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

using Lines = std::vector<std::string_view>;

TEST(RecordTextLines, StopAtTheNextHeaderAndDropOneTrailingEmptyLine) {
    const Store store{"~^~^~^~a", "one", "", "~^~^~^~b", "two", "", "", "~^~^~^~c", "three", ""};
    EXPECT_EQ(record_text_lines(store, 0), (Lines{"one"}));
    EXPECT_EQ(record_text_lines(store, 3), (Lines{"two", ""}));
    // The last record, without the empty line every listed store ends with.
    EXPECT_EQ(record_text_lines(store, 7), (Lines{"three"}));
}

TEST(RecordTextLines, OnlyAMarkerAtTheFirstCharacterEndsTheText) {
    // The display tests the line unchanged: an indented marker is text here.
    const Store store{"~^~^~^~a", "  ~^~^~^~ quoted", "x~^~^~^~", "~^~^~^~b"};
    EXPECT_EQ(record_text_lines(store, 0), (Lines{"  ~^~^~^~ quoted", "x~^~^~^~"}));
    EXPECT_TRUE(record_text_lines(store, 3).empty());
}

TEST(JoinEditorLines, CountsEachLineBreakAsOneCharacter) {
    EXPECT_EQ(join_editor_lines({"ab", "", "c"}), "ab\n\nc");
    EXPECT_EQ(join_editor_lines({}), "");
}

struct HighlightCase {
    std::string text;
    std::vector<std::string> words;
    std::vector<TextRange> ranges;
};

class Highlight : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(Highlight, FindsEveryOccurrenceOfWordsLongerThanTwo) {
    EXPECT_EQ(highlight_ranges(GetParam().text, GetParam().words, ascii_lower_table()),
              GetParam().ranges);
}

INSTANTIATE_TEST_SUITE_P(
    RecordDisplay, Highlight,
    ::testing::Values(
        HighlightCase{"xAbCdx", {"abc", "abcd"}, {{1, 3}, {1, 4}}},
        HighlightCase{"xAbCdx", {"ab"}, {}}, HighlightCase{"abcabc", {"ABC"}, {{0, 3}, {3, 3}}},
        // Each search goes on after the previous hit, so hits of one word never overlap.
        HighlightCase{"aaaa", {"aaa"}, {{0, 3}}},
        HighlightCase{"one abc\ntwo abc", {"abc"}, {{4, 3}, {12, 3}}},
        HighlightCase{"no hit", {"abc", ""}, {}}));

TEST(Highlight, LowerCasesByTheCodePage) {
    LowerTable table = ascii_lower_table();
    table[0xC9] = 0xE9;  // É -> é, as a Western code page does
    EXPECT_EQ(highlight_ranges("caf\xC9!", {"caf\xE9"}, TextFolding(table)),
              (std::vector<TextRange>{{0, 4}}));
}

// In UTF-8 the ranges are the bytes of the text that fold to the word, which may be more or
// fewer than the word's; words are counted in characters.
TEST(Highlight, FoldsUtf8TextsAndCountsWordsInCharacters) {
    const TextFolding utf8 = TextFolding::utf8();
    const std::string text =
        "\u212Aelvin \u0416\u0423\u041A kelvin \u4E2D\u6587\u5B57 ma\u017F\u017F";
    // "Kelvin" from 0 (8 bytes, its K three), "ЖУК" from 9 (6 bytes), "kelvin" from 16,
    // "中文字" from 23 (9 bytes), "maſſ" from 33 (6 bytes).
    EXPECT_EQ(highlight_ranges(text, {"KELVIN", "\u0436\u0443\u043A", "\u4E2D\u6587\u5B57", "MASS"},
                               utf8),
              (std::vector<TextRange>{{0, 8}, {16, 6}, {9, 6}, {23, 9}, {33, 6}}));
    // Two characters are too few, however many bytes they take.
    EXPECT_EQ(highlight_ranges(text, {"\u4E2D\u6587", "\u0416\u0423"}, utf8),
              std::vector<TextRange>{});
}

TEST(RecordDisplay, RangesAreCountedInTheUnitsOfTheShownText) {
    // "\u00E9\u4E2D\U0001F600 word \u0416 word": 2-, 3- and 4-byte characters (the last a
    // surrogate pair on screen), then a byte that is not UTF-8.
    const std::string text = "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80 word \xD0\x96 word\xFF ab";
    const auto utf8 = CodePage::load(65001);
    const auto cp1252 = CodePage::load(1252);
    ASSERT_TRUE(utf8 && cp1252);
    // "word" twice, then "\u4E2D" and "ab": the second word's ranges start again from the left.
    const std::vector<TextRange> bytes = {{10, 4}, {18, 4}, {2, 3}, {24, 2}};
    EXPECT_EQ(shown_ranges(text, bytes, *utf8),
              (std::vector<TextRange>{{5, 4}, {12, 4}, {1, 1}, {18, 2}}));
    EXPECT_EQ(shown_ranges(text, bytes, *cp1252), bytes);
}

}  // namespace
}  // namespace pindrel
