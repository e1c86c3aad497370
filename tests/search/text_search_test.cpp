// The "Search Text" part of the rating: records whose text lines hold a search word.
#include <gtest/gtest.h>

#include "rating_fixture.h"

namespace pindrel {
namespace {

using test::note;
using test::rate;
using test::task;
using Texts = std::vector<std::string>;

const test::RateOptions kSearchText{.search_text = true};

TEST(TextSearch, AppendsRecordsWhoseTextHoldsAWordOfThreeOrMoreCharacters) {
    const std::vector<std::string> store = {note("first"), "has xABCx inside", note("second"),
                                            "nothing"};
    EXPECT_EQ(rate(store, "abc", kSearchText).keywords(), Texts{"first"});
    EXPECT_EQ(rate(store, "ab", kSearchText).keywords(), Texts{});
    EXPECT_EQ(rate(store, "abc", {}).keywords(), Texts{});  // box not ticked
}

TEST(TextSearch, RatedRowsFirstThenHitsInStoreOrderWithoutDuplicates) {
    const std::vector<std::string> store = {note("zulu"),  "word here",   note("word list"),
                                            "word too",    note("alpha"), "WORDS again",
                                            note("delta"), "no hit"};
    EXPECT_EQ(rate(store, "word", kSearchText).keywords(), (Texts{"word list", "zulu", "alpha"}));
}

TEST(TextSearch, SkipsHeadersLinesBeforeTheFirstHeaderAndTheLastLine) {
    // "needle" stands before the first header, in a header's options, and on the last line.
    std::vector<std::string> lines = {"needle before", note("a~-~-~-~needle"), "text", note("b")};
    Store store;
    for (const auto& l : lines)
        store.push_back(l);
    store.push_back("needle on the last line");
    const LowerTable lower = ascii_lower_table();
    const RecordIndex index = RecordIndex::build(store, lower);
    HeadlineRows rows;
    search_notes_tasks_add_lv(store, index, {"needle"}, lower, rows);
    EXPECT_TRUE(rows.empty());
}

TEST(TextSearch, TrimsLinesAndMatchesWordsWithBlanksInside) {
    const std::vector<std::string> store = {note("a"), "   new york  ", note("b"), "newyork"};
    EXPECT_EQ(rate(store, "\"new y\"", kSearchText).keywords(), (Texts{"a"}));
    EXPECT_EQ(rate(store, "\" new\"", kSearchText).keywords(), Texts{});  // the line is trimmed
}

TEST(TextSearch, TaskHitsAreAppendedWhateverTheColourFilter) {
    const std::vector<std::string> store = {task("red job", 2, 1), "call the bank",
                                            task("green job", 3, 0), "bank holiday"};
    const auto r = rate(store, "bank", {.task_mode = true, .filter_color = 2, .search_text = true});
    EXPECT_EQ(r.keywords(), (Texts{"red job", "green job"}));
    EXPECT_EQ(row_days_text(r.index, r.rows[1]), "completed");
}

TEST(TextSearch, FindsHighBytesByTheCodePagesCase) {
    LowerTable lower = ascii_lower_table();
    lower[0xC0] = 0xE0;  // as in a Cyrillic code page
    Store store{note("a"), "x\xC0\xC1y"};
    store.push_back({});
    const RecordIndex index = RecordIndex::build(store, lower);
    HeadlineRows rows;
    search_notes_tasks_add_lv(store, index, {"\xE0\xC1y"}, lower, rows);
    EXPECT_EQ(rows.size(), 1u);
}

}  // namespace
}  // namespace pindrel
