/*
 * Moves done repeating tasks to their next date and refreshes days left and status in each task
 * header. The pass over the store and the reload hook both use weekly_monthly_shift_one_task,
 * which unpacks the option fields, changes them by position and packs them again. The date is
 * moved first, because days left and both warnings are worked out from it.
 */
#include "tasks/recurrence.h"

#include <algorithm>

#include "store/comma_text.h"
#include "store/header_line.h"
#include "text/text_bytes.h"
#include "tasks/task_status.h"

namespace pindrel {
namespace {

// Weekday and month-day numbers beyond any calendar's: large enough to keep their meaning,
// small enough that the date arithmetic cannot overflow.
constexpr std::int64_t kMaxRecurrenceNumber = 1'000'000;

std::int64_t recurrence_number(std::string_view digits) {
    return std::min(digits_value(digits), kMaxRecurrenceNumber);
}

// On a Wednesday (3), weekday 5 is 2 days ahead, and weekday 1 gives 1 - 3 + 7 = 5 days, the
// coming Monday. Today's own weekday gives today.
Date next_weekly(Date today, std::int64_t w) {
    const std::int64_t d = iso_weekday(today);
    return add_days(today, w >= d ? w - d : w - d + 7);
}

Date next_monthly(Date today, std::int64_t m) {
    const std::int64_t k = day_of_month(today);
    // The day is still ahead or is today. On 10 April with m 31, the month's last day caps it: 30
    // - 10 = 20 days, giving 30 April.
    if (k <= m) {
        const std::int64_t last = days_in_month(year_of(today), month_of(today));
        return add_days(today, std::min(m, last) - k);
    }
    // The day has passed: step back to it, then one month on. On 20 May with m 15 that is 15 May,
    // then 15 June.
    return add_one_month(add_days(today, -(k - m)));
}

// The warning date is reached when today is on or after the completion date less the count.
bool warning_reached(std::string& days_field, DateTime completed, Date today) {
    // Changes the header's own field, so a count over the limit is written back as "0".
    if (IsDigit(days_field) && digits_value(days_field) > kMaxWarningDays) days_field = "0";
    return DateTime{today} >= warning_start(days_field, completed);
}

}  // namespace

DateTime warning_start(std::string_view days_field, DateTime completed) {
    // A count of "3" before 10 May begins the warning on 7 May, at the completion's time of day.
    std::int64_t y = IsDigit(days_field) ? digits_value(days_field) : 0;
    if (y > kMaxWarningDays) y = 0;
    return {add_days(completed.date, -y), completed.time_of_day};
}

std::string weekly_monthly_shift_one_task(std::string_view header, const Now& now) {
    const TaskHeaderSplit split = split_task_header(header);
    if (!split.has_options) return std::string(header);
    std::vector<std::string> f = unpack_comma_text(split.options_text);
    std::string result(split.head);
    if (f.size() != kTaskOptionCount) return result + pack_comma_text(f);

    const Date today = now.today;
    const bool weekly = IsDigit(f[weekly_day]);
    const bool monthly = IsDigit(f[monthly_day]);
    if (f[done_flag] == "1" && (weekly || monthly)) {
        const DateTime completed = tdate_by_yyyymmdd(f[completed_date], now);
        if (completed < DateTime{today}) {  // done tasks stay done through their date
            Date next = today;
            if (weekly) next = next_weekly(today, recurrence_number(f[weekly_day]));
            // With both fields set, the monthly date replaces the weekly one.
            if (monthly) next = next_monthly(today, recurrence_number(f[monthly_day]));
            f[completed_date] = date_text(next);
            f[done_flag] = "0";
        }
    }

    // Read again because the date may just have moved. On Wednesday 8 May 2024, a weekly Monday
    // task done for 6 May moves to 13 May and gets 5 days left.
    const DateTime completed = tdate_by_yyyymmdd(f[completed_date], now);
    // days_between drops the sign, so a past date needs its own case or it would count as days
    // ahead.
    f[days_left] = completed >= DateTime{today}
                       ? std::to_string(days_between(completed, DateTime{today}))
                       : "0";
    const bool yellow = warning_reached(f[yellow_days], completed, today);
    const bool red = warning_reached(f[red_days], completed, today);
    f[status] = status_text(status_from_flags(yellow, red, f[done_flag] == "1"));
    return result + pack_comma_text(f);
}

std::string weekly_monthly_shift_SFdb_tasks(Store& tasks, const Now& now) {
    for (std::size_t n = 0; n < tasks.size(); ++n) {
        const std::string_view line = trim(tasks[n]);
        if (!line.starts_with(kHeaderMarker) || line.find(kOptionsMarker) == std::string_view::npos)
            continue;
        const std::string shifted = weekly_monthly_shift_one_task(line, now);
        // Compared with the untrimmed line, so surrounding blanks alone cause a replace. Skipping
        // equal lines avoids copying them into new blocks.
        if (shifted != tasks[n]) tasks.replace(n, shifted);
    }
    return date_text(now.today);
}

ShiftOneTask shift_one_task_hook(const Now& now) {
    // The moment is captured by value, so a hook that is kept goes on using the day it was made
    // for.
    return [now](std::string_view header) { return weekly_monthly_shift_one_task(header, now); };
}

}  // namespace pindrel
