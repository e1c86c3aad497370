// The day moving on while the program runs: the recurrence pass, the listing and the backups
// that start-up makes for its day, made again for a new one; and the day's reminder.
#include "store/header_line.h"
#include "tasks/recurrence.h"
#include "workspace/workspace.h"

namespace pindrel {

Reply Workspace::notice_day() {
    return run(day_command());
}

Command Workspace::day_command() {
    const Now now = setup_.clock();
    if (now.today == day_) co_return Ending::stopped;
    day_ = now.today;
    // Writes still running hold the store as it was: they end first.
    stores_.finish_writes();
    // A task being typed into that moves on is the program's own change, no other program's:
    // its save replaces it unasked.
    const bool typing_a_task = tasks() && edited() && typing_ && listing_.shown_keys() &&
                               typing_->typed_over == stored_version(*listing_.shown_keys());
    today_text_ = move_tasks_on(stores_.slot(Mode::tasks), now);
    if (typing_a_task) typing_->typed_over = stored_version(*listing_.shown_keys());
    const int task_mode = settings().task_mode;
    if (task_mode == 0 || task_mode == 1) {
        reindex();
        relist(current().search_text);
        // A record being typed stays as typed; one merely shown is shown afresh (its task panel
        // has new days left and colour), if it is still listed.
        if (const auto& shown = listing_.shown_keys(); shown && !edited())
            show_keys(std::string(*shown), false);
    }
    stores_.make_backups(today_text_);
    co_return Ending::done;
}

namespace {

// The pass counts every task's days on; only a task whose dates it moved is a change to take
// back. The counter is the options' tenth field.
bool only_days_counted(const RecordChange& change) {
    constexpr std::size_t kDaysCounted = 9;
    if (!change.before || !change.after) return false;
    const auto& b = change.before->lines;
    const auto& a = change.after->lines;
    if (b.empty() || a.empty() || !same_record_lines(std::vector(b.begin() + 1, b.end()),
                                                     std::vector(a.begin() + 1, a.end())))
        return false;
    const TaskHeaderSplit sb = split_task_header(b.front()), sa = split_task_header(a.front());
    if (!sb.has_options || !sa.has_options || sb.head != sa.head) return false;
    auto fb = unpack_task_options(sb.options_text), fa = unpack_task_options(sa.options_text);
    if (!fb || !fa || fb->size() <= kDaysCounted || fa->size() != fb->size()) return false;
    (*fb)[kDaysCounted] = (*fa)[kDaysCounted];
    return fb == fa;
}

}  // namespace

std::string Workspace::move_tasks_on(StoreSlot& s, const Now& now) {
    if (!s.history) return weekly_monthly_shift_SFdb_tasks(s.store, now);
    const Store before = s.store;
    std::string today = weekly_monthly_shift_SFdb_tasks(s.store, now);
    stores_.note_change(s, ChangeKind::task_move, moved_tasks(changes_between(before, s.store)));
    return today;
}

std::vector<RecordChange> moved_tasks(std::vector<RecordChange> changes) {
    std::erase_if(changes, only_days_counted);
    return changes;
}

std::int64_t Workspace::seconds_now() const {
    const Now now = setup_.clock();
    return std::int64_t{now.today.time_since_epoch().count()} * kSecondsPerDay +
           now.time_of_day.count();
}

std::optional<Reminder> Workspace::reminder_due() {
    const Now now = setup_.clock();
    if (!reminds() || now.today != day_ || reminder_looked_for_ == day_) return std::nullopt;
    reminder_looked_for_ = day_;
    return pindrel::reminder_due(stores_.slot(Mode::tasks).store, now, code_page_,
                                 reminder_memory_path(setup_.files), stores_.access());
}

Reply Workspace::reminder_sent(const Reminder& reminder) {
    const std::string path = reminder_memory_path(setup_.files);
    if (!remember_reminder(path, reminder, stores_.access())) stores_.tell_unable_to_write(path);
    // The desktop answers whenever it answers, maybe under an open question: that stays with
    // its command, and what is told goes out with the answer's reply.
    if (asking()) return {};
    Reply told = talk_.told();
    told.completed = true;
    return told;
}

Reply Workspace::finish_writes() {
    stores_.finish_writes();
    // A write that took in another program's version meanwhile moved the records; a command
    // waiting for an answer follows them itself.
    if (!talk_.asking()) follow_merged_store();
    // Only what to tell: a question open now stays the window's to answer.
    return talk_.told();
}

}  // namespace pindrel
