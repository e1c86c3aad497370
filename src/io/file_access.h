// Whether this user may read or write a file. The program asks the system; tests answer for it,
// since root reads and writes anything whatever a file's permissions say. Tests also step in
// where another program could act on a file between two of the program's own calls, and stand
// in for a file system that cannot swap two files.
#pragma once

#include <string>

#include "io/status.h"

namespace pindrel {

class FileAccess {
  public:
    virtual ~FileAccess() = default;
    // Ok, or why not in the system's words. A file that does not exist is the reader's or the
    // writer's own concern, so it passes.
    virtual Status may_read(const std::string& path) const;
    virtual Status may_write(const std::string& path) const;

    // The points of a read at which another program's change must be noticed.
    enum class ReadStep {
        settling,  // waiting for the file to be left alone, before a read
        opening,   // the path was looked at, the file is about to be opened
        opened,    // the file is open, none of its bytes read yet
        read,      // its last bytes are read, their stamp not checked yet
    };
    // Told of each step of a read of the file at path; the system does nothing there.
    virtual void reading(const std::string& path, ReadStep step) const;
    // Told when a new version is on the disk under its temporary name and about to replace the
    // file at target, before the file is looked at one last time.
    virtual void replacing(const std::string& target) const;
    // renameat2(2) in the working folder, with its flags (RENAME_EXCHANGE, RENAME_NOREPLACE):
    // 0, or -1 with errno set.
    virtual int rename_file(const std::string& from, const std::string& to, unsigned flags) const;
};

// The system's answer (access(2) with the effective ids).
const FileAccess& system_file_access();

// Whether something exists at the path. A dangling symbolic link does not count; a loop of
// links does, as something there that cannot be read.
bool file_exists(const std::string& path);

}  // namespace pindrel
