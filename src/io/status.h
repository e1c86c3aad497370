// The result of an operation that can fail: success, or the path it failed on and why, as a
// value (a Reason, with the system's error number where there is one). Core code returns these
// instead of throwing or printing; the window words the reason in the user's language, and the
// terminal in English through reason_words().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace pindrel {

enum class Reason : std::uint8_t {
    none,
    // The system's error (error_number) says why.
    system,
    // A pipe, a device, a socket or anything else that is no regular file stands at the path.
    not_regular_file,
    // A symbolic link on the way to the file belongs to another user.
    foreign_link,
    not_a_folder,
    // The folder (or a file the program keeps for the user alone) belongs to another user.
    foreign_owner,
    // A file the program keeps for the user alone has other permissions than 0600.
    wrong_permissions,
    // A file in a folder that others may write to: anyone could have put it there.
    folder_open_to_others,
    // A file the program keeps for the user alone may be read or written by others.
    not_private,
    // The file is not in a format this version of the program knows, or not the one it was
    // looked for as (another store's history).
    unknown_format,
    // A settings value may not hold a line break.
    line_break_in_value,
    // The text holds a NUL byte at offset().
    nul_byte,
    // A clipboard snapshot is broken at byte offset().
    broken_snapshot,
    // The steps of a crash-safe write, each with the system's error: a new version could not be
    // made in the folder other(), written, filled from the file other(), flushed to the disk,
    // closed, or renamed over the old file.
    cannot_create_in,
    write_failed,
    cannot_copy,
    cannot_flush,
    close_failed,
    rename_failed,
    // The file changed while it was read (and did not settle), so no one version was read.
    changed_while_read,
    // Another program changed or replaced the file since the version the write was to replace:
    // the file is left as that program wrote it.
    changed_meanwhile,
};

class [[nodiscard]] Status {
  public:
    static Status ok() { return Status(); }
    static Status error(std::string path, Reason reason, int error_number = 0) {
        Status s;
        s.reason_ = reason;
        s.path_ = std::move(path);
        s.error_number_ = error_number;
        return s;
    }
    static Status system_error(std::string path, int error_number) {
        return error(std::move(path), Reason::system, error_number);
    }
    // The same failure, with the byte it names or the second file it concerns.
    Status at_offset(std::size_t offset) && {
        offset_ = offset;
        return std::move(*this);
    }
    Status about(std::string other) && {
        other_ = std::move(other);
        return std::move(*this);
    }
    // The same reason, told of another path (a link's name instead of its target).
    Status for_path(std::string path) const {
        Status s = *this;
        s.path_ = std::move(path);
        return s;
    }

    bool is_ok() const { return reason_ == Reason::none; }
    explicit operator bool() const { return is_ok(); }
    const std::string& path() const { return path_; }
    Reason reason() const { return reason_; }
    int error_number() const { return error_number_; }
    std::size_t offset() const { return offset_; }
    const std::string& other() const { return other_; }
    // "path: reason", in English, for the terminal and the tests.
    std::string message() const;

  private:
    Reason reason_ = Reason::none;
    int error_number_ = 0;
    std::size_t offset_ = 0;
    std::string path_;
    std::string other_;
};

// The reason in English ("it is not a regular file", "Permission denied"), for the terminal;
// empty for success.
std::string reason_words(const Status& status);

}  // namespace pindrel
