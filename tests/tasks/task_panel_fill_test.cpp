/*
 * Checks what the task panel shows for a stored options text: the dates, the two warning counts,
 * the switches and the colour. Warning dates are counted back from the completion date, and a text
 * without sixteen fields gives a fixed set of fallback values.
 */
#include "tasks/task_panel_fill.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

const Now kNow{make_date(2024, 5, 15), std::chrono::hours(10)};

TEST(TaskPanelFill, ShowsTheStoredValuesWithWarningDatesBeforeTheCompletionDate) {
    // Three days before 10 March is 7 March. The task is marked done, yet its stored status is 2
    // and the colour is red: the colour follows the stored status and is not worked out again from
    // the done flag.
    const TaskPanelFill fill = task_panel_fill("20240310,3,,3,,0,1,1,2,0,,,,,,", kNow);
    EXPECT_EQ(fill.completed, (DateTime{make_date(2024, 3, 10)}));
    EXPECT_TRUE(fill.weekly);
    EXPECT_FALSE(fill.monthly);
    EXPECT_EQ(fill.yellow_days, "3");
    EXPECT_EQ(fill.yellow, make_date(2024, 3, 7));
    // An empty red count shows "0" and puts the picker on the completion date.
    EXPECT_EQ(fill.red_days, "0");
    EXPECT_EQ(fill.red, make_date(2024, 3, 10));
    EXPECT_TRUE(fill.done);
    EXPECT_EQ(fill.colour, StatusColour::red);
}

TEST(TaskPanelFill, ADayCountAboveAThousandShowsItsTextButCountsAsZero) {
    // 1000 is the last count that moves a warning date; 1001 already leaves it on the completion
    // date.
    const TaskPanelFill fill = task_panel_fill("20240310,,,20200101,1000,0,0,0,0,0,,,,,,", kNow);
    EXPECT_EQ(fill.yellow_days, "20200101");
    EXPECT_EQ(fill.yellow, make_date(2024, 3, 10));
    EXPECT_EQ(fill.red, add_days(make_date(2024, 3, 10), -1000));
    EXPECT_EQ(task_panel_fill("20240310,,,1001,0,0,0,0,0,0,,,,,,", kNow).yellow,
              make_date(2024, 3, 10));
}

TEST(TaskPanelFill, OptionsWithoutSixteenFieldsShowTheFallback) {
    // This text has fifteen fields, so even its readable date, done flag and status are ignored.
    const TaskPanelFill fill = task_panel_fill("20240310,,,3,1,0,0,1,3,0,,,,,", kNow);
    EXPECT_EQ(fill.completed, (DateTime{make_date(2020, 1, 1)}));
    EXPECT_FALSE(fill.weekly || fill.monthly || fill.done);
    EXPECT_EQ(fill.yellow_days, "20200101");
    EXPECT_EQ(fill.yellow, make_date(2020, 1, 1));
    EXPECT_EQ(fill.red, make_date(2020, 1, 1));
    EXPECT_EQ(fill.colour, StatusColour::window);
}

TEST(TaskPanelFill, AnInvalidEightDigitDateShowsNow) {
    const TaskPanelFill fill = task_panel_fill("20230229,,,0,0,0,0,0,0,0,,,,,,", kNow);
    // The whole moment is compared, so the fallback carries the time 10:00 and not just the date.
    EXPECT_EQ(fill.completed, kNow.moment());
}

}  // namespace
}  // namespace pindrel
