// The workspace's start-up, its questions, and the commands that only list and show records.
#include "workspace/workspace.h"

#include <ctime>

#include "io/file_io.h"
#include "search/search_box.h"
#include "store/header_line.h"

namespace pindrel {

Workspace::Workspace(Setup setup)
    : setup_(std::move(setup)),
      ini_(setup_.files.ini_path, access()),
      code_page_(CodePage::latin1()) {}

Workspace::~Workspace() {
    // A write still running ends before the workspace it reports to.
    for (StoreSlot& slot : stores_)
        if (slot.writing.running()) (void)slot.writing.wait();
}

const FileAccess& Workspace::access() const {
    return setup_.file_access ? *setup_.file_access : system_file_access();
}

Reply Workspace::start() {
    defaults_ = default_settings(setup_.screen, setup_.files.data_dir);
    // Settings that cannot be read are not written over at close either.
    if (const Status& s = ini_.read_status(); !s)
        tell_unable_to_read(setup_.files.ini_path,
                            {StoreRead::Outcome::unreadable, s, 0, {}});
    ScreenArea area = setup_.available;
    if (area.width <= 0 || area.height <= 0)
        area = {0, 0, setup_.screen.width, setup_.screen.height};
    settings_ = read_settings(ini_, defaults_);
    settings_ = fitted_to_screen(settings_, area, settings_.task_mode);
    code_page_ = choose_code_page(settings_.code_page, setup_.locale_name);
    mode_ = settings_.task_mode == 0 ? Mode::notes : Mode::tasks;
    autosave_ = settings_.autosave == 1 ? Autosave::on : Autosave::off;

    StoreSlot& notes = slot(Mode::notes);
    StoreSlot& tasks = slot(Mode::tasks);
    notes.path = settings_.pdln_path;
    tasks.path = settings_.pdlt_path;
    // Saves killed mid-write leave their new versions beside the files; no writer of these
    // files runs now.
    const std::int64_t started = std::time(nullptr);
    for (const std::string& path :
         {notes.path, tasks.path, setup_.files.ini_path, setup_.files.export_path,
          recovery_path(notes.path), recovery_path(tasks.path)})
        remove_stale_new_versions(path, started);
    remove_stale_new_versions_in(setup_.files.backup_dir, started);
    StartupStores loaded = load_stores_at_startup(notes.path, tasks.path, setup_.clock(), access());
    notes.store = std::move(loaded.notes);
    tasks.store = std::move(loaded.tasks);
    notes.read = loaded.notes_read;
    tasks.read = loaded.tasks_read;
    today_text_ = std::move(loaded.today_text);
    // A store that holds less than its file is shown, and never written over that file.
    for (const StoreSlot& s : stores_)
        if (!s.read.may_write_back()) tell_unable_to_read(s.path, s.read);

    // The settings file holds no other mode; one written by hand gets the tasks layout and an
    // empty list.
    ++versions_.mode;
    set_search_text({});
    if (settings_.task_mode == 0 || settings_.task_mode == 1) {
        rebuild_index();
        relist({});
        show_keys({}, true);
    }

    day_ = setup_.clock().today;
    make_days_backups();
    if (settings_.task_mode == 0 || settings_.task_mode == 1) offer_kept_typing();
    completed_ = true;
    return reply();
}

// Questions.

Reply Workspace::reply() {
    Reply r;
    r.notices = std::move(notices_);
    notices_.clear();
    r.question = question_;
    r.file_question = file_question_;
    r.completed = completed_ && !asking();
    r.open_with_desktop = std::move(open_with_desktop_);
    open_with_desktop_.clear();
    if (!asking()) completed_ = false;
    return r;
}

void Workspace::ask(Question question, std::function<void(Answer)> then) {
    question_ = std::move(question);
    on_answer_ = std::move(then);
}

void Workspace::ask_file(FileQuestion question,
                         std::function<void(std::optional<std::string>)> then) {
    file_question_ = std::move(question);
    on_file_ = std::move(then);
}

Reply Workspace::answer(Answer answer) {
    // Only the open question's own buttons answer it.
    if (!question_ || !question_->offers(answer)) return reply();
    question_.reset();
    auto then = std::move(on_answer_);
    on_answer_ = nullptr;
    then(answer);
    // A command the answer stopped leaves the search box and its tick box as the listing has
    // them, not as the user last set them.
    if (!completed_ && !asking()) {
        ++versions_.search;
        ++versions_.mode;
    }
    return reply();
}

Reply Workspace::answer_file(std::optional<std::string> path) {
    if (!file_question_) return reply();
    file_question_.reset();
    auto then = std::move(on_file_);
    on_file_ = nullptr;
    then(std::move(path));
    return reply();
}

void Workspace::tell_unable_to_read(const std::string& path, const StoreRead& read) {
    Notice notice;
    notice.kind = read.outcome == StoreRead::Outcome::cut ? Notice::Kind::cut_at_nul
                                                          : Notice::Kind::unable_to_read;
    notice.path = path;
    notice.failure = read.failure;
    notice.nul_offset = read.nul_offset;
    tell(std::move(notice));
}

void Workspace::tell_unable_to_write(const std::string& path) {
    Notice notice;
    notice.kind = Notice::Kind::unable_to_write;
    notice.path = path;
    tell(std::move(notice));
}

Question Workspace::file_changed_question(Question::Action action, const std::string& keys) const {
    // Cancel is always there and is what Escape means: neither the other program's change nor
    // the user's typing is lost by a box closed in a hurry.
    Question q;
    q.kind = Question::Kind::file_changed;
    q.with_cancel = true;
    q.escape = Answer::cancel;
    q.action = action;
    q.keys = keys;
    q.path = current().path;
    q.noun = current().kind.noun;
    return q;
}

// The shown record.

std::optional<std::size_t> Workspace::shown_row() const {
    if (!shown_) return std::nullopt;
    return row_of_keys(*rows_, *index_, *shown_);
}

std::optional<ShownRecord> Workspace::shown() const {
    if (!shown_) return std::nullopt;
    // Typing put back is what is shown until it is saved or dropped.
    if (typed_back_ && edited_) return typed_back_;
    const std::optional<std::size_t> row = shown_row();
    if (!row) return std::nullopt;
    const HeadlineRow listed = (*rows_)[*row];
    ShownRecord record;
    record.keys = std::string(row_keywords(*index_, listed));
    record.text =
        join_editor_lines(record_text_lines(current().store, row_header_line(*index_, listed)));
    if (text_search_) record.marks = highlight_ranges(record.text, words_, code_page_.folding());
    if (tasks()) record.task_options = std::string(row_task_options(*index_, listed));
    return record;
}

void Workspace::mark_edited() {
    // With no record shown (an empty list, or after a re-rating) there is nothing to change.
    if (!shown_ || asking()) return;
    if (!edited_) typed_back_.reset();  // dropped before: the stored record was typed into
    edited_ = true;
}

void Workspace::set_fonts(const FontSetting& search, const FontSetting& editor,
                          std::int32_t background) {
    settings_.search_font = search;
    settings_.editor_font = editor;
    settings_.editor_bg_color = background;
}

// Commands that list and show.

Reply Workspace::type_search(const std::string& box_text, const Draft& draft) {
    if (asking()) return {};
    const SearchBoxText box = search_box_text(box_text);
    leave_shown(draft, OnRefusal::drop_and_go_on, [this, box] {
        // A comma typed has no visible effect: the box gets the text without it.
        if (box.comma_removed) ++versions_.search;
        current().search_text = box.text;
        relist(box.text);
        show_keys({}, true);
        completed_ = true;
    });
    // Cancelled: the box gets back the search the listing is for.
    if (!completed_ && !asking()) ++versions_.search;
    return reply();
}

Reply Workspace::tick_text_search(bool ticked, const Draft& draft) {
    if (asking()) return {};
    leave_shown(draft, OnRefusal::drop_and_go_on, [this, ticked] {
        text_search_ = ticked;
        relist(current().search_text);
        show_keys({}, true);
        completed_ = true;
    });
    if (!completed_ && !asking()) ++versions_.mode;  // the box shows the search as it is
    return reply();
}

Reply Workspace::choose_filter(Filter filter, const Draft& draft) {
    if (asking()) return {};
    leave_shown(draft, OnRefusal::drop_and_go_on, [this, filter] {
        filter_ = filter;
        ++versions_.mode;
        relist(current().search_text);
        show_keys({}, true);
        completed_ = true;
    });
    return reply();
}

Reply Workspace::show_row(std::size_t row, const Draft& draft) {
    if (asking() || row >= rows_->size()) return {};
    // Taken before the ask-or-autosave step, whose save may move the rows.
    const std::string keys(row_keywords(*index_, (*rows_)[row]));
    leave_shown(draft, OnRefusal::drop_and_go_on, [this, keys] {
        show_keys(keys, true);
        completed_ = true;
    });
    return reply();
}

Reply Workspace::switch_mode(const Draft& draft) {
    if (asking()) return {};
    leave_shown(draft, OnRefusal::drop_and_go_on, [this] {
        mode_ = tasks() ? Mode::notes : Mode::tasks;
        ++versions_.mode;
        // The search box gets back the search last used with this store.
        ++versions_.search;
        rebuild_index();
        relist(current().search_text);
        show_keys({}, true);
        // The other store's file may have changed while it was not shown.
        check_disk();
        completed_ = true;
    });
    return reply();
}

}  // namespace pindrel
