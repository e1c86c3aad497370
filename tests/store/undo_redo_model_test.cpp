// Random sequences of the user's commands on a small store, with Undo and Redo steps among them
// and the program closed and started again now and then (the history read back from its bytes),
// checked against a model: the stack of store states Undo must give back, and the one Redo must.
// Every other run is of a tasks store, with its import and the recurrence step moving tasks. In
// the second test another program adds and changes records of its own in between: Undo must give
// back the records as they were before the undone change, with that program's kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "store/header_line.h"
#include "store/history_format.h"
#include "store/undo_redo.h"
#include "support/record_commands.h"
#include "support/store_builder.h"

namespace pindrel {
namespace {

using test::lines_of;
using test::note_header;
using test::task_header;

constexpr std::int64_t kStart = 1714557600;

// Keyword texts for the user's records. The long ones (only 999 bytes count) are not imported:
// the import names a clash by "+" at the end of the whole header, past the bytes that count, and
// two records of one keyword text would be the result. Undo renames a record it puts back beside
// another of its keyword text, so it could not give back such a store byte for byte.
std::vector<std::string> key_pool(bool for_import) {
    std::vector<std::string> pool = {"a",    "b",     "c",  "rent receipts", "Rent receipts",
                                     "shop", "shop+", "x y"};
    if (!for_import) {
        pool.push_back(std::string(1200, 'L') + "1");
        pool.push_back(std::string(1200, 'M'));
    }
    return pool;
}

const std::vector<std::string>& text_pool() {
    static const std::vector<std::string> pool = {
        "", "", " ", "text", "\t tab", "\xFF\xFE odd", "~-~-~-~ not a header", "a\rb"};
    return pool;
}

// The records of a store with the lines before the first header, in order of their lines,
// trailing empty lines left out: what must be kept when the places of records may differ.
std::vector<std::vector<std::string>> records_sorted(const Store& store) {
    std::vector<std::vector<std::string>> records(1);
    for (std::string_view line : store) {
        if (line.starts_with("~^~^~^~")) records.emplace_back();
        records.back().emplace_back(line);
    }
    for (auto& r : records)
        while (r.size() > 1 && r.back().empty())
            r.pop_back();
    if (!records.front().empty() && records.front().size() == 1 && records.front()[0].empty())
        records.front().clear();
    std::sort(records.begin() + 1, records.end());
    return records;
}

class ModelRun {
  public:
    ModelRun(unsigned seed, bool other_program)
        : rng_(seed), other_program_(other_program), tasks_(seed % 2 == 0) {
        test::StoreBuilder start;
        for (const char* keys : {"a", "b", "c"})
            start.record(header_for(keys), {"first"});
        store_ = start.lines();
        if (choose(2)) store_.insert(0, "before the first header");
        store_.push_back("");
    }

    void go(int steps) {
        for (int step = 0; step < steps && !::testing::Test::HasFatalFailure(); ++step) {
            const std::size_t what = choose(20);
            if (what < 5)
                undo();
            else if (what < 8)
                redo();
            else if (what < 9)
                restart();
            else if (what < 11 && other_program_)
                other_program_acts();
            else
                command();
        }
        // Undo goes back as far as the history reaches: to the start.
        while (!::testing::Test::HasFatalFailure() && !undo_states_.empty())
            undo();
        EXPECT_FALSE(history_.undoable()) << log_;
    }

  private:
    std::size_t choose(std::size_t n) { return n <= 1 ? 0 : rng_() % n; }
    std::int64_t now() { return kStart + static_cast<std::int64_t>(++clock_); }

    std::vector<std::string> user_keys() const {
        std::vector<std::string> keys;
        for (std::string_view line : store_)
            if (const auto k = header_keyword_text(line); k && !k->starts_with("other"))
                keys.emplace_back(*k);
        return keys;
    }
    bool taken(std::string_view keys) const {
        for (std::string_view line : store_)
            if (header_keyword_text(line) == keys) return true;
        return false;
    }
    std::optional<std::string> free_key() {
        std::vector<std::string> free;
        for (const std::string& k : key_pool(false))
            if (!taken(header_keyword_text(note_header(k)).value())) free.push_back(k);
        if (free.empty()) return std::nullopt;
        return free[choose(free.size())];
    }
    std::vector<std::string> some_text() {
        std::vector<std::string> lines;
        for (std::size_t n = choose(4); n > 0; --n)
            lines.push_back(text_pool()[choose(text_pool().size())] + std::to_string(choose(3)));
        return lines;
    }
    std::string header_for(const std::string& keys) {
        if (!tasks_) return note_header(keys);
        test::TaskFields fields;
        fields.completed_date = "202701" + std::to_string(10 + choose(20));
        return task_header(keys, fields);
    }

    void command() {
        const Store before = store_;
        std::vector<RecordChange> made;
        ChangeKind kind = ChangeKind::save;
        const std::vector<std::string> keys = user_keys();
        switch (choose(5)) {
            case 0:
                if (keys.empty()) return;
                kind = ChangeKind::deletion;
                made = test::delete_record(store_, keys[choose(keys.size())]);
                log_ += "delete;";
                break;
            case 1: {
                if (keys.empty()) return;
                const std::string& shown = keys[choose(keys.size())];
                std::string new_keys = shown;
                if (choose(3) == 0)
                    if (const auto k = free_key()) new_keys = *k;
                made = test::save_record(store_, shown, header_for(new_keys), some_text());
                log_ += "save;";
                break;
            }
            case 2: {
                const auto k = free_key();
                if (!k) return;
                kind = ChangeKind::addition;
                made = test::add_record(store_, header_for(*k), some_text());
                log_ += "add;";
                break;
            }
            case 3: {
                test::StoreBuilder imported;
                // Lines before the file's first header become text of the store's last record,
                // which may be the other program's: a change of both, not kept through an undo.
                if (!other_program_ && choose(3) == 0)
                    imported.line("imported before the first header");
                for (std::size_t n = 1 + choose(3); n > 0; --n) {
                    const auto pool = key_pool(true);
                    imported.record(header_for(pool[choose(pool.size())]), {"imported"});
                }
                kind = ChangeKind::importing;
                made = test::import_records(store_, imported.lines(), tasks_);
                log_ += "import;";
                break;
            }
            default: {
                std::vector<std::size_t> tasks;
                for (std::size_t i = 0; i < store_.size(); ++i)
                    if (store_[i].starts_with("~^~^~^~") &&
                        store_[i].find("~-~-~-~") != std::string_view::npos &&
                        !header_keyword_text(store_[i])->starts_with("other"))
                        tasks.push_back(i);
                if (tasks.empty()) return;
                const std::size_t at = tasks[choose(tasks.size())];
                const std::string keys_of(*header_keyword_text(store_[at]));
                kind = ChangeKind::task_move;
                made = test::rewrite_line(store_, at, header_for(keys_of));
                log_ += "move;";
                break;
            }
        }
        if (made.empty()) return;  // the same bytes: nothing changed
        ChangeEntry entry;
        entry.kind = kind;
        entry.time = now();
        entry.records = std::move(made);
        record(std::move(entry));
        undo_states_.push_back(before);
        redo_states_.clear();
    }

    void record(ChangeEntry entry) {
        entry.id = history_.next_id();
        const std::size_t bytes = encode_entry(entry).size();
        history_.add(std::move(entry), bytes);
    }

    void expect_state(const Store& expected) {
        if (other_program_)
            ASSERT_EQ(records_sorted(store_), records_sorted(expected)) << log_;
        else
            ASSERT_EQ(lines_of(store_), lines_of(expected)) << log_;
    }

    void step(bool undoing) {
        auto& from = undoing ? undo_states_ : redo_states_;
        auto& to = undoing ? redo_states_ : undo_states_;
        const auto offered = undoing ? history_.undoable() : history_.redoable();
        ASSERT_EQ(offered.has_value(), !from.empty()) << log_;
        if (!offered) return;
        log_ += undoing ? "undo;" : "redo;";
        const ChangeApplied applied = take_step(store_, *offered);
        ASSERT_TRUE(applied.store) << log_;
        ASSERT_TRUE(applied.changed_since.empty()) << log_;
        to.push_back(store_);
        store_ = *applied.store;
        expect_state(from.back());
        from.pop_back();
        record(
            entry_of_step(undoing ? ChangeKind::undo : ChangeKind::redo, *offered, applied, now()));
    }
    void undo() { step(true); }
    void redo() { step(false); }

    // The program closed and started again: the history as the file gives it back.
    void restart() {
        std::string bytes = history_file_start("/store");
        for (const auto& held : history_.entries())
            bytes += encode_entry(held.entry);
        const auto read = decode_history(bytes);
        ASSERT_TRUE(read);
        ChangeHistory again;
        for (std::size_t i = 0; i < read->entries.size(); ++i)
            again.add(read->entries[i], read->entry_bytes[i]);
        history_ = std::move(again);
        log_ += "restart;";
    }

    // Another program adds a record of its own, or changes the text of one, at the end of its
    // file: in every state the model holds too, since undoing the user's changes keeps it.
    void other_program_acts() {
        const std::string keys = "other " + std::to_string(choose(3));
        const std::string text = "theirs " + std::to_string(choose(100));
        const std::string header = header_for(keys);
        const auto act = [&](Store& s) {
            for (std::size_t i = 0; i < s.size(); ++i)
                if (header_keyword_text(s[i]) == keys) {
                    s.replace(i + 1, text);
                    return;
                }
            s.push_back(header);
            s.push_back(text);
        };
        act(store_);
        for (Store& s : undo_states_)
            act(s);
        for (Store& s : redo_states_)
            act(s);
        log_ += "other(" + keys + ");";
    }

    std::mt19937 rng_;
    bool other_program_;
    bool tasks_;
    Store store_;
    ChangeHistory history_;
    std::vector<Store> undo_states_, redo_states_;
    std::uint64_t clock_ = 0;
    std::string log_;
};

TEST(UndoRedoModel, UndoGivesBackTheStoreAsItWasBeforeTheUndoneChange) {
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE(seed);
        ModelRun(seed, false).go(40);
        if (HasFatalFailure()) return;
    }
}

TEST(UndoRedoModel, AnotherProgramsRecordsAreKeptThroughUndoAndRedo) {
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE(seed);
        ModelRun(seed, true).go(40);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace pindrel
