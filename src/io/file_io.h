// Whole-file reading and crash-safe whole-file writing. Every file the program writes goes
// through AtomicFileWriter: a crash, power cut or full disk leaves either the old file or the
// new one, never a half-written mix.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "io/big_buffer.h"
#include "io/file_access.h"
#include "io/file_stamp.h"
#include "io/status.h"

namespace pindrel {

// The bytes of a whole file, in one uninitialised-then-filled buffer (no zeroing of large files).
struct FileBytes {
    BigBytes data;
    std::size_t size = 0;
    FileStamp stamp;  // the file's, as it was opened
    // Set by read_text_file: whether a NUL byte was looked for, and where the first one stands.
    bool nul_searched = false;
    std::optional<std::size_t> nul_at;
    std::string_view view() const { return {data.get(), size}; }
};

// Whether some process (this one included) has the regular file at path open for writing, as a
// program writing it in place has: false where that cannot be known (another user's file, a
// file system without leases).
bool held_open_for_writing(const std::string& path);

// Reads a regular file whole. A directory, a missing file, a file this user may not read or a
// read error gives an error Status. The bytes are one version of the file: one that another
// program wrote into or replaced while it was read gives Reason::changed_while_read, and
// nothing of it.
Status read_whole_file(const std::string& path, FileBytes& out,
                       const FileAccess& access = system_file_access());
// Told of a file's bytes as they are read, to work on them meanwhile on a thread of its own.
class ReadWatcher {
  public:
    virtual ~ReadWatcher() = default;
    // Bytes [0, size) of data are read, of `expected` (the file's size when it was opened). They
    // stay where they are until moving().
    virtual void arrived(const char* data, std::size_t size, std::size_t expected) = 0;
    // The bytes are about to move or go (the file grew while it was read, or the read failed):
    // the watcher stops reading them before it returns, and is told nothing more.
    virtual void moving() = 0;
};

// The same for a text that ends at its first NUL byte (a store): the reading stops in the chunk
// that holds one, so a huge file cut early costs what was read before the cut. A watcher is told
// of each chunk before the NUL.
Status read_text_file(const std::string& path, FileBytes& out,
                      const FileAccess& access = system_file_access(),
                      ReadWatcher* watcher = nullptr);

// How a read waits for a file that another program is writing, maybe in pieces with pauses
// between them: until the file has been left alone for `quiet`, for no longer than `limit` in
// all.
struct Settling {
    std::chrono::milliseconds quiet{200};
    std::chrono::milliseconds limit{5000};
};
// The settling of the reads that are given none: Settling{} unless changed. Changed only before
// any read starts (a test that reads many files just written, and would wait for each).
const Settling& default_settling();
void set_default_settling(const Settling& settling);

// Reads the file at path with `read` (one read of it, such as read_text_file) once the file has
// been left alone for settling.quiet, and reads it again, once it is quiet again, whenever it
// changed while it was read. A file still changing at settling.limit is read once more anyway:
// its Status is the last read's. A file that was left alone costs one stat(2) and the read.
Status read_settled(const std::string& path, const std::function<Status()>& read,
                    const Settling& settling = default_settling(),
                    const FileAccess& access = system_file_access());

// Writes a new version of a file beside it and renames it over the old one on commit().
// The old file's permissions are kept, and a new file is its owner's alone (0600). A symbolic
// link is kept and its target is replaced, when the link is the user's (or the system's): one
// another user planted is refused.
// A file this user may not write is not replaced, although the folder would allow the rename.
// Destroying the writer without a successful commit() removes the new file and leaves the
// old one untouched.
// Told which version of the file the new one replaces (expect()), the writer replaces that
// version only: the new one is swapped with the file in one step, and swapped back when what it
// replaced turns out to be another program's newer version.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::string path, const FileAccess& access = system_file_access());
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Before open(): the new version is for its owner's eyes only (mode 0600), whatever the old
    // file allowed, and a symbolic link at the path is replaced, not followed; for files that
    // may hold what the user did not mean to share, in folders others may write.
    void keep_private() { own_mode_ = 0600; }
    // Before open(): the file is a copy the program makes for itself of `original` (a backup,
    // the export). A symbolic link at its path is replaced, not followed, and the copy may be
    // read by no one the original does not let read it (by its owner only, when there is no
    // original).
    void make_copy_of(const std::string& original);
    Status open();
    // Buffered; the first failure sticks and is reported again by commit().
    Status write(std::string_view bytes);
    // Writes the bytes of the regular file at `from`, as read_whole_file would read them, with
    // the kernel's copy: holes of a sparse file stay holes where the file systems allow.
    Status copy_bytes_of(const std::string& from);
    // Before commit(): the version of the file the new one is to replace (as it was read or last
    // written); one that does not exist means there must be no file. When another program has
    // changed, replaced or removed the file since, or put a file there, commit() leaves what
    // that program left and fails with Reason::changed_meanwhile, so that the change can be
    // made again to the newer version.
    void expect(const FileStamp& replaced) { expected_ = replaced; }
    Status commit();
    // After a successful commit: the stamp the file now has.
    const FileStamp& written_stamp() const { return written_; }

  private:
    Status fail(Reason step, int error_number, std::string other = {});
    Status flush_buffer();
    void discard();
    // Puts the new version (whose stamp is `ours`) at the target: over whatever is there, or
    // over the version expected only. On failure nothing of ours is left.
    Status put_in_place(const FileStamp& ours);
    Status replace_nothing();
    Status replace_expected(const FileStamp& ours);
    Status plain_rename();

    std::string path_;
    const FileAccess& access_;
    std::string target_;
    std::string temp_path_;
    std::string buffer_;
    int fd_ = -1;
    Status status_;
    FileStamp written_;
    std::optional<FileStamp> expected_;
    // The permission bits of a file the program makes for itself; none for the user's own files
    // (the stores, the settings), which keep theirs and are reached through the user's links.
    std::optional<unsigned> own_mode_;
};

// Whether a file name is one the writer gives a new version of the file named `name`
// (".name.pdl-new-XXXXXX", six letters or digits at the end).
bool is_new_version_name(std::string_view candidate, std::string_view name);

// Removes the new versions of the file at path that a writer left behind when its process was
// killed mid-save: regular files of this user, beside the file a symbolic link leads to, last
// changed before older_than (seconds since 1970). Returns how many it removed.
std::size_t remove_stale_new_versions(const std::string& path, std::int64_t older_than);
// The same for every file of a folder that only the program writes (the backup folder).
std::size_t remove_stale_new_versions_in(const std::string& folder, std::int64_t older_than);

// One call: open, write, commit. The stamp the file then has goes to written when given.
Status write_file_atomically(const std::string& path, std::string_view bytes,
                             const FileAccess& access = system_file_access(),
                             FileStamp* written = nullptr);

// The same, for a file only its owner may read (see AtomicFileWriter::keep_private).
Status write_private_file_atomically(const std::string& path, std::string_view bytes,
                                     const FileAccess& access = system_file_access());
// The same, for a copy the program makes of another file (see AtomicFileWriter::make_copy_of).
Status write_copy_atomically(const std::string& path, std::string_view bytes,
                             const std::string& original,
                             const FileAccess& access = system_file_access());

// The folder part of a path, ending with "/" ("./" when the path has no folder); case is kept.
std::string folder_of(std::string_view path);
// The file name of a path, without its folder.
std::string file_name_of(std::string_view path);

// The file a path finally names after following symbolic links (the path itself when it is no
// link). A dangling link resolves to where its target would be.
std::string resolve_symlinks(const std::string& path);
// Whether a link on the way from the path to its file belongs to another user than this one and
// the system: such a link may have been planted to make the program read or write elsewhere.
bool has_foreign_link(const std::string& path);

}  // namespace pindrel
