// Which tasks a reminder names, read from a store brought to today by the recurrence pass as
// start-up brings it: the red ones, and the yellow ones whose yellow day is today.
#include <gtest/gtest.h>

#include "tasks/attention.h"
#include "tasks/recurrence.h"

namespace pindrel {
namespace {

// Wednesday 15 May 2024, 10 in the morning.
const Now kToday{make_date(2024, 5, 15), std::chrono::hours(10)};

std::vector<std::string> named(std::initializer_list<std::string_view> lines, const Now& now) {
    Store tasks(lines);
    weekly_monthly_shift_SFdb_tasks(tasks, now);
    std::vector<std::string> names;
    for (const AttentionTask& t : tasks_needing_attention(tasks, now))
        names.push_back(t.keys + (t.status == TaskStatus::red ? " (red)" : " (yellow)"));
    return names;
}

TEST(Attention, RedTasksFirstByDaysLeftThenThoseTurnedYellowToday) {
    EXPECT_EQ(named({"~^~^~^~due in two~-~-~-~20240517,,,7,3,0,0,0,0,0,,,,,,",
                     "text of it",
                     "~^~^~^~yellow today~-~-~-~20240525,,,10,1,0,0,0,0,0,,,,,,",
                     "~^~^~^~yellow since yesterday~-~-~-~20240525,,,11,1,0,0,0,0,0,,,,,,",
                     "~^~^~^~white~-~-~-~20240601,,,5,1,0,0,0,0,0,,,,,,",
                     "~^~^~^~done before its day~-~-~-~20240516,,,3,1,0,0,1,0,0,,,,,,",
                     "~^~^~^~overdue~-~-~-~20240510,,,3,1,0,0,0,0,0,,,,,,",
                     // Done last Wednesday, weekly: moved to today, and red again.
                     "~^~^~^~weekly, done last week~-~-~-~20240508,3,,2,1,1,1,1,3,0,,,,,,",
                     "~^~^~^~fifteen fields~-~-~-~20240510,,,3,1,0,0,0,2,0,,,,,",
                     "~^~^~^~a note among the tasks",
                     "  ~^~^~^~  spaced red  ~-~-~-~20240515,,,3,1,0,0,0,0,0,,,,,,"},
                    kToday),
              (std::vector<std::string>{"overdue (red)", "weekly, done last week (red)",
                                        "spaced red (red)", "due in two (red)",
                                        "yellow today (yellow)"}));
}

// Turning yellow is a day's event: the day it happens, across a month's end and the leap day.
TEST(Attention, AYellowTaskIsNamedOnTheDayItTurnsYellowOnly) {
    // Yellow from the leap day, red on its completion day.
    const char* task = "~^~^~^~leap~-~-~-~20240302,,,2,0,0,0,0,0,0,,,,,,";
    struct Day {
        Date today;
        bool named;
    };
    for (const Day d : {Day{make_date(2024, 2, 27), false}, Day{make_date(2024, 2, 28), false},
                        Day{make_date(2024, 2, 29), true}, Day{make_date(2024, 3, 1), false}}) {
        SCOPED_TRACE(date_text(d.today));
        EXPECT_EQ(named({task}, Now{d.today, std::chrono::hours(1)}).size(), d.named ? 1u : 0u);
    }
}

}  // namespace
}  // namespace pindrel
