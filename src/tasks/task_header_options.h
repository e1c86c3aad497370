// The sixteen option fields a task header is written with, from the task panel: when a shown
// task is saved, and when a new task is added.
#pragma once

#include <string>
#include <vector>

#include "tasks/calendar.h"
#include "tasks/task_status.h"

namespace pindrel {

// weekly_day: the weekday of the completion date, "1" Monday to "7" Sunday, when the task runs
// weekly; empty otherwise. monthly_day: its day of the month when it runs monthly.
std::string weekly_day_text(Date completed, bool weekly);
std::string monthly_day_text(Date completed, bool monthly);

// completed_date, weekly_day, monthly_day, yellow_days, red_days, yellow_flag, red_flag,
// done_flag, status and days_left, then six empty fields.
std::vector<std::string> task_header_options(const CurrentOptions& options,
                                             const std::string& weekly_day,
                                             const std::string& monthly_day);

// A shown task saved: the panel's values with the status rules applied for today (the
// completion date as it stands), its options, and whether it repeats.
struct SavedTask {
    CurrentOptions options;
    std::vector<std::string> fields;
    bool recurs = false;
};
SavedTask saved_task_options(const PanelValues& panel, bool weekly, bool monthly, Date today);

// A repeating task saved after its completion box was clicked is listed as the recurrence step
// moves it: the header the listing shifts, or an empty text when there is none.
std::string header_shifted_when_listed(const std::string& header, bool recurs, bool done_clicked);

// A new task: its completion date raised to today, the status rules applied for today, and at
// most 999 days left.
std::vector<std::string> added_task_options(PanelValues panel, bool weekly, bool monthly,
                                            Date today);

}  // namespace pindrel
