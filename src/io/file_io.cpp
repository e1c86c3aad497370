#include "io/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

namespace pindrel {
namespace {

constexpr std::size_t kWriteBufferSize = 1 << 20;
// Between the file's name and the random part of a new version's name; a name no one else uses,
// so that removing leftovers never touches another program's files.
constexpr std::string_view kNewVersionMark = ".pdl-new-";

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file system cannot swap two files, or refuse to replace one, in a rename.
bool cannot_swap(int error_number) {
    return error_number == EINVAL || error_number == ENOSYS || error_number == EOPNOTSUPP;
}

}  // namespace

std::string folder_of(std::string_view path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string_view::npos) return "./";
    return std::string(path.substr(0, slash + 1));
}

std::string file_name_of(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

namespace {

// Makes the renames in the folder of path durable.
void sync_folder(const std::string& path) {
    const int dir_fd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
        ::fsync(dir_fd);
        ::close(dir_fd);
    }
}

// Whether this user may open the file at path for reading, and through no planted link.
Status may_open(const std::string& path, const FileAccess& access) {
    if (Status s = access.may_read(path); !s) return s;
    if (has_foreign_link(path)) return Status::error(path, Reason::foreign_link);
    return Status::ok();
}

// Opens the file at path for reading. Not blocking: opening a pipe for reading would wait for a
// writer that never comes. Anything but a regular file (a device such as /dev/zero never ends)
// is refused.
Status open_regular(const std::string& path, int& fd, struct stat& st) {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Status::system_error(path, errno);
    st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        const bool is_dir = S_ISDIR(st.st_mode);
        const bool stated = st.st_mode != 0;
        ::close(fd);
        fd = -1;
        if (is_dir) return Status::system_error(path, EISDIR);
        if (stated) return Status::error(path, Reason::not_regular_file);
        return Status::system_error(path, err);
    }
    return Status::ok();
}

Status open_regular_file(const std::string& path, const FileAccess& access, int& fd,
                         struct stat& st) {
    if (Status s = may_open(path, access); !s) return s;
    return open_regular(path, fd, st);
}

// Reads at most this much at a time when looking for a NUL byte as it goes: the scan of each
// chunk follows its read while the bytes are still in the cache. A watcher is told of smaller
// chunks, so that what is left for it after the last read is little.
constexpr std::size_t kTextChunk = std::size_t{8} << 20;
constexpr std::size_t kWatchedChunk = std::size_t{2} << 20;

// The file's bytes, taken only when they are one version of it: the path before the open and
// after the last read, and the open file at both ends, all have one stamp. Another program that
// wrote into the file or put another one at its name meanwhile changed at least one of them.
Status read_regular_file(const std::string& path, FileBytes& out, const FileAccess& access,
                         bool stop_at_nul, ReadWatcher* watcher = nullptr) {
    if (Status s = may_open(path, access); !s) return s;
    // A path that leads nowhere yet is left to the open to tell why.
    const FileStamp path_before = stamp_of(path);
    access.reading(path, FileAccess::ReadStep::opening);
    int fd = -1;
    struct stat st {};
    if (Status s = open_regular(path, fd, st); !s) return s;
    const FileStamp opened = stamp_of_stat(st);
    if (path_before != opened) {
        ::close(fd);
        return Status::error(path, Reason::changed_while_read);
    }
    access.reading(path, FileAccess::ReadStep::opened);
    // The watcher stops looking at the bytes before they go.
    const auto fail = [&](Status status) {
        if (watcher) watcher->moving();
        ::close(fd);
        return status;
    };
    // One byte more than the size, to see the end of file in the same read.
    const std::size_t expected = static_cast<std::size_t>(st.st_size);
    std::size_t capacity = expected + 1;
    BigBytes data = make_big_bytes(capacity);
    std::size_t size = 0;
    std::optional<std::size_t> nul_at;
    for (;;) {
        if (size == capacity) {
            // The file grew while it was read: a regular file still ends, read the rest too (a
            // file of the kernel's grows thus and stays one version; another's will not).
            if (watcher) watcher->moving();
            watcher = nullptr;
            const std::size_t bigger = capacity * 2;
            BigBytes grown = make_big_bytes(bigger);
            std::memcpy(grown.get(), data.get(), size);
            data = std::move(grown);
            capacity = bigger;
        }
        const std::size_t room = capacity - size;
        const std::size_t chunk = watcher ? kWatchedChunk : kTextChunk;
        const ssize_t n = ::read(fd, data.get() + size, stop_at_nul ? std::min(room, chunk) : room);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(Status::system_error(path, errno));
        }
        if (n == 0) break;
        if (stop_at_nul) {
            if (const void* nul =
                    std::memchr(data.get() + size, '\0', static_cast<std::size_t>(n))) {
                nul_at = static_cast<std::size_t>(static_cast<const char*>(nul) - data.get());
                size += static_cast<std::size_t>(n);
                break;
            }
        }
        size += static_cast<std::size_t>(n);
        if (watcher) watcher->arrived(data.get(), size, expected);
    }
    access.reading(path, FileAccess::ReadStep::read);
    if (stamp_of_open_file(fd) != opened)
        return fail(Status::error(path, Reason::changed_while_read));
    ::close(fd);
    if (stamp_of(path) != opened) {
        if (watcher) watcher->moving();
        return Status::error(path, Reason::changed_while_read);
    }
    release_unused(data.get(), size);
    out.data = std::move(data);
    out.size = size;
    out.stamp = opened;
    out.nul_searched = stop_at_nul;
    out.nul_at = nul_at;
    return Status::ok();
}

// How long a settling read sleeps before it looks at the file again.
std::chrono::milliseconds poll_interval(std::chrono::milliseconds quiet) {
    return std::clamp(quiet / 10, std::chrono::milliseconds(1), std::chrono::milliseconds(20));
}

std::int64_t now_ns() {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

bool held_open_for_writing(const std::string& path) {
    // The kernel refuses a read lease on a file that any process has open for writing; the
    // lease is let go at once, so no one who opens the file meanwhile waits for it. Only the
    // file's owner may take one: for others (and file systems without leases) nothing is known.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    bool held = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0)
            (void)::fcntl(fd, F_SETLEASE, F_UNLCK);
        else
            held = errno == EAGAIN;
    }
    ::close(fd);
    return held;
}

namespace {

// Waits until the file at path is left alone: no one has it open for writing (where that can
// be known), and its change time is `quiet` old, or its stamp has
// stayed the same for `quiet` (a change time ahead of the clock, as a file server's may be, does
// not hold the read up longer). False when the deadline came first.
bool wait_until_quiet(const std::string& path, const Settling& settling,
                      std::chrono::steady_clock::time_point deadline, const FileAccess& access) {
    using Clock = std::chrono::steady_clock;
    const std::int64_t quiet_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(settling.quiet).count();
    FileStamp seen = stamp_of(path);
    Clock::time_point seen_since = Clock::now();
    for (;;) {
        // Nothing there: the read tells why.
        if (!seen.exists) return true;
        // A program writing the file in place may pause for longer than any quiet time.
        const bool writing = held_open_for_writing(path);
        if (!writing && now_ns() - seen.changed_ns >= quiet_ns) return true;
        const Clock::time_point now = Clock::now();
        if (!writing && now - seen_since >= settling.quiet) return true;
        if (now >= deadline) return false;
        access.reading(path, FileAccess::ReadStep::settling);
        std::this_thread::sleep_for(
            std::min<Clock::duration>(poll_interval(settling.quiet), deadline - now));
        if (const FileStamp again = stamp_of(path); again != seen) {
            seen = again;
            seen_since = Clock::now();
        }
    }
}

}  // namespace

Status read_whole_file(const std::string& path, FileBytes& out, const FileAccess& access) {
    return read_regular_file(path, out, access, false);
}

Status read_text_file(const std::string& path, FileBytes& out, const FileAccess& access,
                      ReadWatcher* watcher) {
    return read_regular_file(path, out, access, true, watcher);
}

namespace {

Settling& settling_by_default() {
    static Settling settling;
    return settling;
}

}  // namespace

const Settling& default_settling() {
    return settling_by_default();
}

void set_default_settling(const Settling& settling) {
    settling_by_default() = settling;
}

Status read_settled(const std::string& path, const std::function<Status()>& read,
                    const Settling& settling, const FileAccess& access) {
    const auto deadline = std::chrono::steady_clock::now() + settling.limit;
    for (;;) {
        const bool in_time = wait_until_quiet(path, settling, deadline, access);
        // A program that still has the file open for writing past the limit is still writing
        // it: what is there is half of a version, never taken.
        if (!in_time && held_open_for_writing(path))
            return Status::error(path, Reason::changed_while_read);
        Status status = read();
        // Past the limit, the read tried anyway is the last. A file system whose change times
        // do not move would make every wait short: the clock still ends the reads.
        if (status.reason() != Reason::changed_while_read || !in_time ||
            std::chrono::steady_clock::now() >= deadline)
            return status;
    }
}

namespace {

// Where the link at `link` (lstat gave `st`) leads; the link itself when it cannot be read.
std::string resolve_symlinks_once(const std::string& link, const struct stat& st) {
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096), '\0');
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n < 0) return link;
    target.resize(static_cast<std::size_t>(n));
    return (!target.empty() && target[0] == '/') ? target : folder_of(link) + target;
}

}  // namespace

std::string resolve_symlinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        const std::string next = resolve_symlinks_once(current, st);
        if (next == current) return current;
        current = next;
    }
    return current;
}

bool has_foreign_link(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
        if (st.st_uid != ::geteuid() && st.st_uid != 0) return true;
        current = resolve_symlinks_once(current, st);
    }
    return false;
}

AtomicFileWriter::AtomicFileWriter(std::string path, const FileAccess& access)
    : path_(std::move(path)), access_(access) {}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

void AtomicFileWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_path_.empty()) {
        ::unlink(temp_path_.c_str());
        temp_path_.clear();
    }
}

Status AtomicFileWriter::fail(Reason step, int error_number, std::string other) {
    discard();
    status_ = Status::error(path_, step, error_number).about(std::move(other));
    return status_;
}

Status AtomicFileWriter::open() {
    // A file the program makes for itself replaces a link at its path instead of writing where
    // the link leads: in a shared folder someone else may have put the link there. The user's
    // own files are reached through the user's own links only.
    const bool own = own_mode_.has_value();
    if (!own && has_foreign_link(path_)) {
        status_ = Status::error(path_, Reason::foreign_link);
        return status_;
    }
    target_ = own ? path_ : resolve_symlinks(path_);
    // A loop of links leads nowhere: replacing the last link would turn it into a file.
    if (struct stat st{}; !own && ::lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        status_ = Status::system_error(path_, ELOOP);
        return status_;
    }
    // The rename would replace a read-only file in a writable folder: ask as the user first.
    if (Status s = access_.may_write(target_); !s) {
        status_ = s.for_path(path_);
        return status_;
    }
    const std::string dir = folder_of(target_);
    // The name is_new_version_name() knows, so that one left by a kill can be cleaned up.
    std::string pattern =
        dir + "." + file_name_of(target_) + std::string(kNewVersionMark) + "XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return fail(Reason::cannot_create_in, errno, dir);
    fd_ = fd;
    temp_path_ = pattern;
    ::fcntl(fd_, F_SETFD, FD_CLOEXEC);

    // mkstemp made it 0600: a new file stays its owner's alone.
    struct stat old {};
    if (own) {
        if (::lstat(target_.c_str(), &old) == 0 && S_ISDIR(old.st_mode))
            return fail(Reason::system, EISDIR);
        ::fchmod(fd_, static_cast<mode_t>(*own_mode_));
    } else if (::stat(target_.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return fail(Reason::system, EISDIR);
        // Keep who owns the file and who may read it; the owner change only works for root.
        if (::fchown(fd_, old.st_uid, old.st_gid) != 0) { /* not root: keep our own owner */
        }
        ::fchmod(fd_, old.st_mode & 07777);
    }
    buffer_.reserve(kWriteBufferSize);
    status_ = Status::ok();
    return status_;
}

Status AtomicFileWriter::flush_buffer() {
    if (!buffer_.empty()) {
        if (!write_all(fd_, buffer_.data(), buffer_.size()))
            return fail(Reason::write_failed, errno);
        buffer_.clear();
    }
    return status_;
}

Status AtomicFileWriter::write(std::string_view bytes) {
    if (!status_ || fd_ < 0) return status_;
    if (buffer_.size() + bytes.size() > kWriteBufferSize) {
        if (!flush_buffer()) return status_;
        if (bytes.size() >= kWriteBufferSize) {
            if (!write_all(fd_, bytes.data(), bytes.size()))
                return fail(Reason::write_failed, errno);
            return status_;
        }
    }
    buffer_.append(bytes);
    return status_;
}

namespace {

// Copies bytes [from, to) of `in` to the same offsets of `out`: by the kernel where it can,
// else through a buffer.
bool copy_range(int in, int out, off_t from, off_t to) {
    off_t in_at = from, out_at = from;
    while (in_at < to) {
        const ssize_t n =
            ::copy_file_range(in, &in_at, out, &out_at, static_cast<std::size_t>(to - in_at), 0);
        if (n > 0) continue;
        if (n == 0) return true;  // the file shrank meanwhile
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return false;
        std::string buffer(kWriteBufferSize, '\0');
        while (in_at < to) {
            const ssize_t r =
                ::pread(in, buffer.data(), std::min<std::size_t>(buffer.size(), to - in_at), in_at);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return false;
            if (r == 0) return true;
            for (ssize_t done = 0; done < r;) {
                const ssize_t w = ::pwrite(out, buffer.data() + done, r - done, out_at + done);
                if (w < 0 && errno == EINTR) continue;
                if (w < 0) return false;
                done += w;
            }
            in_at += r;
            out_at += r;
        }
    }
    return true;
}

}  // namespace

Status AtomicFileWriter::copy_bytes_of(const std::string& from) {
    if (!status_ || fd_ < 0) return status_;
    if (!flush_buffer()) return status_;
    int in = -1;
    struct stat st {};
    if (Status s = open_regular_file(from, access_, in, st); !s) {
        discard();
        status_ = s;
        return status_;
    }
    const off_t end = st.st_size;
    // Only the parts that hold data are copied; the holes between them are left as holes by
    // the final size. A file system that knows no holes gives one part, the whole file.
    bool copied = true;
    for (off_t at = 0; at < end && copied;) {
        off_t data = ::lseek(in, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // a hole up to the end
        if (data < 0) data = at;
        off_t hole = ::lseek(in, data, SEEK_HOLE);
        if (hole < 0 || hole > end) hole = end;
        if (data >= end) break;
        copied = copy_range(in, fd_, data, hole);
        at = hole;
    }
    const int err = errno;
    ::close(in);
    if (!copied) return fail(Reason::cannot_copy, err, from);
    if (::ftruncate(fd_, end) != 0 || ::lseek(fd_, end, SEEK_SET) < 0)
        return fail(Reason::write_failed, errno);
    return status_;
}

Status AtomicFileWriter::commit() {
    if (!status_ || fd_ < 0) return status_;
    if (!flush_buffer()) return status_;
    if (::fsync(fd_) != 0) return fail(Reason::cannot_flush, errno);
    const FileStamp before_rename = stamp_of_open_file(fd_);
    if (::close(fd_) != 0) {
        fd_ = -1;
        return fail(Reason::close_failed, errno);
    }
    fd_ = -1;
    access_.replacing(target_);
    if (Status s = put_in_place(before_rename); !s) return s;
    temp_path_.clear();
    // The rename changes the file's change time: the stamp is taken after it, from the file
    // this writer made (another file there already is another program's version).
    written_ = stamp_of(target_);
    if (written_.inode != before_rename.inode || written_.device != before_rename.device)
        written_ = before_rename;
    sync_folder(target_);
    return status_;
}

Status AtomicFileWriter::put_in_place(const FileStamp& ours) {
    if (!expected_) return plain_rename();
    return expected_->exists ? replace_expected(ours) : replace_nothing();
}

Status AtomicFileWriter::plain_rename() {
    if (access_.rename_file(temp_path_, target_, 0) != 0) return fail(Reason::rename_failed, errno);
    return status_;
}

Status AtomicFileWriter::replace_nothing() {
    if (access_.rename_file(temp_path_, target_, RENAME_NOREPLACE) == 0) return status_;
    const int err = errno;
    if (err == EEXIST) return fail(Reason::changed_meanwhile, 0);
    if (!cannot_swap(err)) return fail(Reason::rename_failed, err);
    // Only a last look before a rename that would replace what is there.
    if (struct stat st{}; ::lstat(target_.c_str(), &st) == 0)
        return fail(Reason::changed_meanwhile, 0);
    return plain_rename();
}

Status AtomicFileWriter::replace_expected(const FileStamp& ours) {
    const FileStamp& expected = *expected_;
    if (stamp_of(target_) != expected) return fail(Reason::changed_meanwhile, 0);
    // A program still writing the file in place would go on writing into the version this one
    // replaces, and its rest would be lost: its finished version is read first.
    if (held_open_for_writing(target_)) return fail(Reason::changed_meanwhile, 0);
    if (access_.rename_file(temp_path_, target_, RENAME_EXCHANGE) != 0) {
        const int err = errno;
        // Gone since the look: someone removed the version this one was to replace.
        if (err == ENOENT && !stamp_of(target_).exists) return fail(Reason::changed_meanwhile, 0);
        if (!cannot_swap(err)) return fail(Reason::rename_failed, err);
        // A file system that cannot swap: the look just before the rename is all there is.
        if (stamp_of(target_) != expected) return fail(Reason::changed_meanwhile, 0);
        return plain_rename();
    }
    // What the swap took out now has the temporary name: the version expected, or one another
    // program put there after the last look. Some file systems stamp both files with a new
    // change time when they swap them (tmpfs, ext4 and overlayfs all do): where ours kept its
    // own, so did the other, and the change time is compared too.
    const FileStamp swapped_in = stamp_of(target_);
    const bool times_kept = swapped_in.inode == ours.inode && swapped_in.device == ours.device &&
                            swapped_in.changed_ns == ours.changed_ns;
    const FileStamp out = stamp_of(temp_path_);
    const bool as_expected = out.exists && out.device == expected.device &&
                             out.inode == expected.inode && out.size == expected.size &&
                             out.modified_ns == expected.modified_ns &&
                             (!times_kept || out.changed_ns == expected.changed_ns);
    if (as_expected) {
        ::unlink(temp_path_.c_str());
        return status_;
    }
    // Theirs goes back to its name, and ours, now at the temporary name, is removed.
    if (access_.rename_file(temp_path_, target_, RENAME_EXCHANGE) != 0 &&
        access_.rename_file(temp_path_, target_, 0) != 0) {
        // Theirs stays at the temporary name, which is not ours to remove.
        const int err = errno;
        const std::string kept = temp_path_;
        temp_path_.clear();
        return fail(Reason::changed_meanwhile, err, kept);
    }
    sync_folder(target_);
    return fail(Reason::changed_meanwhile, 0);
}

bool is_new_version_name(std::string_view candidate, std::string_view name) {
    constexpr std::size_t kRandom = 6;
    const std::size_t mark_at = 1 + name.size();
    if (name.empty() || candidate.size() != mark_at + kNewVersionMark.size() + kRandom)
        return false;
    if (candidate[0] != '.' || candidate.substr(1, name.size()) != name ||
        candidate.substr(mark_at, kNewVersionMark.size()) != kNewVersionMark)
        return false;
    for (char c : candidate.substr(mark_at + kNewVersionMark.size())) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}

namespace {

// Removes the entries of folder for which wanted(name) holds, when they are stale new versions.
template <typename Wanted>
std::size_t remove_stale_entries(const std::string& folder, std::int64_t older_than,
                                 Wanted&& wanted) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    std::size_t removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!wanted(name)) continue;
        const std::string path = folder + std::string(name);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (st.st_uid != ::geteuid() || st.st_mtime >= older_than) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace

std::size_t remove_stale_new_versions(const std::string& path, std::int64_t older_than) {
    const std::string target = resolve_symlinks(path);
    const std::string name = file_name_of(target);
    return remove_stale_entries(folder_of(target), older_than, [&](std::string_view candidate) {
        return is_new_version_name(candidate, name);
    });
}

std::size_t remove_stale_new_versions_in(const std::string& folder, std::int64_t older_than) {
    std::string dir = folder;
    if (dir.empty() || dir.back() != '/') dir.push_back('/');
    return remove_stale_entries(dir, older_than, [](std::string_view candidate) {
        const auto mark = candidate.rfind(kNewVersionMark);
        return mark != std::string_view::npos && mark > 1 &&
               is_new_version_name(candidate, candidate.substr(1, mark - 1));
    });
}

Status write_file_atomically(const std::string& path, std::string_view bytes,
                             const FileAccess& access, FileStamp* written) {
    AtomicFileWriter writer(path, access);
    if (Status s = writer.open(); !s) return s;
    if (Status s = writer.write(bytes); !s) return s;
    if (Status s = writer.commit(); !s) return s;
    if (written) *written = writer.written_stamp();
    return Status::ok();
}

void AtomicFileWriter::make_copy_of(const std::string& original) {
    struct stat st {};
    // Read, write and execute bits only: a copy is never set-id or sticky.
    own_mode_ = ::stat(original.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0600;
}

namespace {

Status write_with(AtomicFileWriter& writer, std::string_view bytes) {
    if (Status s = writer.open(); !s) return s;
    if (Status s = writer.write(bytes); !s) return s;
    return writer.commit();
}

}  // namespace

Status write_private_file_atomically(const std::string& path, std::string_view bytes,
                                     const FileAccess& access) {
    AtomicFileWriter writer(path, access);
    writer.keep_private();
    return write_with(writer, bytes);
}

Status write_copy_atomically(const std::string& path, std::string_view bytes,
                             const std::string& original, const FileAccess& access) {
    AtomicFileWriter writer(path, access);
    writer.make_copy_of(original);
    return write_with(writer, bytes);
}

}  // namespace pindrel
