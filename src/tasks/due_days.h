// How far a task stands from its completion date, counted from today: the days left, or the days
// it is overdue. The store keeps 0 days left once the date has passed, and the window's list
// shows what the store keeps; the desktop's search and the terminal's --find count afresh, so
// that an overdue task tells how long ago its date was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tasks/calendar.h"

namespace pindrel {

struct DueDays {
    enum class Kind { no_date, completed, counted };
    Kind kind = Kind::no_date;
    std::int64_t days = 0;  // counted: days until the date, 0 on it, below 0 once it has passed
    bool operator==(const DueDays&) const = default;
};

// From a task's options text (what follows the options marker): no date when it does not
// unpack into sixteen fields, as the list then shows no days; completed for the green status,
// as the list shows it; otherwise counted to the completion date as the task panel reads it
// (a field that is no date text reads as 1 January 2020, eight digits that are no date as now).
DueDays due_days(std::string_view options_text, const Now& now);

// As --find prints the days: "12", "0", "-3", "completed", or empty without a date.
std::string due_days_text(const DueDays& due);

}  // namespace pindrel
