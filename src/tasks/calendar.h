// Dates as the tasks use them: the eight-digit date text "yyyymmdd", the calendar rules
// (ISO weekday, day of month, days in month, whole days between, adding days and one month),
// the digits test and the tolerant date reader tdate_by_yyyymmdd. The core never reads the
// clock: "now" is always passed in.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pindrel {

using Date = std::chrono::sys_days;  // a calendar day, no time of day

// A date with a time of day; the tolerant reader gives one (see tdate_by_yyyymmdd).
struct DateTime {
    Date date;
    std::chrono::seconds time_of_day{0};
    auto operator<=>(const DateTime&) const = default;
};

// The moment a computation runs at, read from the local clock by the caller.
struct Now {
    Date today;
    std::chrono::seconds time_of_day{0};
    DateTime moment() const { return {today, time_of_day}; }
};

Date make_date(int year, unsigned month, unsigned day);
int year_of(Date d);
unsigned month_of(Date d);
unsigned day_of_month(Date d);
// 1 Monday to 7 Sunday.
unsigned iso_weekday(Date d);
bool is_leap_year(int year);
unsigned days_in_month(int year, unsigned month);

// Dates stay within the years 1 to 9999, which the date text can hold; results beyond are
// clamped to its ends.
Date add_days(Date d, std::int64_t n);
// The same day in the next month, or that month's last day when it is shorter.
Date add_one_month(Date d);
// Whole days between two moments, the fraction of a day dropped: never negative.
std::int64_t days_between(DateTime a, DateTime b);
inline std::int64_t days_between(Date a, Date b) {
    return days_between(DateTime{a}, DateTime{b});
}

// "yyyymmdd".
std::string date_text(Date d);
// A valid date of the years 1 to 9999 written as eight digits, or nothing.
std::optional<Date> parse_date_text(std::string_view text);

// The digits test: not empty and only "0" to "9".
bool IsDigit(std::string_view text);

// A date text as a moment: not eight digits reads as 1 January 2020; eight digits that are no
// date read as now, time of day included.
DateTime tdate_by_yyyymmdd(std::string_view text, const Now& now);

}  // namespace pindrel
