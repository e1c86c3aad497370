#include "store/record_changes.h"

#include <gtest/gtest.h>

#include "store/record_merge.h"

namespace pindrel {
namespace {

using Lines = std::vector<std::string>;

Lines lines_of(const Store& store) {
    return Lines(store.begin(), store.end());
}

Store store_of(const Lines& lines) {
    Store store;
    for (const std::string& line : lines)
        store.push_back(line);
    return store;
}

const Lines kFile = {"before any record",
                     "~^~^~^~alpha",
                     "A",
                     "~^~^~^~bravo",
                     "B",
                     "~^~^~^~charlie",
                     "C",
                     "~^~^~^~delta",
                     "D"};

TEST(RecordChanges, OnlyTheRecordsSavedAddedOrTakenOutComeAndTheMergeMakesThemAgain) {
    // bravo saved (moved to the end, its text changed), charlie taken out, echo added; alpha
    // and delta as they were, the trailing empty line of the store in memory no change.
    const Lines edited = {"before any record",
                          "~^~^~^~alpha",
                          "A",
                          "~^~^~^~delta",
                          "D",
                          "~^~^~^~bravo",
                          "B2",
                          "~^~^~^~echo",
                          "E",
                          ""};
    const RecordChanges changes = record_changes(store_of(kFile), store_of(edited));
    EXPECT_EQ(lines_of(changes.before), (Lines{"~^~^~^~bravo", "B", "~^~^~^~charlie", "C"}));
    EXPECT_EQ(lines_of(changes.after), (Lines{"~^~^~^~bravo", "B2", "~^~^~^~echo", "E", ""}));
    EXPECT_EQ(changed_keyword_texts(changes), (Lines{"bravo", "echo", "charlie"}));

    // Made again to the file as it was, the merge gives the edited store.
    const Store remade =
        merge_records(changes.before, changes.after, store_of(kFile), ConflictRule::keep_both)
            .merged;
    EXPECT_EQ(lines_of(remade), edited);
}

TEST(RecordChanges, NothingChangedGivesNothingAndAMoveAloneIsNoChange) {
    EXPECT_TRUE(record_changes(store_of(kFile), store_of(kFile)).empty());
    Lines trailing = kFile;
    trailing.push_back("");
    trailing.push_back("");
    EXPECT_TRUE(record_changes(store_of(kFile), store_of(trailing)).empty());
    // Records are known by keyword text: the order of the file means nothing to a merge.
    const Lines moved = {"before any record",
                         "~^~^~^~bravo",
                         "B",
                         "~^~^~^~alpha",
                         "A",
                         "~^~^~^~charlie",
                         "C",
                         "~^~^~^~delta",
                         "D"};
    EXPECT_TRUE(record_changes(store_of(kFile), store_of(moved)).empty());
}

TEST(RecordChanges, EveryRecordOfAKeywordTextComesWhenOneOfThemChanged) {
    const Lines older = {"~^~^~^~twin", "1", "~^~^~^~solo", "S", "~^~^~^~twin", "2"};
    const Lines newer = {"~^~^~^~twin", "1", "~^~^~^~solo", "S", "~^~^~^~twin", "2b"};
    const RecordChanges changes = record_changes(store_of(older), store_of(newer));
    EXPECT_EQ(lines_of(changes.before), (Lines{"~^~^~^~twin", "1", "~^~^~^~twin", "2"}));
    EXPECT_EQ(lines_of(changes.after), (Lines{"~^~^~^~twin", "1", "~^~^~^~twin", "2b"}));
}

TEST(RecordChanges, ChangesMadeToAFileAnotherProgramChangedKeepItsRecords) {
    const Lines edited = {"before any record",
                          "~^~^~^~alpha",
                          "A",
                          "~^~^~^~charlie",
                          "C",
                          "~^~^~^~delta",
                          "D",
                          "~^~^~^~bravo",
                          "B2"};
    RecordChanges changes = record_changes(store_of(kFile), store_of(edited));
    // Theirs: alpha changed, foxtrot added, bravo as it was.
    const Lines theirs = {"before any record",
                          "~^~^~^~alpha",
                          "A-theirs",
                          "~^~^~^~bravo",
                          "B",
                          "~^~^~^~charlie",
                          "C",
                          "~^~^~^~delta",
                          "D",
                          "~^~^~^~foxtrot",
                          "F"};
    EXPECT_EQ(lines_of(merge_records(changes.before, changes.after, store_of(theirs),
                                     ConflictRule::keep_both)
                           .merged),
              (Lines{"before any record", "~^~^~^~alpha", "A-theirs", "~^~^~^~charlie", "C",
                     "~^~^~^~delta", "D", "~^~^~^~foxtrot", "F", "~^~^~^~bravo", "B2"}));
    // Dropped, a change leaves the record as the file has it.
    drop_changes_of(changes, "bravo");
    EXPECT_TRUE(changes.empty());
}

TEST(RecordChanges, CombinedChangesLoseNeitherRunsVersion) {
    // The earlier run saved alpha and took out delta; the file kept neither. The later run,
    // over the same file, saved alpha otherwise and bravo, and added echo.
    const RecordChanges earlier = record_changes(
        store_of(kFile), store_of({"before any record", "~^~^~^~bravo", "B", "~^~^~^~charlie", "C",
                                   "~^~^~^~alpha", "A-earlier"}));
    const RecordChanges later = record_changes(
        store_of(kFile),
        store_of({"before any record", "~^~^~^~charlie", "C", "~^~^~^~delta", "D", "~^~^~^~alpha",
                  "A-later", "~^~^~^~bravo", "B-later", "~^~^~^~echo", "E"}));
    const RecordChanges both = combined_changes(earlier, later);
    const Store remade =
        merge_records(both.before, both.after, store_of(kFile), ConflictRule::keep_both).merged;
    EXPECT_EQ(lines_of(remade),
              (Lines{"before any record", "~^~^~^~charlie", "C", "~^~^~^~alpha+", "A-earlier",
                     "~^~^~^~alpha", "A-later", "~^~^~^~bravo", "B-later", "~^~^~^~echo", "E"}));
    EXPECT_EQ(lines_of(combined_changes(earlier, RecordChanges{}).after), lines_of(earlier.after));
    EXPECT_EQ(lines_of(combined_changes(RecordChanges{}, later).before), lines_of(later.before));
}

}  // namespace
}  // namespace pindrel
