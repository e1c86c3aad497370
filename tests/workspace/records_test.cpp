// Saving, adding, deleting and importing records through the workspace, as the window hands it
// what the user typed: the store files' bytes afterwards, the listing after edits, and the tasks
// as start-up, a save and an import leave them. Each checks the bytes on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>

#include "search/headline_rows.h"
#include "support/index_lookups.h"
#include "support/same_index.h"
#include "support/temp_dir.h"
#include "tasks/task_panel_fill.h"
#include "tasks/task_status.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;
using Lines = std::vector<std::string>;

constexpr const char* kNotes =
    "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB1\r\nB2\r\n~^~^~^~charlie\r\nC\r\n";
constexpr const char* kTasksMode = "[Misc]\ntask_mode=1\n";

class RecordsTest : public ::testing::Test {
  protected:
    TempDir dir;
    // Wednesday 15 May 2024, 10 in the morning.
    Now now{make_date(2024, 5, 15), std::chrono::hours(10)};
    std::unique_ptr<Workspace> ws;
    // The user's answers to the questions asked, in order; Escape when they run out.
    std::deque<Answer> answers;

    std::string path(std::string_view name) const { return dir.file(name); }
    std::string read(std::string_view name) const { return read_bytes(path(name)); }
    void write(std::string_view name, std::string_view bytes) { write_bytes(path(name), bytes); }
    // A store file from its last header line on: where a save or Add puts the record.
    std::string last_record(std::string_view name) const {
        const std::string file = read(name);
        return file.substr(file.rfind("~^~^~^~"));
    }

    // A run of the program over the files as they are.
    Reply start() {
        Workspace::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.file("state"));
        setup.screen = {1280, 1024};
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [this] { return now; };
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        ws.reset();
        ws = std::make_unique<Workspace>(std::move(setup));
        return ws->start();
    }
    // Each question of the reply answered as the user would, from `answers`.
    Reply settle(Reply reply) {
        for (int asked = 0; reply.question && asked < 10; ++asked) {
            Answer answer = reply.question->escape;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            reply = ws->answer(answer);
        }
        return reply;
    }

    std::size_t row_of(std::string_view keys) const {
        const auto row = row_of_keys(*ws->rows(), *ws->index(), keys);
        EXPECT_TRUE(row) << keys;
        return row.value_or(0);
    }
    Lines listed() const {
        Lines keys;
        for (const HeadlineRow row : *ws->rows())
            keys.emplace_back(row_keywords(*ws->index(), row));
        return keys;
    }
    // The listed rows in their nine-item comma text form.
    Lines packed_rows() const {
        Lines packed;
        for (const HeadlineRow row : *ws->rows())
            packed.push_back(test::pack_headline_row(*ws->index(), row));
        return packed;
    }
    // What the window reads back from its panels while the shown record is on them untouched.
    Draft shown_draft() const {
        Draft draft;
        const std::optional<ShownRecord> shown = ws->shown();
        if (!shown) return draft;
        draft.keys = shown->keys;
        // As the editor gives its lines: an empty text is one empty line.
        for (std::size_t at = 0;;) {
            const std::size_t end = shown->text.find('\n', at);
            draft.lines.push_back(shown->text.substr(at, end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        if (ws->mode() == Mode::tasks) {
            const TaskPanelFill fill = task_panel_fill(shown->task_options, now);
            draft.task = {fill.completed.date, fill.yellow,   fill.red,
                          fill.yellow_days,    fill.red_days, fill.done};
            draft.weekly = fill.weekly;
            draft.monthly = fill.monthly;
        }
        return draft;
    }
};

class RecordEdits : public RecordsTest {};

TEST_F(RecordEdits, ATasksFieldsThisProgramDoesNotUseAreKeptBySaves) {
    write("pdl.ini", kTasksMode);
    write("tasks.pdlt",
          "~^~^~^~pay rent~-~-~-~20240520,,,3,1,0,0,0,0,0,11,12,13,14,15,16\r\nmonthly\r\n"
          "~^~^~^~call the bank~-~-~-~20240530,,,3,1,0,0,0,0,0,,,,,,\r\n");
    start();
    ASSERT_TRUE(settle(ws->show_row(row_of("pay rent"), {})).completed);
    ws->mark_edited();
    Draft typed = shown_draft();
    typed.lines = {"monthly, by transfer"};
    ASSERT_TRUE(settle(ws->save(typed)).completed);
    const std::string saved = last_record("tasks.pdlt");
    const std::string header = saved.substr(0, saved.find("\r\n"));
    EXPECT_TRUE(header.ends_with(",11,12,13,14,15,16")) << saved;
    EXPECT_TRUE(header.starts_with("~^~^~^~pay rent~-~-~-~20240520,")) << saved;
    // A task without them gets them empty, as before.
    ASSERT_TRUE(settle(ws->show_row(row_of("call the bank"), {})).completed);
    ws->mark_edited();
    Draft other = shown_draft();
    other.lines = {"about the card"};
    ASSERT_TRUE(settle(ws->save(other)).completed);
    EXPECT_NE(last_record("tasks.pdlt").find(",,,,,,\r\nabout the card\r\n"), std::string::npos)
        << last_record("tasks.pdlt");
}

TEST_F(RecordEdits, SavesAddsAndDeletesListAsAFreshStartWould) {
    // Keyword texts that tie up to the line number ("aa", "AA", "aa#1", twins) over line
    // numbers of one to three digits, so that moving records reorders ties; an indented
    // header travels with the record above it.
    std::mt19937 rng(7);
    const std::string kinds[] = {"aa", "AA", "aa#1", "aa#", "ab", "Aa b"};
    std::string file;
    for (int r = 0; r < 40; ++r) {
        file += "~^~^~^~" + kinds[rng() % std::size(kinds)] + " " + std::to_string(r % 7) + "\r\n";
        for (unsigned n = rng() % 3; n > 0; --n)
            file += rng() % 4 ? "text\r\n" : " ~^~^~^~aa indented\r\n";
    }
    write("notes.pdln", file);
    start();
    Draft typed;
    settle(ws->type_search("a", typed));
    int added = 0;
    for (int step = 0; step < 30; ++step) {
        const unsigned action = rng() % 3;
        if (ws->rows()->empty()) break;
        settle(ws->show_row(rng() % ws->rows()->size(), typed));
        if (!ws->edited()) typed = shown_draft();
        if (action == 0) {  // save a changed text, sometimes under new keywords
            typed.lines = {"saved " + std::to_string(step)};
            ws->mark_edited();
            if (rng() % 2) typed.keys = "aa#" + std::to_string(step);
            settle(ws->save(typed));
        } else if (action == 1) {
            typed.keys = "aa new " + std::to_string(++added);
            ws->mark_edited();
            settle(ws->add(typed));
        } else {
            answers.push_back(Answer::yes);
            settle(ws->remove());
        }
        if (!ws->edited()) typed = shown_draft();
        SCOPED_TRACE(step);
        ASSERT_TRUE(test::same_index(
            *ws->index(), RecordIndex::build(ws->store(Mode::notes), ws->code_page().folding())));
    }
    settle(ws->type_search("", typed));
    settle(ws->type_search("a", typed));
    const Lines rows = packed_rows();
    ASSERT_GT(rows.size(), 10u);
    start();
    ws->type_search("a", {});
    EXPECT_EQ(packed_rows(), rows);
}

// Add appends what is typed as a new record and lists every record, whatever the search, with
// the new one shown; the record that was shown stays as last saved.
TEST_F(RecordEdits, AddingANoteAppendsItListsEveryNoteAndShowsIt) {
    write("notes.pdln", kNotes);
    start();
    ASSERT_TRUE(ws->type_search("bra", {}).completed);
    ASSERT_EQ(ws->shown()->keys, "bravo");
    Draft typed;
    typed.keys = "shopping list";
    typed.lines = {"milk", "bread", "", "", ""};
    ws->mark_edited();
    ASSERT_TRUE(ws->add(typed).completed);
    EXPECT_EQ(read("notes.pdln"),
              std::string(kNotes) + "\r\n~^~^~^~shopping list\r\nmilk\r\nbread\r\n");
    EXPECT_EQ(ws->rows()->size(), 4u);  // not by the search words
    EXPECT_EQ(ws->search_text(), "bra");
    ASSERT_TRUE(ws->shown());
    EXPECT_EQ(ws->shown()->keys, "shopping list");
    EXPECT_EQ(ws->shown()->text, "milk\nbread");
    EXPECT_EQ(ws->shown_row(), row_of("shopping list"));
    EXPECT_FALSE(ws->unsaved());
    EXPECT_EQ(ws->store(Mode::notes)[3], "B1");
}

TEST_F(RecordEdits, DeletingTheOnlyRecordLeavesTheDefaultRecord) {
    const struct {
        const char* ini;
        const char* file;
        std::string left;
    } cases[] = {
        {"[Misc]\ntask_mode=0\n", "notes.pdln", "~^~^~^~keyword1 keyword2\r\n"},
        {kTasksMode, "tasks.pdlt",
         "~^~^~^~keyword1 keyword2~-~-~-~20240515,,,0,0,0,0,0,0,0,,,,,,\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        write("pdl.ini", c.ini);
        write(c.file, "~^~^~^~only~-~-~-~20240520,,,0,0,0,0,0,0,5,,,,,,\r\ntext\r\n");
        start();
        const Reply asked = ws->remove();
        ASSERT_TRUE(asked.question);
        EXPECT_EQ(asked.question->kind, Question::Kind::delete_record);
        EXPECT_EQ(asked.question->keys, "only");
        EXPECT_TRUE(ws->answer(Answer::yes).completed);
        EXPECT_EQ(read(c.file), c.left);
        EXPECT_EQ(listed(), Lines{"keyword1 keyword2"});
        ASSERT_TRUE(ws->shown());
        EXPECT_EQ(ws->shown()->keys, "keyword1 keyword2");
    }
}

class Tasks : public RecordsTest {
  protected:
    void SetUp() override { write("pdl.ini", kTasksMode); }
    // The user changes the shown task's panel and text, and saves.
    Reply save(const std::function<void(Draft&)>& change) {
        Draft typed = shown_draft();
        change(typed);
        ws->mark_edited();
        return settle(ws->save(typed));
    }
};

// A date before the year 100 (earlier than a date edit can show) is saved back as it was, until
// the user picks another.
TEST_F(Tasks, DatesBeforeTheYear100RoundTrip) {
    write("tasks.pdlt", "~^~^~^~old~-~-~-~00500310,,,3,1,1,1,0,2,0,,,,,,\r\n");
    start();
    ASSERT_EQ(shown_draft().task.completed, make_date(50, 3, 10));
    ASSERT_TRUE(save([](Draft& d) { d.lines = {"text"}; }).completed);
    EXPECT_EQ(read("tasks.pdlt"), "~^~^~^~old~-~-~-~00500310,,,3,1,1,1,0,2,0,,,,,,\r\ntext\r\n");
    ASSERT_TRUE(save([](Draft& d) {
                    d.task.completed = make_date(2024, 5, 20);
                    const WarningDates warnings = recalc_Pickeryellow_red_by_Completed_date(
                        d.task.completed, d.task.yellow_days, d.task.red_days);
                    d.task.yellow = warnings.yellow;
                    d.task.red = warnings.red;
                }).completed);
    EXPECT_EQ(last_record("tasks.pdlt").substr(0, 26), "~^~^~^~old~-~-~-~20240520,");
}

// Done on a weekly task: the file keeps the save as done on its date, while the list and the
// panel show the task as the recurrence step returns it, next week and not done.
TEST_F(Tasks, ADoneClickOnARecurringTaskListsItMovedOnWhileTheFileKeepsTheSave) {
    // Monday 13 May, weekly on Mondays, not done yet.
    write("tasks.pdlt", "~^~^~^~gym~-~-~-~20240513,1,,0,0,1,1,0,2,0,,,,,,\r\n");
    start();
    ws->mark_done_clicked();
    ASSERT_TRUE(save([](Draft& d) { d.task.done = true; }).completed);
    EXPECT_EQ(read("tasks.pdlt"), "~^~^~^~gym~-~-~-~20240513,1,,0,0,1,1,1,3,0,,,,,,\r\n");
    EXPECT_FALSE(ws->done_clicked());
    ASSERT_EQ(ws->rows()->size(), 1u);
    EXPECT_EQ(row_days_text(*ws->index(), (*ws->rows())[0]), "5");
    const TaskPanelFill shown = task_panel_fill(ws->shown()->task_options, now);
    EXPECT_EQ(shown.completed.date, make_date(2024, 5, 20));
    EXPECT_FALSE(shown.done);
}

// A done click on a task that does not repeat is kept for the next repeating task saved.
TEST_F(Tasks, ADoneClickIsHandedToTheNextSavedRecurringTask) {
    write("tasks.pdlt",
          "~^~^~^~once~-~-~-~20240520,,,0,0,0,0,0,0,5,,,,,,\r\n"
          "~^~^~^~rent~-~-~-~20240601,,1,0,0,0,0,0,0,17,,,,,,\r\n");
    start();
    ASSERT_EQ(ws->shown()->keys, "once");
    ws->mark_done_clicked();
    ASSERT_TRUE(save([](Draft& d) { d.task.done = true; }).completed);
    EXPECT_TRUE(ws->done_clicked());  // once does not recur
    ASSERT_TRUE(ws->type_search("rent", {}).completed);
    ASSERT_EQ(ws->shown()->keys, "rent");
    ASSERT_TRUE(save([](Draft& d) { d.lines = {"pay"}; }).completed);
    EXPECT_FALSE(ws->done_clicked());
}

// A task added under a colour filter is listed with every task, and starts no earlier than today
// (its weekly day from today), its warning counts as typed.
TEST_F(Tasks, AddSwitchesToAllTasksAndStartsNoEarlierThanToday) {
    write("tasks.pdlt",
          "~^~^~^~red one~-~-~-~20240516,,,0,1,0,1,0,2,1,,,,,,\r\n"
          "~^~^~^~white one~-~-~-~20240601,,,3,1,0,0,0,0,17,,,,,,\r\n");
    start();
    ASSERT_TRUE(ws->choose_filter(Filter::white, {}).completed);
    ASSERT_EQ(listed(), Lines{"white one"});
    // A week ago, weekly; the warning dates stay where they were (29 and 31 May).
    Draft typed = shown_draft();
    typed.keys = "gym";
    typed.lines = {""};
    typed.task.completed = make_date(2024, 5, 8);
    typed.weekly = true;
    ws->mark_edited();
    ASSERT_TRUE(ws->add(typed).completed);
    EXPECT_EQ(last_record("tasks.pdlt"), "~^~^~^~gym~-~-~-~20240515,3,,3,1,0,0,0,0,0,,,,,,\r\n");
    EXPECT_EQ(ws->filter(), Filter::all);
    const Lines rows = listed();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "gym"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "red one"), rows.end());
    EXPECT_EQ(ws->shown()->keys, "gym");
}

TEST_F(Tasks, ImportedDoneWeeklyTasksArriveMoved) {
    write("tasks.pdlt", "~^~^~^~gym~-~-~-~20240506,1,,0,0,1,1,1,3,0,,,,,,\r\n");
    // Monday 6 May, weekly, done: on Wednesday 15 May it moves on to Monday 20 May.
    write("other.pdlt", "~^~^~^~gym~-~-~-~20240506,1,,0,0,1,1,1,3,0,,,,,,\r\n");
    start();
    const Reply chooser = ws->import_store({});
    ASSERT_TRUE(chooser.file_question);
    EXPECT_EQ(chooser.file_question->kind, FileQuestion::Kind::import_store);
    EXPECT_TRUE(settle(ws->answer_file(path("other.pdlt"))).completed);
    EXPECT_EQ(read("tasks.pdlt"),
              "~^~^~^~gym~-~-~-~20240520,1,,0,0,1,1,0,0,5,,,,,,\r\n\r\n"
              "~^~^~^~gym+~-~-~-~20240520,1,,0,0,1,1,0,0,5,,,,,,\r\n");
}

// Start-up in tasks mode lists the tasks as the recurrence pass leaves them in memory and backs
// that up, while the store files themselves are not written.
TEST_F(Tasks, AStartListsAndBacksUpTheRecurrencePassButWritesNoStore) {
    // Done weekly task due on Friday 10 May: it moves to Friday 17 May.
    write("tasks.pdlt", "~^~^~^~report~-~-~-~20240510,5,,2,1,1,1,1,3,0,,,,,,\r\nweekly\r\n");
    start();
    EXPECT_EQ(ws->mode(), Mode::tasks);
    EXPECT_EQ(packed_rows(), Lines{"report,2,,,\"20240517,5,,2,1,1,1,0,1,2,,,,,,\",0,,,"});
    EXPECT_EQ(ws->today_text(), "20240515");
    // The backups hold the stores as start-up left them in memory: the moved task, the default
    // note, and the empty line that ends the listed store.
    EXPECT_EQ(read("Backup/15_tasks.pdlt"),
              "~^~^~^~report~-~-~-~20240517,5,,2,1,1,1,0,1,2,,,,,,\r\nweekly\r\n\r\n");
    EXPECT_EQ(read("Backup/10__tasks.pdlt"), read("Backup/15_tasks.pdlt"));
    EXPECT_TRUE(std::filesystem::exists(path("Backup/15_notes.pdln")));
    EXPECT_EQ(read("tasks.pdlt"),
              "~^~^~^~report~-~-~-~20240510,5,,2,1,1,1,1,3,0,,,,,,\r\nweekly\r\n");
    EXPECT_FALSE(std::filesystem::exists(path("notes.pdln")));
}

}  // namespace
}  // namespace pindrel
