// What belongs to one of the two stores, notes or tasks: the store, its file and what reading
// that file gave, the search text last used with it, and the words, file suffix and settings keys
// that differ between the two. The workspace holds one of each and works on the one of the
// current mode.
#pragma once

#include <string>

#include "app/settings.h"
#include "store/store.h"
#include "store/store_file.h"
#include "store/store_write_job.h"

namespace pindrel {

// The fixed part: what tells a notes store from a tasks store.
struct StoreKind {
    bool tasks = false;
    const char* noun = "";    // "note" or "task", in messages and hints
    const char* suffix = "";  // the file suffix, without the dot
    std::string Settings::*path_key = nullptr;
    std::string Settings::*search_key = nullptr;
};

inline constexpr StoreKind kNotesKind{false, "note", "pdln", &Settings::pdln_path,
                                      &Settings::filtern};
inline constexpr StoreKind kTasksKind{true, "task", "pdlt", &Settings::pdlt_path,
                                      &Settings::filtert};

struct StoreSlot {
    explicit StoreSlot(const StoreKind& k) : kind(k) {}

    StoreKind kind;
    Store store;       // SFdb_notes or SFdb_tasks
    std::string path;  // notes_path or tasks_path
    // What reading the file gave (whether the store may be written back, and the version seen).
    StoreRead read;
    // The store holds changes that did not reach its file (a write still running included).
    bool unwritten = false;
    // The write of the store's file on its own thread, when one is running.
    StoreWriteJob writing;
    // The search text last used with this store (filtern or filtert).
    std::string search_text;
};

}  // namespace pindrel
