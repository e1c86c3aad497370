#include "store/change_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/store_builder.h"

namespace pindrel {
namespace {

using test::note_header;

constexpr std::int64_t kNow = 1714557600;  // 2024-05-01T10:00:00Z
constexpr std::int64_t kDay = kSecondsPerDay;

RecordVersion note(const std::string& keys, const std::string& text, std::size_t line = 0) {
    return RecordVersion{line, {note_header(keys), text}};
}

ChangeEntry change(ChangeKind kind, std::vector<RecordChange> records, std::int64_t time = kNow,
                   std::uint64_t of = 0) {
    ChangeEntry e;
    e.kind = kind;
    e.time = time;
    e.of = of;
    e.records = std::move(records);
    return e;
}

// Adds the entry as the next one; its id.
std::uint64_t add(ChangeHistory& history, ChangeEntry e, std::size_t bytes = 100) {
    e.id = history.next_id();
    const std::uint64_t id = e.id;
    history.add(std::move(e), bytes);
    return id;
}

std::vector<std::uint64_t> ids(const ChangeHistory& history) {
    std::vector<std::uint64_t> out;
    for (const auto& held : history.entries())
        out.push_back(held.entry.id);
    return out;
}

TEST(ChangeHistory, KeepsTheLastNinetyDays) {
    ChangeHistory history;
    // An entry made exactly ninety days ago is still in them; one a second older is not.
    for (const std::int64_t seconds_ago :
         {200 * kDay, 91 * kDay, 90 * kDay + 1, 90 * kDay, 89 * kDay, kDay, std::int64_t{0}})
        add(history, change(ChangeKind::save, {}, kNow - seconds_ago));
    EXPECT_TRUE(history.keep_within(kNow, 1'000'000));
    EXPECT_EQ(ids(history), (std::vector<std::uint64_t>{4, 5, 6, 7}));
    EXPECT_EQ(history.file_bytes(), 400u);
    EXPECT_FALSE(history.keep_within(kNow, 1'000'000));
    // Ninety days on, the newest goes too: the bound of time leaves nothing out.
    EXPECT_TRUE(history.keep_within(kNow + 91 * kDay, 1'000'000));
    EXPECT_TRUE(history.empty());
    EXPECT_EQ(history.file_bytes(), 0u);
    EXPECT_EQ(history.next_id(), 8u);  // ids are never given twice
}

TEST(ChangeHistory, TheStoresSizeBoundDropsTheOldestFirstAndKeepsTheNewest) {
    ChangeHistory history;
    for (const std::size_t bytes : {40, 30, 20, 10})
        add(history, change(ChangeKind::save, {}), bytes);
    EXPECT_FALSE(history.keep_within(kNow, 100));
    EXPECT_TRUE(history.keep_within(kNow, 50));
    EXPECT_EQ(ids(history), (std::vector<std::uint64_t>{3, 4}));
    EXPECT_EQ(history.file_bytes(), 30u);
    EXPECT_FALSE(history.keep_within(kNow, 30));  // exactly full
    // The newest stays even when it alone is larger than the store.
    add(history, change(ChangeKind::save, {}), 500);
    history.keep_within(kNow, 60);
    EXPECT_EQ(ids(history), (std::vector<std::uint64_t>{5}));
}

TEST(ChangeHistory, UndoAndRedoWalkTheChangesBackAndForth) {
    ChangeHistory history;
    EXPECT_FALSE(history.undoable());
    const auto save = add(history, change(ChangeKind::save, {{note("a", "1"), note("a", "2")}}));
    const auto del = add(history, change(ChangeKind::deletion, {{note("b", "B"), std::nullopt}}));
    ASSERT_TRUE(history.undoable());
    EXPECT_EQ(history.undoable()->change->id, del);
    EXPECT_EQ(history.undoable()->applied->id, del);
    EXPECT_FALSE(history.redoable());

    const auto undo_del =
        add(history, change(ChangeKind::undo, {{std::nullopt, note("b", "B")}}, kNow, del));
    EXPECT_EQ(history.undoable()->change->id, save);
    EXPECT_EQ(history.redoable()->change->id, del);
    // Redo takes back the undo: the entry that last applied the change.
    EXPECT_EQ(history.redoable()->applied->id, undo_del);

    const auto undo_save =
        add(history, change(ChangeKind::undo, {{note("a", "2"), note("a", "1")}}, kNow, save));
    EXPECT_FALSE(history.undoable());
    EXPECT_EQ(history.redoable()->change->id, save);
    EXPECT_EQ(history.redoable()->applied->id, undo_save);

    const auto redo_save =
        add(history, change(ChangeKind::redo, {{note("a", "1"), note("a", "2")}}, kNow, save));
    EXPECT_EQ(history.undoable()->change->id, save);
    EXPECT_EQ(history.undoable()->applied->id, redo_save);
    EXPECT_EQ(history.redoable()->change->id, del);

    // Another program's records taken in are no step; a change of the user's ends the redo.
    add(history, change(ChangeKind::merge, {{std::nullopt, note("theirs", "T")}}));
    EXPECT_EQ(history.undoable()->change->id, save);
    EXPECT_EQ(history.redoable()->change->id, del);
    const auto add_c = add(history, change(ChangeKind::addition, {{std::nullopt, note("c", "C")}}));
    EXPECT_EQ(history.undoable()->change->id, add_c);
    EXPECT_FALSE(history.redoable());
}

TEST(ChangeHistory, StepsWhoseChangeWasDroppedAreNoLongerOffered) {
    ChangeHistory history;
    const auto first = add(history, change(ChangeKind::save, {}, kNow - 100 * kDay));
    add(history, change(ChangeKind::save, {}, kNow - 10 * kDay));
    add(history, change(ChangeKind::undo, {}, kNow - 5 * kDay, first + 1));
    add(history, change(ChangeKind::undo, {}, kNow - 5 * kDay, first));
    EXPECT_FALSE(history.undoable());
    history.keep_within(kNow, 1'000'000);
    // The first change is gone with its time, so its undo is no step to redo.
    EXPECT_EQ(history.redoable()->change->id, first + 1);
    EXPECT_FALSE(history.undoable());
}

TEST(ChangeHistory, EarlierVersionsFollowTheRecordBackNewestFirst) {
    ChangeHistory history;
    add(history, change(ChangeKind::addition, {{std::nullopt, note("rent", "v1")}}, kNow + 1));
    add(history, change(ChangeKind::save, {{note("rent", "v1"), note("rent", "v2")}}, kNow + 2));
    add(history, change(ChangeKind::merge, {{std::nullopt, note("other", "x")}}, kNow + 3));
    // A save that changed the keyword text: the record is followed under its old one.
    add(history,
        change(ChangeKind::save, {{note("rent", "v2"), note("rent receipts", "v3")}}, kNow + 4));
    add(history, change(ChangeKind::save,
                        {{note("rent receipts", "v3"), note("rent receipts", "v1")}}, kNow + 5));
    add(history, change(ChangeKind::task_move,
                        {{note("rent receipts", "v1"), note("rent receipts", "v4")}}, kNow + 6));
    const auto versions = history.earlier_versions("rent receipts");
    // v1 under this keyword text appears once, at its newest time; the version the store has now
    // (v4) is none.
    ASSERT_EQ(versions.size(), 4u);
    EXPECT_EQ(versions[0].version->lines.back(), "v1");
    EXPECT_EQ(versions[0].time, kNow + 6);
    EXPECT_EQ(versions[0].kind, ChangeKind::task_move);
    EXPECT_EQ(versions[1].version->lines.back(), "v3");
    EXPECT_EQ(versions[1].kind, ChangeKind::save);
    EXPECT_EQ(versions[2].version->lines.back(), "v2");
    EXPECT_EQ(versions[2].version->keys(), "rent");
    EXPECT_EQ(versions[3].version->lines.back(), "v1");
    EXPECT_EQ(versions[3].version->keys(), "rent");
    EXPECT_EQ(versions[3].time, kNow + 2);
    EXPECT_TRUE(history.earlier_versions("other").empty());
    EXPECT_TRUE(history.earlier_versions("nothing").empty());
}

TEST(ChangeHistory, EarlierVersionsReachADeletedRecordOfTheSameKeywordText) {
    ChangeHistory history;
    add(history, change(ChangeKind::deletion, {{note("plan", "old plan"), std::nullopt}}));
    add(history, change(ChangeKind::addition, {{std::nullopt, note("plan", "new plan")}}));
    add(history, change(ChangeKind::save, {{note("plan", "new plan"), note("plan", "newer")}}));
    const auto versions = history.earlier_versions("plan");
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].version->lines.back(), "new plan");
    EXPECT_EQ(versions[1].version->lines.back(), "old plan");
    EXPECT_EQ(versions[1].kind, ChangeKind::deletion);
}

TEST(ChangeHistory, DeletedRecordsAreThoseNotBroughtBackNewestFirst) {
    ChangeHistory history;
    add(history, change(ChangeKind::deletion, {{note("a", "A"), std::nullopt}}, kNow + 1));
    const auto del_b =
        add(history, change(ChangeKind::deletion, {{note("b", "B"), std::nullopt}}, kNow + 2));
    add(history,
        change(ChangeKind::importing,
               {{std::nullopt, note("i1", "1")}, {std::nullopt, note("i2", "2")}}, kNow + 3));
    // Undoing the import takes its records away: they count as deleted too.
    const auto import_undone =
        add(history, change(ChangeKind::undo,
                            {{note("i1", "1"), std::nullopt}, {note("i2", "2"), std::nullopt}},
                            kNow + 4, del_b + 1));
    // b brought back by an undo; a, saved over by a new record of its keyword text, stays
    // deleted: that record is another version.
    add(history, change(ChangeKind::undo, {{std::nullopt, note("b", "B")}}, kNow + 5, del_b));
    add(history, change(ChangeKind::addition, {{std::nullopt, note("a", "new A")}}, kNow + 6));
    // c deleted twice with a restore between: listed once, at the later deletion.
    add(history, change(ChangeKind::deletion, {{note("c", "C"), std::nullopt}}, kNow + 7));
    add(history, change(ChangeKind::addition, {{std::nullopt, note("c", "C")}}, kNow + 8));
    add(history, change(ChangeKind::deletion, {{note("c", "C"), std::nullopt}}, kNow + 9));
    const auto deleted = history.deleted_records();
    std::vector<std::string> listed;
    for (const auto& d : deleted)
        listed.push_back(std::string(d.version->keys()) + "@" + std::to_string(d.time - kNow));
    EXPECT_EQ(listed, (std::vector<std::string>{"c@9", "i2@4", "i1@4", "a@1"}));
    EXPECT_EQ(deleted[1].entry, import_undone);
    EXPECT_EQ(deleted[1].kind, ChangeKind::undo);
}

TEST(ChangeHistory, AChangeIsNamedByItsFirstRecord) {
    EXPECT_EQ(keys_named_by(change(ChangeKind::deletion, {{note("rent receipts", "x"), {}}})),
              "rent receipts");
    EXPECT_EQ(keys_named_by(change(ChangeKind::save, {{note("old", "x"), note("new", "y")}})),
              "new");
    EXPECT_EQ(keys_named_by(change(ChangeKind::importing,
                                   {{RecordVersion{0, {"before the first header"}}, std::nullopt},
                                    {std::nullopt, note("imported", "i")}})),
              "imported");
    EXPECT_EQ(keys_named_by(change(ChangeKind::merge, {})), "");
}

TEST(ChangeHistory, EntriesAreFoundByTheirIds) {
    ChangeHistory history;
    for (int i = 0; i < 10; ++i)
        add(history, change(ChangeKind::save, {}, kNow + i));
    history.keep_within(kNow, 450);
    EXPECT_EQ(history.find(5), nullptr);
    ASSERT_NE(history.find(7), nullptr);
    EXPECT_EQ(history.find(7)->time, kNow + 6);
    EXPECT_EQ(history.find(11), nullptr);
}

}  // namespace
}  // namespace pindrel
