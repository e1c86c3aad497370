// The store files: New, Open, Save as, Import and Export; another program's change noticed and
// reloaded; and closing, with the stores' unwritten changes and the settings.
#include <filesystem>

#include "io/file_io.h"
#include "tasks/recurrence.h"
#include "text/text_bytes.h"
#include "transfer/export_text.h"
#include "workspace/workspace.h"

namespace pindrel {

namespace {

std::string folder_of_store(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : absolute).parent_path().string();
}

}  // namespace

void Workspace::take_store(Store loaded, const StoreRead& read) {
    StoreSlot& s = current();
    stores_.take(s, std::move(loaded), read);
    if (s.store.empty()) add_default_record(s.store);
    if (s.kind.tasks) today_text_ = move_tasks_on(s, setup_.clock());
}

Reply Workspace::new_store(const Draft& draft) {
    return run(new_store_command(draft));
}

Command Workspace::new_store_command(Draft draft) {
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::drop_and_go_on);
    if (!left) co_return Ending::stopped;
    FileQuestion chooser{FileQuestion::Kind::new_store, folder_of_store(current().path),
                         current().kind.suffix};
    const std::optional<std::string> path = co_await talk_.choose_file(std::move(chooser));
    if (!path) co_return Ending::stopped;
    // The path switches only once the new file is written, so a failure changes nothing.
    Store fresh;
    add_default_record(fresh);
    FileStamp written;
    if (!stores_.write_to_new_file(current(), *path, fresh, written)) co_return Ending::stopped;
    stores_.move_to(current(), *path, written, fresh.snapshot());
    current().store = std::move(fresh);
    list_afresh();
    co_return Ending::done;
}

Reply Workspace::open_store(const Draft& draft) {
    return run(open_store_command(draft));
}

Command Workspace::open_store_command(Draft draft) {
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::drop_and_go_on);
    if (!left) co_return Ending::stopped;
    FileQuestion chooser{FileQuestion::Kind::open_store, {}, current().kind.suffix};
    const std::optional<std::string> path = co_await talk_.choose_file(std::move(chooser));
    if (!path || !read_chosen_store(*path)) co_return Ending::stopped;
    co_return Ending::done;
}

bool Workspace::read_chosen_store(const std::string& path) {
    Store loaded;
    const StoreRead read = stores_.read(path, loaded);
    // A file that cannot be read changes nothing: switching the path while keeping the old
    // lines would later write one file's records into another.
    if (read.outcome == StoreRead::Outcome::missing ||
        read.outcome == StoreRead::Outcome::unreadable) {
        stores_.tell_unable_to_read(path, read);
        return false;
    }
    stores_.move_to(current(), path, read.stamp, loaded.snapshot());
    take_store(std::move(loaded), read);
    list_afresh();
    return true;
}

Reply Workspace::save_store_as() {
    return run(save_store_as_command());
}

Command Workspace::save_store_as_command() {
    // The shown record's unsaved changes stay unsaved and reach the new file with its next save.
    FileQuestion chooser{FileQuestion::Kind::save_store_as, folder_of_store(current().path),
                         current().kind.suffix};
    const std::optional<std::string> path = co_await talk_.choose_file(std::move(chooser));
    FileStamp written;
    if (!path || !stores_.write_to_new_file(current(), *path, current().store, written))
        co_return Ending::stopped;
    stores_.move_to(current(), *path, written, current().store.snapshot());
    co_return Ending::done;
}

Reply Workspace::import_store(const Draft& draft) {
    return run(import_command(draft));
}

Command Workspace::import_command(Draft draft) {
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::drop_and_go_on);
    if (!left) co_return Ending::stopped;
    FileQuestion chooser{FileQuestion::Kind::import_store, {}, current().kind.suffix};
    const std::optional<std::string> path = co_await talk_.choose_file(std::move(chooser));
    if (!path) co_return Ending::stopped;
    // A file another program changed is taken in first: the import then merges into what is on
    // disk, and no record of it is touched.
    Touched nothing;
    const BeforeWrite checked =
        co_await catch_up_before_change(Question::Action::import, std::move(nothing));
    if (checked == BeforeWrite::cancelled) co_return Ending::stopped;
    Store imported;
    if (!read_imported(*path, imported)) co_return Ending::stopped;
    // In pieces, with a pause after each for the window to show how far it got. No other
    // command runs meanwhile, so the store stays as the import found it; it changes only once
    // the import is through, and one given up, or dropped with its command when the session
    // ends, leaves it as it was.
    StoreImport import(current().store, imported, tasks(), code_page_.folding());
    while (!import.step(std::max<std::size_t>(setup_.import_piece_lines, 1))) {
        const Progress progress{import.lines_done(), import.lines_total()};
        const bool going_on = co_await talk_.pause(progress);
        if (!going_on) co_return Ending::stopped;
    }
    take_imported(import, *path);
    co_return Ending::done;
}

bool Workspace::read_imported(const std::string& path, Store& imported) {
    const StoreRead read = stores_.read(path, imported);
    // Part of a file (up to a NUL byte) would merge records cut short: nothing is imported, and
    // the store and its file stay as they were.
    if (read.outcome == StoreRead::Outcome::whole) return true;
    Notice notice;
    notice.kind = Notice::Kind::not_imported;
    notice.path = path;
    notice.failure = read.failure;  // ok when a NUL byte cut it
    notice.nul_offset = read.nul_offset;
    talk_.tell(std::move(notice));
    return false;
}

void Workspace::take_imported(const StoreImport& import, const std::string& path) {
    StoreSlot& s = current();
    const std::optional<Store> before =
        s.history ? std::optional<Store>(s.store) : std::nullopt;
    import.append_to(s.store);
    if (import.left_out() > 0) {
        Notice notice;
        notice.kind = Notice::Kind::records_left_out;
        notice.path = path;
        notice.keys = import.first_left_out();
        notice.left_out = import.left_out();
        talk_.tell(std::move(notice));
    }
    if (s.kind.tasks) today_text_ = weekly_monthly_shift_SFdb_tasks(s.store, setup_.clock());
    if (before) note_change(ChangeKind::importing, changes_between(*before, s.store));
    (void)stores_.write(s);  // a failure is told and stays marked unsaved
    list_afresh();
}

Reply Workspace::export_listed() {
    return run(export_command());
}

Command Workspace::export_command() {
    // The store as last saved: the shown record's unsaved changes are not asked about.
    const RecordIndex& index = *listing_.index();
    const HeadlineRows& rows = *listing_.rows();
    std::vector<std::string_view> listed;
    listed.reserve(rows.size());
    for (HeadlineRow row : rows)
        listed.push_back(row_keywords(index, row));
    const std::string search_text(trim(current().search_text));
    const std::string& path = setup_.files.export_path;
    // The records as readable text: a copy of the store, as private as the store.
    const Status written = write_copy_atomically(
        path, export_text({&current().store, tasks(), search_text, std::move(listed)}),
        current().path, stores_.access());
    if (!written) {
        Notice notice;
        notice.kind = Notice::Kind::cannot_create;
        notice.path = path;
        notice.failure = written;
        talk_.tell(std::move(notice));
        co_return Ending::stopped;
    }
    talk_.open_with_desktop(path);
    co_return Ending::done;
}

// Other programs' changes.

Reply Workspace::notice_disk_change() {
    return run(disk_change_command());
}

Command Workspace::disk_change_command() {
    check_disk();
    co_return Ending::done;
}

void Workspace::check_disk() {
    // What the user is typing is saved into the newer version when it is saved; until then the
    // screen stays as it is.
    if (edited()) return;
    StoreSlot& s = current();
    if (s.read.may_write_back() && stores_.changed_on_disk(s)) {
        Store newer;
        StoreRead read;
        if (stores_.read_newer(s, newer, read)) take_newer_version(std::move(newer), read, false);
    }
    merge_conflict_copies();
}

void Workspace::take_newer_version(Store newer, const StoreRead& read, bool keep_typing) {
    StoreSlot& s = current();
    if (read.outcome == StoreRead::Outcome::missing) return;
    // Changes a write failed to keep are applied to the newer version; without any, it is
    // taken as a freshly read file is.
    if (s.unwritten)
        (void)stores_.apply_changes_to(s, std::move(newer), read);
    else
        take_store(std::move(newer), read);
    reindex();
    // The search stays; the shown record stays shown when the file still has it.
    relist(s.search_text);
    // What the user typed stays on screen for the record it was typed for, whether or not the
    // file still has it: its save then adds it as a new record.
    if (keep_typing && edited()) return;
    show_keys(listing_.shown_keys().value_or(std::string()), true);
}

// Closing.

Reply Workspace::close(const Draft& draft) {
    return run(close_command(draft));
}

Command Workspace::close_command(Draft draft) {
    // A refused save asks whether to close anyway; No keeps the window open with the change.
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::ask_to_lose);
    if (!left) co_return Ending::stopped;
    const bool gone = co_await let_unwritten_go();
    co_return gone ? Ending::done : Ending::stopped;
}

Step<bool> Workspace::let_unwritten_go() {
    // Either store may hold changes that a write failed to keep (the other one from before the
    // last mode switch): they are written now, or the user agrees to lose them.
    stores_.finish_writes();
    for (StoreSlot& s : stores_) {
        const bool written = stores_.write_again_unasked(s);
        // Written or not, the store may have taken in another program's version meanwhile.
        follow_merged_store();
        if (written) continue;
        Question q;
        q.kind = Question::Kind::lose_unwritten;
        q.escape = Answer::no;
        q.path = s.path;
        const Answer lose = co_await talk_.ask(std::move(q));
        if (lose != Answer::yes) co_return false;
    }
    co_return true;
}

Reply Workspace::write_settings(const WindowGeometry& geometry) {
    return run(settings_command(geometry));
}

Command Workspace::settings_command(WindowGeometry geometry) {
    Settings values = settings();
    values.left = geometry.left;
    values.top = geometry.top;
    values.height = geometry.height;
    values.widtht = geometry.full_width;
    values.HLinesW = geometry.headlines_width;
    values.KeysW = geometry.keywords_column;
    values.Col2W = geometry.days_column;
    values.task_mode = static_cast<std::int32_t>(mode_);
    values.autosave = static_cast<std::int32_t>(autosave_);
    stores_.write_settings_at_close(std::move(values));
    co_return Ending::done;
}

Reply Workspace::apply_options(const WindowOptions& options) {
    return run(options_command(options));
}

Command Workspace::options_command(WindowOptions options) {
    // Fonts and colours are no change of the shown record: the change marks stay as they are.
    autosave_ = options.autosave == 1 ? Autosave::on : Autosave::off;
    Settings& settings = stores_.settings();
    settings.search_font = options.search_font;
    settings.editor_font = options.editor_font;
    settings.editor_bg_color = options.editor_background;
    // Only the editor's display: the record's text and its change marks stay as they are.
    settings.wrap = options.wrap == 1 ? 1 : 0;
    // Written at once: the reminder at login reads it there.
    if (const std::int32_t remind = options.remind == 1 ? 1 : 0; remind != settings.remind) {
        settings.remind = remind;
        stores_.write_setting(&Settings::remind, remind);
    }
    co_return Ending::done;
}

}  // namespace pindrel
