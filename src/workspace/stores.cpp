// The store files and the settings file, read and written for the workspace.
#include "workspace/stores.h"

#include <filesystem>

#include "app/backups.h"
#include "io/file_io.h"
#include "workspace/recovery_file.h"

namespace pindrel {

Stores::Stores(Setup setup, Conversation& talk)
    : setup_(std::move(setup)), talk_(talk), ini_(setup_.files.ini_path, access()) {}

Stores::~Stores() {
    for (StoreSlot& s : slots_)
        if (s.writing.running()) (void)s.writing.wait();
}

const FileAccess& Stores::access() const {
    return setup_.file_access ? *setup_.file_access : system_file_access();
}

void Stores::read_settings(ScreenSize screen, ScreenArea available) {
    defaults_ = default_settings(screen, setup_.files.data_dir);
    // Settings that cannot be read are not written over at close either.
    if (const Status& s = ini_.read_status(); !s)
        tell_unable_to_read(setup_.files.ini_path, {StoreRead::Outcome::unreadable, s, 0, {}});
    if (available.width <= 0 || available.height <= 0)
        available = {0, 0, screen.width, screen.height};
    settings_ = pindrel::read_settings(ini_, defaults_);
    settings_ = fitted_to_screen(settings_, available, settings_.task_mode);
}

std::string Stores::load(const Now& now, std::int64_t started) {
    StoreSlot& notes = slot(Mode::notes);
    StoreSlot& tasks = slot(Mode::tasks);
    notes.path = settings_.pdln_path;
    tasks.path = settings_.pdlt_path;
    // Saves killed mid-write leave their new versions beside the files.
    const std::string& state = setup_.files.state_dir;
    for (const std::string& path :
         {notes.path, tasks.path, setup_.files.ini_path, setup_.files.export_path,
          recovery_path(state, notes.path), recovery_path(state, tasks.path),
          legacy_recovery_path(notes.path), legacy_recovery_path(tasks.path)})
        if (!path.empty()) remove_stale_new_versions(path, started);
    remove_stale_new_versions_in(setup_.files.backup_dir, started);
    StartupStores loaded = load_stores_at_startup(notes.path, tasks.path, now, access());
    notes.store = std::move(loaded.notes);
    tasks.store = std::move(loaded.tasks);
    notes.read = loaded.notes_read;
    tasks.read = loaded.tasks_read;
    notes.synced = std::move(loaded.notes_as_read);
    tasks.synced = std::move(loaded.tasks_as_read);
    // A store that holds less than its file is shown, and never written over that file.
    for (const StoreSlot& s : slots_)
        if (!s.read.may_write_back()) tell_unable_to_read(s.path, s.read);
    for (StoreSlot& s : slots_)
        open_history(s);
    // The recurrence pass moved tasks on in memory: the move is a change the next write makes.
    if (tasks.history && tasks.read.may_write_back())
        note_change(tasks, ChangeKind::task_move,
                    moved_tasks(changes_between(Store::from_snapshot(tasks.synced), tasks.store)));
    return std::move(loaded.today_text);
}

namespace {

// How many times a write is made again from a newer version another program put in its place
// while it was written, before the store is left unwritten (and told).
constexpr int kWriteAttempts = 4;

}  // namespace

bool Stores::write(StoreSlot& s) {
    return write_store(s, true);
}

bool Stores::write_store(StoreSlot& s, bool tell_failure) {
    // Writes reach the file in order, each against the version the last one left.
    finish_write(s);
    if (!s.read.may_write_back()) {
        if (tell_failure) tell_unable_to_read(s.path, s.read);
    } else if (!changed_on_disk(s) || take_in_newer(s)) {
        s.unwritten = true;  // until the file has it
        if (start_write(s) >= setup_.background_write_from) return true;
        finish_write(s, tell_failure);
        return !s.unwritten;
    }
    // The store in memory keeps the change, marked unsaved until it reaches the file; the file
    // keeps its previous content.
    s.unwritten = true;
    return false;
}

std::size_t Stores::start_write(StoreSlot& s) {
    StoreSnapshot snapshot = s.store.snapshot();
    const std::size_t size = snapshot.file_size;
    s.being_written = snapshot;
    // The new version replaces the one the store's changes were applied to, and nothing else;
    // a file removed since is put back, as long as no one else puts one there first.
    FileStamp replaces = s.read.stamp;
    if (!stamp_of(s.path).exists) replaces = FileStamp{};
    s.writing.start(s.path, std::move(snapshot), access(), setup_.write_finished, replaces);
    return size;
}

void Stores::finish_write(StoreSlot& s, bool tell_failure) {
    for (int attempt = 1; s.writing.running(); ++attempt) {
        const StoreWriteJob::Outcome outcome = s.writing.wait();
        if (outcome.status) {
            s.unwritten = false;
            s.read = {StoreRead::Outcome::whole, {}, 0, outcome.written};
            s.synced = std::move(s.being_written);
            record_pending(s);
            return;
        }
        s.unwritten = true;
        // Another program put a version in place while this one was written: the file keeps
        // it, and the store's changes are applied to it and written again.
        if (outcome.status.reason() == Reason::changed_meanwhile && attempt < kWriteAttempts) {
            if (!take_in_newer(s)) return;
            start_write(s);
            continue;
        }
        if (tell_failure) tell_unable_to_write(s.path);
    }
}

void Stores::finish_writes() {
    for (StoreSlot& s : slots_)
        finish_write(s);
}

bool Stores::changed_on_disk(StoreSlot& s) {
    finish_write(s);
    return changed_since(s.path, s.read.stamp);
}

bool Stores::read_newer(StoreSlot& s, Store& newer, StoreRead& read) {
    read = pindrel::read_store(s.path, newer, access());
    if (read.may_write_back()) return true;
    // Still being written: told, and read again at the next look; the store is not written
    // meanwhile, since the file is not the version it knows.
    if (read.failure.reason() == Reason::changed_while_read) {
        tell_unable_to_read(s.path, read);
        return false;
    }
    // Half a version is never taken in: the store keeps what it holds, and is not written over
    // that file until it can be read whole.
    s.read = read;
    tell_unable_to_read(s.path, read);
    return false;
}

MergeResult Stores::apply_changes_to(StoreSlot& s, Store newer, const StoreRead& read) {
    const StoreSnapshot newer_holds = newer.snapshot();
    const Store base = Store::from_snapshot(s.synced);
    MergeResult merged = merge_records(base, s.store, newer, ConflictRule::keep_both);
    // What the other program did is history too, though no step of Undo.
    if (s.history) note_change(s, ChangeKind::merge, changes_between(s.store, merged.merged));
    s.store = std::move(merged.merged);
    s.read = read;
    s.synced = newer_holds;
    ++s.merges;
    if (!merged.conflicts.empty()) {
        Notice notice;
        notice.kind = Notice::Kind::kept_both_versions;
        notice.path = s.path;
        for (const std::string& keys : merged.conflicts.keyword_texts)
            notice.keys += (notice.keys.empty() ? "" : ", ") + keys;
        talk_.tell(std::move(notice));
    }
    return merged;
}

bool Stores::take_in_newer(StoreSlot& s) {
    Store newer;
    StoreRead read;
    if (!read_newer(s, newer, read)) return false;
    // A file removed since is no one's newer version: writing puts it back, where no one else
    // put one first.
    if (read.outcome == StoreRead::Outcome::missing) {
        s.read.stamp = FileStamp{};
        return true;
    }
    (void)apply_changes_to(s, std::move(newer), read);
    return true;
}

bool Stores::write_again_unasked(StoreSlot& s) {
    finish_write(s);  // a write still running is no other program's change
    if (!s.unwritten) return true;
    // Applied to another program's newer version, the changes lose none of its. A failure is
    // the caller's to tell.
    (void)write_store(s, false);
    finish_write(s, false);
    return !s.unwritten;
}

bool Stores::write_to_new_file(StoreSlot& s, const std::string& path, const Store& store,
                               FileStamp& written) {
    finish_write(s);  // the same file may be the one being written
    // Save as onto the file the store came from must not write a store that holds less than it.
    std::error_code ec;
    if (!s.read.may_write_back() && std::filesystem::equivalent(path, s.path, ec)) {
        tell_unable_to_read(s.path, s.read);
        return false;
    }
    if (save_store(path, store, access(), &written)) return true;
    tell_unable_to_write(path);
    return false;
}

void Stores::move_to(StoreSlot& s, const std::string& path, const FileStamp& stamp,
                     StoreSnapshot file_holds) {
    finish_write(s);  // its outcome belongs to the path it was started for
    s.path = path;
    s.read = {StoreRead::Outcome::whole, {}, 0, stamp};
    s.synced = std::move(file_holds);
    s.unwritten = false;
    ++s.moves;
    open_history(s);
    // The next start opens the same file.
    write_setting(s.kind.path_key, path);
}

StoreRead Stores::read(const std::string& path, Store& store) const {
    return read_store(path, store, access());
}

void Stores::take(StoreSlot& s, Store store, const StoreRead& read) {
    finish_write(s);
    s.store = std::move(store);
    s.read = read;
    s.synced = s.store.snapshot();
    s.unwritten = false;
    // The file as read is all the store holds: nothing is waiting to reach it.
    s.history_pending.clear();
    if (!read.may_write_back()) tell_unable_to_read(s.path, read);
}

void Stores::open_history(StoreSlot& s) {
    s.history.reset();
    s.history_pending.clear();
    s.history_told = false;
    const std::string& dir = setup_.files.state_dir;
    if (dir.empty() || s.path.empty()) return;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(s.path, ec);
    if (ec) return;
    s.history = std::make_unique<HistoryFile>(dir, absolute.lexically_normal().string(), access());
    if (Status loaded = s.history->load(setup_.seconds(), s.synced.file_size); !loaded)
        tell_history_failure(s, loaded);
}

void Stores::note_change(StoreSlot& s, ChangeKind kind, std::vector<RecordChange> records) {
    ChangeEntry entry;
    entry.kind = kind;
    entry.records = std::move(records);
    note_change(s, std::move(entry));
}

void Stores::note_change(StoreSlot& s, ChangeEntry entry) {
    if (!s.history || entry.records.empty()) return;
    entry.time = setup_.seconds();
    s.history_pending.push_back(std::move(entry));
}

void Stores::record_pending(StoreSlot& s) {
    if (!s.history) return;
    const std::int64_t now = setup_.seconds();
    for (ChangeEntry& entry : s.history_pending) {
        const Status recorded = s.history->record(std::move(entry), now, s.synced.file_size);
        // Kept in memory all the same: Undo reaches it until the program ends.
        if (!recorded) tell_history_failure(s, recorded);
    }
    s.history_pending.clear();
}

void Stores::tell_history_failure(StoreSlot& s, const Status& failure) {
    if (s.history_told) return;
    s.history_told = true;
    Notice notice;
    notice.kind = Notice::Kind::history_not_kept;
    notice.path = s.history->path();
    notice.failure = failure;
    talk_.tell(std::move(notice));
}

void Stores::make_backups(const std::string& today_text) {
    const StoreSlot& notes = slot(Mode::notes);
    const StoreSlot& tasks = slot(Mode::tasks);
    const BackupSources sources{{&notes.store, notes.path, notes.read.may_write_back()},
                                {&tasks.store, tasks.path, tasks.read.may_write_back()}};
    const Status backed_up = pindrel::make_backups(setup_.files.backup_dir, today_text, sources,
                                                   ini_, defaults_, access());
    if (backed_up) return;
    if (backed_up.path() == setup_.files.ini_path) return tell_unable_to_write(backed_up.path());
    Notice notice;
    notice.kind = Notice::Kind::no_backups;
    notice.path = backed_up.path();
    notice.failure = backed_up;
    talk_.tell(std::move(notice));
}

void Stores::write_setting(std::string Settings::*member, const std::string& value) {
    if (!pindrel::write_setting(ini_, member, value)) tell_unable_to_write(setup_.files.ini_path);
}

void Stores::write_setting(std::int32_t Settings::*member, std::int32_t value) {
    if (!pindrel::write_setting(ini_, member, value)) tell_unable_to_write(setup_.files.ini_path);
}

void Stores::remove_setting(std::string Settings::*member) {
    settings_.*member = defaults_.*member;
    if (!pindrel::remove_setting(ini_, member)) tell_unable_to_write(setup_.files.ini_path);
}

void Stores::write_settings_at_close(Settings values) {
    for (const StoreSlot& s : slots_) {
        values.*s.kind.path_key = s.path;
        values.*s.kind.search_key = s.search_text;
    }
    if (!pindrel::write_settings_at_close(ini_, values))
        tell_unable_to_write(setup_.files.ini_path);
}

void Stores::tell_unable_to_read(const std::string& path, const StoreRead& read) {
    Notice notice;
    notice.kind = read.outcome == StoreRead::Outcome::cut ? Notice::Kind::cut_at_nul
                                                          : Notice::Kind::unable_to_read;
    notice.path = path;
    notice.failure = read.failure;
    notice.nul_offset = read.nul_offset;
    talk_.tell(std::move(notice));
}

void Stores::tell_unable_to_write(const std::string& path) {
    Notice notice;
    notice.kind = Notice::Kind::unable_to_write;
    notice.path = path;
    talk_.tell(std::move(notice));
}

}  // namespace pindrel
