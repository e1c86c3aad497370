#include "store/record_edit.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

std::vector<std::string> lines_of(const Store& store) {
    return {store.begin(), store.end()};
}

TEST(RecordEdit, KeywordTextsNeedTwoCharactersAfterTrimming) {
    for (std::string_view k : {"", "x", " x ", "\t\x01x\r"})
        EXPECT_TRUE(keyword_text_too_short(k)) << k;
    for (std::string_view k : {"xy", " x y "})
        EXPECT_FALSE(keyword_text_too_short(k)) << k;
}

TEST(RecordEdit, DuplicatesAreExactMatchesOfAnotherEntrysKeywordText) {
    const Store store{"~^~^~^~alpha", "a", "~^~^~^~Beta",
                      "~^~^~^~job~-~-~-~20240515,,,,,0,0,0,0,0"};
    const RecordIndex index = RecordIndex::build(store, ascii_lower_table());
    EXPECT_EQ(duplicate_entry(index, "alpha"), 0u);
    EXPECT_EQ(duplicate_entry(index, "  alpha "), 0u);        // the typed text is trimmed
    EXPECT_EQ(duplicate_entry(index, "job"), 2u);             // the options are not part of it
    EXPECT_EQ(duplicate_entry(index, "beta"), std::nullopt);  // case counts
    EXPECT_EQ(duplicate_entry(index, "alph"), std::nullopt);
    // The shown record's own entry is left out.
    EXPECT_EQ(duplicate_entry(index, "alpha", 0u), std::nullopt);
    EXPECT_EQ(duplicate_entry(index, "Beta", 0u), 1u);
}

TEST(RecordEdit, RemovingARecordStopsAtTheNextLineThatBeginsWithTheMarker) {
    Store store{"~^~^~^~a", "A1", "", "~^~^~^~b", "B", "~^~^~^~c", "C"};
    ASSERT_TRUE(remove_record_by_keys(store, "b"));
    EXPECT_EQ(lines_of(store), (std::vector<std::string>{"~^~^~^~a", "A1", "", "~^~^~^~c", "C"}));
    ASSERT_TRUE(remove_record_by_keys(store, "c"));  // the last record, to the end
    EXPECT_EQ(lines_of(store), (std::vector<std::string>{"~^~^~^~a", "A1", ""}));
    EXPECT_FALSE(remove_record_by_keys(store, "zz"));
    EXPECT_EQ(store.size(), 3u);
    ASSERT_TRUE(remove_record_by_keys(store, "a"));
    EXPECT_TRUE(store.empty());
}

TEST(RecordEdit, AppendedRecordsDropTrailingEmptyLinesOnly) {
    struct Case {
        std::vector<std::string> editor;
        std::vector<std::string> stored;
    } cases[] = {
        {{"one", "", "three", "", ""}, {"one", "", "three"}},
        {{"   "}, {"   "}},  // blanks are text
        {{""}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Store store{"~^~^~^~b", ""};
        append_record(store, "~^~^~^~  a", c.editor);
        std::vector<std::string> expected{"~^~^~^~b", "", "~^~^~^~  a"};
        expected.insert(expected.end(), c.stored.begin(), c.stored.end());
        EXPECT_EQ(lines_of(store), expected);
    }
}

}  // namespace
}  // namespace pindrel
