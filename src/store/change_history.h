// The history of a store's changes in memory: its entries oldest first, as the history file
// holds them, kept within their bounds (the last 90 days, and no more bytes than the store's
// file has), with the questions the window asks of it: which change Undo and Redo would take
// back or make again, a record's earlier versions, and the records deleted.
//
// Undo and Redo are steps over a stack of changes, replayed from the entries: every change but a
// merge goes onto the undo stack and empties the redo stack; an undo takes its change off the
// undo stack onto the redo stack, a redo the other way. A merge brings in what another program
// did: it is history, but no step of Undo. Each step is taken back by the inverse of the entry
// that last applied it (the change itself, or the undo or redo that moved it), so what an undo
// renamed out of a clash is what its redo finds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "store/record_change.h"

namespace pindrel {

// How long the history reaches back.
inline constexpr std::int64_t kHistoryDays = 90;
inline constexpr std::int64_t kSecondsPerDay = 86400;

class ChangeHistory {
  public:
    struct Held {
        ChangeEntry entry;
        std::size_t file_bytes = 0;  // what it takes in the history file
    };

    // A step of Undo or Redo: the change it is about (whose kind and records name it to the user)
    // and the entry whose inverse takes the step.
    struct Step {
        const ChangeEntry* change = nullptr;
        const ChangeEntry* applied = nullptr;
    };

    // An earlier version of a record, or a deleted one: the version, and when and by what kind of
    // change it stopped being the store's. The pointers stay valid until the history changes.
    struct Version {
        std::int64_t time = 0;
        ChangeKind kind = ChangeKind::save;
        std::uint64_t entry = 0;
        const RecordVersion* version = nullptr;
    };

    // The id the next entry gets.
    std::uint64_t next_id() const { return next_id_; }
    // Adds the newest entry; its id must be next_id() or above (an entry read from the file).
    void add(ChangeEntry entry, std::size_t file_bytes);
    // Drops the oldest entries until every one is from the last kHistoryDays days before now and
    // they take no more than max_bytes together; the size leaves the newest entry alone, so that
    // the last change can be taken back whatever its size. Whether any went.
    bool keep_within(std::int64_t now, std::size_t max_bytes);

    const std::deque<Held>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    std::size_t file_bytes() const { return bytes_; }
    const ChangeEntry* find(std::uint64_t id) const;

    std::optional<Step> undoable() const;
    std::optional<Step> redoable() const;

    // The versions the record of this keyword text had before, newest first: each version a change
    // replaced or removed, following the record back through saves that changed its keyword text
    // and through an add to a record of the same keyword text deleted earlier. Each distinct
    // version once (its newest time), the record's newest version left out.
    std::vector<Version> earlier_versions(std::string_view keys) const;
    // The records deleted and not brought back since, newest first: each version some change
    // removed (a delete, an undone add or import, ...) that no later change put back as it was.
    // A version deleted twice is listed once, at its latest deletion. One is brought back by
    // apply_record_changes(store, {{std::nullopt, *version}}) (undo_redo.h): at its old place,
    // renamed when its keyword text is taken.
    std::vector<Version> deleted_records() const;

  private:
    struct StackStep {
        std::uint64_t change;
        std::uint64_t applied;
    };
    void replay(const ChangeEntry& entry);
    void replay_all();
    std::optional<Step> step_of(const std::vector<StackStep>& stack) const;

    std::deque<Held> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t next_id_ = 1;
    std::vector<StackStep> undo_stack_, redo_stack_;
};

}  // namespace pindrel
