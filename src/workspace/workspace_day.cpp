// The day moving on while the program runs: the recurrence pass, the listing and the backups
// that start-up makes for its day, made again for a new one; and the day's reminder.
#include "app/backups.h"
#include "tasks/recurrence.h"
#include "workspace/workspace.h"

namespace pindrel {

void Workspace::make_days_backups() {
    const StoreSlot& notes = slot(Mode::notes);
    const StoreSlot& tasks = slot(Mode::tasks);
    const BackupSources sources{{&notes.store, notes.path, notes.read.may_write_back()},
                                {&tasks.store, tasks.path, tasks.read.may_write_back()}};
    const Status backed_up =
        make_backups(setup_.files.backup_dir, today_text_, sources, ini_, defaults_, access());
    if (backed_up) return;
    if (backed_up.path() == setup_.files.ini_path) return tell_unable_to_write(backed_up.path());
    Notice notice;
    notice.kind = Notice::Kind::no_backups;
    notice.path = backed_up.path();
    notice.failure = backed_up;
    tell(std::move(notice));
}

Reply Workspace::notice_day() {
    const Now now = setup_.clock();
    // A question open keeps its command's state: the day is taken up after it.
    if (asking() || now.today == day_) return {};
    day_ = now.today;
    // Writes still running hold the store as it was: they end first.
    finish_all_writes();
    today_text_ = weekly_monthly_shift_SFdb_tasks(slot(Mode::tasks).store, now);
    if (settings_.task_mode == 0 || settings_.task_mode == 1) {
        rebuild_index();
        relist(current().search_text);
        // A record being typed stays as typed; one merely shown is shown afresh (its task panel
        // has new days left and colour), if it is still listed.
        if (shown_ && !edited_) show_keys(*shown_, false);
    }
    make_days_backups();
    completed_ = true;
    return reply();
}

std::optional<Reminder> Workspace::reminder_due() {
    const Now now = setup_.clock();
    if (!reminds() || now.today != day_ || reminder_looked_for_ == day_) return std::nullopt;
    reminder_looked_for_ = day_;
    return pindrel::reminder_due(slot(Mode::tasks).store, now, code_page_,
                                 reminder_memory_path(setup_.files), access());
}

Reply Workspace::reminder_sent(const Reminder& reminder) {
    const std::string path = reminder_memory_path(setup_.files);
    if (!remember_reminder(path, reminder, access())) tell_unable_to_write(path);
    // The desktop answers whenever it answers, maybe under an open question: that stays with
    // its command, and what is told goes out with the answer's reply.
    if (asking()) return {};
    completed_ = true;
    return reply();
}

Reply Workspace::set_remind(bool on) {
    settings_.remind = on ? 1 : 0;
    if (!write_setting(ini_, &Settings::remind, settings_.remind))
        tell_unable_to_write(setup_.files.ini_path);
    completed_ = true;
    return reply();
}

}  // namespace pindrel
