// Loading a store from its file and saving it back, with every byte kept. What reading a file
// gave is kept beside its store: a store that holds less than its whole file (the file could not
// be read, or a NUL byte ended its text early) is never written over that file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "io/file_access.h"
#include "io/file_stamp.h"
#include "io/status.h"
#include "store/store.h"

namespace pindrel {

struct StoreRead {
    enum class Outcome { missing, whole, unreadable, cut };
    Outcome outcome = Outcome::missing;
    Status failure;              // missing or unreadable: why
    std::size_t nul_offset = 0;  // cut: where the NUL byte that ends the text stands
    // The file as it was read (or last written): another stamp on disk means another program
    // changed it since.
    FileStamp stamp;

    // Writing the store over the file loses nothing of it: it was read whole, or there is none.
    bool may_write_back() const { return outcome == Outcome::missing || outcome == Outcome::whole; }
};

// Reads the file into the store, once it is left alone (see read_settled). A missing or
// unreadable file (one that kept changing while it was read too) leaves the store as it was; a
// file with a NUL byte gives the store the text before it.
StoreRead read_store(const std::string& path, Store& store,
                     const FileAccess& access = system_file_access(),
                     const Settling& settling = default_settling());

// The same, for callers that only need to know whether the whole file was read.
Status load_store(const std::string& path, Store& store);

// Writes every line followed by CR LF through the crash-safe writer. The stamp the file then
// has goes to written when given. Given the version of the file the store replaces (`expected`,
// see AtomicFileWriter::expect), a file another program changed since is left as it is and the
// save fails with Reason::changed_meanwhile.
Status save_store(const std::string& path, const Store& store,
                  const FileAccess& access = system_file_access(), FileStamp* written = nullptr,
                  const std::optional<FileStamp>& expected = std::nullopt);
// The same from a snapshot of a store, which another thread may take while the store changes.
Status save_snapshot(const std::string& path, const StoreSnapshot& snapshot,
                     const FileAccess& access = system_file_access(), FileStamp* written = nullptr,
                     const std::optional<FileStamp>& expected = std::nullopt);
// The same over the file the store was read from, refused when the store holds less than that
// file: the Status then says why.
Status save_store(const std::string& path, const StoreRead& read, const Store& store,
                  const FileAccess& access = system_file_access(), FileStamp* written = nullptr,
                  const std::optional<FileStamp>& expected = std::nullopt);

// A copy of a store the program makes for itself (a backup) of the store read from `original`:
// it replaces a link at its path and is readable by no one the original keeps out.
Status save_store_copy(const std::string& path, const Store& store, const std::string& original,
                       const FileAccess& access = system_file_access());

// Copies a file's bytes as they are (for a backup of a store that was not read whole), as a
// copy the program makes for itself (see save_store_copy).
Status copy_file_bytes(const std::string& from, const std::string& to,
                       const FileAccess& access = system_file_access());

// Gives an empty store its default record.
void add_default_record_if_empty(Store& store, std::string_view default_record);

}  // namespace pindrel
