// The user's commands on a store as the workspace makes them (store/record_edit.h, the import),
// each giving the change of records it made, for tests of the history and of Undo and Redo.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/record_change.h"
#include "store/record_edit.h"
#include "store/record_index.h"
#include "store/store.h"
#include "text/text_folding.h"
#include "transfer/import_lines.h"

namespace pindrel::test {

inline std::vector<RecordChange> delete_record(Store& store, std::string_view keys) {
    const Store before = store;
    const RecordIndex index = RecordIndex::build(store, TextFolding());
    const std::optional<LineRange> removed = remove_record_by_keys(store, index, keys);
    if (!removed) return {};
    return {change_of_edit(before, removed, store, std::nullopt)};
}

// The shown record (keys) saved with this header and these lines: it moves to the end.
inline std::vector<RecordChange> save_record(Store& store, std::string_view keys,
                                             const std::string& header,
                                             const std::vector<std::string>& lines) {
    const Store before = store;
    const RecordIndex index = RecordIndex::build(store, TextFolding());
    const std::optional<LineRange> removed = remove_record_by_keys(store, index, keys);
    const std::size_t from = store.size();
    append_record(store, header, lines);
    return {change_of_edit(before, removed, store, from)};
}

inline std::vector<RecordChange> add_record(Store& store, const std::string& header,
                                            const std::vector<std::string>& lines) {
    const Store before = store;
    const std::size_t from = store.size();
    append_record(store, header, lines);
    return {change_of_edit(before, std::nullopt, store, from)};
}

inline std::vector<RecordChange> import_records(Store& store, const Store& imported,
                                                bool tasks = false) {
    const Store before = store;
    import_store_lines(store, imported, tasks, TextFolding());
    return changes_between(before, store);
}

// A line rewritten where it stands, as the recurrence step moves a task's dates.
inline std::vector<RecordChange> rewrite_line(Store& store, std::size_t line,
                                              const std::string& text) {
    const Store before = store;
    store.replace(line, text);
    return changes_between(before, store);
}

inline std::vector<std::string> lines_of(const Store& store) {
    return {store.begin(), store.end()};
}

}  // namespace pindrel::test
