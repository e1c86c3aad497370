// A task's days counted from today to its completion date: left, 0 on the day, below 0 once it
// has passed (where the store keeps 0), "completed" for a green task, nothing without a date.
#include "tasks/due_days.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

TEST(DueDays, CountFromTodayToTheCompletionDateEitherWay) {
    using K = DueDays::Kind;
    const Now now{make_date(2024, 5, 15), std::chrono::hours(10)};
    struct Case {
        const char* what;
        const char* options;
        DueDays due;
        const char* text;
    };
    const Case cases[] = {
        {"due today", "20240515,,,3,1,1,1,0,2,0,,,,,,", {K::counted, 0}, "0"},
        {"1 day overdue", "20240514,,,3,1,1,1,0,2,0,,,,,,", {K::counted, -1}, "-1"},
        {"3 days overdue", "20240512,,,3,1,1,1,0,2,0,,,,,,", {K::counted, -3}, "-3"},
        {"over a year overdue", "20230515,,,3,1,1,1,0,2,0,,,,,,", {K::counted, -366}, "-366"},
        {"days left", "20240527,,,3,1,0,0,0,0,12,,,,,,", {K::counted, 12}, "12"},
        // The count is the dates', not the stored field's, which may be left from another day.
        {"days left, stored stale", "20240516,,,3,1,0,0,0,0,9,,,,,,", {K::counted, 1}, "1"},
        {"completed", "20240512,,,3,1,1,1,1,3,0,,,,,,", {K::completed, 0}, "completed"},
        {"completed before its date",
         "20240601,,,3,1,0,0,1,3,17,,,,,,",
         {K::completed, 0},
         "completed"},
        {"no options", "", {K::no_date, 0}, ""},
        {"options that are not sixteen fields", "1,2", {K::no_date, 0}, ""},
        // As the task panel reads a date: one that is not eight digits is 1 January 2020,
        // eight digits that are no date are today.
        {"an empty date", ",,,3,1,1,1,0,2,0,,,,,,", {K::counted, -1596}, "-1596"},
        {"eight digits that are no date", "20241345,,,3,1,1,1,0,2,0,,,,,,", {K::counted, 0}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DueDays due = due_days(c.options, now);
        EXPECT_EQ(due, c.due);
        EXPECT_EQ(due_days_text(due), c.text);
    }
}

}  // namespace
}  // namespace pindrel
