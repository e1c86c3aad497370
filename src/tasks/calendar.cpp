/*
 * Converts between calendar days, their parts and the eight-digit date text, on top of
 * std::chrono. The arithmetic keeps results between kFirstDate and kLastDate, so they fit the text
 * form. parse_date_text is strict and returns nothing for a bad date, while tdate_by_yyyymmdd
 * builds on it and always gives a moment.
 */
#include "tasks/calendar.h"

#include <algorithm>

#include "text/text_bytes.h"

namespace pindrel {
namespace {

using namespace std::chrono;

const Date kFirstDate = make_date(1, 1, 1);
const Date kLastDate = make_date(9999, 12, 31);

year_month_day ymd(Date d) {
    return year_month_day{d};
}

}  // namespace

// The parts are not checked: a day past the month's end rolls over, so 30 February 2023 becomes 2
// March. parse_date_text and add_one_month bound the day before calling.
Date make_date(int y, unsigned m, unsigned d) {
    return sys_days{year{y} / month{m} / day{d}};
}

int year_of(Date d) {
    return static_cast<int>(ymd(d).year());
}
unsigned month_of(Date d) {
    return static_cast<unsigned>(ymd(d).month());
}
unsigned day_of_month(Date d) {
    return static_cast<unsigned>(ymd(d).day());
}
unsigned iso_weekday(Date d) {
    return weekday{d}.iso_encoding();
}

bool is_leap_year(int y) {
    return std::chrono::year(y).is_leap();
}

unsigned days_in_month(int y, unsigned m) {
    using namespace std::chrono;
    // The month wraps within the same year: 13 reads as January of y, not of the next year.
    const year_month_day_last last{year(y), month_day_last(month((m - 1) % 12 + 1))};
    return static_cast<unsigned>(last.day());
}

// From 31 December 9998 a huge n is cut to 365 and lands on 31 December 9999.
Date add_days(Date d, std::int64_t n) {
    const std::int64_t from = d.time_since_epoch().count();
    const std::int64_t lo = kFirstDate.time_since_epoch().count();
    const std::int64_t hi = kLastDate.time_since_epoch().count();
    // Clamp before adding, so that no count can overflow.
    const std::int64_t target = std::clamp(n, lo - from, hi - from) + from;
    return Date{days{target}};
}

// 31 January 2024 gives 29 February 2024. Every day of December 9999 gives kLastDate, since no
// later month fits the range.
Date add_one_month(Date d) {
    int y = year_of(d);
    unsigned m = month_of(d) + 1;
    if (m == 13) {
        if (y == 9999) return kLastDate;
        m = 1;
        ++y;
    }
    return make_date(y, m, std::min(day_of_month(d), days_in_month(y, m)));
}

std::int64_t days_between(DateTime a, DateTime b) {
    const auto seconds_of = [](DateTime t) {
        // Widened to 64 bits before multiplying, since seconds for late years exceed 32 bits. 10
        // May 18:00 and 12 May 06:00 are 36 hours apart, which counts as 1 day in either argument
        // order.
        return static_cast<std::int64_t>(t.date.time_since_epoch().count()) * 86400 +
               t.time_of_day.count();
    };
    const std::int64_t diff = seconds_of(a) - seconds_of(b);
    return (diff < 0 ? -diff : diff) / 86400;
}

std::string date_text(Date d) {
    const year_month_day v = ymd(d);
    const int y = static_cast<int>(v.year());
    const unsigned m = static_cast<unsigned>(v.month()), day = static_cast<unsigned>(v.day());
    std::string text(8, '0');
    // Fills digits from the right and pads with zeros, so month 5 becomes "05" and year 987
    // becomes "0987".
    const auto put = [&](std::size_t at, unsigned value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    };
    put(0, static_cast<unsigned>(std::clamp(y, 0, 9999)), 4);
    put(4, m, 2);
    put(6, day, 2);
    return text;
}

std::optional<Date> parse_date_text(std::string_view text) {
    if (text.size() != 8 || !IsDigit(text)) return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t n) {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i)
            v = v * 10 + (text[i] - '0');
        return v;
    };
    const int y = number(0, 4), m = number(4, 2), d = number(6, 2);
    // The month must be checked before days_in_month, which would wrap 13 to January and accept
    // it.
    if (y < 1 || m < 1 || m > 12 || d < 1) return std::nullopt;
    if (static_cast<unsigned>(d) > days_in_month(y, static_cast<unsigned>(m))) return std::nullopt;
    return make_date(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
}

bool IsDigit(std::string_view text) {
    return is_digits(text);
}

DateTime tdate_by_yyyymmdd(std::string_view text, const Now& now) {
    const std::string_view digits =
        (IsDigit(text) && text.size() == 8) ? text : std::string_view("20200101");
    // The fallback text is a valid date, so only eight digits naming no real day, such as
    // "20240231", reach the return of now.
    if (const auto d = parse_date_text(digits)) return DateTime{*d};
    return now.moment();
}

}  // namespace pindrel
