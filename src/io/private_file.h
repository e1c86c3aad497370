// Files the program keeps for the user alone, in a folder of its own (such as the history of a
// store's changes): read only when they are regular files of this user that no one else may
// read or write (mode 0600), never through a symbolic link, and grown by appending where
// rewriting the whole file would cost too much. A new or rewritten one goes through
// AtomicFileWriter::keep_private.
#pragma once

#include <string>
#include <string_view>

#include "io/file_access.h"
#include "io/file_io.h"
#include "io/file_stamp.h"
#include "io/status.h"

namespace pindrel {

// Reads the file whole. Refused without reading a byte, and without waiting (a pipe or a device
// is never opened for long): a symbolic link or anything else that is no regular file
// (Reason::not_regular_file; a folder as EISDIR), another user's file (Reason::foreign_owner),
// one whose mode is not 0600 (Reason::not_private). A missing file is ENOENT.
Status read_private_file(const std::string& path, FileBytes& out,
                         const FileAccess& access = system_file_access());

// Appends the bytes to the end of the file and flushes them to the disk: a cost that follows the
// bytes, not the file. Only onto the version of the file known (`expected`, as read or as the
// last append left it): a file changed, replaced or removed since gives Reason::changed_meanwhile
// and gets nothing. The checks of read_private_file apply. A crash or a failed write may leave
// some of the bytes at the end: the file's format must let a reader pass over such a tail. On
// success the stamp the file then has goes to `written`.
Status append_to_private_file(const std::string& path, std::string_view bytes,
                              const FileStamp& expected, FileStamp& written,
                              const FileAccess& access = system_file_access());

}  // namespace pindrel
