// Whether this user may read or write a file. The program asks the system; tests answer for it,
// since root reads and writes anything whatever a file's permissions say.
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
};

// The system's answer (access(2) with the effective ids).
const FileAccess& system_file_access();

// Whether something exists at the path. A dangling symbolic link does not count; a loop of
// links does, as something there that cannot be read.
bool file_exists(const std::string& path);

}  // namespace pindrel
