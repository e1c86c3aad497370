#include "io/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "io/big_buffer.h"

namespace pindrel {
namespace {

// Opens the file without following a link at its name and without waiting for a pipe's other
// end, and turns away what is not the user's private regular file.
Status open_private(const std::string& path, int flags, int& fd, struct stat& st) {
    if (has_foreign_link(path)) return Status::error(path, Reason::foreign_link);
    fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A link at the name (ELOOP), or a pipe no one reads (ENXIO): neither is a file of ours.
        if (errno == ELOOP || errno == ENXIO) return Status::error(path, Reason::not_regular_file);
        return Status::system_error(path, errno);
    }
    const auto refuse = [&](Status status) {
        ::close(fd);
        fd = -1;
        return status;
    };
    st = {};
    if (::fstat(fd, &st) != 0) return refuse(Status::system_error(path, errno));
    if (S_ISDIR(st.st_mode)) return refuse(Status::system_error(path, EISDIR));
    if (!S_ISREG(st.st_mode)) return refuse(Status::error(path, Reason::not_regular_file));
    if (st.st_uid != ::geteuid()) return refuse(Status::error(path, Reason::foreign_owner));
    if ((st.st_mode & 07777) != 0600) return refuse(Status::error(path, Reason::not_private));
    return Status::ok();
}

}  // namespace

Status read_private_file(const std::string& path, FileBytes& out, const FileAccess& access) {
    if (Status s = access.may_read(path); !s) return s;
    int fd = -1;
    struct stat st {};
    if (Status s = open_private(path, O_RDONLY, fd, st); !s) return s;
    const FileStamp opened = stamp_of_stat(st);
    // One byte more than the size, to see the end of the file in the same read.
    std::size_t capacity = static_cast<std::size_t>(st.st_size) + 1;
    BigBytes data = make_big_bytes(capacity);
    std::size_t size = 0;
    for (;;) {
        if (size == capacity) break;  // grown while read: the stamp below says so
        const ssize_t n = ::read(fd, data.get() + size, capacity - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return Status::system_error(path, err);
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    const bool same = stamp_of_open_file(fd) == opened;
    ::close(fd);
    if (!same || size != static_cast<std::size_t>(st.st_size))
        return Status::error(path, Reason::changed_while_read);
    out.data = std::move(data);
    out.size = size;
    out.stamp = opened;
    out.nul_searched = false;
    out.nul_at.reset();
    return Status::ok();
}

Status append_to_private_file(const std::string& path, std::string_view bytes,
                              const FileStamp& expected, FileStamp& written,
                              const FileAccess& access) {
    if (Status s = access.may_write(path); !s) return s;
    if (!expected.exists) return Status::error(path, Reason::changed_meanwhile);
    int fd = -1;
    struct stat st {};
    if (Status s = open_private(path, O_WRONLY | O_APPEND, fd, st); !s) {
        // The file known is gone: another program removed it since.
        if (s.reason() == Reason::system && s.error_number() == ENOENT)
            return Status::error(path, Reason::changed_meanwhile);
        return s;
    }
    const auto fail = [&](Status status) {
        ::close(fd);
        return status;
    };
    if (stamp_of_stat(st) != expected) return fail(Status::error(path, Reason::changed_meanwhile));
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(Status::error(path, Reason::write_failed, errno));
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fdatasync(fd) != 0) return fail(Status::error(path, Reason::cannot_flush, errno));
    written = stamp_of_open_file(fd);
    if (::close(fd) != 0) return Status::error(path, Reason::close_failed, errno);
    return Status::ok();
}

}  // namespace pindrel
