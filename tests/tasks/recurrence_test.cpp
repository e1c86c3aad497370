/*
 * Checks how done tasks with a weekly or monthly day move to their next date, and how flags,
 * status and days left are worked out again from a given day. The tests build a header from option
 * fields, pass it through the one-task function and unpack the result to look at single fields.
 * Later tests run the same rules over a whole store, through the hook used while an index is
 * built, and over a store file compared with a golden file. The current moment is passed in each
 * time, so no result depends on the clock.
 */
#include "tasks/recurrence.h"

#include <gtest/gtest.h>

#include "store/comma_text.h"
#include "store/header_line.h"
#include "support/golden.h"
#include "support/store_builder.h"

namespace pindrel {
namespace {

using namespace std::chrono_literals;
using Fields = std::vector<std::string>;

// The time is 10:00 and not midnight, so a task due today is already ten hours past the start of
// its date. WeeklyDueTodayStaysDone relies on this to show that only whole dates decide whether a
// task is late.
Now on(int y, unsigned m, unsigned day) {
    return Now{make_date(y, m, day), 10h};
}

// The task "job" with the fields that recurrence reads given, the flags, status and days left 0.
std::string task(const std::string& date, const std::string& weekly, const std::string& monthly,
                 const std::string& yellow, const std::string& red, const std::string& done) {
    test::TaskFields f;
    f.completed_date = date;
    f.weekly_day = weekly;
    f.monthly_day = monthly;
    f.yellow_days = yellow;
    f.red_days = red;
    f.done_flag = done;
    return test::task_header("job", f);
}

// Takes the options part of a header apart into its fields, which the tests then index by
// position, by name or by number.
Fields fields(const std::string& header) {
    return unpack_comma_text(split_task_header(header).options_text);
}

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores, as GoogleTest requires.
struct MoveCase {
    const char* name;
    Now now;
    std::string header;
    std::string new_date;
    std::string done;
};

class Move : public ::testing::TestWithParam<MoveCase> {};

// A task moves only if it is done, its date lies before today and it has a weekly or monthly day;
// the move also clears the done flag. The new date is the first matching day from today on, today
// included.
TEST_P(Move, GoesStraightToTheNextOccurrence) {
    const Fields f = fields(weekly_monthly_shift_one_task(GetParam().header, GetParam().now));
    // Stops the test here if fields are missing, since the indexing below would otherwise read
    // past the end of the vector.
    ASSERT_EQ(f.size(), 16u);
    EXPECT_EQ(f[completed_date], GetParam().new_date);
    EXPECT_EQ(f[done_flag], GetParam().done);
}

// A monthly day beyond the end of the month is cut to the last day, but the stored day stays the
// source: with 31, 10 April gives 30 April, and 5 May then gives 31 May, not 30 May. If the day
// has passed this month, the next month is taken, so day 5 on 20 December gives 5 January. Weekly
// moves are counted from today and not from the old date: Friday on Wednesday 3 March 2027 gives 5
// March, however many weeks were missed.
INSTANTIATE_TEST_SUITE_P(Recurrence, Move,
                         ::testing::Values(
                             // 2026-12-16 is a Wednesday; 2026-12-11 the Friday before.
                             MoveCase{"WeeklyOnWednesday", on(2026, 12, 16),
                                      task("20261211", "1", "", "0", "0", "1"), "20261221", "0"},
                             MoveCase{"WeeklyOnItsOwnWeekday", on(2026, 12, 21),
                                      task("20261211", "1", "", "0", "0", "1"), "20261221", "0"},
                             MoveCase{"WeeklyDueTodayStaysDone", on(2026, 12, 11),
                                      task("20261211", "1", "", "0", "0", "1"), "20261211", "1"},
                             MoveCase{"WeeklyManyWeeksLate", on(2027, 3, 3),
                                      task("20261211", "5", "", "0", "0", "1"), "20270305", "0"},
                             MoveCase{"Monthly31On10April", on(2027, 4, 10),
                                      task("20270331", "", "31", "0", "0", "1"), "20270430", "0"},
                             MoveCase{"Monthly31On30April", on(2027, 4, 30),
                                      task("20270331", "", "31", "0", "0", "1"), "20270430", "0"},
                             MoveCase{"Monthly31On5May", on(2027, 5, 5),
                                      task("20270430", "", "31", "0", "0", "1"), "20270531", "0"},
                             MoveCase{"Monthly5InDecember", on(2026, 12, 20),
                                      task("20261205", "", "5", "0", "0", "1"), "20270105", "0"},
                             MoveCase{"Monthly30On31January", on(2027, 1, 31),
                                      task("20261230", "", "30", "0", "0", "1"), "20270228", "0"},
                             MoveCase{"Monthly30On31JanuaryLeap", on(2028, 1, 31),
                                      task("20271230", "", "30", "0", "0", "1"), "20280229", "0"},
                             MoveCase{"BothSetMonthlyWins", on(2026, 12, 16),
                                      task("20261211", "1", "20", "0", "0", "1"), "20261220", "0"},
                             MoveCase{"OverdueButNotDoneStays", on(2026, 12, 16),
                                      task("20261211", "1", "", "0", "0", "0"), "20261211", "0"},
                             MoveCase{"DoneWithoutRecurrenceStays", on(2026, 12, 16),
                                      task("20261211", "", "", "0", "0", "1"), "20261211", "1"},
                             // An unreadable date: not eight digits reads as 2020-01-01 and moves;
                             // eight digits that are no date read as now and do not.
                             MoveCase{"ShortDateMoves", on(2026, 12, 16),
                                      task("2026121", "3", "", "0", "0", "1"), "20261216", "0"},
                             MoveCase{"InvalidDateStays", on(2026, 12, 16),
                                      task("20261332", "3", "", "0", "0", "1"), "20261332", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Recurrence, RefreshesDaysLeftAndStatusFromToday) {
    const std::string header = task("20261227", "", "", "3", "0", "0");
    // From 15 to 27 December is 12 days. The yellow count of 3 puts the first warning on 24
    // December, so the status is still 0 here and becomes 1 on the 24th.
    Fields f = fields(weekly_monthly_shift_one_task(header, on(2026, 12, 15)));
    EXPECT_EQ(f[days_left], "12");
    EXPECT_EQ(f[status], "0");
    f = fields(weekly_monthly_shift_one_task(header, on(2026, 12, 24)));
    EXPECT_EQ(f[days_left], "3");
    EXPECT_EQ(f[status], "1");
    // Overdue and not done: both warning dates reached.
    f = fields(weekly_monthly_shift_one_task(header, on(2027, 1, 2)));
    // The date is six days past, and days left stops at 0 instead of going negative.
    EXPECT_EQ(f[days_left], "0");
    EXPECT_EQ(f[status], "2");
    // A moved weekly task gets its status from the new date.
    f = fields(
        weekly_monthly_shift_one_task(task("20261211", "1", "", "0", "0", "1"), on(2026, 12, 16)));
    // Counted from 21 December, the date after the move: 21 - 16 = 5. The old date would have
    // given 0, so the move has to come before the days are counted.
    EXPECT_EQ(f[days_left], "5");
    EXPECT_EQ(f[status], "0");
    // Done and not yet due: green.
    f = fields(
        weekly_monthly_shift_one_task(task("20261220", "1", "", "0", "0", "1"), on(2026, 12, 16)));
    // The 20th is still ahead on the 16th, so the task keeps its done flag, and done outranks both
    // warnings.
    EXPECT_EQ(f[status], "3");
}

TEST(Recurrence, DayCountsAbove1000AreRewrittenAndNonDigitsKept) {
    const Now now = on(2026, 12, 15);
    Fields f =
        fields(weekly_monthly_shift_one_task(task("20261231", "", "", "1500", "1000", "0"), now));
    // 1500 is over the limit and is replaced in the header itself, while 1000 is the largest count
    // that is kept.
    EXPECT_EQ(f[yellow_days], "0");
    EXPECT_EQ(f[red_days], "1000");
    EXPECT_EQ(f[status], "2");  // 1000 days before the 31st is long past
    f = fields(weekly_monthly_shift_one_task(task("20261231", "", "", "x1", "", "0"), now));
    // A count that is not all digits keeps its text but acts as no warning days, so on the 15th
    // neither warning has been reached for the 31st.
    EXPECT_EQ(f[yellow_days], "x1");
    EXPECT_EQ(f[status], "0");
}

TEST(Recurrence, KeepsReservedFieldsAndRepacksOtherHeaders) {
    const Now now = on(2026, 12, 15);
    // The ten fields that are read come first, at 0 to 9; a, b c and z sit at 10, 11 and 15. They
    // must survive unpacking and packing, including the quoted one with a space in it.
    const std::string reserved = "~^~^~^~job~-~-~-~20261220,,,0,0,0,0,0,0,0,a,\"b c\",,,,z";
    const Fields f = fields(weekly_monthly_shift_one_task(reserved, now));
    EXPECT_EQ(f[10], "a");
    EXPECT_EQ(f[11], "b c");
    EXPECT_EQ(f[15], "z");
    // Fifteen fields: packed again, nothing interpreted.
    EXPECT_EQ(
        weekly_monthly_shift_one_task("~^~^~^~x~-~-~-~1, 2,3,4,5,6,7,8,9,10,11,12,13,14,15", now),
        "~^~^~^~x~-~-~-~1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    // Without the mark that starts the options there is nothing to unpack, and the header comes
    // back unchanged.
    EXPECT_EQ(weekly_monthly_shift_one_task("~^~^~^~no options", now), "~^~^~^~no options");
    // Only 999 characters of options are read.
    const std::string long_options = "~^~^~^~x~-~-~-~" + std::string(1200, '7');
    EXPECT_EQ(weekly_monthly_shift_one_task(long_options, now),
              "~^~^~^~x~-~-~-~" + std::string(999, '7'));
}

TEST(Recurrence, PassRewritesTaskHeadersOnlyAndTwiceEqualsOnce) {
    const Now now = on(2026, 12, 16);
    // Four kinds of line: plain text, a task header with spaces around it, text that contains the
    // options mark but does not begin as a header, and a header without options. Only the second
    // may change.
    Store store{"text before", "  " + task("20261211", "1", "", "0", "0", "1") + " ",
                "a text line with ~-~-~-~ inside", "~^~^~^~header without options"};
    // The pass changes the store in place and returns the day it ran for as an eight-digit text.
    EXPECT_EQ(weekly_monthly_shift_SFdb_tasks(store, now), "20261216");
    ASSERT_EQ(store.size(), 4u);
    EXPECT_EQ(store[0], "text before");
    EXPECT_EQ(fields(std::string(store[1]))[completed_date], "20261221");
    EXPECT_EQ(store[1].front(), '~');  // trimmed
    EXPECT_EQ(store[2], "a text line with ~-~-~-~ inside");
    EXPECT_EQ(store[3], "~^~^~^~header without options");
    // A copy is needed because the second pass works on the same store. That pass finds the task
    // open and due on the 21st, which is ahead of the 16th, so nothing moves again.
    const Store once = store;
    weekly_monthly_shift_SFdb_tasks(store, now);
    EXPECT_EQ(std::vector<std::string>(store.begin(), store.end()),
              std::vector<std::string>(once.begin(), once.end()));
}

TEST(Recurrence, ReloadIndexesTheSavedDoneTaskAtItsNextDate) {
    const Now now = on(2026, 12, 16);
    const std::string saved = task("20261211", "1", "", "0", "0", "1");
    Store store{saved, "text"};
    const TextFolding lower;
    // The hook shifts the header on its way into the index, so the index knows the next date while
    // the line in the store keeps the saved one. The two are meant to differ here.
    const RecordIndex index = RecordIndex::build(store, lower, saved, shift_one_task_hook(now));
    // The index gives back the options alone, so a header start is put in front for the splitting
    // helper to work on.
    EXPECT_EQ(fields("~^~^~^~job~-~-~-~" + std::string(index.options_text(0)))[completed_date],
              "20261221");
    EXPECT_EQ(store[0], saved);
}

TEST(Recurrence, TheStartUpPassOverAStoreFileGivesTheGoldenFile) {
    // On Wednesday 15 May 2024: the done weekly report moves to Monday 20 May and opens again,
    // the red monthly rent stays (not done), the month-end task moves to 31 May, every other
    // task's flags, status and days left follow today, and the broken header is left as it is.
    Store store = Store::from_bytes(test::read_golden("recurring.pdlt"));
    EXPECT_EQ(weekly_monthly_shift_SFdb_tasks(store, on(2024, 5, 15)), "20240515");
    // The whole file is compared byte for byte, so a change to a line that should have been left
    // alone fails the test as well.
    test::expect_golden("recurring.shifted.pdlt", store.to_bytes());
}

}  // namespace
}  // namespace pindrel
