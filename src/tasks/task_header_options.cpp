/*
 * Builds the option fields of a task header from the task panel, for a saved task and for a new
 * one. Both paths apply the status rules first, derive the repeat days from the completion date
 * and lay everything out through task_header_options. They differ in the date: a saved task keeps
 * its own, a new one is raised to today beforehand.
 */
#include "tasks/task_header_options.h"

#include "store/header_line.h"

namespace pindrel {

std::string weekly_day_text(Date completed, bool weekly) {
    return weekly ? std::to_string(iso_weekday(completed)) : std::string();
}

std::string monthly_day_text(Date completed, bool monthly) {
    return monthly ? std::to_string(day_of_month(completed)) : std::string();
}

std::vector<std::string> task_header_options(const CurrentOptions& options,
                                             const std::string& weekly_day,
                                             const std::string& monthly_day) {
    // The recurrence step reads these fields by position, so their order must not change.
    std::vector<std::string> fields{options.completed_date, weekly_day,        monthly_day,
                                    options.yellow_days,    options.red_days,  options.yellow_flag,
                                    options.red_flag,       options.done_flag, options.status,
                                    options.days_left};
    // Pads with empty fields up to the full count; the recurrence step does not refresh a header
    // with any other count.
    fields.resize(kTaskOptionCount);
    return fields;
}

SavedTask saved_task_options(const PanelValues& panel, bool weekly, bool monthly, Date today) {
    SavedTask task;
    task.options = recalc_dates_color01_Done_01_status03(panel, today);
    const std::string weekly_day = weekly_day_text(panel.completed, weekly);
    const std::string monthly_day = monthly_day_text(panel.completed, monthly);
    // The day texts are empty exactly when their flag is off, so this means weekly or monthly.
    task.recurs = !weekly_day.empty() || !monthly_day.empty();
    task.fields = task_header_options(task.options, weekly_day, monthly_day);
    return task;
}

std::string header_shifted_when_listed(const std::string& header, bool recurs, bool done_clicked) {
    return recurs && done_clicked ? header : std::string();
}

std::vector<std::string> added_task_options(PanelValues panel, bool weekly, bool monthly,
                                            Date today) {
    // Must come first, since the repeat days follow the raised date: a weekly task dated Monday 6
    // May 2024 and added on Wednesday 8 May gets weekday "3", not "1".
    panel.completed = raise_completed_to_today(panel.completed, today);
    CurrentOptions options = recalc_dates_color01_Done_01_status03(panel, today);
    // Replaces the days left that the status rules gave, so it has to follow them.
    options.days_left = days_left_capped_for_add(days_between(today, panel.completed));
    return task_header_options(options, weekly_day_text(panel.completed, weekly),
                               monthly_day_text(panel.completed, monthly));
}

}  // namespace pindrel
