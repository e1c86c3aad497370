// A change of records: what one command did to a store, record by record, as the history of the
// store's changes keeps it (doc/history-format.md). Each record touched has its version before
// the change (none for one added) and after it (none for one deleted), with the line its header
// stood at, so that the change can be taken back and made again exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/record_edit.h"
#include "store/store.h"

namespace pindrel {

// What kind of command made the change. Each kind has a word of its own in the history file;
// the words never change.
enum class ChangeKind : std::uint8_t {
    deletion,
    save,
    addition,
    importing,
    task_move,  // a task's dates moved by the recurrence step
    merge,      // records taken in from another program's version of the file
    undo,
    redo,
};

// "delete", "save", "add", "import", "task-move", "merge", "undo", "redo".
std::string_view change_kind_word(ChangeKind kind);
std::optional<ChangeKind> change_kind_of_word(std::string_view word);

// One version of a record: its lines as the store holds them (header first, trailing empty lines
// included), and the store line its header stood at. The lines before a store's first header
// are no record, but a change may touch them too (an import into a store without records): they
// are a version whose first line is no header, at line 0.
struct RecordVersion {
    std::size_t line = 0;
    std::vector<std::string> lines;

    // Whether its first line is a header (begins with the header marker).
    bool is_record() const;
    // The keyword text of its header; empty when it is no record.
    std::string_view keys() const;
    // The same record in the sense of the store format: trailing empty lines mean nothing.
    bool same_record_as(const RecordVersion& other) const;

    bool operator==(const RecordVersion&) const = default;
};

// Whether two lists of record lines are the same record: equal byte for byte once their
// trailing empty lines are left out.
template <typename A, typename B>
bool same_record_lines(const A& a, const B& b) {
    std::size_t na = a.size(), nb = b.size();
    while (na > 1 && std::string_view(a[na - 1]).empty())
        --na;
    while (nb > 1 && std::string_view(b[nb - 1]).empty())
        --nb;
    if (na != nb) return false;
    for (std::size_t i = 0; i < na; ++i)
        if (std::string_view(a[i]) != std::string_view(b[i])) return false;
    return true;
}

struct RecordChange {
    std::optional<RecordVersion> before;
    std::optional<RecordVersion> after;

    bool operator==(const RecordChange&) const = default;
};

// One change of records, as one entry of a store's history.
struct ChangeEntry {
    std::uint64_t id = 0;   // one more than the entry before it
    std::int64_t time = 0;  // seconds since 1970, UTC
    ChangeKind kind = ChangeKind::save;
    std::uint64_t of = 0;  // undo and redo: the change that was first undone
    std::vector<RecordChange> records;

    bool operator==(const ChangeEntry&) const = default;
};

// The keyword text that names the change to the user ("Undo delete of ..."): that of its first
// record's version after it, or before it when the change removed the record; empty when it
// touched no record.
std::string_view keys_named_by(const ChangeEntry& entry);

// Making the change of a command from the store before it and after it. A record is its header
// (a line that begins with the header marker) and the lines up to the next one.

// The record whose header stands at this line of the store.
RecordVersion record_at(const Store& store, std::size_t header_line);
// The same for lines [first, last): a record taken out of the store.
RecordVersion record_of_lines(const Store& store, LineRange lines);

// What a save, an add or a delete did, from the lines it took out of the store before (none for
// an add) and those it appended after (from `appended_from` on; none for a delete). Costs what
// those lines cost, not the store.
RecordChange change_of_edit(const Store& before, std::optional<LineRange> removed,
                            const Store& after, std::optional<std::size_t> appended_from);

// Every record that one store has and the other has not, as it is (an import, a merge, the
// recurrence step): a record of one keyword text in both is matched by its place among those of
// that keyword text, and is a change when its lines differ or when it moved among the records
// kept. Lines before the first header that differ are a change of their own. Passes once over
// both stores.
std::vector<RecordChange> changes_between(const Store& before, const Store& after);

}  // namespace pindrel
