/*
 * Checks undo and redo on small hand-made stores: a command changes a copy and reports its record
 * changes, which are then applied, inverted or not, and the resulting lines compared with those
 * expected. Two tests go through ChangeHistory, where an entry takes its id from next_id() before
 * add(), and a finished step is added as an entry of its own before the next step is asked for.
 * Other tests call apply_record_changes() directly, often on a copy named theirs that holds
 * another program's edits. The result tells whether a store was made, which changes were done,
 * which records were renamed and which stood in the way.
 */
#include "store/undo_redo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/header_line.h"
#include "support/record_commands.h"
#include "support/store_builder.h"

namespace pindrel {
namespace {

using test::lines_of;
using test::note_header;
using test::StoreBuilder;
using test::task_header;

// A fixed time for the entries; the undo and redo steps add 1 and 2 to it, so that they come later
// than the change they follow.
constexpr std::int64_t kNow = 1714557600;

// A store as the workspace holds it: lines before the first header, records with empty lines
// among and after their text, a task, and the one empty line that ends a shown store.
Store fixture() {
    // The lines fall as 0 for the leading line, 1 to 5 "rent receipts", 6 and 7 "shopping", 8 and
    // 9 the task, 10 "empty", 11 to 13 "last one", and 14 for the empty line added below. Tests
    // use the numbers 1, 6 and 8 directly, so a change to these records has to be carried over to
    // them.
    Store store = StoreBuilder()
                      .line("lines before the first header")
                      .note("rent receipts", {"paid", "", "in May", ""})
                      .note("shopping", {"milk"})
                      .task("dentist", test::TaskFields{}, {"at ten"})
                      .note("empty")
                      .note("last one", {"x", ""})
                      .lines();
    store.push_back("");
    return store;
}

// One user command as a table row. run changes the store it is given in place and returns the
// record changes that lead from the old store to the new one; kind is what the history entry made
// of them is filed under.
struct Command {
    std::string name;
    ChangeKind kind;
    std::function<std::vector<RecordChange>(Store&)> run;
};

// The deletions cover a record in the middle, the first and the last, since putting a record back
// depends on what stands around it. Each command has to change the fixture, or the test that runs
// them stops at its first assertions.
std::vector<Command> commands() {
    using test::add_record;
    using test::delete_record;
    using test::import_records;
    using test::rewrite_line;
    using test::save_record;
    return {
        {"delete a record in the middle", ChangeKind::deletion,
         [](Store& s) { return delete_record(s, "shopping"); }},
        {"delete the first record", ChangeKind::deletion,
         [](Store& s) { return delete_record(s, "rent receipts"); }},
        {"delete the last record", ChangeKind::deletion,
         [](Store& s) { return delete_record(s, "last one"); }},
        {"save a record's text", ChangeKind::save,
         [](Store& s) {
             // One line replaces four, two of them empty, so undo has to bring back the empty
             // lines among and after the text as well.
             return save_record(s, "rent receipts", note_header("rent receipts"), {"paid in June"});
         }},
        {"save the last record", ChangeKind::save,
         [](Store& s) { return save_record(s, "last one", note_header("last one"), {"y"}); }},
        {"save under a new keyword text", ChangeKind::save,
         [](Store& s) {
             return save_record(s, "shopping", note_header("groceries"), {"milk", "eggs"});
         }},
        {"add a record", ChangeKind::addition,
         [](Store& s) { return add_record(s, note_header("new"), {"text"}); }},
        {"import records, clashes renamed", ChangeKind::importing,
         [](Store& s) {
             // Covers four cases at once: text with no header of its own, a keyword text the
             // fixture already has, a new one, and one that differs from the first only in case.
             const Store imported = StoreBuilder()
                                        .line("text before the file's first header")
                                        .note("shopping", {"bread"})
                                        .note("holiday", {"sea"})
                                        .note("Shopping", {"wine"})
                                        .lines();
             return import_records(s, imported);
         }},
        {"move a task's dates", ChangeKind::task_move,
         [](Store& s) {
             test::TaskFields moved;
             moved.completed_date = "20270108";
             return rewrite_line(s, 8, task_header("dentist", moved));
         }},
    };
}

// Leaves the id unset: the caller takes it from the history's next_id() just before add().
ChangeEntry entry(ChangeKind kind, std::vector<RecordChange> records) {
    ChangeEntry e;
    e.kind = kind;
    e.time = kNow;
    e.records = std::move(records);
    return e;
}

// Takes each command through a change, its undo, its redo and a second undo. Each step starts from
// the store the step before it gave, as in real use, not from a fresh copy.
TEST(UndoRedo, UndoGivesBackTheStoresBytesAndRedoTheChangedOnes) {
    for (const Command& command : commands()) {
        SCOPED_TRACE(command.name);
        const Store before = fixture();
        Store after = before;
        std::vector<RecordChange> made = command.run(after);
        // Guards against an empty check: had the command changed nothing, giving back the old
        // bytes would prove nothing.
        ASSERT_FALSE(made.empty());
        ASSERT_NE(after.to_bytes(), before.to_bytes());
        ChangeHistory history;
        ChangeEntry change = entry(command.kind, std::move(made));
        change.id = history.next_id();
        // The second argument is the entry's size in bytes, which the model test takes from
        // encode_entry(). Nothing is encoded here, so zero does.
        history.add(std::move(change), 0);

        const ChangeApplied undone = take_step(after, *history.undoable());
        ASSERT_TRUE(undone.store);
        EXPECT_TRUE(undone.changed_since.empty());
        EXPECT_TRUE(undone.renamed.empty());
        EXPECT_EQ(undone.store->to_bytes(), before.to_bytes());
        EXPECT_EQ(lines_of(*undone.store), lines_of(before));
        // The entry being undone is read from the history before the undo is added, because adding
        // it changes what undoable() offers: with the only change undone, it then offers nothing.
        ChangeEntry undo = entry_of_step(ChangeKind::undo, *history.undoable(), undone, kNow + 1);
        undo.id = history.next_id();
        history.add(std::move(undo), 0);
        ASSERT_FALSE(history.undoable());

        const ChangeApplied redone = take_step(*undone.store, *history.redoable());
        ASSERT_TRUE(redone.store);
        EXPECT_EQ(lines_of(*redone.store), lines_of(after));
        // Built from the entry redoable() offers and what the step really did. Once it is added,
        // undoable() offers a step again, and that one has to lead back to the first store.
        ChangeEntry redo = entry_of_step(ChangeKind::redo, *history.redoable(), redone, kNow + 2);
        redo.id = history.next_id();
        history.add(std::move(redo), 0);

        // And back once more, from the redo's own entry.
        const ChangeApplied again = take_step(*redone.store, *history.undoable());
        ASSERT_TRUE(again.store);
        EXPECT_EQ(again.store->to_bytes(), before.to_bytes());
    }
}

// The number of changes matters as well as their effect: a history entry should hold the records
// that differ, not the whole store. The same list is then applied forwards to the old store and
// inverted to the new one.
TEST(UndoRedo, TheChangeBetweenTwoStoresTouchesOnlyTheRecordsThatDifferOrMoved) {
    const auto store_of = [](std::initializer_list<std::string> records) {
        StoreBuilder builder;
        for (const std::string& r : records)
            builder.note(r, {"text of " + r});
        return builder.lines();
    };
    const Store five = store_of({"a", "b", "c", "d", "e"});
    Store changed_in_middle = five;
    changed_in_middle.replace(5, "changed");
    struct Case {
        std::string what;
        Store after;
        std::size_t changes;
    };
    // A moved record counts as one change, not as a removal and an addition. Swapping "b" and "d"
    // gives 2: "a", "e" and one of the three between them can keep their order, and the other two
    // move. With all others, 5 records go and 3 come, which makes 8.
    const Case table[] = {
        {"the same", five, 0},
        {"one moved to the front", store_of({"e", "a", "b", "c", "d"}), 1},
        {"one moved to the end", store_of({"b", "c", "d", "e", "a"}), 1},
        {"two swapped", store_of({"a", "d", "c", "b", "e"}), 2},
        {"a text changed in the middle", changed_in_middle, 1},
        {"one added in the middle", store_of({"a", "b", "new", "c", "d", "e"}), 1},
        {"all gone", Store(), 5},
        {"all others", store_of({"v", "w", "x"}), 8},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const std::vector<RecordChange> changes = changes_between(five, c.after);
        EXPECT_EQ(changes.size(), c.changes);
        const ChangeApplied made = apply_record_changes(five, changes);
        ASSERT_TRUE(made.store);
        EXPECT_EQ(lines_of(*made.store), lines_of(c.after));
        const ChangeApplied undone = apply_record_changes(c.after, inverse_of(changes));
        ASSERT_TRUE(undone.store);
        EXPECT_EQ(lines_of(*undone.store), lines_of(five));
    }
}

// The same conflict is met in three ways: by default nothing is applied and the record is
// reported, leave_it gives back the store with their version untouched, and keep_both puts the old
// version beside theirs.
TEST(UndoRedo, ARecordAnotherProgramChangedSinceIsReportedNotWrittenOver) {
    const Store before = fixture();
    Store after = before;
    const auto made =
        test::save_record(after, "rent receipts", note_header("rent receipts"), {"paid in June"});
    // Another program changes the saved record and adds one of its own.
    Store theirs = after;
    // The record's line is looked up by its keyword text instead of being taken from the fixture,
    // so the test does not rest on where the save leaves it. The line after the header is its
    // first line of text.
    const auto saved_at =
        *header_line_of_keys(RecordIndex::build(theirs, TextFolding()), "rent receipts");
    theirs.replace(saved_at + 1, "paid in July");
    theirs.push_back(note_header("their own"));

    // Without a third argument a conflict stops the whole step: no store is given and done stays
    // empty, so the caller can ask the user before anything changes.
    const ChangeApplied stopped = apply_record_changes(theirs, inverse_of(made));
    EXPECT_FALSE(stopped.store);
    ASSERT_EQ(stopped.changed_since.size(), 1u);
    EXPECT_EQ(stopped.changed_since[0].keys, "rent receipts");
    ASSERT_TRUE(stopped.changed_since[0].now);
    EXPECT_EQ(stopped.changed_since[0].now->at(1), "paid in July");
    EXPECT_TRUE(stopped.done.empty());

    const ChangeApplied left =
        apply_record_changes(theirs, inverse_of(made), WhenChangedSince::leave_it);
    ASSERT_TRUE(left.store);
    EXPECT_EQ(lines_of(*left.store), lines_of(theirs));
    EXPECT_TRUE(left.done.empty());

    const ChangeApplied both =
        apply_record_changes(theirs, inverse_of(made), WhenChangedSince::keep_both);
    ASSERT_TRUE(both.store);
    // Their version stays; the one the save replaced comes back beside it, renamed, where it was.
    std::vector<std::string> expected = lines_of(theirs);
    expected.insert(expected.begin() + 1,
                    {note_header("rent receipts +"), "paid", "", "in May", ""});
    EXPECT_EQ(lines_of(*both.store), expected);
    ASSERT_EQ(both.renamed.size(), 1u);
    EXPECT_EQ(both.renamed[0].from, "rent receipts");
    EXPECT_EQ(both.renamed[0].to, "rent receipts +");
    ASSERT_EQ(both.done.size(), 1u);
    // No before means that this change only added a record. Their version was not replaced, so
    // taking this step back must remove the renamed record alone.
    EXPECT_FALSE(both.done[0].before);
    EXPECT_EQ(both.done[0].after->keys(), "rent receipts +");
}

// Undoing an addition means removing the record, but it is gone already. It is still reported as
// changed since, and the empty now tells this case from one where the record is there with other
// text.
TEST(UndoRedo, ARecordRemovedSinceIsReportedAsGone) {
    Store after = fixture();
    const auto made = test::add_record(after, note_header("new"), {"text"});
    Store theirs = after;
    (void)test::delete_record(theirs, "new");
    const ChangeApplied stopped = apply_record_changes(theirs, inverse_of(made));
    EXPECT_FALSE(stopped.store);
    ASSERT_EQ(stopped.changed_since.size(), 1u);
    EXPECT_EQ(stopped.changed_since[0].keys, "new");
    EXPECT_FALSE(stopped.changed_since[0].now);
}

TEST(UndoRedo, AnotherProgramsChangesToOtherRecordsAreKept) {
    const Store before = fixture();
    Store after = before;
    const auto made = test::delete_record(after, "shopping");
    Store theirs = after;
    theirs.replace(1, note_header("rent receipts"));  // unchanged, written again
    (void)test::save_record(theirs, "empty", note_header("empty"), {"filled by them"});
    (void)test::add_record(theirs, note_header("their own"), {"t"});
    const ChangeApplied undone = apply_record_changes(theirs, inverse_of(made));
    ASSERT_TRUE(undone.store);
    Store expected = theirs;
    // "shopping" back at its line, between the first record and the task.
    const std::vector<std::string> shopping = {note_header("shopping"), "milk"};
    std::vector<std::string> lines = lines_of(expected);
    lines.insert(lines.begin() + 6, shopping.begin(), shopping.end());
    EXPECT_EQ(lines_of(*undone.store), lines);
}

// The suffix starts as " +" and grows by one "+" until the keyword text is free. With "shopping"
// and "shopping +" both taken, the record comes back as "shopping ++". A taken "shopping +" alone
// does not matter, as the record's own keyword text is tried first.
TEST(UndoRedo, ADeletedRecordBroughtBackIsRenamedWhenItsKeywordTextIsTaken) {
    Store after = fixture();
    const auto made = test::delete_record(after, "shopping");
    const auto restore = inverse_of(made);
    const std::pair<std::vector<std::string>, std::string> table[] = {
        {{"shopping"}, "shopping +"},
        {{"shopping", "shopping +"}, "shopping ++"},
        {{"shopping", "shopping +", "shopping ++"}, "shopping +++"},
        {{"shopping +"}, "shopping"},  // free again: put back as it was
    };
    for (const auto& [taken, restored_as] : table) {
        Store theirs = after;
        for (const std::string& keys : taken)
            (void)test::add_record(theirs, note_header(keys), {"taken meanwhile"});
        const ChangeApplied undone = apply_record_changes(theirs, restore);
        ASSERT_TRUE(undone.store) << restored_as;
        ASSERT_EQ(undone.done.size(), 1u);
        EXPECT_EQ(undone.done[0].after->keys(), restored_as);
        EXPECT_EQ(undone.done[0].after->lines.at(1), "milk");
        // A record that gets its own keyword text back must not be listed as renamed; that is the
        // last row of the table.
        EXPECT_EQ(undone.renamed.size(), restored_as == "shopping" ? 0u : 1u);
        // Every other record as it was.
        Store without = *undone.store;
        (void)test::delete_record(without, restored_as);
        EXPECT_EQ(lines_of(without), lines_of(theirs)) << restored_as;
    }
}

TEST(UndoRedo, AHeaderInsideARecordTakesItsKeywordTextToo) {
    // A line with a blank before the marker is text to its record but a header to the index.
    Store after = fixture();
    const auto made = test::delete_record(after, "shopping");
    Store theirs = after;
    (void)test::add_record(theirs, note_header("notes"), {" ~^~^~^~shopping", "more"});
    const ChangeApplied undone = apply_record_changes(theirs, inverse_of(made));
    ASSERT_TRUE(undone.store);
    ASSERT_EQ(undone.done.size(), 1u);
    EXPECT_EQ(undone.done[0].after->keys(), "shopping +");
}

// The undo's entry holds the record as it was put back, under "shopping +". The redo therefore
// deletes that one and leaves the other program's "shopping" alone; had the entry kept the old
// keyword text, the redo would have looked for the wrong record.
TEST(UndoRedo, ARedoAfterARenamingUndoFindsTheRenamedRecord) {
    Store after = fixture();
    ChangeHistory history;
    ChangeEntry del = entry(ChangeKind::deletion, test::delete_record(after, "shopping"));
    del.id = history.next_id();
    history.add(std::move(del), 0);
    Store theirs = after;
    (void)test::add_record(theirs, note_header("shopping"), {"theirs"});
    const ChangeApplied undone = take_step(theirs, *history.undoable());
    ASSERT_TRUE(undone.store);
    ChangeEntry undo = entry_of_step(ChangeKind::undo, *history.undoable(), undone, kNow);
    undo.id = history.next_id();
    history.add(std::move(undo), 0);
    const ChangeApplied redone = take_step(*undone.store, *history.redoable());
    ASSERT_TRUE(redone.store);
    EXPECT_TRUE(redone.changed_since.empty());
    EXPECT_EQ(lines_of(*redone.store), lines_of(theirs));
}

TEST(UndoRedo, AVersionPutBackBesideAnotherOfItsKeywordTextIsRenamedEvenIfTheyWereTwinsBefore) {
    // Another program left two records of one keyword text; the user deleted one of them. Put
    // back, it is renamed: the program never makes two records of one keyword text itself.
    Store before = StoreBuilder().note("twin", {"one"}).note("twin", {"two"}).lines();
    Store after = before;
    const auto made = test::delete_record(after, "twin");
    ASSERT_EQ(made.size(), 1u);
    const ChangeApplied undone = apply_record_changes(after, inverse_of(made));
    ASSERT_TRUE(undone.store);
    EXPECT_EQ(undone.renamed.size(), 1u);
    std::vector<std::string> expected = lines_of(before);
    // Which of the twins was deleted is read from the change itself, so the test holds for either.
    // The record returns to its old line with only the header changed.
    const std::size_t at = made[0].before->line;
    expected[at] = note_header("twin +");
    EXPECT_EQ(lines_of(*undone.store), expected);
}

TEST(UndoRedo, AVersionThatIsBackAlreadyIsLeftAsItIs) {
    const Store before = fixture();
    Store after = before;
    const auto made = test::delete_record(after, "shopping");
    // The inverse is applied to the store from before the deletion, where the record still stands.
    // That is no conflict: a store is given, but done is empty because nothing had to be changed.
    const ChangeApplied undone = apply_record_changes(before, inverse_of(made));
    ASSERT_TRUE(undone.store);
    EXPECT_EQ(lines_of(*undone.store), lines_of(before));
    EXPECT_TRUE(undone.done.empty());
}

TEST(UndoRedo, LinesBeforeTheFirstHeaderAreTakenBackToo) {
    // An import into a store without records: the file's lines before its first header are then
    // the store's.
    const Store before = StoreBuilder().lines();
    Store after = before;
    const auto made = test::import_records(
        after, StoreBuilder().line("first line of the file").note("imported", {"i"}).lines());
    // The leading line, the header and its text. Undo has to remove the first of these too, though
    // it belongs to no record, and leave a store of no lines at all.
    ASSERT_EQ(lines_of(after).size(), 3u);
    const ChangeApplied undone = apply_record_changes(after, inverse_of(made));
    ASSERT_TRUE(undone.store);
    EXPECT_EQ(undone.store->size(), 0u);
    // The original changes serve as the redo, so they have to fit the emptied store exactly as
    // they fitted the first one.
    const ChangeApplied redone = apply_record_changes(*undone.store, made);
    ASSERT_TRUE(redone.store);
    EXPECT_EQ(lines_of(*redone.store), lines_of(after));
}

TEST(UndoRedo, ALineOutsideTheStoreOrInsideARecordPutsTheVersionAtTheNextHeader) {
    const Store store = StoreBuilder().line("before").note("a", {"1", "2"}).note("b").lines();
    const std::pair<std::size_t, std::size_t> table[] = {{0, 1}, {1, 1}, {2, 4}, {3, 4},
                                                         {4, 4}, {5, 5}, {99, 5}};
    for (const auto& [line, lands_at] : table) {
        // A change without a before is a pure addition, so no version already in the store is
        // looked for and only the line decides the place.
        const RecordChange put{std::nullopt, RecordVersion{line, {note_header("c"), "3"}}};
        const ChangeApplied applied = apply_record_changes(store, {put});
        ASSERT_TRUE(applied.store);
        EXPECT_EQ((*applied.store)[lands_at], note_header("c")) << line;
        // The change handed back holds the line the record landed on, not the one asked for, so
        // that a later step starts from the real place.
        EXPECT_EQ(applied.done.at(0).after->line, lands_at) << line;
        EXPECT_EQ(applied.store->size(), store.size() + 2);
    }
}

TEST(UndoRedo, RenamingKeepsEveryByteAndTheSuffixInsideTheSignificantBytes) {
    // Accepts the first name tried, so that only the place of the suffix is checked here, not how
    // it grows.
    const auto never_taken = [](std::string_view) { return false; };
    const std::string long_keys(1500, 'k');
    struct Case {
        std::string header;
        std::string renamed;
    };
    // Blanks after the keyword text stay behind the suffix. For the long ones, 997 bytes and the
    // two of " +" make 999; of 1500 bytes the last 503 move behind the suffix. At 998 bytes the
    // suffix would end at 1000, one too far, so it goes in after 997 and a single "k" follows it.
    const Case table[] = {
        {note_header("shop"), note_header("shop +")},
        {note_header("shop") + "  ", note_header("shop +") + "  "},
        {task_header("dentist"), task_header("dentist +")},
        // Only 999 bytes after the marker count: the suffix goes inside them, and the bytes it
        // moves on stay behind it.
        {note_header(long_keys),
         note_header(long_keys.substr(0, 997) + " +" + long_keys.substr(997))},
        {note_header(long_keys.substr(0, 998)), note_header(long_keys.substr(0, 997) + " +" + "k")},
    };
    for (const Case& c : table) {
        const std::string renamed = header_out_of_clash(c.header, never_taken);
        EXPECT_EQ(renamed.size(), c.renamed.size());
        EXPECT_EQ(renamed, c.renamed);
        // Reads the keyword text back as the store would. A suffix past the bytes that count would
        // be missing here, and the renamed record would still clash.
        const auto keys = header_keyword_text(renamed);
        ASSERT_TRUE(keys);
        EXPECT_TRUE(keys->ends_with(" +"));
    }
    // A task keeps its options; the renamed keyword text is the significant one.
    const std::string task = task_header(std::string(900, 't'));
    // The options are compared with those of the header before the renaming, so the suffix must go
    // between the keyword text and the options without touching them.
    const std::string renamed = header_out_of_clash(task, never_taken);
    EXPECT_EQ(split_entry_text(*header_entry_text(renamed)).options_text,
              split_entry_text(*header_entry_text(task)).options_text);
}

}  // namespace
}  // namespace pindrel
