/*
 * Dates and day counts go in, and the texts a task header stores come out: flags follow from
 * comparing date texts, the status from the flags and the done mark, and a colour from the status.
 * The smaller functions keep a warning date and its day count in step when either of them or the
 * completion date changes. Several comparisons are made on date_text results, so the order of
 * those texts must match the order of the dates.
 */
#include "tasks/task_status.h"

#include <algorithm>

#include "text/text_bytes.h"

namespace pindrel {
namespace {

std::int64_t day_count_or_zero(std::string_view text) {
    return IsDigit(text) ? digits_value(text) : 0;
}

}  // namespace

CurrentOptions recalc_dates_color01_Done_01_status03(const PanelValues& panel, Date today) {
    CurrentOptions o;
    o.completed_date = date_text(panel.completed);
    o.yellow_date = date_text(panel.yellow);
    o.yellow_days = panel.yellow_days;
    o.red_date = date_text(panel.red);
    o.red_days = panel.red_days;
    o.today_text = date_text(today);
    // On the completion date and after it the count is "0", not a negative number.
    o.days_left = o.today_text < o.completed_date
                      ? std::to_string(days_between(today, panel.completed))
                      : "0";
    // A flag turns on on its date, not the day after.
    o.yellow_flag = o.today_text < o.yellow_date ? "0" : "1";
    o.red_flag = o.today_text < o.red_date ? "0" : "1";
    o.done_flag = panel.done ? "1" : "0";
    // Done decides the status but leaves the flags alone: a done task past its red date has
    // red_flag "1" and the green status.
    o.status = status_text(status_from_flags(o.yellow_flag == "1", o.red_flag == "1", panel.done));
    return o;
}

TaskStatus status_from_flags(bool yellow, bool red, bool done) {
    if (done) return TaskStatus::green;
    if (red) return TaskStatus::red;
    if (yellow) return TaskStatus::yellow;
    return TaskStatus::white;
}

StatusColour status_colour(std::string_view status) {
    if (status == status_text(TaskStatus::green)) return StatusColour::green;
    if (status == status_text(TaskStatus::red)) return StatusColour::red;
    if (status == status_text(TaskStatus::yellow)) return StatusColour::yellow;
    return StatusColour::window;
}

StatusColour status_colour_of_options(std::string_view options_text) {
    const auto options = unpack_task_options(options_text);
    if (!options) return StatusColour::window;
    return status_colour((*options)[TaskField::status]);
}

Date raise_completed_to_today(Date completed, Date today) {
    return std::max(completed, today);
}

WarningDates recalc_Pickeryellow_red_by_Completed_date(Date completed, std::string_view yellow_days,
                                                       std::string_view red_days) {
    return {add_days(completed, -day_count_or_zero(yellow_days)),
            add_days(completed, -day_count_or_zero(red_days))};
}

WarningPick warning_date_picked(Date completed, Date picked) {
    // Equal dates take the second branch. 7 March picked for a completion on 10 March gives "3".
    if (date_text(completed) < date_text(picked)) return {completed, "0"};
    return {picked, std::to_string(days_between(picked, completed))};
}

std::optional<Date> warning_days_typed(Date completed, std::string_view days_text) {
    // The test comes first because digits_value does not check its input.
    if (!IsDigit(days_text)) return std::nullopt;
    return add_days(completed, -digits_value(days_text));
}

std::string days_left_capped_for_add(std::int64_t days_left) {
    // -3 gives "0" and 1200 gives "999".
    return std::to_string(std::clamp<std::int64_t>(days_left, 0, 999));
}

}  // namespace pindrel
