// A lock file that one process at a time holds, for as long as it runs: the kernel lets go of it
// when the process ends, however it ends, so a crash leaves nothing that blocks the next start.
// The holder may leave a one-line note in it (where it can be reached), which the others read.
// The file is its owner's alone (0600); one that is no regular file of this user (a link or a
// file another user put at its name) is not used.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "io/status.h"

namespace pindrel {

class InstanceLock {
  public:
    explicit InstanceLock(std::string path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Outcome {
        taken,       // this one holds it now
        held,        // another holds it: its note can be read
        unavailable  // no lock can be had here (failure() says why)
    };
    // Tries once, without waiting; once taken, it stays taken.
    Outcome try_take();
    bool taken() const { return taken_; }
    const Status& failure() const { return failure_; }
    const std::string& path() const { return path_; }

    // The holder's note, replaced whole: one line without a line break.
    Status write_note(std::string_view line);
    // Another holder's note as it wrote it; nothing while there is none, or while it is being
    // written.
    std::optional<std::string> read_note() const;

  private:
    Outcome unavailable(Status why);
    void close_file();

    std::string path_;
    int fd_ = -1;
    bool taken_ = false;
    Status failure_;
};

}  // namespace pindrel
