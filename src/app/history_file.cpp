#include "app/history_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unordered_map>

#include "app/file_locations.h"
#include "io/file_io.h"
#include "io/private_file.h"
#include "store/history_format.h"

namespace pindrel {
namespace {

// Store file names are kept readable in the history's name up to this length.
constexpr std::size_t kNamePartBytes = 80;

std::uint64_t fnv1a_64(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char ch : bytes) {
        h ^= static_cast<unsigned char>(ch);
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace

std::string history_file_name(std::string_view store_path) {
    std::string name;
    for (const char ch : file_name_of(store_path)) {
        if (name.size() == kNamePartBytes) break;
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                           (ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '_';
        name += plain ? ch : '_';
    }
    // The whole path decides the name: two stores of one file name in two folders get two.
    char hash[24];
    std::snprintf(hash, sizeof hash, "-%016llx",
                  static_cast<unsigned long long>(fnv1a_64(store_path)));
    return name + hash + ".history";
}

Status own_state_folder(const std::string& dir) {
    if (Status s = own_private_folder(dir); !s) return s;
    std::string folder = dir;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) return Status::system_error(dir, errno);
    // Someone else who may write into it could take our files away or put others in their place.
    if ((st.st_mode & 022) != 0) return Status::error(dir, Reason::not_private);
    return Status::ok();
}

HistoryFile::HistoryFile(std::string state_dir, std::string store_path, const FileAccess& access)
    : state_dir_(std::move(state_dir)),
      store_path_(std::move(store_path)),
      path_(state_dir_ + history_file_name(store_path_)),
      access_(access) {}

Status HistoryFile::load(std::int64_t now, std::size_t store_bytes) {
    history_ = ChangeHistory();
    stamp_ = FileStamp();
    file_bytes_ = 0;
    file_whole_ = true;
    written_through_ = 0;
    unwritten_ = false;
    refused_ = false;
    refusal_ = Status::ok();
    Status s = take_in_file(now, store_bytes);
    if (!s) {
        refused_ = true;
        refusal_ = s;
    }
    return s;
}

Status HistoryFile::take_in_file(std::int64_t now, std::size_t store_bytes) {
    FileBytes bytes;
    if (Status s = read_private_file(path_, bytes, access_); !s) {
        // A state folder that is not there (or is no folder) holds no history yet; making it
        // fails at the first record, which tells.
        if (s.reason() != Reason::system ||
            (s.error_number() != ENOENT && s.error_number() != ENOTDIR))
            return s;
        // None: the history in memory is all there is, to be written as a new file.
        stamp_ = FileStamp();
        file_bytes_ = 0;
        file_whole_ = false;
        written_through_ = 0;
        return Status::ok();
    }
    std::optional<DecodedHistory> decoded = decode_history(bytes.view());
    if (!decoded || (!decoded->store_path.empty() && decoded->store_path != store_path_))
        return Status::error(path_, Reason::unknown_format);
    // The entries memory has and the file lacks follow the file's, numbered on from its last
    // and from their own: no id of theirs names another entry than it did.
    std::vector<ChangeEntry> own;
    for (const ChangeHistory::Held& held : history_.entries())
        if (held.entry.id > written_through_) own.push_back(held.entry);
    const std::int64_t oldest_in_file =
        decoded->entries.empty() ? now : decoded->entries.front().time;
    ChangeHistory taken;
    for (std::size_t i = 0; i < decoded->entries.size(); ++i)
        taken.add(std::move(decoded->entries[i]), decoded->entry_bytes[i]);
    const std::uint64_t file_last = taken.next_id() - 1;
    std::unordered_map<std::uint64_t, std::uint64_t> renumbered;
    std::uint64_t next = own.empty() ? 0 : std::max(taken.next_id(), own.front().id);
    for (ChangeEntry& entry : own) {
        const std::uint64_t id = next++;
        renumbered[entry.id] = id;
        entry.id = id;
        if (const auto it = renumbered.find(entry.of); it != renumbered.end())
            entry.of = it->second;
        const std::size_t size = encode_entry(entry).size();
        taken.add(std::move(entry), size);
    }
    history_ = std::move(taken);
    history_.keep_within(now, store_bytes);
    stamp_ = bytes.stamp;
    file_bytes_ = bytes.size;
    file_whole_ = decoded->whole_end == bytes.size && !decoded->store_path.empty();
    file_oldest_ = oldest_in_file;
    written_through_ = file_last;
    unwritten_ = !own.empty();
    return Status::ok();
}

Status HistoryFile::record(ChangeEntry entry, std::int64_t now, std::size_t store_bytes) {
    entry.id = history_.next_id();
    const std::string bytes = encode_entry(entry);
    const std::int64_t time = entry.time;
    history_.add(std::move(entry), bytes.size());
    history_.keep_within(now, store_bytes);
    unwritten_ = true;
    if (refused_) return refusal_;
    if (Status s = own_state_folder(state_dir_); !s) return s;
    if (!stamp_.exists) file_oldest_ = time;
    // The file may hold twice what the bounds allow, and entries a day older than they allow,
    // before it is written anew: appending stays the rule.
    const std::size_t bound = std::max<std::size_t>(store_bytes, 1);
    const bool too_big = file_bytes_ + bytes.size() > 2 * bound;
    const bool too_old = file_oldest_ < now - (kHistoryDays + 1) * kSecondsPerDay;
    // Only the new entry is missing from the file, which ends with an entry read whole.
    const bool appendable =
        stamp_.exists && file_whole_ && written_through_ + 2 == history_.next_id();
    if (!appendable || too_big || too_old) return write_after_change(now, store_bytes);
    FileStamp written;
    const Status s = append_to_private_file(path_, bytes, stamp_, written, access_);
    if (s) {
        stamp_ = written;
        file_bytes_ += bytes.size();
        written_through_ = history_.next_id() - 1;
        unwritten_ = false;
        return s;
    }
    if (s.reason() == Reason::changed_meanwhile) return write_after_change(now, store_bytes);
    // Some of the entry may have reached the file: it is written anew next time, over what this
    // write left.
    file_whole_ = false;
    stamp_ = stamp_of(path_);
    return s;
}

Status HistoryFile::write_after_change(std::int64_t now, std::size_t store_bytes) {
    Status s = rewrite();
    if (s.reason() != Reason::changed_meanwhile) return s;
    // Another program wrote the file since it was read: what it holds now is taken in first.
    if (Status taken = take_in_file(now, store_bytes); !taken) return taken;
    return rewrite();
}

Status HistoryFile::rewrite() {
    AtomicFileWriter writer(path_, access_);
    writer.keep_private();
    writer.expect(stamp_);
    if (Status s = writer.open(); !s) return s;
    std::size_t size = 0;
    const std::string start = history_file_start(store_path_);
    size += start.size();
    (void)writer.write(start);
    for (const ChangeHistory::Held& held : history_.entries()) {
        const std::string bytes = encode_entry(held.entry);
        size += bytes.size();
        (void)writer.write(bytes);
    }
    if (Status s = writer.commit(); !s) return s;
    ++rewrites_;
    stamp_ = writer.written_stamp();
    file_bytes_ = size;
    file_whole_ = true;
    file_oldest_ = history_.entries().empty() ? 0 : history_.entries().front().entry.time;
    written_through_ = history_.next_id() - 1;
    unwritten_ = false;
    return Status::ok();
}

}  // namespace pindrel
