#include "io/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pindrel {
namespace {

// A note is a path: anything longer was not written by a holder.
constexpr std::size_t kLongestNote = 4096;

}  // namespace

InstanceLock::InstanceLock(std::string path) : path_(std::move(path)) {}

InstanceLock::~InstanceLock() {
    // A note left behind would send later starts to a socket no one listens on.
    if (taken_) (void)::ftruncate(fd_, 0);
    close_file();
}

void InstanceLock::close_file() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

InstanceLock::Outcome InstanceLock::unavailable(Status why) {
    close_file();
    failure_ = std::move(why);
    return Outcome::unavailable;
}

InstanceLock::Outcome InstanceLock::try_take() {
    if (taken_) return Outcome::taken;
    // A lock file removed or replaced while it was held would let two hold "it": the one at the
    // name now is the one to lock, so a file no longer there is opened anew.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (fd_ < 0) {
            // Not through a link: one planted at the name would make this open another file.
            fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC |
                                            O_NOCTTY,
                         0600);
            if (fd_ < 0) {
                const int err = errno;
                if (err == ELOOP) return unavailable(Status::error(path_, Reason::not_regular_file));
                return unavailable(Status::system_error(path_, err));
            }
            struct stat st {};
            if (::fstat(fd_, &st) != 0) return unavailable(Status::system_error(path_, errno));
            if (!S_ISREG(st.st_mode))
                return unavailable(Status::error(path_, Reason::not_regular_file));
            if (st.st_uid != ::geteuid())
                return unavailable(Status::error(path_, Reason::foreign_owner));
            if ((st.st_mode & 07777) != 0600) (void)::fchmod(fd_, 0600);
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK || errno == EINTR) return Outcome::held;
            return unavailable(Status::system_error(path_, errno));
        }
        struct stat open_file {}, at_name {};
        if (::fstat(fd_, &open_file) == 0 && ::lstat(path_.c_str(), &at_name) == 0 &&
            open_file.st_dev == at_name.st_dev && open_file.st_ino == at_name.st_ino) {
            taken_ = true;
            // What an ended holder noted is no longer true.
            (void)::ftruncate(fd_, 0);
            return Outcome::taken;
        }
        close_file();
    }
    return unavailable(Status::system_error(path_, EAGAIN));
}

Status InstanceLock::write_note(std::string_view line) {
    if (!taken_) return Status::error(path_, Reason::system, EBADF);
    std::string text(line);
    text += '\n';
    // Readers take a note only once it ends with its line break: one half written is not read.
    if (::ftruncate(fd_, 0) != 0) return Status::system_error(path_, errno);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::pwrite(fd_, text.data() + done, text.size() - done,
                                   static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Status::system_error(path_, errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return Status::ok();
}

std::optional<std::string> InstanceLock::read_note() const {
    if (fd_ < 0) return std::nullopt;
    std::string text(kLongestNote + 1, '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n =
            ::pread(fd_, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    if (text.empty() || done > kLongestNote || text.back() != '\n') return std::nullopt;
    text.pop_back();
    if (text.find('\n') != std::string::npos) return std::nullopt;
    return text;
}

}  // namespace pindrel
