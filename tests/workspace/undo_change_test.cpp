// Undo and Redo of a store's changes: each command's change taken back and made again, byte for
// byte on disk, several steps back, after a restart (the history file), and a record another
// program changed meanwhile asked about, never written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "support/temp_dir.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// As the program writes a store, its last line empty.
// The history holds no more bytes than the store: a long record makes room for several steps.
const std::string kLong = "~^~^~^~zulu\r\n" + std::string(3000, 'z') + "\r\n";
const std::string kThreeNotes =
    kLong + "~^~^~^~alpha\r\nA\r\n~^~^~^~rent receipts\r\nR\r\n~^~^~^~charlie\r\nC\r\n\r\n";

// A weekly task done on 2024-01-31 moves on by the start on 2024-02-08; a long one makes room.
const std::string kTasks = std::string() +
    "~^~^~^~weekly report~-~-~-~20240131,3,,2,1,1,1,1,3,0,,,,,,\r\nsend it\r\n"
    "~^~^~^~renew licence~-~-~-~20991231,,,30,10,0,0,0,0,0,,,,,,\r\n"
    "with the photos, the old licence, the form filled in, the fee, and the letter from the "
    "office that asked for it\r\n" +
    std::string(2000, '.') + "\r\n"
    "~^~^~^~renew passport~-~-~-~20991231,,,30,10,0,0,0,0,0,,,,,,\r\noffice\r\n\r\n";

class UndoChange : public ::testing::Test {
  public:
    TempDir dir;
    std::unique_ptr<Workspace> ws;
    Date today = make_date(2024, 5, 15);

    std::string path(std::string_view name) const { return dir.file(name); }
    std::string notes() const { return read_bytes(path("notes.pdln")); }
    std::string tasks() const { return read_bytes(path("tasks.pdlt")); }

    Reply start(const std::string& notes_file = kThreeNotes) {
        write_bytes(path("notes.pdln"), notes_file);
        return restart();
    }
    Reply restart() {
        ws.reset();
        Workspace::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", path("state"));
        setup.screen = {1280, 1024};
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [this] { return Now{today, std::chrono::hours(10)}; };
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        ws = std::make_unique<Workspace>(std::move(setup));
        return ws->start();
    }
    std::size_t row_of(std::string_view keys) const {
        const auto row = row_of_keys(*ws->rows(), *ws->index(), keys);
        EXPECT_TRUE(row) << keys;
        return row.value_or(0);
    }
    void show(std::string_view keys) { ASSERT_TRUE(ws->show_row(row_of(keys), {}).completed); }
    static Draft typed(std::string keys, std::string text) {
        Draft draft;
        draft.keys = std::move(keys);
        draft.lines = {std::move(text)};
        return draft;
    }
    void save(std::string_view keys, std::string typed_keys, std::string text) {
        show(keys);
        ws->mark_edited();
        ASSERT_TRUE(ws->save(typed(std::move(typed_keys), std::move(text))).completed);
    }
    void remove(std::string_view keys) {
        show(keys);
        const Reply asked = ws->remove();
        ASSERT_TRUE(asked.question);
        ASSERT_TRUE(ws->answer(Answer::yes).completed);
    }
    void import(const std::string& file_bytes) {
        write_bytes(path("other.pdln"), file_bytes);
        const Reply chooser = ws->import_store({});
        ASSERT_TRUE(chooser.file_question);
        Reply r = ws->answer_file(path("other.pdln"));
        while (r.working)
            r = ws->go_on();
        ASSERT_TRUE(r.completed);
    }
    // A write leaves the store's last line empty in memory, not in the file; the next write
    // gives the file that line too, and so does a redo of the write's change.
    static std::string with_last_line_empty(const std::string& file) {
        return file.ends_with("\r\n\r\n") ? file : file + "\r\n";
    }
    static std::string hint(const std::optional<Workspace::ChangeHint>& h) {
        if (!h) return "none";
        return std::string(change_kind_word(h->kind)) + " " + h->keys + " " +
               std::to_string(h->records);
    }
};

// Each kind of change: Undo gives back the file as it was before it, Redo the file as the change
// left it, and the hint names the change both ways.
TEST_F(UndoChange, EachChangeIsTakenBackAndMadeAgainByteForByte) {
    struct Case {
        const char* why;
        std::function<void(UndoChange&)> change;
        const char* hint;
    };
    const Case cases[] = {
        {"delete", [](UndoChange& t) { t.remove("rent receipts"); }, "delete rent receipts 1"},
        // The record before it then ends the store, and gets its empty last line.
        {"delete the last", [](UndoChange& t) { t.remove("charlie"); }, "delete charlie 2"},
        {"save", [](UndoChange& t) { t.save("rent receipts", "rent receipts", "R2"); },
         "save rent receipts 1"},
        {"save under new keywords",
         [](UndoChange& t) { t.save("alpha", "alpha two", "A2"); }, "save alpha two 1"},
        {"add",
         [](UndoChange& t) { ASSERT_TRUE(t.ws->add(typed("delta", "D")).completed); },
         "add delta 1"},
        {"import",
         [](UndoChange& t) { t.import("~^~^~^~echo\r\nE\r\n~^~^~^~alpha\r\nA other\r\n"); },
         "import echo 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::filesystem::remove_all(path("state"));
        start();
        const std::string before = notes();
        EXPECT_EQ(hint(ws->undo_hint()), "none");
        c.change(*this);
        const std::string after = notes();
        ASSERT_NE(after, before);
        EXPECT_EQ(hint(ws->undo_hint()), c.hint);
        EXPECT_EQ(hint(ws->redo_hint()), "none");

        ASSERT_TRUE(ws->undo_change().completed);
        EXPECT_EQ(notes(), before);
        EXPECT_EQ(hint(ws->undo_hint()), "none");
        EXPECT_EQ(hint(ws->redo_hint()), c.hint);
        EXPECT_FALSE(ws->undo_change().completed);  // nothing more to take back
        EXPECT_EQ(notes(), before);

        ASSERT_TRUE(ws->redo_change().completed);
        EXPECT_EQ(notes(), with_last_line_empty(after));
        EXPECT_EQ(hint(ws->undo_hint()), c.hint);
        EXPECT_EQ(hint(ws->redo_hint()), "none");
    }
}

// Several changes go back one by one to the file as it was, and come again in their order, in
// this run and in the next one.
TEST_F(UndoChange, SeveralStepsGoBackAlsoAfterARestart) {
    for (const bool restarting : {false, true}) {
        SCOPED_TRACE(restarting);
        std::filesystem::remove_all(path("state"));
        start();
        std::vector<std::string> files = {notes()};
        remove("alpha");
        files.push_back(notes());
        save("charlie", "charlie", "C2");
        files.push_back(notes());
        ASSERT_TRUE(ws->add(typed("delta", "D")).completed);
        files.push_back(notes());
        for (std::size_t i = files.size() - 1; i > 0; --i) {
            if (restarting) restart();
            ASSERT_TRUE(ws->undo_change().completed) << i;
            EXPECT_EQ(notes(), with_last_line_empty(files[i - 1])) << i;
        }
        for (std::size_t i = 1; i < files.size(); ++i) {
            if (restarting) restart();
            ASSERT_TRUE(ws->redo_change().completed) << i;
            EXPECT_EQ(notes(), with_last_line_empty(files[i])) << i;
        }
        // A new change after an undo leaves nothing to redo.
        ASSERT_TRUE(ws->undo_change().completed);
        save("rent receipts", "rent receipts", "R2");
        EXPECT_EQ(hint(ws->redo_hint()), "none");
        EXPECT_EQ(hint(ws->undo_hint()), "save rent receipts 1");
    }
}

// The recurrence pass moved a task at the start; the move reaches the file with the next change,
// and Undo takes that change back and then the move, to the task's dates before it.
TEST_F(UndoChange, ATasksMoveGoesBackToItsDatesBeforeTheMove) {
    write_bytes(path("tasks.pdlt"), kTasks);
    write_bytes(path("pdl.ini"), "[Misc]\r\ntask_mode=1\r\n");
    today = make_date(2024, 2, 8);
    start();
    ASSERT_EQ(tasks(), kTasks);
    ASSERT_TRUE(ws->add(typed("call bank", "soon")).completed);
    ASSERT_EQ(tasks().find("20240131"), std::string::npos);  // moved on
    EXPECT_EQ(hint(ws->undo_hint()), "add call bank 1");
    ASSERT_TRUE(ws->undo_change().completed);
    EXPECT_EQ(hint(ws->undo_hint()), "task-move weekly report 1");
    ASSERT_TRUE(ws->undo_change().completed);
    // The weekly task has its dates back; the days the pass counted for every task stay counted.
    std::string counted = kTasks;
    for (const char* task : {"renew licence", "renew passport"}) {
        const std::size_t at = counted.find(",0,0,0,0,0,,,,,,", counted.find(task));
        counted.replace(at, 16, ",0,0,0,0,27720,,,,,,");
    }
    EXPECT_EQ(tasks(), counted);
}

// Another program changed the record since the change: Undo asks, and No leaves the file as that
// program wrote it; Yes keeps its version and puts the earlier one beside it.
TEST_F(UndoChange, ARecordChangedByAnotherProgramIsAskedAboutNeverWrittenOver) {
    for (const Answer answer : {Answer::no, Answer::yes}) {
        SCOPED_TRACE(answer == Answer::yes ? "yes" : "no");
        std::filesystem::remove_all(path("state"));
        start();
        save("rent receipts", "rent receipts", "R2");
        const std::string theirs = kLong +
            "~^~^~^~alpha\r\nA\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~rent receipts\r\nR3\r\n\r\n";
        write_bytes(path("notes.pdln"), theirs);
        const Reply asked = ws->undo_change();
        ASSERT_TRUE(asked.question);
        EXPECT_EQ(asked.question->kind, Question::Kind::changed_before_undo);
        EXPECT_EQ(asked.question->keys, "rent receipts");
        EXPECT_EQ(asked.question->escape, Answer::no);
        EXPECT_FALSE(asked.question->with_cancel);
        const Reply answered = ws->answer(answer);
        if (answer == Answer::no) {
            EXPECT_FALSE(answered.completed);
            EXPECT_EQ(notes(), theirs);
            continue;
        }
        EXPECT_TRUE(answered.completed);
        // The earlier version at its old place, renamed; the other program's as it wrote it.
        EXPECT_EQ(notes(), kLong +
                               "~^~^~^~alpha\r\nA\r\n~^~^~^~rent receipts +\r\nR\r\n"
                               "~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~rent receipts\r\nR3\r\n\r\n");
    }
}

// Another program's change to another record stays as it is through the undo.
TEST_F(UndoChange, AnotherProgramsChangeToAnotherRecordIsKept) {
    start();
    remove("rent receipts");
    write_bytes(path("notes.pdln"),
                kLong + "~^~^~^~alpha\r\nA by them\r\n~^~^~^~charlie\r\nC\r\n\r\n");
    ASSERT_TRUE(ws->undo_change().completed);
    const std::string file = notes();
    EXPECT_NE(file.find("~^~^~^~alpha\r\nA by them\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("~^~^~^~rent receipts\r\nR\r\n"), std::string::npos) << file;
}

// Typing not yet saved is the editor's to undo: the store's Undo does nothing meanwhile.
TEST_F(UndoChange, TypingNotYetSavedLeavesTheStoreAlone) {
    start();
    remove("alpha");
    const std::string deleted = notes();
    show("charlie");
    ws->mark_edited();
    EXPECT_FALSE(ws->undo_change().completed);
    EXPECT_EQ(notes(), deleted);
    EXPECT_EQ(hint(ws->undo_hint()), "delete alpha 1");
}

}  // namespace
}  // namespace pindrel
