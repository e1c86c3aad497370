/*
 * Turns the results of stat(2) and fstat(2) into stamps through one conversion, so that a stamp
 * taken by path and one taken from a descriptor compare field by field; a failed call gives the
 * default stamp, whose exists is false.
 */
#include "io/file_stamp.h"

#include <sys/stat.h>

namespace pindrel {

FileStamp stamp_of_stat(const struct stat& st) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    // Widened before multiplying, so the product is 64-bit: 2 s and 5 ns give 2000000005.
    stamp.modified_ns =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    stamp.changed_ns =
        static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return stamp;
}

FileStamp stamp_of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return stamp_of_stat(st);
}

bool changed_since(const std::string& path, const FileStamp& known) {
    const FileStamp now = stamp_of(path);
    // When known has exists false, a file there now counts as changed.
    return now.exists && now != known;
}

FileStamp stamp_of_open_file(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    return stamp_of_stat(st);
}

}  // namespace pindrel
