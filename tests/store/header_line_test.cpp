/*
 * Checks how a record's header line is recognized, cut up and built. A line that begins with the
 * marker "~^~^~^~" carries a keyword text and, for a task, a second marker "~-~-~-~" followed by
 * sixteen comma-separated options. The significant keyword text and the options text are each
 * bounded to 999 characters. Reading and building are both compared with literal lines, and a
 * built default task is put back through the split and the unpacking, so the two sides stay on one
 * field order.
 */
#include "store/header_line.h"

#include <gtest/gtest.h>

#include "store/comma_text.h"

namespace pindrel {
namespace {

// The plain test wants the marker at the very first character; the trimmed one skips blanks and
// tabs before it. Nothing need follow the marker, but all seven of its characters must be there:
// the last line has six.
TEST(HeaderLine, TrimmedAndUnchangedTests) {
    EXPECT_TRUE(is_header_line("~^~^~^~abc"));
    EXPECT_FALSE(is_header_line("  ~^~^~^~abc"));
    EXPECT_TRUE(is_header_line_trimmed("  ~^~^~^~abc"));
    EXPECT_TRUE(is_header_line_trimmed("\t~^~^~^~"));
    EXPECT_FALSE(is_header_line_trimmed("x~^~^~^~abc"));
    EXPECT_FALSE(is_header_line_trimmed("~^~^~^"));
}

struct KeywordCase {
    std::string line;
    // No value means the line is no header, which differs from a header whose keyword text is
    // empty.
    std::optional<std::string> keyword_text;
};

class KeywordText : public ::testing::TestWithParam<KeywordCase> {};

TEST_P(KeywordText, IsTrimmedAndEndsAtTheOptionsMarker) {
    const auto got = header_keyword_text(GetParam().line);
    ASSERT_EQ(got.has_value(), GetParam().keyword_text.has_value());
    if (got) {
        EXPECT_EQ(*got, *GetParam().keyword_text);
    }
}

// The options marker ends the keyword text and the blank before it is trimmed too, so " job
// ~-~-~-~" and its options give "job". Inner blanks and "#" are ordinary text.
INSTANTIATE_TEST_SUITE_P(
    StoreFormat, KeywordText,
    ::testing::Values(KeywordCase{"~^~^~^~  abc  ", "abc"}, KeywordCase{"~^~^~^~a b", "a b"},
                      KeywordCase{"~^~^~^~Abc", "Abc"}, KeywordCase{"text", std::nullopt},
                      KeywordCase{"~^~^~^~ job ~-~-~-~20261215,,,,,0,0,0,0,0,,,,,,", "job"},
                      KeywordCase{"~^~^~^~no options here", "no options here"},
                      KeywordCase{"~^~^~^~c# tips", "c# tips"}));

TEST(HeaderLine, OnlyTheFirst999CharactersAfterTheMarkerCount) {
    const std::string line = "~^~^~^~" + std::string(998, 'k') + " tail";
    const auto entry = header_entry_text(line);
    ASSERT_TRUE(entry);
    EXPECT_EQ(*entry, std::string(998, 'k'));  // 998 k, a blank that is trimmed away
}

// The keywords field shows the whole keyword text; the lookups compare its significant part,
// which is also what the header a save writes from the typed keys gives.
TEST(HeaderLine, TheWholeKeywordTextAndItsSignificantPart) {
    const std::string k1200(1200, 'k');
    const std::string options = "~-~-~-~20261215,,,,,0,0,0,0,0,,,,,,";
    const struct {
        std::string typed;
        bool task;
        std::string whole;
        std::string significant;
    } cases[] = {
        {"  abc  ", false, "abc", "abc"},
        {" job ", true, "job", "job"},
        {k1200, false, k1200, std::string(999, 'k')},
        {k1200, true, k1200, std::string(999, 'k')},
        // Blanks after the marker count among the significant characters.
        {"  " + k1200, false, k1200, std::string(997, 'k')},
        // A task's options marker that begins within them but ends past them.
        {std::string(995, 'k'), true, std::string(995, 'k'), std::string(995, 'k') + "~-~-"},
    };
    // In the last case the options marker starts after 995 characters, so only four of its seven
    // fall within the 999. Cut short, it is no longer recognized, and "~-~-" stays in the
    // significant text, while the whole text still ends before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.substr(0, 20) + (c.task ? " (task)" : ""));
        const std::string line = "~^~^~^~" + c.typed + (c.task ? options : "");
        EXPECT_EQ(whole_keyword_text(line).value_or("(none)"), c.whole);
        EXPECT_EQ(whole_keyword_text("  " + line).value_or("(none)"), c.whole);
        EXPECT_EQ(header_keyword_text(line).value_or("(none)"), c.significant);
        EXPECT_EQ(significant_keyword_text(c.typed, c.task), c.significant);
    }
    EXPECT_FALSE(whole_keyword_text("text"));
}

TEST(TaskHeader, SplitsAfterTheMarkerAndWantsSixteenFields) {
    const std::string line = "~^~^~^~job~-~-~-~20261215,4,,1,0,0,0,0,0,5,,,,,,";
    const TaskHeaderSplit split = split_task_header(line);
    ASSERT_TRUE(split.has_options);
    // The head keeps the options marker, so options text can be put straight after it.
    EXPECT_EQ(split.head, "~^~^~^~job~-~-~-~");
    const auto fields = unpack_task_options(split.options_text);
    ASSERT_TRUE(fields);
    EXPECT_EQ((*fields)[completed_date], "20261215");
    EXPECT_EQ((*fields)[weekly_day], "4");
    EXPECT_EQ((*fields)[days_left], "5");

    EXPECT_FALSE(split_task_header("~^~^~^~job").has_options);
    EXPECT_FALSE(unpack_task_options("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"));        // 15
    EXPECT_FALSE(unpack_task_options("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"));  // 17
    EXPECT_EQ(split_task_header("~^~^~^~x~-~-~-~" + std::string(2000, '1')).options_text.size(),
              999u);
}

TEST(TaskHeader, FallbackOptionsHaveSixteenFieldsWithTheRightOnesEmpty) {
    const auto fields = unpack_task_options(kFallbackOptions);
    ASSERT_TRUE(fields);
    for (int i : {1, 2, 10, 11, 12, 13, 14, 15})
        EXPECT_EQ((*fields)[i], "") << i;
    EXPECT_EQ((*fields)[yellow_days], "20200101");
}

TEST(HeaderLine, BuildsHeadersAndDefaultRecords) {
    EXPECT_EQ(build_note_header("a b"), "~^~^~^~a b");
    const std::vector<std::string> options = {"20261215", "",  "15", "3", "1", "1", "1", "0",
                                              "2",        "0", "",   "",  "",  "",  "",  ""};
    // The six empty options at the end are still written, as six commas after the tenth field.
    // Without them the line would unpack to ten fields and be refused.
    EXPECT_EQ(build_task_header("job", options),
              "~^~^~^~job~-~-~-~20261215,,15,3,1,1,1,0,2,0,,,,,,");
    EXPECT_EQ(default_note_record(), "~^~^~^~keyword1 keyword2");
    EXPECT_EQ(default_task_record_at_startup("20261222"),
              "~^~^~^~keyword1 keyword2~-~-~-~20261222,,,0,0,0,0,0,0,7,,,,,,");
    EXPECT_EQ(default_task_record_short("20261215"),
              "~^~^~^~keyword1 keyword2~-~-~-~20261215,,,0,0,0,0,0,0,0,,,,,,");
    // Reading the built record back shows that the 7 stands in the field the index days_left
    // names.
    const auto fields = unpack_task_options(
        split_task_header(default_task_record_at_startup("20261222")).options_text);
    ASSERT_TRUE(fields);
    EXPECT_EQ((*fields)[days_left], "7");
}

}  // namespace
}  // namespace pindrel
