// The English words of a failure's reason, for the terminal: the window words them itself.
#include "io/status.h"

#include <cstring>

namespace pindrel {

// The reason alone picks the sentence; the error number, offset and other path only fill in the
// cases that use them. Reason::write_failed with EACCES gives "write failed: Permission denied".
std::string reason_words(const Status& s) {
    // Copied into a string because strerror may reuse its buffer. An error number of 0 means none
    // was given, and strerror would still put words to it, so it becomes empty text.
    const std::string system = s.error_number() ? std::strerror(s.error_number()) : "";
    switch (s.reason()) {
        case Reason::none:
            return {};
        case Reason::system:
            return system;
        case Reason::not_regular_file:
            return "it is not a regular file";
        case Reason::foreign_link:
            return "a link on its way belongs to another user";
        case Reason::not_a_folder:
            return "it is not a folder";
        case Reason::foreign_owner:
            return "it belongs to another user";
        case Reason::wrong_permissions:
            return "its permissions are not 0600";
        case Reason::folder_open_to_others:
            return "others may write to its folder";
        case Reason::not_private:
            return "others may read or write it";
        case Reason::unknown_format:
            return "it is not in a format this version knows";
        case Reason::line_break_in_value:
            return "a value may not hold a line break";
        case Reason::nul_byte:
            // The offset is what at_offset() stored, and 0 if it was not called.
            return "holds a NUL byte at offset " + std::to_string(s.offset());
        case Reason::broken_snapshot:
            return "broken at byte " + std::to_string(s.offset());
        case Reason::cannot_create_in:
            return "cannot create a file in " + s.other() + ": " + system;
        case Reason::write_failed:
            return "write failed: " + system;
        case Reason::cannot_copy:
            return "cannot copy " + s.other() + ": " + system;
        case Reason::cannot_flush:
            return "cannot flush to disk: " + system;
        case Reason::close_failed:
            return "close failed: " + system;
        case Reason::rename_failed:
            return "rename failed: " + system;
        case Reason::changed_while_read:
            return "it kept changing while it was read";
        case Reason::changed_meanwhile:
            return "another program changed it meanwhile";
    }
    // Every enumerator returns above, so only a value outside the enum gets here. Without a
    // default case, a compiler can warn when a new Reason has no words.
    return system;
}

std::string Status::message() const {
    // Success is answered first, since it carries no path to name. A failure on "/a/b" with EACCES
    // reads "/a/b: Permission denied".
    return is_ok() ? std::string("ok") : path_ + ": " + reason_words(*this);
}

}  // namespace pindrel
