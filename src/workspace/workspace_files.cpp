// The store files: New, Open, Save as, Import and Export; another program's change noticed and
// reloaded; and closing, with the stores' unwritten changes and the settings.
#include <filesystem>

#include "io/file_io.h"
#include "text/text_bytes.h"
#include "tasks/recurrence.h"
#include "transfer/export_text.h"
#include "transfer/import_lines.h"
#include "workspace/workspace.h"

namespace pindrel {

namespace {

std::string folder_of_store(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : absolute).parent_path().string();
}

}  // namespace

void Workspace::list_afresh() {
    set_search_text({});
    rebuild_index();
    relist({});
    show_keys({}, true);
    completed_ = true;
}

void Workspace::set_current_path(const std::string& path, const FileStamp& written) {
    StoreSlot& s = current();
    finish_write(s);  // its outcome belongs to the path it was started for
    s.path = path;
    s.read = {StoreRead::Outcome::whole, {}, 0, written};
    s.unwritten = false;
    ++versions_.mode;
    // The next start opens the same file.
    if (!write_setting(ini_, s.kind.path_key, path)) tell_unable_to_write(setup_.files.ini_path);
}

bool Workspace::write_store_to_new_file(const std::string& path, const Store& store,
                                        FileStamp& written) {
    StoreSlot& s = current();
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

void Workspace::take_loaded_store(Store loaded, const StoreRead& read) {
    StoreSlot& s = current();
    finish_write(s);
    s.store = std::move(loaded);
    s.read = read;
    s.unwritten = false;
    if (!read.may_write_back()) tell_unable_to_read(s.path, read);
    if (s.store.empty()) add_default_record(s.store);
    if (s.kind.tasks) today_text_ = weekly_monthly_shift_SFdb_tasks(s.store, setup_.clock());
}

Reply Workspace::new_store(const Draft& draft) {
    if (asking()) return {};
    leave_shown(draft, OnRefusal::drop_and_go_on, [this] {
        ask_file({FileQuestion::Kind::new_store, folder_of_store(current().path),
                  current().kind.suffix},
                 [this](std::optional<std::string> path) {
                     if (!path) return;
                     // The path switches only once the new file is written, so a failure
                     // changes nothing.
                     Store fresh;
                     add_default_record(fresh);
                     FileStamp written;
                     if (!write_store_to_new_file(*path, fresh, written)) return;
                     set_current_path(*path, written);
                     current().store = std::move(fresh);
                     list_afresh();
                 });
    });
    return reply();
}

Reply Workspace::open_store(const Draft& draft) {
    if (asking()) return {};
    leave_shown(draft, OnRefusal::drop_and_go_on, [this] {
        ask_file({FileQuestion::Kind::open_store, {}, current().kind.suffix},
                 [this](std::optional<std::string> path) {
                     if (path) read_chosen_store(*path);
                 });
    });
    return reply();
}

void Workspace::read_chosen_store(const std::string& path) {
    Store loaded;
    const StoreRead read = read_store(path, loaded, access());
    // A file that cannot be read changes nothing: switching the path while keeping the old
    // lines would later write one file's records into another.
    if (read.outcome == StoreRead::Outcome::missing ||
        read.outcome == StoreRead::Outcome::unreadable) {
        tell_unable_to_read(path, read);
        return;
    }
    set_current_path(path, read.stamp);
    take_loaded_store(std::move(loaded), read);
    list_afresh();
}

Reply Workspace::save_store_as() {
    if (asking()) return {};
    // The shown record's unsaved changes stay unsaved and reach the new file with its next save.
    ask_file({FileQuestion::Kind::save_store_as, folder_of_store(current().path),
              current().kind.suffix},
             [this](std::optional<std::string> path) {
                 FileStamp written;
                 if (!path || !write_store_to_new_file(*path, current().store, written)) return;
                 set_current_path(*path, written);
                 completed_ = true;
             });
    return reply();
}

Reply Workspace::import_store(const Draft& draft) {
    if (asking()) return {};
    leave_shown(draft, OnRefusal::drop_and_go_on, [this] {
        ask_file({FileQuestion::Kind::import_store, {}, current().kind.suffix},
                 [this](std::optional<std::string> path) {
                     if (!path) return;
                     // A file another program changed is reloaded first (or written over, as
                     // the user chooses): the import then merges into what is on disk.
                     const auto import = [this, chosen = *path] { import_chosen(chosen); };
                     check_disk_before_write(Question::Action::import, {}, import, import);
                 });
    });
    return reply();
}

void Workspace::import_chosen(const std::string& path) {
    StoreSlot& s = current();
    Store imported;
    const StoreRead read = read_store(path, imported, access());
    // Part of a file (up to a NUL byte) would merge records cut short: nothing is imported, and
    // the store and its file stay as they were.
    if (read.outcome != StoreRead::Outcome::whole) {
        Notice notice;
        notice.kind = Notice::Kind::not_imported;
        notice.path = path;
        notice.failure = read.failure;  // ok when a NUL byte cut it
        notice.nul_offset = read.nul_offset;
        tell(std::move(notice));
        return;
    }
    import_store_lines(s.store, imported, s.kind.tasks, code_page_.folding());
    if (s.kind.tasks) today_text_ = weekly_monthly_shift_SFdb_tasks(s.store, setup_.clock());
    (void)write_current_store();  // a failure is told and stays marked unsaved
    list_afresh();
}

Reply Workspace::export_listed() {
    if (asking()) return {};
    // The store as last saved: the shown record's unsaved changes are not asked about.
    std::vector<std::string_view> listed;
    listed.reserve(rows_->size());
    for (HeadlineRow row : *rows_)
        listed.push_back(row_keywords(*index_, row));
    const std::string search_text(trim(current().search_text));
    const std::string& path = setup_.files.export_path;
    // The records as readable text: a copy of the store, as private as the store.
    const Status written = write_copy_atomically(
        path, export_text({&current().store, tasks(), search_text, std::move(listed)}),
        current().path, access());
    if (written) {
        open_with_desktop_ = path;
        completed_ = true;
    } else {
        Notice notice;
        notice.kind = Notice::Kind::cannot_create;
        notice.path = path;
        notice.failure = written;
        tell(std::move(notice));
    }
    return reply();
}

// Other programs' changes.

Reply Workspace::notice_disk_change() {
    // Not under a question: its answer is about what it shows.
    if (asking()) return {};
    check_disk();
    return reply();
}

void Workspace::check_disk() {
    // A pending change is asked about when it is saved; until then the screen stays as it is.
    if (unsaved() || !file_changed_on_disk()) return;
    reload_current_store(false);
}

void Workspace::reload_current_store(bool keep_typing) {
    finish_write(current());
    const std::string path = current().path;
    Store fresh;
    const StoreRead read = read_store(path, fresh, access());
    if (read.outcome == StoreRead::Outcome::missing) return;
    if (read.outcome == StoreRead::Outcome::unreadable) {
        current().read = read;
        tell_unable_to_read(path, read);
        return;
    }
    take_loaded_store(std::move(fresh), read);
    rebuild_index();
    // The search stays; the shown record stays shown when the file still has it.
    relist(current().search_text);
    // What the user typed stays on screen for the record it was typed for, whether or not the
    // file still has it: its save then adds it as a new record.
    if (keep_typing && edited_) return;
    show_keys(shown_.value_or(std::string()), true);
}

// Closing.

Reply Workspace::close(const Draft& draft) {
    if (asking()) return {};
    // A refused save asks whether to close anyway; No keeps the window open with the change.
    leave_shown(draft, OnRefusal::ask_to_lose, [this] {
        let_unwritten_go(0, [this] { completed_ = true; });
    });
    return reply();
}

void Workspace::let_unwritten_go(std::size_t from, Then then) {
    // Either store may hold changes that a write failed to keep (the other one from before the
    // last mode switch): they are written now, or the user agrees to lose them.
    finish_all_writes();
    for (std::size_t i = from; i < std::size(stores_); ++i) {
        StoreSlot& s = stores_[i];
        if (!s.unwritten) continue;
        // A file another program changed since is not written over unasked.
        if (!changed_since(s.path, s.read.stamp) &&
            save_store(s.path, s.read, s.store, access(), &s.read.stamp)) {
            s.unwritten = false;
            continue;
        }
        Question q;
        q.kind = Question::Kind::lose_unwritten;
        q.escape = Answer::no;
        q.path = s.path;
        ask(std::move(q), [this, i, then](Answer answer) {
            if (answer == Answer::yes) let_unwritten_go(i + 1, then);
        });
        return;
    }
    then();
}

Reply Workspace::write_settings(const WindowGeometry& geometry) {
    Settings values = settings_;
    for (const StoreSlot& s : stores_) {
        values.*s.kind.path_key = s.path;
        values.*s.kind.search_key = s.search_text;
    }
    values.left = geometry.left;
    values.top = geometry.top;
    values.height = geometry.height;
    values.widtht = geometry.full_width;
    values.HLinesW = geometry.headlines_width;
    values.KeysW = geometry.keywords_column;
    values.Col2W = geometry.days_column;
    values.task_mode = static_cast<std::int32_t>(mode_);
    values.autosave = static_cast<std::int32_t>(autosave_);
    if (!write_settings_at_close(ini_, values)) tell_unable_to_write(setup_.files.ini_path);
    completed_ = true;
    return reply();
}

}  // namespace pindrel
