// Writing and reading the file of changes kept for the next start.
#include "workspace/recovery_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/file_locations.h"
#include "io/file_io.h"
#include "store/store.h"

namespace pindrel {
namespace {

constexpr std::string_view kChangesMark = "Pindrel: changes kept when the program was stopped";
// The older form, which kept the typing alone.
constexpr std::string_view kTypingMark = "Pindrel: typing kept when the program was stopped";
// Ends the names in the state folder and the older ones beside the store, and counts towards
// kLongestName.
constexpr std::string_view kSuffix = ".recovery";
// Longer file names than this many bytes are refused by the usual file systems.
constexpr std::size_t kLongestName = 255;

// The multiplication wraps modulo 2^64, as the hash intends. The result becomes part of a file
// name, so a different checksum would no longer find files already kept for long paths.
std::uint64_t checksum(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Makes "notes.pdln" and "./notes.pdln" give one recovery file. The tidying is lexical: symbolic
// links are not resolved, so a store reached through a link has another name. When no absolute
// path can be made, the path is used as given.
std::string absolute_path(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

// The count tells parse() where the section ends, so a kept line that itself reads "after 2" is
// not taken for a heading. A line must hold no line break of its own, or the count would be wrong.
void add_section(std::string& bytes, std::string_view name,
                 const std::vector<std::string_view>& lines) {
    bytes.append(name).append(" ").append(std::to_string(lines.size())).append("\r\n");
    for (const std::string_view line : lines)
        bytes.append(line).append("\r\n");
}

// The views point into the store, which must stay alive and unchanged while they are used.
std::vector<std::string_view> lines_of(const Store& store) {
    return {store.begin(), store.end()};
}

// "name count" with the name expected.
std::optional<std::size_t> section_count(std::string_view line, std::string_view name) {
    // At least one character must follow the space: for "before 12" the name takes 6, so the
    // digits start at 7.
    if (!line.starts_with(name) || line.size() <= name.size() + 1 || line[name.size()] != ' ')
        return std::nullopt;
    const std::string_view digits = line.substr(name.size() + 1);
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // Refuses "12x", where the conversion stops early, and a number too large for size_t.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return count;
}

// Reads the lines from first up to but not including last. The first three must exist; both
// callers in parse() check that.
KeptTyping typing_of(const Store& lines, std::size_t first, std::size_t last) {
    KeptTyping typing;
    typing.shown_keys = std::string(lines[first]);
    typing.keys = std::string(lines[first + 1]);
    typing.task_options = std::string(lines[first + 2]);
    for (std::size_t i = first + 3; i < last; ++i) {
        // A break goes between lines only, so no text lines and a single empty one both give an
        // empty text.
        if (i > first + 3) typing.text += '\n';
        typing.text += lines[i];
    }
    return typing;
}

// Nothing when the lines are not one of our files, whole.
std::optional<KeptChanges> parse(const Store& lines) {
    if (lines.empty()) return std::nullopt;
    KeptChanges kept;
    if (lines[0] == kTypingMark) {
        // The mark and the three fixed lines; the typed text may be missing.
        if (lines.size() < 4) return std::nullopt;
        kept.typing = typing_of(lines, 1, lines.size());
        return kept;
    }
    if (lines[0] != kChangesMark) return std::nullopt;
    // The first line not yet taken. A section that does not match leaves it in place, so the next
    // name is tried on the same line; this is how a section may be absent.
    std::size_t at = 1;
    // Each section once, in its order; its lines must all be there.
    const auto section =
        [&](std::string_view name) -> std::optional<std::pair<std::size_t, std::size_t>> {
        if (at >= lines.size()) return std::nullopt;
        const std::optional<std::size_t> count = section_count(lines[at], name);
        // Compared by subtraction because adding a huge count to the position could wrap round.
        // The position is below the size here, so nothing goes below zero: with 10 lines and a
        // heading at 4, at most 5 lines may follow.
        if (!count || *count > lines.size() - at - 1) return std::nullopt;
        const std::size_t first = at + 1;
        at = first + *count;
        return std::pair{first, at};
    };
    if (const auto typing = section("typing")) {
        // Fewer lines would make typing_of() read past the section.
        if (typing->second - typing->first < 3) return std::nullopt;
        kept.typing = typing_of(lines, typing->first, typing->second);
    }
    for (const auto& [name, store] :
         {std::pair{"before", &kept.records.before}, std::pair{"after", &kept.records.after}})
        if (const auto records = section(name))
            for (std::size_t i = records->first; i < records->second; ++i)
                store->push_back(lines[i]);
    // Lines left over mean an unknown, repeated, misplaced or cut section: the whole file is then
    // refused rather than offered in part.
    if (at != lines.size()) return std::nullopt;
    return kept;
}

// The state folder, the user's alone: made so when missing, and narrowed to it when another tool
// made it with more room.
Status own_state_folder(const std::string& dir) {
    // Without a state folder there is nowhere to write, which is reported as a missing folder.
    if (dir.empty()) return Status::system_error("$XDG_STATE_HOME/pindrel", ENOENT);
    if (Status s = own_private_folder(dir); !s) return s;
    std::string folder = dir;
    // With a slash at the end, lstat() would follow a symbolic link instead of looking at the name
    // itself. A lone "/" is kept.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    struct stat st {};
    if (::lstat(folder.c_str(), &st) == 0 && (st.st_mode & 077) != 0 &&
        ::chmod(folder.c_str(), 0700) != 0)
        return Status::system_error(dir, errno);
    return Status::ok();
}

}  // namespace

std::string recovery_path(const std::string& state_dir, const std::string& store_path) {
    // read_recovery_file() takes the empty path as nothing kept.
    if (state_dir.empty()) return {};
    const std::string absolute = absolute_path(store_path);
    std::string name;
    for (const char c : std::string_view(absolute).substr(absolute.starts_with('/') ? 1 : 0)) {
        // "%" must be written differently too, or "a/b" and "a%2Fb" would share a name.
        // "/data/a%b.pdln" becomes "data%2Fa%25b.pdln.recovery"; the leading slash is dropped.
        if (c == '%')
            name += "%25";
        else if (c == '/')
            name += "%2F";
        else
            name += c;
    }
    name += kSuffix;
    if (name.size() > kLongestName) {
        // 16 digits and the closing NUL.
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx",
                      static_cast<unsigned long long>(checksum(absolute)));
        // At most 200 + 1 + 16 + 9 = 226 bytes, within the limit. The checksum covers the whole
        // path, so stores with the same file name in different folders are told apart.
        name = file_name_of(absolute).substr(0, 200) + "-" + hex + std::string(kSuffix);
    }
    std::string folder = state_dir;
    if (folder.back() != '/') folder += '/';
    return folder + name;
}

std::string legacy_recovery_path(const std::string& store_path) {
    return store_path + std::string(kSuffix);
}

KeptTyping kept_typing(std::string shown_keys, std::string keys, std::string task_options,
                       const std::vector<std::string>& lines) {
    KeptTyping typing{std::move(shown_keys), std::move(keys), std::move(task_options), {}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Joined as typing_of() joins them, so typing has the same form whether it comes from the
        // editor or from the file.
        if (i > 0) typing.text += '\n';
        typing.text += lines[i];
    }
    return typing;
}

namespace {

Status write_recovery_file(const std::string& path, const KeptChanges& kept,
                           const FileAccess& access) {
    std::string bytes(kChangesMark);
    bytes += "\r\n";
    if (const auto& typing = kept.typing) {
        // Views into kept, in the order typing_of() reads them back.
        std::vector<std::string_view> lines{typing->shown_keys, typing->keys, typing->task_options};
        // The text's lines as the editor gave them, empty ones included.
        for (std::size_t from = 0;;) {
            // For "a\nb" this takes "a", then "b" from 2. At the last line end is npos, and
            // substr() stops at the end of the text.
            const std::size_t end = typing->text.find('\n', from);
            lines.push_back(std::string_view(typing->text).substr(from, end - from));
            if (end == std::string::npos) break;
            from = end + 1;
        }
        // The loop makes one empty line of an empty text; without it the section has just its
        // three fixed lines.
        if (typing->text.empty()) lines.pop_back();
        add_section(bytes, "typing", lines);
    }
    // Both sections are written even when one side has no records, as "before 0" or "after 0".
    if (!kept.records.empty()) {
        add_section(bytes, "before", lines_of(kept.records.before));
        add_section(bytes, "after", lines_of(kept.records.after));
    }
    return write_private_file_atomically(path, bytes, access);
}

}  // namespace

Status keep_changes_left(const std::string& state_dir, const std::string& store_path,
                         const KeptChanges& left, const FileAccess& access) {
    // Comes before the write, so that the file is not put into a folder others can enter.
    if (Status s = own_state_folder(state_dir); !s) return s;
    return write_recovery_file(recovery_path(state_dir, store_path), left, access);
}

Status keep_changes(const std::string& state_dir, const std::string& store_path,
                    const KeptChanges& kept, const FileAccess& access) {
    if (Status s = own_state_folder(state_dir); !s) return s;
    const std::string path = recovery_path(state_dir, store_path);
    KeptChanges all = kept;
    // What a run before kept, not taken yet (Cancel at the start), stays with the new changes.
    if (KeptRead earlier = read_recovery_file(path, false, access); earlier.kept) {
        // The earlier changes go first, since the new ones were made after them.
        all.records = combined_changes(earlier.kept->records, kept.records);
        // The file has room for one typing: the new one wins, and the earlier one stays only when
        // there is none.
        if (!all.typing) all.typing = std::move(earlier.kept->typing);
    }
    return write_recovery_file(path, all, access);
}

KeptRead read_recovery_file(const std::string& path, bool beside_store, const FileAccess& access) {
    KeptRead read;
    if (path.empty()) return read;
    struct stat st {};
    // lstat(), so that a symbolic link is judged as itself and refused as no regular file.
    if (::lstat(path.c_str(), &st) != 0) {
        // No file, or no folder for it, is the usual case and no refusal.
        if (errno != ENOENT && errno != ENOTDIR) read.refused = Status::system_error(path, errno);
        return read;
    }
    // Anyone who may put a file here could have written it: only the user's own private file,
    // in a folder no one else may write to, is ever offered.
    if (!S_ISREG(st.st_mode)) {
        read.refused = Status::error(path, Reason::not_regular_file);
    } else if (st.st_uid != ::geteuid()) {
        read.refused = Status::error(path, Reason::foreign_owner);
    } else if ((st.st_mode & 07777) != 0600) {
        // Exactly 0600: the mask includes the set-id and sticky bits, and even a stricter 0400 is
        // refused.
        read.refused = Status::error(path, Reason::wrong_permissions);
    } else if (beside_store) {
        // A store's folder can be anywhere, so it must belong to the user and be closed to writing
        // by group and others (022).
        std::string folder = folder_of(path);
        struct stat dir {};
        if (::stat(folder.c_str(), &dir) != 0)
            read.refused = Status::system_error(folder, errno);
        else if (dir.st_uid != ::geteuid() || (dir.st_mode & 022) != 0)
            read.refused = Status::error(path, Reason::folder_open_to_others);
    }
    // A Status is true when all is well, so this returns when one of the checks above has failed.
    if (!read.refused) return read;
    FileBytes bytes;
    if (Status s = read_text_file(path, bytes, access); !s) {
        read.refused = s;
        return read;
    }
    // The file read is the one looked at, not one put in its place meanwhile.
    if (bytes.stamp.device != st.st_dev || bytes.stamp.inode != st.st_ino) {
        read.refused = Status::error(path, Reason::changed_while_read);
        return read;
    }
    // A file that parse() does not recognise leaves kept empty and refused unset, just as when
    // there is no file.
    read.kept = parse(Store::from_file_bytes(std::move(bytes)));
    return read;
}

}  // namespace pindrel
