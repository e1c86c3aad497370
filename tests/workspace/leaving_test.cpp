// Leaving a changed record with Yes to "Save changes?": every command that asks first stops when
// the save is refused (another record has the keywords) or does not reach the file, and leaves
// the record shown with its typing, unsaved, as Cancel does. Each checks the bytes on disk.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>

#include "search/headline_rows.h"
#include "support/file_access_for_tests.h"
#include "support/temp_dir.h"
#include "workspace/desktop_search.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

constexpr const char* kNotes =
    "~^~^~^~alpha one\r\nA\r\n~^~^~^~beta two\r\nB\r\n~^~^~^~gamma three\r\nC\r\n";
constexpr const char* kTyped = "A paragraph typed into alpha one.";

// What keeps the save from the file.
enum class Fault { clashing_keys, denied_write, folder_gone };

const char* fault_name(Fault fault) {
    switch (fault) {
        case Fault::clashing_keys:
            return "clashing keys";
        case Fault::denied_write:
            return "denied write";
        case Fault::folder_gone:
            return "folder gone";
    }
    return "?";
}

struct LeavingCommand {
    const char* name;
    std::function<Reply(Workspace&, const Draft&)> run;
};

class LeavingAfterYes : public ::testing::Test {
  protected:
    TempDir dir;
    test::DeniedAccess access;
    std::unique_ptr<Workspace> ws;

    std::string folder() const { return dir.file("stores"); }
    std::string notes_path() const { return folder() + "/notes.pdln"; }

    void start() {
        std::filesystem::create_directories(folder());
        write_bytes(notes_path(), kNotes);
        write_bytes(dir.file("pdl.ini"), "[Path]\npdln_path=" + notes_path() + "\n");
        Workspace::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.path().string() + "/state");
        setup.screen = {1280, 1024};
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        setup.file_access = &access;
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        ws = std::make_unique<Workspace>(std::move(setup));
        ASSERT_TRUE(ws->start().completed);
    }
    std::size_t row_of(std::string_view keys) const {
        const auto row = row_of_keys(*ws->rows(), *ws->index(), keys);
        EXPECT_TRUE(row) << keys;
        return row.value_or(0);
    }
    // "alpha one" shown, a paragraph typed into it, and its keywords changed or not.
    Draft type_into_alpha(Fault fault) {
        EXPECT_TRUE(ws->show_row(row_of("alpha one"), {}).completed);
        ws->mark_edited();
        Draft draft;
        draft.keys = fault == Fault::clashing_keys ? "beta two" : "alpha one";
        draft.lines = {kTyped};
        return draft;
    }
    void break_the_write(Fault fault) {
        if (fault == Fault::denied_write) access.unwritable.insert(notes_path());
        if (fault == Fault::folder_gone) std::filesystem::remove_all(folder());
    }
    void mend_the_write(Fault fault) {
        access.unwritable.clear();
        if (fault == Fault::folder_gone) std::filesystem::create_directories(folder());
    }
    // The command run with the typing of `fault`, and Yes to saving it first.
    void leave_after_yes(const LeavingCommand& command, Fault fault) {
        start();
        const Draft typed = type_into_alpha(fault);
        const std::size_t shown_row = *ws->shown_row();
        const Versions before = ws->versions();
        break_the_write(fault);

        const Reply asked = command.run(*ws, typed);
        ASSERT_TRUE(asked.question);
        ASSERT_EQ(asked.question->kind, Question::Kind::save_changes);
        Reply r = ws->answer(Answer::yes);
        EXPECT_TRUE(told(r, fault == Fault::clashing_keys ? Notice::Kind::duplicate_keys
                                                          : Notice::Kind::unable_to_write));
        // Closing offers to close anyway and lose the change: No keeps the window open.
        if (std::string_view(command.name) == "closing") {
            ASSERT_TRUE(r.question);
            EXPECT_EQ(r.question->kind, fault == Fault::clashing_keys
                                            ? Question::Kind::lose_refused_change
                                            : Question::Kind::lose_unwritten);
            r = ws->answer(Answer::no);
        }
        EXPECT_FALSE(r.question);
        EXPECT_FALSE(r.file_question);  // New, Open and Import stopped before choosing
        EXPECT_FALSE(r.completed);

        // Nothing reached the file, and the store is as it was.
        if (fault == Fault::folder_gone)
            EXPECT_FALSE(std::filesystem::exists(folder()));
        else
            EXPECT_EQ(read_bytes(notes_path()), kNotes);
        EXPECT_EQ(ws->store(Mode::notes).to_bytes(), kNotes + std::string("\r\n"));
        // The same record stays shown, with the typing into it: the window refills
        // nothing of the editor, and everything else is as before the command.
        EXPECT_EQ(ws->mode(), Mode::notes);
        EXPECT_EQ(ws->search_text(), "");
        EXPECT_FALSE(ws->text_search());
        EXPECT_EQ(ws->filter(), Filter::all);
        EXPECT_EQ(ws->path(), notes_path());
        ASSERT_TRUE(ws->shown());
        EXPECT_EQ(ws->shown()->keys, "alpha one");
        EXPECT_EQ(ws->shown_row(), shown_row);
        EXPECT_EQ(ws->versions().shown, before.shown);
        EXPECT_TRUE(ws->edited());
        EXPECT_TRUE(ws->unsaved());

        // The typing is still the shown record's: once its fault is mended, Save writes it
        // over that record.
        mend_the_write(fault);
        Draft mended = typed;
        mended.keys = "alpha one";
        EXPECT_TRUE(ws->save(mended).completed);
        EXPECT_EQ(read_bytes(notes_path()),
                  "~^~^~^~beta two\r\nB\r\n~^~^~^~gamma three\r\nC\r\n\r\n"
                  "~^~^~^~alpha one\r\n" +
                      std::string(kTyped) + "\r\n");
        EXPECT_FALSE(ws->unsaved());
    }

    static bool told(const Reply& r, Notice::Kind kind) {
        for (const Notice& n : r.notices)
            if (n.kind == kind) return true;
        return false;
    }
};

TEST_F(LeavingAfterYes, ARefusedOrFailedSaveStopsEveryCommandThatAskedWithTheTypingKept) {
    const LeavingCommand commands[] = {
        {"typing in the search box",
         [](Workspace& w, const Draft& d) { return w.type_search("gam", d); }},
        {"ticking Search Text",
         [](Workspace& w, const Draft& d) { return w.tick_text_search(true, d); }},
        {"a colour filter",
         [](Workspace& w, const Draft& d) { return w.choose_filter(Filter::red, d); }},
        {"clicking another row",
         [this](Workspace& w, const Draft& d) { return w.show_row(row_of("gamma three"), d); }},
        {"switching to tasks", [](Workspace& w, const Draft& d) { return w.switch_mode(d); }},
        {"New", [](Workspace& w, const Draft& d) { return w.new_store(d); }},
        {"Open", [](Workspace& w, const Draft& d) { return w.open_store(d); }},
        {"Import", [](Workspace& w, const Draft& d) { return w.import_store(d); }},
        {"the reminder's red tasks",
         [](Workspace& w, const Draft& d) { return w.show_red_tasks(d); }},
        {"the desktop's search text",
         [](Workspace& w, const Draft& d) { return w.search_for("gam", d); }},
        {"the desktop's result",
         [](Workspace& w, const Draft& d) {
             return w.show_result(result_id(Mode::notes, "gamma three"), d);
         }},
        {"closing", [](Workspace& w, const Draft& d) { return w.close(d); }},
    };
    for (const Fault fault : {Fault::clashing_keys, Fault::denied_write, Fault::folder_gone}) {
        for (const LeavingCommand& command : commands) {
            SCOPED_TRACE(std::string(command.name) + ", " + fault_name(fault));
            leave_after_yes(command, fault);
        }
    }
}

// Autosave asks nothing: a refused save is told and dropped, and one the file did not get stays
// in the store, marked unsaved, while the command goes on.
TEST_F(LeavingAfterYes, WithAutosaveTheCommandGoesOnAsBefore) {
    for (const Fault fault : {Fault::clashing_keys, Fault::denied_write}) {
        SCOPED_TRACE(fault_name(fault));
        start();
        ws->set_autosave(Autosave::on);
        const Draft typed = type_into_alpha(fault);
        break_the_write(fault);
        const Reply r = ws->show_row(row_of("gamma three"), typed);
        EXPECT_FALSE(r.question);
        EXPECT_TRUE(r.completed);
        EXPECT_EQ(ws->shown()->keys, "gamma three");
        EXPECT_FALSE(ws->edited());
        EXPECT_EQ(read_bytes(notes_path()), kNotes);
        EXPECT_EQ(ws->unsaved(), fault == Fault::denied_write);
    }
}

}  // namespace
}  // namespace pindrel
