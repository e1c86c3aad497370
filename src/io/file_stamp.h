// What identifies one version of a file on disk: which file it is (device and inode), its size
// and the times its contents and its inode were last changed, to the nanosecond. A file another
// program wrote or replaced since the program read it has another stamp, even when that program
// put the old modification time back.
#pragma once

#include <cstdint>
#include <string>

struct stat;

namespace pindrel {

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;  // the inode's change time, which no program can set back

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a path names, following symbolic links; exists is false when there is
// none (or it cannot be looked at).
FileStamp stamp_of(const std::string& path);
// The stamp of an open file.
FileStamp stamp_of_open_file(int fd);
// The stamp of what stat(2) or fstat(2) told.
FileStamp stamp_of_stat(const struct stat& st);

// Whether another program wrote or replaced the file since the version known. A file removed
// since is no one's newer version (writing puts it back), so it does not count.
bool changed_since(const std::string& path, const FileStamp& known);

}  // namespace pindrel
