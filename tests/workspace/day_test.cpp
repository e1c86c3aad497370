// The day moving on while the program runs: the clock is moved, and the workspace must list,
// move and back up for the new day exactly as a start on that day would, keep the search, the
// filter and the shown record, and leave a record being typed as typed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>

#include "app/ini_file.h"
#include "search/headline_rows.h"
#include "support/temp_dir.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// A weekly task done on the given day (moved when a later day comes), a monthly one done on
// 2024-02-29, a task due far ahead and one due in a few days: their days left and colours move
// with every day.
std::string tasks_done_on(Date day) {
    return "~^~^~^~weekly report~-~-~-~" + date_text(day) + ",3,,2,1,1,1,1,3,0,,,,,,\r\nsend it\r\n"
           "~^~^~^~pay rent~-~-~-~20240229,,29,3,1,0,0,1,3,0,,,,,,\r\nbank\r\n"
           "~^~^~^~renew passport~-~-~-~20991231,,,30,10,0,0,0,0,0,,,,,,\r\noffice\r\n"
           "~^~^~^~file taxes~-~-~-~20240305,20240225,20240302,9,3,0,0,0,0,0,,,,,,\r\nforms\r\n";
}
const std::string kTasks = tasks_done_on(make_date(2024, 1, 31));

class DayMovesOn : public ::testing::Test {
  protected:
    TempDir dir;
    Date today = make_date(2024, 1, 31);

    std::string path(std::string_view name) const { return dir.file(name); }
    std::unique_ptr<Workspace> start_on(Date day) {
        today = day;
        Workspace::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.file("state"));
        setup.screen = {1280, 1024};
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [this] { return Now{today, std::chrono::hours(10)}; };
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        auto ws = std::make_unique<Workspace>(std::move(setup));
        ws->start();
        return ws;
    }
    // The first bytes of the tasks store as held in memory: the day's backup begins so.
    static std::string listed_file_start(const Workspace& ws) {
        std::string bytes;
        for (std::string_view line : ws.store(Mode::tasks)) {
            bytes += line;
            bytes += "\r\n";
            if (bytes.size() >= 40) break;
        }
        return bytes.substr(0, 40);
    }
    static std::vector<std::string> listed(const Workspace& ws) {
        std::vector<std::string> rows;
        for (const HeadlineRow row : *ws.rows())
            rows.push_back(std::string(row_keywords(*ws.index(), row)) + "|" +
                           std::string(row_days_text(*ws.index(), row)) + "|" +
                           std::string(row_task_options(*ws.index(), row)));
        return rows;
    }
};

// Midnight into a new month, the leap day and the day after it, and a week asleep: each time the
// running workspace holds what a start on the new day would show, and backs that day up.
TEST_F(DayMovesOn, ARunningWorkspaceListsMovesAndBacksUpAsAStartOnTheNewDay) {
    struct Step {
        Date from, to;
        const char* why;
    };
    const Step steps[] = {
        {make_date(2024, 1, 31), make_date(2024, 2, 1), "past midnight, into a new month"},
        {make_date(2024, 2, 28), make_date(2024, 2, 29), "into the leap day"},
        {make_date(2024, 2, 29), make_date(2024, 3, 1), "out of the leap day"},
        {make_date(2024, 3, 1), make_date(2024, 3, 9), "a week asleep"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        // Done on the first day: the file holds what the first day's pass leaves (a task moved
        // in memory and never saved would be moved from the file again by a fresh start).
        const std::string tasks = tasks_done_on(step.from);
        write_bytes(path("tasks.pdlt"), tasks);
        write_bytes(path("pdl.ini"), "[Misc]\r\ntask_mode=1\r\n");
        std::filesystem::remove_all(path("Backup"));
        std::unique_ptr<Workspace> running = start_on(step.from);
        ASSERT_TRUE(running->type_search("re", {}).completed);
        const std::vector<std::string> before = listed(*running);
        today = step.to;
        EXPECT_TRUE(running->notice_day().completed);
        EXPECT_EQ(running->day(), step.to);
        EXPECT_EQ(running->search_text(), "re");
        EXPECT_NE(listed(*running), before);
        const std::string day = date_text(step.to).substr(6, 2);
        EXPECT_EQ(read_bytes(path("Backup/" + day + "_tasks.pdlt")).substr(0, 40),
                  listed_file_start(*running));
        EXPECT_EQ(IniFile(path("pdl.ini")).read_string("Misc", "daybak", ""), day);
        EXPECT_EQ(read_bytes(path("tasks.pdlt")), tasks);  // moved in memory, as at start-up

        // A start on that day, over the same files, with the same search.
        std::unique_ptr<Workspace> fresh = start_on(step.to);
        fresh->type_search("re", {});
        EXPECT_EQ(listed(*running), listed(*fresh));
    }
}

TEST_F(DayMovesOn, OnTheSameDayNothingHappens) {
    write_bytes(path("tasks.pdlt"), kTasks);
    std::unique_ptr<Workspace> ws = start_on(make_date(2024, 1, 31));
    const Versions before = ws->versions();
    EXPECT_FALSE(ws->notice_day().completed);
    EXPECT_EQ(ws->versions(), before);
}

// The filter and the shown record stay; a record being typed is left as typed, and its save
// lands in the new day's store.
TEST_F(DayMovesOn, TheFilterAndTheShownRecordStayAndTypingIsLeftAlone) {
    write_bytes(path("tasks.pdlt"), kTasks);
    write_bytes(path("pdl.ini"), "[Misc]\r\ntask_mode=1\r\n");
    std::unique_ptr<Workspace> ws = start_on(make_date(2024, 1, 31));
    ASSERT_TRUE(ws->choose_filter(Filter::white, {}).completed);
    const auto row = row_of_keys(*ws->rows(), *ws->index(), "renew passport");
    ASSERT_TRUE(row);
    ASSERT_TRUE(ws->show_row(*row, {}).completed);
    today = make_date(2024, 2, 1);
    ASSERT_TRUE(ws->notice_day().completed);
    EXPECT_EQ(ws->filter(), Filter::white);
    ASSERT_TRUE(ws->shown());
    EXPECT_EQ(ws->shown()->keys, "renew passport");

    ws->mark_edited();
    const std::uint64_t shown_version = ws->versions().shown;
    today = make_date(2024, 2, 2);
    ASSERT_TRUE(ws->notice_day().completed);
    EXPECT_EQ(ws->versions().shown, shown_version);  // the editor is not filled again
    EXPECT_TRUE(ws->edited());
    Draft typed;
    typed.keys = "renew passport";
    typed.lines = {"office, with photos"};
    typed.task.completed = make_date(2099, 12, 31);
    typed.task.yellow_days = "30";
    typed.task.red_days = "10";
    ASSERT_TRUE(ws->save(typed).completed);
    const std::string file = read_bytes(path("tasks.pdlt"));
    EXPECT_NE(file.find("\r\noffice, with photos\r\n"), std::string::npos);
    // The weekly task moved on with the save of the whole store.
    EXPECT_EQ(file.find("weekly report~-~-~-~20240131"), std::string::npos) << file;
}

}  // namespace
}  // namespace pindrel
