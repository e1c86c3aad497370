/*
 * Moves stores between disk and memory, keeping beside each store how much of its file was read.
 * The save that takes this outcome refuses a store whose file was unreadable or cut at a NUL; the
 * plain saves make no such check. Saves of a store all meet in one routine that opens an atomic
 * writer, streams the snapshot's chunks and commits, with the writer's options set before that.
 */
#include "store/store_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "io/file_io.h"

namespace pindrel {

StoreRead read_store(const std::string& path, Store& store, const FileAccess& access,
                     const Settling& settling) {
    StoreRead read;
    if (struct stat st{}; ::stat(path.c_str(), &st) != 0) {
        // Only a path that leads to nothing is a missing file. A loop of links, or a folder this
        // user may not look into, may hide one: what the user named cannot be reached.
        const int error = errno;
        const bool missing = error == ENOENT || error == ENOTDIR;
        if (!missing) read.outcome = StoreRead::Outcome::unreadable;
        // ENOTDIR is folded into ENOENT, so a path like "a.txt/b" below a plain file reports the
        // same error as an absent file; other errors keep their own code.
        read.failure = Status::system_error(path, missing ? ENOENT : error);
        return read;
    }
    std::optional<std::size_t> nul_at;
    if (Status s = Store::read_file(path, access, store, &read.stamp, &nul_at, settling); !s) {
        read.outcome = StoreRead::Outcome::unreadable;
        read.failure = s;
        // The failed read may have set no stamp, so this takes the one the path has now.
        read.stamp = stamp_of(path);
        return read;
    }
    // For the bytes "ab", NUL, "cd" the store holds the one line "ab", the outcome is cut and the
    // offset 2. A NUL at the very start also gives offset 0, so only the outcome tells it from a
    // whole file.
    read.outcome = nul_at ? StoreRead::Outcome::cut : StoreRead::Outcome::whole;
    read.nul_offset = nul_at.value_or(0);
    return read;
}

Status load_store(const std::string& path, Store& store) {
    std::optional<std::size_t> nul_at;
    if (Status s = Store::read_file(path, system_file_access(), store, nullptr, &nul_at); !s)
        return s;
    // The store has already been replaced by the text before the NUL when this error is returned.
    if (nul_at) return Status::error(path, Reason::nul_byte).at_offset(*nul_at);
    return Status::ok();
}

Status save_store(const std::string& path, const Store& store, const FileAccess& access,
                  FileStamp* written, const std::optional<FileStamp>& expected) {
    return save_snapshot(path, store.snapshot(), access, written, expected);
}

namespace {

Status write_snapshot(AtomicFileWriter& writer, const StoreSnapshot& snapshot, FileStamp* written) {
    if (Status s = writer.open(); !s) return s;
    // A failed write sticks in the writer; commit() reports it.
    snapshot.write_file_form([&](std::string_view chunk) { (void)writer.write(chunk); });
    if (Status s = writer.commit(); !s) return s;
    if (written) *written = writer.written_stamp();
    return Status::ok();
}

}  // namespace

Status save_snapshot(const std::string& path, const StoreSnapshot& snapshot,
                     const FileAccess& access, FileStamp* written,
                     const std::optional<FileStamp>& expected) {
    AtomicFileWriter writer(path, access);
    if (expected) writer.expect(*expected);
    return write_snapshot(writer, snapshot, written);
}

Status save_store_copy(const std::string& path, const Store& store, const std::string& original,
                       const FileAccess& access) {
    AtomicFileWriter writer(path, access);
    writer.make_copy_of(original);
    return write_snapshot(writer, store.snapshot(), nullptr);
}

Status save_store(const std::string& path, const StoreRead& read, const Store& store,
                  const FileAccess& access, FileStamp* written,
                  const std::optional<FileStamp>& expected) {
    // A missing outcome takes the default branch too, so a store without a file yet can be saved.
    switch (read.outcome) {
        case StoreRead::Outcome::unreadable:
            return read.failure.for_path(path);
        case StoreRead::Outcome::cut:
            return Status::error(path, Reason::nul_byte).at_offset(read.nul_offset);
        default:
            return save_store(path, store, access, written, expected);
    }
}

Status copy_file_bytes(const std::string& from, const std::string& to, const FileAccess& access) {
    AtomicFileWriter writer(to, access);
    writer.make_copy_of(from);
    if (Status s = writer.open(); !s) return s;
    if (Status s = writer.copy_bytes_of(from); !s) return s;
    return writer.commit();
}

void add_default_record_if_empty(Store& store, std::string_view default_record) {
    if (store.empty()) store.push_back(default_record);
}

}  // namespace pindrel
