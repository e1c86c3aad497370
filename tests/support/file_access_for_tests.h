// Stand-ins for the system's file permissions. Tests run as root in CI, where permissions stop
// nothing: DeniedAccess refuses chosen paths as the system would refuse another user, and
// as_another_user runs a check under a user without root's rights, to test the real answer.
// SteppingAccess lets a test act as another program at the points of a read or a write where
// one could, and stand in for a file system that cannot swap files.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "io/file_access.h"

namespace pindrel::test {

class DeniedAccess : public FileAccess {
  public:
    std::set<std::string> unreadable, unwritable;

    Status may_read(const std::string& path) const override {
        if (unreadable.count(path)) return Status::system_error(path, EACCES);
        return FileAccess::may_read(path);
    }
    Status may_write(const std::string& path) const override {
        if (unwritable.count(path)) return Status::system_error(path, EACCES);
        return FileAccess::may_write(path);
    }
};

class SteppingAccess : public FileAccess {
  public:
    using ReadStep = FileAccess::ReadStep;
    std::function<void(const std::string& path, ReadStep step)> on_reading;
    std::function<void(const std::string& target)> on_replacing;
    // Instead of the system's rename; `system_rename` renames as the system does.
    std::function<int(const std::string& from, const std::string& to, unsigned flags)> on_rename;

    void reading(const std::string& path, ReadStep step) const override {
        count(step);
        if (on_reading) on_reading(path, step);
    }
    void replacing(const std::string& target) const override {
        if (on_replacing) on_replacing(target);
    }
    int rename_file(const std::string& from, const std::string& to, unsigned flags) const override {
        if (on_rename) return on_rename(from, to, flags);
        return FileAccess::rename_file(from, to, flags);
    }
    static int system_rename(const std::string& from, const std::string& to, unsigned flags) {
        return system_file_access().rename_file(from, to, flags);
    }
    // How often a read came to the step.
    int steps(ReadStep step) const {
        std::lock_guard lock(mutex_);
        const auto found = steps_.find(step);
        return found == steps_.end() ? 0 : found->second;
    }

  private:
    void count(ReadStep step) const {
        std::lock_guard lock(mutex_);
        ++steps_[step];
    }
    mutable std::mutex mutex_;
    mutable std::map<ReadStep, int> steps_;
};

// Runs the check as the user "nobody" in a child process when the test runs as root, else in
// this process (where the permissions already apply). The check's result.
inline bool as_another_user(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace pindrel::test
