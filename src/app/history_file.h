// The file that keeps a store's history of changes: one per store, private to the user, in the
// user's state folder ($XDG_STATE_HOME/pindrel/, or ~/.local/state/pindrel/, made 0700), named
// after the store's absolute path: "<store file name>-<hash of the path>.history". The file's
// first lines name the store, so that a file of another store is never taken for this one.
//
// Each change is appended and flushed, so that recording one costs what the change costs, not
// the history. The file is written anew (crash-safely) only when it must: it is new, a crash left
// a torn entry at its end, another program changed it, or it holds twice what its bounds allow
// (the last 90 days, and no more bytes than the store's file). A file that is not the user's own
// private regular file, or not in this format, is told and left alone: the history is then kept
// in memory only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/file_locations.h"  // user_state_dir
#include "io/file_access.h"
#include "io/file_stamp.h"
#include "io/status.h"
#include "store/change_history.h"

namespace pindrel {

// The file name of the history of the store at this absolute path.
std::string history_file_name(std::string_view store_path);

// A folder for files only the user may read: made 0700 when missing; refused when it is no
// folder of the user's own, or others may write into it.
Status own_state_folder(const std::string& dir);

class HistoryFile {
  public:
    // The history of the store at store_path (absolute), kept in state_dir (ending with "/").
    HistoryFile(std::string state_dir, std::string store_path,
                const FileAccess& access = system_file_access());

    const std::string& path() const { return path_; }
    const ChangeHistory& history() const { return history_; }

    // Reads the file; a missing one is an empty history. What cannot be read, or is not this
    // store's history, is refused: the history starts empty in memory, and the file is never
    // written. Now and the store's size in bytes bound what is kept.
    Status load(std::int64_t now, std::size_t store_bytes);

    // Records a change (its id given here: history().next_id()) and writes it to the file. On
    // failure it is kept in memory, unwritten(), and the next record writes the file anew with
    // it. When another program wrote entries meanwhile, those come first and the new one follows
    // with the next id after theirs.
    Status record(ChangeEntry entry, std::int64_t now, std::size_t store_bytes);

    // The history in memory holds entries the file lacks.
    bool unwritten() const { return unwritten_; }
    // The file was refused at load: nothing is written to it.
    bool refused() const { return refused_; }
    // How many times the file was written whole (tests and benchmarks look at it).
    std::size_t rewrites() const { return rewrites_; }

  private:
    // Writes the whole history in memory over the version of the file known.
    Status rewrite();
    // Another program changed the file: its entries are taken, and those of memory the file
    // lacks follow them, numbered on from its last.
    Status take_in_file(std::int64_t now, std::size_t store_bytes);
    Status write_after_change(std::int64_t now, std::size_t store_bytes);

    std::string state_dir_;
    std::string store_path_;
    std::string path_;
    const FileAccess& access_;
    ChangeHistory history_;
    // What is known of the file: its stamp as last read or written (exists false when there is
    // none), its bytes, its oldest entry's time, and whether it ends with an entry read whole.
    FileStamp stamp_;
    std::size_t file_bytes_ = 0;
    std::int64_t file_oldest_ = 0;
    bool file_whole_ = true;
    // The file holds the entries of memory up to this id.
    std::uint64_t written_through_ = 0;
    bool unwritten_ = false;
    bool refused_ = false;
    Status refusal_;
    std::size_t rewrites_ = 0;
};

}  // namespace pindrel
