/*
 * Checks how a task's dates and done flag become its status, and the small rules the panel applies
 * while dates and counts are edited. Warning dates are derived from the completion date and a
 * count; comparing them with today gives the two flags, and the flags together with done give the
 * status. Each status text then maps to a colour, with the plain window colour for a text that is
 * not known.
 */
#include "tasks/task_status.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

Date d(int y, unsigned m, unsigned day) {
    return make_date(y, m, day);
}

TEST(TaskStatus, DaysLeftAndYellowFlagCountDownToTheCompletionDate) {
    const Date completed = d(2026, 12, 25);
    const WarningDates warn = recalc_Pickeryellow_red_by_Completed_date(completed, "3", "");
    EXPECT_EQ(warn.yellow, d(2026, 12, 22));
    EXPECT_EQ(warn.red, completed);  // an empty count places the picker on the completion date
    // Runs from ten days before the completion date to two days after it, to cover the first
    // yellow day, the date itself and the time after it. The red date is set 100 days later so
    // that it plays no part.
    for (int offset = -10; offset <= 2; ++offset) {
        const Date today = add_days(completed, offset);
        const CurrentOptions o = recalc_dates_color01_Done_01_status03(
            {completed, warn.yellow, add_days(completed, 100), "3", "", false}, today);
        // Ten days before gives 10, and on the date and after it the count stays at 0.
        EXPECT_EQ(o.days_left, std::to_string(offset < 0 ? -offset : 0)) << offset;
        // With a count of 3 the flag turns on on 22 December and stays on once the date has
        // passed.
        EXPECT_EQ(o.yellow_flag, offset >= -3 ? "1" : "0") << offset;
        EXPECT_EQ(o.today_text, date_text(today));
        EXPECT_EQ(o.completed_date, "20261225");
        EXPECT_EQ(o.yellow_days, "3");
    }
}

TEST(TaskStatus, LaterRulesWinDoneOverRedOverYellow) {
    const Date today = d(2026, 12, 15);
    const Date past = d(2026, 12, 1), future = d(2026, 12, 30);
    struct Case {
        Date yellow, red;
        bool done;
        const char* status;
    };
    // Each warning is judged by its own date, so a red date that has passed gives 2 even while
    // yellow is still ahead. Done gives 3 whatever the two dates say.
    const Case cases[] = {
        {future, future, false, "0"}, {past, future, false, "1"},  {past, past, false, "2"},
        {past, past, true, "3"},      {future, past, false, "2"},   // red before yellow
        {future, future, true, "3"},  {today, future, false, "1"},  // a flag turns on on its date
    };
    for (const Case& c : cases) {
        // Both day counts are empty here, so the flags can only come from the dates.
        const CurrentOptions o =
            recalc_dates_color01_Done_01_status03({future, c.yellow, c.red, "", "", c.done}, today);
        EXPECT_EQ(o.status, c.status) << date_text(c.yellow) << " " << date_text(c.red);
        EXPECT_EQ(o.done_flag, c.done ? "1" : "0");
    }
}

TEST(TaskStatus, PanelHandlerRules) {
    const Date completed = d(2027, 3, 20);
    // A yellow date picked two days after the completion date goes back to it with "0".
    const WarningPick late = warning_date_picked(completed, d(2027, 3, 22));
    EXPECT_EQ(late.date, completed);
    EXPECT_EQ(late.days, "0");
    // A date before the completion date is kept and its count follows from it: 20 - 5 = 15.
    const WarningPick early = warning_date_picked(completed, d(2027, 3, 5));
    EXPECT_EQ(early.date, d(2027, 3, 5));
    EXPECT_EQ(early.days, "15");
    // Typing 12 moves the red picker to 8 March; a letter empties the edit instead.
    EXPECT_EQ(warning_days_typed(completed, "12"), d(2027, 3, 8));
    EXPECT_FALSE(warning_days_typed(completed, "12a"));
    EXPECT_FALSE(warning_days_typed(completed, ""));

    // Only a date before today is changed; a later one passes through.
    EXPECT_EQ(raise_completed_to_today(d(2026, 12, 14), d(2026, 12, 15)), d(2026, 12, 15));
    EXPECT_EQ(raise_completed_to_today(d(2026, 12, 16), d(2026, 12, 15)), d(2026, 12, 16));

    EXPECT_EQ(days_left_capped_for_add(1461), "999");
    EXPECT_EQ(days_left_capped_for_add(999), "999");
    EXPECT_EQ(days_left_capped_for_add(7), "7");
}

TEST(StatusColour, ComparesTheStatusAsText) {
    EXPECT_EQ(status_colour("1"), StatusColour::yellow);
    EXPECT_EQ(status_colour("2"), StatusColour::red);
    EXPECT_EQ(status_colour("3"), StatusColour::green);
    // Comparing as numbers would take 02 and a 2 with a space before it for red; as texts they
    // match nothing.
    for (const char* other : {"0", "", "02", " 2", "4"})
        EXPECT_EQ(status_colour(other), StatusColour::window) << other;
    EXPECT_EQ(status_colour_of_options("20240310,,,3,1,1,1,0,2,0,,,,,,"), StatusColour::red);
    // The same values with one field fewer, fifteen in all, so the status of 2 is not used.
    EXPECT_EQ(status_colour_of_options("20240310,,,3,1,1,1,0,2,0,,,,,"), StatusColour::window);
}

}  // namespace
}  // namespace pindrel
