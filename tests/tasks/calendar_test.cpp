/*
 * Checks the calendar helpers against fixed dates: weekday numbers, month lengths, day and month
 * arithmetic, and the eight-digit date text with its readers. No case reads the clock, because the
 * tolerant reader is handed its current moment, so results do not depend on the day of the run.
 * The strict reader yields nothing for a text that is no date, whereas the tolerant one falls back
 * to a moment.
 */
#include "tasks/calendar.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

using namespace std::chrono_literals;

Date d(int y, unsigned m, unsigned day) {
    return make_date(y, m, day);
}

TEST(Calendar, IsoWeekdaysAcrossYears) {
    // Weekdays run from 1 for Monday to 7 for Sunday, so Sunday 3 January 2027 is 7 and not 0.
    const std::vector<std::pair<Date, unsigned>> cases = {
        {d(2026, 12, 15), 2}, {d(2024, 12, 30), 1}, {d(2000, 1, 1), 6}, {d(2027, 1, 3), 7},
        {d(1999, 12, 31), 5}, {d(2024, 2, 29), 4},  {d(1, 1, 1), 1},
    };
    for (const auto& [date, weekday] : cases)
        EXPECT_EQ(iso_weekday(date), weekday) << date_text(date);
}

TEST(Calendar, DaysInMonthFollowTheGregorianLeapRule) {
    EXPECT_EQ(days_in_month(2024, 2), 29u);
    EXPECT_EQ(days_in_month(2023, 2), 28u);
    EXPECT_EQ(days_in_month(1900, 2), 28u);
    EXPECT_EQ(days_in_month(2000, 2), 29u);
    EXPECT_EQ(days_in_month(2026, 4), 30u);
    EXPECT_EQ(days_in_month(2026, 12), 31u);
}

TEST(Calendar, AddingDaysAndMonths) {
    EXPECT_EQ(add_days(d(2026, 12, 30), 3), d(2027, 1, 2));
    EXPECT_EQ(add_days(d(2027, 1, 2), -3), d(2026, 12, 30));
    EXPECT_EQ(add_days(d(2024, 2, 28), 1), d(2024, 2, 29));
    EXPECT_EQ(add_days(d(2026, 1, 1), -1'000'000'000), d(1, 1, 1));  // clamped, no overflow
    EXPECT_EQ(add_days(d(2026, 1, 1), INT64_MAX), d(9999, 12, 31));

    // The day is cut to the length of the next month and does not spill over: 31 January 2026
    // gives 28 February, not 3 March.
    EXPECT_EQ(add_one_month(d(2026, 1, 31)), d(2026, 2, 28));
    EXPECT_EQ(add_one_month(d(2024, 1, 31)), d(2024, 2, 29));
    EXPECT_EQ(add_one_month(d(2026, 3, 31)), d(2026, 4, 30));
    EXPECT_EQ(add_one_month(d(2026, 12, 5)), d(2027, 1, 5));
}

TEST(Calendar, DaysBetweenDropsTheFractionOfADay) {
    EXPECT_EQ(days_between(d(2026, 12, 15), d(2026, 12, 25)), 10);
    EXPECT_EQ(days_between(d(2026, 12, 25), d(2026, 12, 15)), 10);
    EXPECT_EQ(days_between(DateTime{d(2026, 12, 15), 14h}, DateTime{d(2026, 12, 15)}), 0);
    // From 02:00 on the 15th to 01:00 on the 16th is 23 hours, so the count is 0 although the date
    // changed; the next case has 25 hours and counts 1.
    EXPECT_EQ(days_between(DateTime{d(2026, 12, 16), 1h}, DateTime{d(2026, 12, 15), 2h}), 0);
    EXPECT_EQ(days_between(DateTime{d(2026, 12, 16), 3h}, DateTime{d(2026, 12, 15), 2h}), 1);
}

TEST(Calendar, DateTextsAreEightDigits) {
    EXPECT_EQ(date_text(d(2026, 3, 7)), "20260307");
    EXPECT_EQ(date_text(d(33, 1, 1)), "00330101");
    EXPECT_EQ(parse_date_text("20240229"), d(2024, 2, 29));
    EXPECT_FALSE(parse_date_text("20230229"));
    EXPECT_FALSE(parse_date_text("00000101"));
    EXPECT_FALSE(parse_date_text("2026130"));
    // This text has eight characters, so a check of the length alone would let it through.
    EXPECT_FALSE(parse_date_text("2026-1-1"));
}

TEST(Calendar, IsDigitWantsAtLeastOneDigitAndNothingElse) {
    // The thirty-digit text fits no 64-bit integer, so the answer has to come from the characters
    // and not from a conversion.
    for (const char* yes : {"0", "007", "123456789012345678901234567890"})
        EXPECT_TRUE(IsDigit(yes)) << yes;
    for (const char* no : {"", "-1", "+1", "1.5", " 1", "1 ", "1a", "\xd9"})
        EXPECT_FALSE(IsDigit(no)) << no;
}

TEST(Calendar, TolerantDateReaderHasTwoFallbacks) {
    const Now now{d(2026, 12, 15), 13h};
    EXPECT_EQ(tdate_by_yyyymmdd("20240229", now), DateTime{d(2024, 2, 29)});
    // Eight digits that are no date: the current moment, time of day included.
    EXPECT_EQ(tdate_by_yyyymmdd("20230229", now), now.moment());
    EXPECT_EQ(tdate_by_yyyymmdd("00000101", now), now.moment());
    // Not eight digits: 1 January 2020.
    EXPECT_EQ(tdate_by_yyyymmdd("2024022", now), DateTime{d(2020, 1, 1)});
    EXPECT_EQ(tdate_by_yyyymmdd("", now), DateTime{d(2020, 1, 1)});
    EXPECT_EQ(tdate_by_yyyymmdd("2024-02-2", now), DateTime{d(2020, 1, 1)});
}

}  // namespace
}  // namespace pindrel
