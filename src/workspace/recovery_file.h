// The file that keeps what a store would lose when the session ends and nobody can be asked: the
// records a failed write left unwritten, and the typing on screen. It lies in the user's private
// state folder, named after the store's absolute path, and is offered back at the next start.
//
// Its first line marks it as ours; then sections, each a line "<name> <count>" and that many
// lines, all ended by CR LF: "typing" (the keyword text of the record that was shown, the typed
// keyword text, the typed task options, empty for a note, and the typed lines), "before" (the
// changed records as the file last had them) and "after" (the same records as the store held
// them), each at most once, in that order. A file of the older form, kept beside the store
// ("notes.pdln.recovery"), holds the typing alone: its own mark, then those lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "io/file_access.h"
#include "io/status.h"
#include "store/record_changes.h"

namespace pindrel {

struct KeptTyping {
    std::string shown_keys;  // the record typed into; empty when none was shown
    std::string keys;
    std::string task_options;
    std::string text;  // the lines joined by "\n"
};

struct KeptChanges {
    RecordChanges records;
    std::optional<KeptTyping> typing;

    bool empty() const { return records.empty() && !typing; }
};

// The file for the store's changes in the state folder: the store's absolute path with "%" and
// "/" written as "%25" and "%2F" (so that no two stores share one), or, when that name would be
// too long, the store's file name and a checksum of its path.
std::string recovery_path(const std::string& state_dir, const std::string& store_path);
// Where an older version kept the typing: beside the store.
std::string legacy_recovery_path(const std::string& store_path);

// The typed lines as the file keeps them.
KeptTyping kept_typing(std::string shown_keys, std::string keys, std::string task_options,
                       const std::vector<std::string>& lines);

// The changes written for the next start into the state folder (made the user's alone, 0700,
// when missing); what a run before kept there and nobody took yet stays, combined with them.
Status keep_changes(const std::string& state_dir, const std::string& store_path,
                    const KeptChanges& kept, const FileAccess& access);
// What is left of them after a start took some: they replace what the file kept.
Status keep_changes_left(const std::string& state_dir, const std::string& store_path,
                         const KeptChanges& left, const FileAccess& access);

// What is found at a recovery file's path.
struct KeptRead {
    std::optional<KeptChanges> kept;  // nothing: no file, or not one of ours
    // Why a file there is not trusted, and nothing of it offered: it is no regular file, belongs
    // to another user or may be read or changed by others; beside a store, also when others
    // may write to its folder.
    Status refused;
};
KeptRead read_recovery_file(const std::string& path, bool beside_store, const FileAccess& access);

}  // namespace pindrel
