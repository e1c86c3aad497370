// Stand-ins for the system's file permissions. Tests run as root in CI, where permissions stop
// nothing: DeniedAccess refuses chosen paths as the system would refuse another user, and
// as_another_user runs a check under a user without root's rights, to test the real answer.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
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
