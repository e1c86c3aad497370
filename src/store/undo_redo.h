// Taking a change of records back and making it again, on a store: the versions a change
// replaced or removed put back where they stood, those it added taken away; or the change made
// once more. Pure functions over a Store: the caller writes the result, and records what was
// done as the entry of the undo or redo (ChangeHistory).
//
// A record is found by its keyword text and must equal the version the change left (byte for
// byte, trailing empty lines aside). One that another program changed or removed since is not
// written over: it is reported, and the caller asks and chooses. A version put back whose
// keyword text another record has meanwhile is renamed with " +" (and then "+" again until the
// keyword text is free), the way an import names a clash.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/change_history.h"
#include "store/header_line.h"
#include "store/record_change.h"
#include "store/store.h"

namespace pindrel {

// What to do when a record is no longer the version the change left.
enum class WhenChangedSince {
    stop,       // nothing is done; the records are reported
    leave_it,   // the record stays as it is, and nothing is put in its place; the rest is done
    keep_both,  // the record stays as it is, and the version is put back beside it, renamed
};

struct ChangedSince {
    std::size_t change = 0;  // its place in the list of record changes
    std::string keys;        // of the version the change left
    // The store's record of that keyword text now; none when it is gone.
    std::optional<std::vector<std::string>> now;
};

struct RenamedRecord {
    std::string from;
    std::string to;
};

struct ChangeApplied {
    // The store with the change made; nothing when it stopped at a record changed since.
    std::optional<Store> store;
    std::vector<ChangedSince> changed_since;
    std::vector<RenamedRecord> renamed;
    // What was done, record by record, with the lines as they stood in the store given (before)
    // and in the result (after): the records of the undo's or the redo's own entry.
    std::vector<RecordChange> done;
};

// The change that takes these back: each record's before and after swapped.
std::vector<RecordChange> inverse_of(const std::vector<RecordChange>& changes);

// Makes the changes on a copy of the store: each record's before version (found by its keyword
// text, preferably at its line) is taken out and its after version put in at its line, moved on
// to the next header where that line is inside a record. Applied to the store exactly as the
// before versions left it, the result is the store exactly as the after versions had it. A
// version to put in that the store already holds as it is, is left as it is. The result shares
// the store's memory (Store::append_shared).
ChangeApplied apply_record_changes(const Store& store, const std::vector<RecordChange>& changes,
                                   WhenChangedSince rule = WhenChangedSince::stop);

// The step of Undo or Redo (ChangeHistory::undoable, redoable) made on the store.
ChangeApplied take_step(const Store& store, const ChangeHistory::Step& step,
                        WhenChangedSince rule = WhenChangedSince::stop);
// The entry that records a step made: kind undo or redo, of the step's change.
ChangeEntry entry_of_step(ChangeKind kind, const ChangeHistory::Step& step,
                          const ChangeApplied& applied, std::int64_t time);

// A header whose keyword text is free: " +" put after the keyword text, then "+" more until
// `taken` says no, kept inside the significant bytes of the header and before a task's options,
// which stay as they are. The header unchanged when no such keyword text can be made.
template <typename Taken>
std::string header_out_of_clash(std::string_view header, const Taken& taken);

namespace detail {
// The header with the suffix put at the end of its keyword text, or as near its end as keeps
// the suffix inside the significant bytes; nothing when no place does, or the task's options
// would not stay as they are.
std::optional<std::string> header_with_suffix(std::string_view header, std::string_view suffix);
}  // namespace detail

template <typename Taken>
std::string header_out_of_clash(std::string_view header, const Taken& taken) {
    std::string suffix = " +";
    // Each try makes a keyword text one byte longer than the last one; a header has few bytes.
    for (std::size_t tries = 0; tries <= header.size() + 1000; ++tries, suffix += '+') {
        const std::optional<std::string> renamed = detail::header_with_suffix(header, suffix);
        if (!renamed) break;
        if (!taken(*header_keyword_text(*renamed))) return *renamed;
    }
    return std::string(header);
}

}  // namespace pindrel
