/*
 * Unpacks a stored task's options, or the fallback ones, and turns the fields into what the panel
 * shows, counting each warning date back from the completion date.
 */
#include "tasks/task_panel_fill.h"

#include "store/header_line.h"
#include "text/text_bytes.h"

namespace pindrel {

namespace {

std::string shown_day_count(std::string_view stored) {
    return IsDigit(stored) ? std::string(stored) : std::string("0");
}

// Day counts that are leftover dates put the picker on the completion date.
Date warning_date(Date completed, std::string_view day_count) {
    // The callers pass the count through shown_day_count first, so digits_value gets digits only.
    // Over the limit the date falls back, while the count shown keeps its stored text.
    std::int64_t n = digits_value(day_count);
    if (n > kMaxWarningDays) n = 0;
    return add_days(completed, -n);
}

}  // namespace

TaskPanelFill task_panel_fill(std::string_view options_text, const Now& now) {
    auto options = unpack_task_options(options_text);
    // The result is dereferenced without another check, so kFallbackOptions must itself unpack.
    if (!options) options = unpack_task_options(kFallbackOptions);
    const std::vector<std::string>& o = *options;

    TaskPanelFill fill;
    fill.completed = tdate_by_yyyymmdd(o[TaskField::completed_date], now);
    fill.weekly = IsDigit(o[TaskField::weekly_day]);
    fill.monthly = IsDigit(o[TaskField::monthly_day]);
    fill.yellow_days = shown_day_count(o[TaskField::yellow_days]);
    fill.yellow = warning_date(fill.completed.date, fill.yellow_days);
    fill.red_days = shown_day_count(o[TaskField::red_days]);
    fill.red = warning_date(fill.completed.date, fill.red_days);
    fill.done = o[TaskField::done_flag] == "1";
    fill.colour = status_colour(o[TaskField::status]);
    return fill;
}

}  // namespace pindrel
