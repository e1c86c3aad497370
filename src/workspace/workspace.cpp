// The workspace's start-up, its answers, what it shows, and the commands that only list and show
// records.
#include "workspace/workspace.h"

#include <ctime>

#include "search/search_box.h"
#include "store/header_line.h"
#include "workspace/result_id.h"

namespace pindrel {

Workspace::Workspace(Setup setup)
    : setup_(std::move(setup)),
      stores_({setup_.files, setup_.file_access, setup_.background_write_from,
               setup_.write_finished, [this] { return seconds_now(); }},
              talk_),
      code_page_(CodePage::latin1()) {}

// The stores' writes end before the conversation they tell goes.
Workspace::~Workspace() = default;

Reply Workspace::run(Command command) {
    return talk_.run(std::move(command));
}

Reply Workspace::start() {
    return run(start_up());
}

Command Workspace::start_up() {
    stores_.read_settings(setup_.screen, setup_.available);
    const Settings& settings = stores_.settings();
    code_page_ = choose_code_page(settings.code_page, setup_.locale_name);
    set_mode(settings.task_mode == 0 ? Mode::notes : Mode::tasks);
    autosave_ = settings.autosave == 1 ? Autosave::on : Autosave::off;
    // Anything but 1 is off, and is written back so at close.
    stores_.settings().wrap = settings.wrap == 1 ? 1 : 0;
    // No writer of these files runs now: what killed saves left is older than this.
    today_text_ = stores_.load(setup_.clock(), std::time(nullptr));

    // The settings file holds no other mode; one written by hand gets the tasks layout and an
    // empty list.
    const bool known_mode = settings.task_mode == 0 || settings.task_mode == 1;
    set_search_text({});
    if (known_mode) {
        reindex();
        relist({});
        show_keys({}, true);
    }
    day_ = setup_.clock().today;
    stores_.make_backups(today_text_);
    if (known_mode) {
        merge_conflict_copies();
        co_await offer_what_was_kept();
    }
    co_return Ending::done;
}

// Answers.

Reply Workspace::answer(Answer answer) {
    const bool asked = talk_.asking();
    Reply r = talk_.answer(answer);
    // A command the answer stopped leaves the search box and its tick box as the listing has
    // them, not as the user last set them.
    if (asked && !r.completed && !talk_.asking()) {
        ++search_version_;
        ++mode_version_;
    }
    return r;
}

Reply Workspace::answer_file(std::optional<std::string> path) {
    return talk_.answer_file(std::move(path));
}

Reply Workspace::go_on() {
    return talk_.go_on();
}

Reply Workspace::give_up() {
    const bool working = talk_.asking();
    Reply r = talk_.give_up();
    // As after an answer that stopped its command: the window shows the listing's search again.
    if (working && !talk_.asking()) {
        ++search_version_;
        ++mode_version_;
    }
    return r;
}

// What the window shows.

Versions Workspace::versions() const {
    Versions v;
    v.listing = listing_.rows_version();
    v.shown = listing_.shown_version();
    v.search = search_version_;
    // The caption names the current file: moving a store to another file counts too.
    v.mode = mode_version_;
    v.mode += stores_.slot(Mode::notes).moves + stores_.slot(Mode::tasks).moves;
    return v;
}

std::optional<ShownRecord> Workspace::shown() const {
    if (!listing_.shown_keys()) return std::nullopt;
    // Typing put back is what is shown until it is saved or dropped.
    if (edited() && typing_->typed_back) return typing_->typed_back;
    const std::optional<std::size_t> row = shown_row();
    if (!row) return std::nullopt;
    const RecordIndex& index = *listing_.index();
    const HeadlineRow listed = (*listing_.rows())[*row];
    const Store& store = current().store;
    const std::int64_t header = row_header_line(index, listed);
    // The index knows the record by the significant part of its keyword text; the field shows
    // the whole of it, for the save to write back.
    const std::string_view header_line = store[static_cast<std::size_t>(header)];
    ShownRecord record;
    record.keys =
        std::string(whole_keyword_text(header_line).value_or(row_keywords(index, listed)));
    record.text = join_editor_lines(record_text_lines(store, header));
    if (text_search_)
        record.marks = highlight_ranges(record.text, listing_.words(), code_page_.folding());
    if (tasks()) {
        record.task_options = std::string(row_task_options(index, listed));
        // Keywords past the significant characters leave the options out of the index: the
        // panel shows the task's own, which its save then keeps.
        if (!index[listed.entry].has_options) {
            const TaskHeaderSplit split = split_task_header(header_line);
            if (split.has_options) record.task_options = std::string(split.options_text);
        }
        record.task = task_panel_fill(record.task_options, setup_.clock());
    }
    return record;
}

WindowOptions Workspace::options() const {
    const Settings& s = settings();
    return {static_cast<int>(autosave_), s.search_font, s.editor_font, s.editor_bg_color,
            reminds() ? 1 : 0, wraps() ? 1 : 0};
}

void Workspace::mark_edited() {
    // With no record shown (an empty list, or after a re-rating) there is nothing to change.
    if (!editing() || asking()) return;
    // Typing put back and dropped before: the stored record is typed into.
    if (!edited()) typing_ = typing_over_shown();
}

Workspace::Typing Workspace::typing_over_shown(std::optional<ShownRecord> typed_back) const {
    const std::optional<std::string>& shown = listing_.shown_keys();
    return Typing{listing_.shown_version(), std::move(typed_back),
                  shown ? stored_version(*shown) : std::nullopt};
}

std::optional<std::vector<std::string>> Workspace::stored_version(const std::string& keys) const {
    const auto lines = record_version(current().store, keys);
    if (!lines) return std::nullopt;
    return std::vector<std::string>(lines->begin(), lines->end());
}

// Commands that list and show.

Reply Workspace::type_search(const std::string& box_text, const Draft& draft) {
    return run(search_command(box_text, draft));
}

Command Workspace::search_command(std::string box_text, Draft draft) {
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::drop_and_go_on);
    if (!left) co_return Ending::stopped;
    const SearchBoxText box = search_box_text(box_text);
    // A comma typed has no visible effect: the box gets the text without it.
    if (box.comma_removed)
        set_search_text(box.text);
    else
        current().search_text = box.text;
    relist(box.text);
    show_keys({}, true);
    co_return Ending::done;
}

Reply Workspace::tick_text_search(bool ticked, const Draft& draft) {
    return run(text_search_command(ticked, draft));
}

Command Workspace::text_search_command(bool ticked, Draft draft) {
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::drop_and_go_on);
    if (!left) co_return Ending::stopped;
    text_search_ = ticked;  // the box shows it so already
    relist(current().search_text);
    show_keys({}, true);
    co_return Ending::done;
}

Reply Workspace::choose_filter(Filter filter, const Draft& draft) {
    return run(filter_command(filter, draft));
}

Command Workspace::filter_command(Filter filter, Draft draft) {
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::drop_and_go_on);
    if (!left) co_return Ending::stopped;
    set_filter(filter);
    relist(current().search_text);
    show_keys({}, true);
    co_return Ending::done;
}

Reply Workspace::show_row(std::size_t row, const Draft& draft) {
    return run(show_row_command(row, draft));
}

Command Workspace::show_row_command(std::size_t row, Draft draft) {
    if (row >= listing_.rows()->size()) co_return Ending::stopped;
    // Taken before the ask-or-autosave step, whose save may move the rows.
    const std::string keys(row_keywords(*listing_.index(), (*listing_.rows())[row]));
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::drop_and_go_on);
    if (!left) co_return Ending::stopped;
    show_keys(keys, true);
    co_return Ending::done;
}

Reply Workspace::switch_mode(const Draft& draft) {
    return run(switch_mode_command(draft));
}

Command Workspace::switch_mode_command(Draft draft) {
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::drop_and_go_on);
    if (!left) co_return Ending::stopped;
    set_mode(tasks() ? Mode::notes : Mode::tasks);
    // The search box gets back the search last used with this store.
    set_search_text(current().search_text);
    reindex();
    relist(current().search_text);
    show_keys({}, true);
    // The other store's file may have changed while it was not shown.
    check_disk();
    co_return Ending::done;
}

// What the desktop asks for.

Reply Workspace::show_red_tasks(const Draft& draft) {
    return run(red_tasks_command(draft));
}

Command Workspace::red_tasks_command(Draft draft) {
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::drop_and_go_on);
    if (!left) co_return Ending::stopped;
    list_for_request(Mode::tasks, Filter::red);
    show_keys({}, true);
    co_return Ending::done;
}

Reply Workspace::search_for(const std::string& text, const Draft& draft) {
    return run(search_for_command(text, draft));
}

Command Workspace::search_for_command(std::string text, Draft draft) {
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::drop_and_go_on);
    if (!left) co_return Ending::stopped;
    const SearchBoxText box = search_box_text(text);
    set_search_text(box.text);
    relist(box.text);
    show_keys({}, true);
    co_return Ending::done;
}

Reply Workspace::show_result(const std::string& result_id, const Draft& draft) {
    return run(show_result_command(result_id, draft));
}

Command Workspace::show_result_command(std::string result_id, Draft draft) {
    const std::optional<ResultTarget> target = result_target(result_id);
    if (!target) co_return Ending::stopped;
    const bool left = co_await leave_shown(std::move(draft), OnRefusal::drop_and_go_on);
    if (!left) co_return Ending::stopped;
    list_for_request(target->mode, Filter::all);
    show_keys(keys_in_store(*target, code_page_), true);
    co_return Ending::done;
}

}  // namespace pindrel
