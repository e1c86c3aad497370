/*
 * Checks how the values of the task panel become the sixteen option fields of a header. Dates and
 * warning counts are first turned into flags, status and days left for a given day, then joined
 * with the recurrence days and six empty fields. Saving keeps a completion date that has passed,
 * whereas adding raises it to today and caps the days left.
 */
#include "tasks/task_header_options.h"

#include <gtest/gtest.h>

#include "store/header_line.h"

namespace pindrel {
namespace {

const Date kWednesday = make_date(2024, 5, 15);

// Puts a comma between fields even when they are empty, so the six empty fields at the end show up
// as six commas after the tenth value.
std::string joined(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? "," : "") + fields[i];
    return text;
}

TEST(TaskHeaderOptions, RecurrenceDaysComeFromTheCompletionDate) {
    // The weekday comes from the date and the switch only decides whether it is written: Wednesday
    // gives 3, and with the switch off the text is empty.
    EXPECT_EQ(weekly_day_text(kWednesday, true), "3");
    EXPECT_EQ(weekly_day_text(make_date(2024, 5, 19), true), "7");
    EXPECT_EQ(weekly_day_text(kWednesday, false), "");
    EXPECT_EQ(monthly_day_text(kWednesday, true), "15");
    EXPECT_EQ(monthly_day_text(kWednesday, false), "");
}

TEST(TaskHeaderOptions, SavedTasksCarryTenValuesAndSixEmptyFields) {
    PanelValues panel{
        make_date(2024, 5, 20), make_date(2024, 5, 15), make_date(2024, 5, 18), "5", "2", false};
    // On 15 May the yellow date is reached and the red one, 18 May, is not, which gives flags 1
    // and 0 and status 1; 20 May is 5 days away.
    const CurrentOptions options = recalc_dates_color01_Done_01_status03(panel, kWednesday);
    const auto fields = task_header_options(options, "1", "");
    ASSERT_EQ(fields.size(), kTaskOptionCount);
    EXPECT_EQ(joined(fields), "20240520,1,,5,2,1,0,0,1,5,,,,,,");
}

TEST(TaskHeaderOptions, SavedTasksKeepTheirDateAndTellWhetherTheyRepeat) {
    PanelValues last_week{
        make_date(2024, 5, 8), make_date(2024, 5, 8), make_date(2024, 5, 8), "0", "0", true};
    // The date a week back stays as it is, so both warnings are on and 0 days are left, but done
    // makes the status 3.
    const SavedTask weekly = saved_task_options(last_week, true, false, kWednesday);
    EXPECT_EQ(joined(weekly.fields), "20240508,3,,0,0,1,1,1,3,0,,,,,,");
    EXPECT_EQ(weekly.options.today_text, "20240515");
    EXPECT_TRUE(weekly.recurs);
    EXPECT_FALSE(saved_task_options(last_week, false, false, kWednesday).recurs);

    // Only a repeating task whose completion box was clicked is shifted when listed.
    EXPECT_EQ(header_shifted_when_listed("~^~^~^~t~-~-~-~x", true, true), "~^~^~^~t~-~-~-~x");
    EXPECT_EQ(header_shifted_when_listed("~^~^~^~t~-~-~-~x", true, false), "");
    EXPECT_EQ(header_shifted_when_listed("~^~^~^~t~-~-~-~x", false, true), "");
}

TEST(TaskHeaderOptions, AddedTasksStartNoEarlierThanTodayAndCountAtMost999Days) {
    PanelValues last_week{
        make_date(2024, 5, 8), make_date(2024, 5, 8), make_date(2024, 5, 8), "0", "0", false};
    // The date rises from 8 to 15 May, which is today, so 0 days are left. The warning dates of 8
    // May have passed and give status 2.
    EXPECT_EQ(joined(added_task_options(last_week, true, false, kWednesday)),
              "20240515,3,,0,0,1,1,0,2,0,,,,,,");
    PanelValues far{
        make_date(2028, 5, 15), make_date(2028, 5, 15), make_date(2028, 5, 15), "0", "0", true};
    // 15 May 2028 is 1461 days away and is written as 999.
    EXPECT_EQ(joined(added_task_options(far, false, true, kWednesday)),
              "20280515,,15,0,0,0,0,1,3,999,,,,,,");
}

}  // namespace
}  // namespace pindrel
