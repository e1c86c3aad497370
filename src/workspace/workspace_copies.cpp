// Sync tools' conflict copies of the stores: when two machines changed a store before they
// synced, the tool keeps one version under the store's name and the other beside it. The other
// one is merged into the store (nothing of either is lost), written, and once the store's file
// has it, the copy goes into the backup folder, never deleted; the user is told what came in.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "app/conflict_copies.h"
#include "io/file_io.h"
#include "store/copy_merge.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

// Where the copy goes in the backup folder: its own name, or that name with " (2)", " (3)"…
// before the suffix when the folder has one of that name.
std::string free_name_in(const std::string& folder, const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string suffix = dot == std::string::npos ? "" : name.substr(dot);
    std::string candidate = folder + name;
    for (int n = 2; file_exists(candidate); ++n)
        candidate = folder + stem + " (" + std::to_string(n) + ")" + suffix;
    return candidate;
}

// Moves the copy into the folder: a rename, or a copy of its bytes where the folder is on
// another file system.
Status move_into(const std::string& copy, const std::string& folder, const FileAccess& access) {
    const std::string target = free_name_in(folder, file_name_of(copy));
    if (::rename(copy.c_str(), target.c_str()) == 0) return Status::ok();
    if (errno != EXDEV) return Status::system_error(copy, errno);
    if (Status s = copy_file_bytes(copy, target, access); !s) return s;
    if (::unlink(copy.c_str()) != 0) return Status::system_error(copy, errno);
    return Status::ok();
}

}  // namespace

void Workspace::merge_conflict_copies() {
    for (StoreSlot& s : stores_) {
        // A store not read whole takes in nothing; its file is never written.
        if (!s.read.may_write_back() || s.path.empty()) continue;
        for (const std::string& copy : conflict_copies_of(s.path))
            merge_conflict_copy(s, copy);
    }
    follow_merged_store();
}

Store Workspace::common_version(const StoreSlot& s) const {
    if (today_text_.size() == 8) {
        const std::string backup =
            stores_.files().backup_dir + today_text_.substr(6) + "_" + file_name_of(s.path);
        Store day;
        if (file_exists(backup) && stores_.read(backup, day).outcome == StoreRead::Outcome::whole)
            return day;
    }
    return Store::from_snapshot(s.synced);
}

void Workspace::merge_conflict_copy(StoreSlot& s, const std::string& copy_path) {
    const FileStamp stamp = stamp_of(copy_path);
    const std::pair<std::string, std::int64_t> seen{copy_path, stamp.changed_ns};
    if (copies_told_.count(seen)) return;
    const auto leave_alone = [&](const Status& why, std::size_t nul_offset) {
        copies_told_.insert(seen);
        Notice notice;
        notice.kind = Notice::Kind::conflict_copy_unread;
        notice.path = copy_path;
        notice.failure = why;
        notice.nul_offset = nul_offset;
        talk_.tell(std::move(notice));
    };
    // Another user's file could have been put there to slip records into the store.
    struct stat st {};
    if (::lstat(copy_path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid != ::geteuid())
        return leave_alone(Status::error(copy_path, Reason::foreign_owner), 0);
    Store copy;
    const StoreRead read = stores_.read(copy_path, copy);
    if (read.outcome != StoreRead::Outcome::whole) return leave_alone(read.failure, read.nul_offset);

    // Into the store as the file holds it now.
    if (stores_.changed_on_disk(s) && !stores_.take_in_newer(s)) return;
    CopyMerge merged = pindrel::merge_conflict_copy(common_version(s), s.store, copy);
    if (s.history)
        stores_.note_change(s, ChangeKind::merge, changes_between(s.store, merged.merged));
    s.store = std::move(merged.merged);
    ++s.merges;
    (void)stores_.write(s);
    stores_.finish_write(s);
    // Until the merged store is on disk the copy stays where it is, to be merged again.
    if (s.unwritten) return;
    Notice notice;
    notice.kind = Notice::Kind::conflict_copy_merged;
    notice.path = copy_path;
    notice.text = s.path;
    notice.added = merged.added;
    notice.kept_twice = merged.kept_twice;
    const std::string& backups = stores_.files().backup_dir;
    Status moved = own_private_folder(backups);
    if (moved) moved = move_into(copy_path, backups, stores_.access());
    // A copy that could not be moved would be merged again and again: told once, left there.
    if (!moved) {
        copies_told_.insert(seen);
        notice.failure = moved;
    }
    talk_.tell(std::move(notice));
}

}  // namespace pindrel
