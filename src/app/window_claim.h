// One window per set of files. The set is named by its settings file's folder: the lock lies
// beside the settings file, whatever folder the program was started in, and its holder notes in
// it where it listens (a socket in a folder of the user's own that no one else may enter). A
// later start finds the lock held, reads where, hands its request over and ends; a lock whose
// holder ended or crashed is free again, the kernel having let go of it.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "io/instance_lock.h"
#include "io/status.h"

namespace pindrel {

// The lock of the set of files whose settings file is settings_path.
std::string window_lock_path(const std::string& settings_path);
// The name the running window's socket takes in its private folder: from the settings folder's
// real path, so that each set of files has its own.
std::string window_socket_name(const std::string& settings_path);

class WindowClaim {
  public:
    enum class Role {
        first,        // no window runs on these files: this start opens one (unguarded when no
                      // lock can be made beside the settings: running beats not running)
        handed_over,  // the running window took the request: end now
        no_answer,    // a window holds the lock but does not answer
        too_large,    // a window runs, and the request is too large to hand over
    };
    Role role() const { return role_; }
    // A first one holding the lock: later starts will find it once it is announced.
    bool guarded() const { return lock_ && lock_->taken(); }
    // Why a first one holds no lock (ok when it does).
    Status lock_failure() const { return lock_ ? lock_->failure() : Status::ok(); }
    // The first one listens at socket_path now: later starts are sent there.
    Status announce(const std::string& socket_path);
    const std::string& settings_path() const { return settings_path_; }

  private:
    friend WindowClaim claim_window(const std::string&, const std::vector<std::string>&,
                                    std::chrono::milliseconds);
    Role role_ = Role::first;
    std::string settings_path_;
    std::unique_ptr<InstanceLock> lock_;
};

// Takes the lock of the set of files, or hands the request (the arguments, as
// WindowRequest::arguments() gives them) to the window that holds it. A window that is starting
// (the lock held, not yet listening) or ending (about to let go) is tried again for `wait`.
// Needs no display, and nothing of Qt.
WindowClaim claim_window(const std::string& settings_path,
                         const std::vector<std::string>& request,
                         std::chrono::milliseconds wait = std::chrono::milliseconds(5000));

}  // namespace pindrel
