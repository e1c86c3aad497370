/*
 * Counts the days from today to a task's completion date, negative once it has passed, and turns
 * the result into text.
 */
#include "tasks/due_days.h"

#include <vector>

#include "store/header_line.h"
#include "store/record_index.h"

namespace pindrel {

DueDays due_days(std::string_view options_text, const Now& now) {
    const std::optional<std::vector<std::string>> options = unpack_task_options(options_text);
    if (!options) return {};
    const std::vector<std::string>& f = *options;
    if (f[TaskField::status] == status_text(TaskStatus::green))
        return {.kind = DueDays::Kind::completed};
    // Whole days as the recurrence pass counts the days left, and as many back once it passed.
    const DateTime completed = tdate_by_yyyymmdd(f[TaskField::completed_date], now);
    // Midnight today, so a date read as now is ahead by only part of a day, which is dropped: 0
    // days.
    const DateTime today{now.today};
    // days_between is never negative, so a past date swaps the moments and negates: three days ago
    // gives -3.
    const std::int64_t days =
        completed >= today ? days_between(completed, today) : -days_between(today, completed);
    return {.kind = DueDays::Kind::counted, .days = days};
}

std::string due_days_text(const DueDays& due) {
    switch (due.kind) {
        case DueDays::Kind::completed:
            return std::string(kCompletedDaysText);
        case DueDays::Kind::counted:
            return std::to_string(due.days);
        case DueDays::Kind::no_date:
            break;
    }
    return {};
}

}  // namespace pindrel
