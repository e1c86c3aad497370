/*
 * Answers permission questions through faccessat and passes renames straight to renameat2, while
 * the two step hooks do nothing by default.
 */
#include "io/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace pindrel {
namespace {

Status ask_system(const std::string& path, int mode) {
    // errno is read only when the call failed, since || stops at success. AT_EACCESS tests the
    // effective ids, which also decide a later open.
    if (::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0 || errno == ENOENT)
        return Status::ok();
    return Status::system_error(path, errno);
}

}  // namespace

Status FileAccess::may_read(const std::string& path) const {
    return ask_system(path, R_OK);
}

Status FileAccess::may_write(const std::string& path) const {
    return ask_system(path, W_OK);
}

void FileAccess::reading(const std::string&, ReadStep) const {}

void FileAccess::replacing(const std::string&) const {}

int FileAccess::rename_file(const std::string& from, const std::string& to, unsigned flags) const {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags);
}

const FileAccess& system_file_access() {
    // Built on first use and shared by callers; it holds no state.
    static const FileAccess access;
    return access;
}

bool file_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 || errno == ELOOP;
}

}  // namespace pindrel
