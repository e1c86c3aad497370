// The workspace without a window: the questions it asks and the answers they offer, commands
// refused while a question is open, and the shown record known by its keywords across another
// program's change. Each checks the bytes on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <thread>

#include "io/file_io.h"
#include "search/headline_rows.h"
#include "support/temp_dir.h"
#include "workspace/recovery_file.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

constexpr const char* kThreeNotes =
    "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n";

class WorkspaceTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::unique_ptr<Workspace> ws;

    std::string path(std::string_view name) const { return dir.file(name); }
    // Where the session's end keeps what the notes file did not get.
    std::string kept_path() const {
        return recovery_path(path("state") + "/pindrel/", path("notes.pdln"));
    }
    std::string notes() const { return read_bytes(path("notes.pdln")); }
    // Another program's version of the notes file: a new file renamed over it.
    void write_theirs(std::string_view bytes) {
        write_bytes(path("theirs.tmp"), bytes);
        std::filesystem::rename(path("theirs.tmp"), path("notes.pdln"));
    }

    Reply start(std::string_view notes_file = kThreeNotes) {
        write_bytes(path("notes.pdln"), notes_file);
        return restart();
    }
    // A new run of the program over the files as they are.
    Reply restart() {
        Workspace::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.file("state"));
        setup.screen = {1280, 1024};
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        ws = std::make_unique<Workspace>(std::move(setup));
        return ws->start();
    }
    std::size_t row_of(std::string_view keys) const {
        const auto row = row_of_keys(*ws->rows(), *ws->index(), keys);
        EXPECT_TRUE(row) << keys;
        return row.value_or(0);
    }
    // The user shows a record and types into it.
    Draft edit(std::string_view keys, std::string text) {
        EXPECT_TRUE(ws->show_row(row_of(keys), {}).completed);
        ws->mark_edited();
        Draft draft;
        draft.keys = std::string(keys);
        draft.lines = {std::move(text)};
        return draft;
    }
};

TEST_F(WorkspaceTest, EachQuestionOffersItsButtonsAndASafeEscape) {
    start();
    const Draft typed = edit("alpha", "A2");
    // Leaving the record: Escape keeps the change.
    const Reply leave = ws->show_row(row_of("bravo"), typed);
    ASSERT_TRUE(leave.question);
    EXPECT_EQ(leave.question->kind, Question::Kind::save_changes);
    EXPECT_TRUE(leave.question->with_cancel);
    EXPECT_EQ(leave.question->escape, Answer::cancel);
    EXPECT_FALSE(ws->answer(Answer::cancel).completed);
    EXPECT_TRUE(ws->edited());
    EXPECT_EQ(ws->shown()->keys, "alpha");

    // Another program changed the same record: Escape saves nothing and keeps the typing.
    write_theirs("~^~^~^~alpha\r\nA-theirs\r\n~^~^~^~delta\r\nD\r\n");
    const Reply save = ws->save(typed);
    ASSERT_TRUE(save.question);
    EXPECT_EQ(save.question->kind, Question::Kind::record_changed_meanwhile);
    EXPECT_EQ(save.question->keys, "alpha");
    EXPECT_FALSE(save.question->removed_there);
    EXPECT_FALSE(save.question->with_cancel);
    EXPECT_EQ(save.question->escape, Answer::no);
    EXPECT_FALSE(ws->answer(save.question->escape).completed);
    EXPECT_EQ(notes(), "~^~^~^~alpha\r\nA-theirs\r\n~^~^~^~delta\r\nD\r\n");
    EXPECT_TRUE(ws->edited());
}

TEST_F(WorkspaceTest, WhileAQuestionIsOpenOtherCommandsAreRefusedAndAnswersNotOfferedIgnored) {
    start();
    const Draft typed = edit("alpha", "A2");
    ASSERT_TRUE(ws->show_row(row_of("bravo"), typed).question);
    // A second click under the first question: no second question, nothing changes.
    for (const Reply& r : {ws->show_row(row_of("charlie"), typed), ws->save(typed),
                           ws->type_search("b", typed), ws->close(typed)}) {
        EXPECT_FALSE(r.question);
        EXPECT_FALSE(r.completed);
    }
    EXPECT_TRUE(ws->asking());
    // A file is no answer to it: the question stays open.
    EXPECT_TRUE(ws->answer_file("x.pdln").question);
    EXPECT_TRUE(ws->asking());
    const Reply saved = ws->answer(Answer::yes);
    EXPECT_TRUE(saved.completed);
    EXPECT_EQ(ws->shown()->keys, "bravo");
    EXPECT_EQ(notes(), "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
}

TEST_F(WorkspaceTest, AChangeToOtherRecordsIsTakenInWithoutAQuestion) {
    start();
    const Draft typed = edit("alpha", "A2");
    write_theirs("~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB2\r\n~^~^~^~delta\r\nD\r\n");
    const Reply saved = ws->save(typed);
    EXPECT_FALSE(saved.question);
    EXPECT_TRUE(saved.completed);
    // Charlie went there, bravo changed there and delta came: all as the other program left
    // them, with the user's alpha saved at the end.
    EXPECT_EQ(notes(), "~^~^~^~bravo\r\nB2\r\n~^~^~^~delta\r\nD\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    EXPECT_FALSE(ws->unsaved());
}

TEST_F(WorkspaceTest, YesKeepsBothVersionsAndOneWrittenWhileTheBoxWasOpenIsKeptToo) {
    start();
    const Draft typed = edit("alpha", "A2");
    write_theirs("~^~^~^~alpha\r\nA-theirs\r\n~^~^~^~delta\r\nD\r\n");
    ASSERT_TRUE(ws->save(typed).question);
    const std::string later =
        "~^~^~^~alpha\r\nA-theirs\r\n~^~^~^~delta\r\nD\r\n~^~^~^~echo\r\nE\r\n";
    write_theirs(later);
    const Reply saved = ws->answer(Answer::yes);
    EXPECT_TRUE(saved.completed);
    const std::string file = notes();
    for (const char* record : {"~^~^~^~alpha+\r\nA-theirs\r\n", "~^~^~^~delta\r\nD\r\n",
                               "~^~^~^~echo\r\nE\r\n", "~^~^~^~alpha\r\nA2\r\n"})
        EXPECT_NE(file.find(record), std::string::npos) << record << " is not in " << file;
    EXPECT_EQ(file.find("~^~^~^~charlie"), std::string::npos);
    EXPECT_FALSE(ws->unsaved());
}

TEST_F(WorkspaceTest, ARecordAnotherProgramChangedIsNotDeleted) {
    start();
    ASSERT_TRUE(ws->show_row(row_of("bravo"), {}).completed);
    const std::string theirs = "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB2\r\n";
    write_theirs(theirs);
    ASSERT_TRUE(ws->remove().question);
    const Reply told = ws->answer(Answer::yes);
    ASSERT_EQ(told.notices.size(), 1u);
    EXPECT_EQ(told.notices[0].kind, Notice::Kind::changed_not_deleted);
    EXPECT_EQ(told.notices[0].keys, "bravo");
    EXPECT_EQ(notes(), theirs);
    EXPECT_EQ(ws->store(Mode::notes).size(), 5u);  // the file, and the empty line at its end

    // Deleting it again, now that the program has that version, deletes it.
    ASSERT_TRUE(ws->show_row(row_of("bravo"), {}).completed);
    ASSERT_TRUE(ws->remove().question);
    EXPECT_TRUE(ws->answer(Answer::yes).completed);
    EXPECT_EQ(notes(), "~^~^~^~alpha\r\nA\r\n");
}

TEST_F(WorkspaceTest, ADeleteQuestionOffersNoCancel) {
    start();
    ASSERT_TRUE(ws->show_row(row_of("bravo"), {}).completed);
    const Reply asked = ws->remove();
    ASSERT_TRUE(asked.question);
    EXPECT_FALSE(asked.question->with_cancel);
    EXPECT_EQ(asked.question->escape, Answer::no);
    EXPECT_TRUE(ws->answer(Answer::cancel).question) << "Cancel is no button of this box";
    EXPECT_TRUE(ws->answer(Answer::yes).completed);
    EXPECT_EQ(notes(), "~^~^~^~alpha\r\nA\r\n~^~^~^~charlie\r\nC\r\n\r\n");
}

TEST_F(WorkspaceTest, ARecordAnotherProgramTookOutIsAddedByItsSaveAndNoOtherIsTouched) {
    start();
    const Draft typed = edit("alpha", "A2");
    write_theirs("~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n");
    const Reply asked = ws->save(typed);
    ASSERT_TRUE(asked.question);
    EXPECT_TRUE(asked.question->removed_there);
    EXPECT_TRUE(ws->answer(Answer::yes).completed);
    EXPECT_EQ(notes(), "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    EXPECT_FALSE(ws->unsaved());
}

TEST_F(WorkspaceTest, AnIdleReloadKeepsTheSearchAndTheShownRecord) {
    start();
    ASSERT_TRUE(ws->type_search("c", {}).completed);
    ASSERT_TRUE(ws->show_row(row_of("charlie"), {}).completed);
    write_theirs("~^~^~^~charlie\r\nC2\r\n~^~^~^~cobalt\r\nP\r\n~^~^~^~alpha\r\nA\r\n");
    ws->notice_disk_change();
    EXPECT_EQ(ws->search_text(), "c");
    ASSERT_TRUE(ws->shown());
    EXPECT_EQ(ws->shown()->keys, "charlie");
    EXPECT_EQ(ws->shown()->text, "C2");
    EXPECT_EQ(ws->rows()->size(), 2u);
}

TEST_F(WorkspaceTest, ClosingAsksForTheChangeAndCancelKeepsItOpen) {
    start();
    const Draft typed = edit("alpha", "A2");
    const Reply asked = ws->close(typed);
    ASSERT_TRUE(asked.question);
    EXPECT_FALSE(ws->answer(Answer::cancel).completed);
    EXPECT_EQ(notes(), kThreeNotes);
    ASSERT_TRUE(ws->close(typed).question);
    EXPECT_TRUE(ws->answer(Answer::yes).completed);
    EXPECT_EQ(notes(), "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
}

// The session ends (logging out, a kill -TERM): nothing can be asked, and nothing typed is lost.
TEST_F(WorkspaceTest, TheSessionsEndKeepsTheTypingAndTheNextStartOffersItBack) {
    const std::string kept = kept_path();
    for (const Answer answer : {Answer::cancel, Answer::no, Answer::yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        start();
        Draft typed = edit("bravo", "B2");
        typed.keys = "bravo two";
        typed.lines.push_back("second line");
        // A question open when the session ends goes unanswered.
        ASSERT_TRUE(ws->show_row(row_of("alpha"), typed).question);
        EXPECT_TRUE(ws->end_session(typed, {}).empty());
        EXPECT_EQ(notes(), kThreeNotes);
        struct stat st {};
        ASSERT_EQ(::stat(kept.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);

        const Reply offered = restart();
        ASSERT_TRUE(offered.question);
        EXPECT_EQ(offered.question->kind, Question::Kind::restore_typing);
        EXPECT_EQ(offered.question->keys, "bravo two");
        EXPECT_EQ(offered.question->escape, Answer::cancel);
        ws->answer(answer);
        EXPECT_EQ(std::filesystem::exists(kept), answer == Answer::cancel);
        EXPECT_EQ(notes(), kThreeNotes);
        if (answer != Answer::yes) {
            EXPECT_FALSE(ws->edited());
            std::filesystem::remove(kept);
            continue;
        }
        // Back on screen over the record it was typed into, unsaved; a save puts it there.
        ASSERT_TRUE(ws->shown());
        EXPECT_EQ(ws->shown()->keys, "bravo two");
        EXPECT_EQ(ws->shown()->text, "B2\nsecond line");
        EXPECT_EQ(ws->shown_row(), row_of("bravo"));
        EXPECT_TRUE(ws->edited());
        EXPECT_TRUE(ws->save(typed).completed);
        EXPECT_EQ(notes(), "~^~^~^~alpha\r\nA\r\n~^~^~^~charlie\r\nC\r\n\r\n"
                           "~^~^~^~bravo two\r\nB2\r\nsecond line\r\n");
    }
}

TEST_F(WorkspaceTest, WithAutosaveTheSessionsEndSavesUnlessAnotherProgramChangedTheSameRecord) {
    write_bytes(path("pdl.ini"), "[Misc]\r\nautosave=1\r\n");
    start();
    EXPECT_TRUE(ws->end_session(edit("alpha", "A2"), {}).empty());
    EXPECT_EQ(notes(), "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    EXPECT_FALSE(std::filesystem::exists(kept_path()));

    // Other records changed: the save goes into that program's version.
    start();
    const Draft typed = edit("alpha", "A4");
    write_theirs("~^~^~^~alpha\r\nA\r\n~^~^~^~echo\r\nE\r\n");
    EXPECT_TRUE(ws->end_session(typed, {}).empty());
    EXPECT_EQ(notes(), "~^~^~^~echo\r\nE\r\n\r\n~^~^~^~alpha\r\nA4\r\n");
    EXPECT_FALSE(std::filesystem::exists(kept_path()));

    // The same record changed there: nobody can answer, so nothing is written and the typing
    // is kept for the next start.
    start();
    const Draft again = edit("alpha", "A5");
    const std::string theirs = "~^~^~^~alpha\r\nA-theirs\r\n~^~^~^~echo\r\nE\r\n";
    write_theirs(theirs);
    EXPECT_TRUE(ws->end_session(again, {}).empty());
    EXPECT_EQ(notes(), theirs);
    const Reply offered = restart();
    ASSERT_TRUE(offered.question);
    EXPECT_EQ(offered.question->kind, Question::Kind::restore_typing);
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

constexpr const char* kCopyName = "notes.sync-conflict-20240515-093000-7WTCR5D.pdln";

TEST_F(WorkspaceTest, AConflictCopyAtStartUpIsMergedMovedToTheBackupsAndTold) {
    const std::string copy = "~^~^~^~alpha\r\nA2\r\n~^~^~^~bravo\r\nB\r\n~^~^~^~delta\r\nD\r\n";
    write_bytes(path(kCopyName), copy);
    const Reply started = start();
    ASSERT_EQ(started.notices.size(), 1u);
    const Notice& told = started.notices[0];
    EXPECT_EQ(told.kind, Notice::Kind::conflict_copy_merged);
    EXPECT_EQ(told.path, path(kCopyName));
    EXPECT_EQ(told.added, 1u);
    EXPECT_EQ(told.kept_twice, 1u);
    EXPECT_TRUE(told.failure);
    // Every record of both: alpha in both versions, the copy's renamed.
    const std::string file = notes();
    for (const char* record : {"~^~^~^~alpha\r\nA\r\n", "~^~^~^~alpha+\r\nA2\r\n",
                               "~^~^~^~bravo\r\nB\r\n", "~^~^~^~charlie\r\nC\r\n",
                               "~^~^~^~delta\r\nD\r\n"})
        EXPECT_NE(file.find(record), std::string::npos) << record << " is not in " << file;
    EXPECT_FALSE(std::filesystem::exists(path(kCopyName)));
    // Put away as it came, byte for byte.
    EXPECT_EQ(read_bytes(path(std::string("Backup/") + kCopyName)), copy);
    EXPECT_TRUE(row_of_keys(*ws->rows(), *ws->index(), "delta"));
}

TEST_F(WorkspaceTest, ACopyAppearingLaterIsMergedAndWhatTheStoreDeletedTodayStaysDeleted) {
    start();
    ASSERT_TRUE(ws->show_row(row_of("bravo"), {}).completed);
    ASSERT_TRUE(ws->remove().question);
    ASSERT_TRUE(ws->answer(Answer::yes).completed);
    // The other machine's version still has bravo as the day began, and a new record.
    write_bytes(path(kCopyName), std::string(kThreeNotes) + "~^~^~^~echo\r\nE\r\n");
    const Reply noticed = ws->notice_disk_change();
    ASSERT_EQ(noticed.notices.size(), 1u);
    EXPECT_EQ(noticed.notices[0].kind, Notice::Kind::conflict_copy_merged);
    EXPECT_EQ(noticed.notices[0].added, 1u);
    EXPECT_EQ(noticed.notices[0].kept_twice, 0u);
    const std::string file = notes();
    EXPECT_EQ(file.find("bravo"), std::string::npos) << file;
    EXPECT_NE(file.find("~^~^~^~echo\r\nE\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("~^~^~^~charlie\r\nC\r\n"), std::string::npos) << file;
    EXPECT_TRUE(row_of_keys(*ws->rows(), *ws->index(), "echo"));
}

TEST_F(WorkspaceTest, ACopyThatCannotBeReadWholeIsToldOnceAndLeftAlone) {
    for (const bool foreign : {false, true}) {
        SCOPED_TRACE(foreign ? "another user's" : "a NUL byte");
        std::filesystem::remove_all(path("Backup"));
        const std::string bytes =
            foreign ? std::string("~^~^~^~zulu\r\nZ\r\n") : std::string("~^~^~^~zulu\r\n\0Z\r\n", 15);
        write_bytes(path(kCopyName), bytes);
        if (foreign && ::chown(path(kCopyName).c_str(), 65534, 65534) != 0) continue;
        const Reply started = start();
        ASSERT_EQ(started.notices.size(), 1u);
        EXPECT_EQ(started.notices[0].kind, Notice::Kind::conflict_copy_unread);
        EXPECT_EQ(started.notices[0].path, path(kCopyName));
        EXPECT_TRUE(ws->notice_disk_change().notices.empty());
        EXPECT_EQ(read_bytes(path(kCopyName)), bytes);
        EXPECT_EQ(notes(), kThreeNotes);
        std::filesystem::remove(path(kCopyName));
    }
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

std::string numbered_records(int from, int to) {
    std::string bytes;
    for (int n = from; n < to; ++n)
        bytes += "~^~^~^~record " + std::to_string(n) + "\r\nthe text of record " +
                 std::to_string(n) + ", long enough to make the file a few pages\r\n";
    return bytes;
}

// Another program rewrites the store in place as twice as many records, in 4 KB pieces with
// pauses, as a slow sync or a network copy does. The program looks at the file while it is half
// written (each way its reads can be given: waiting for the file to be quiet, or not), and the
// user saves a record meanwhile and after: every record of the finished file, and the user's
// change, end up in the file.
TEST_F(WorkspaceTest, ASlowWriterIsNeitherTakenHalfWrittenNorWrittenOver) {
    using namespace std::chrono_literals;
    for (const Settling settling : {Settling{0ms, 5s}, Settling{100ms, 5s}}) {
        SCOPED_TRACE(settling.quiet.count());
        const Settling before = default_settling();
        set_default_settling(settling);
        start(numbered_records(0, 401));
        const std::string finished = numbered_records(0, 801);
        std::atomic<bool> done{false};
        std::thread writer([&] {
            std::FILE* out = std::fopen(path("notes.pdln").c_str(), "wb");
            for (std::size_t at = 0; at < finished.size(); at += 4096) {
                std::fwrite(finished.data() + at, 1, std::min<std::size_t>(4096, finished.size() - at),
                            out);
                std::fflush(out);
                std::this_thread::sleep_for(2ms);
            }
            std::fclose(out);
            done = true;
        });
        std::this_thread::sleep_for(10ms);
        (void)ws->notice_disk_change();
        const Draft typed = edit("record 7", "saved while the other program wrote");
        const Reply saved = ws->save(typed);
        writer.join();
        ASSERT_TRUE(done);
        if (saved.question) (void)ws->answer(Answer::yes);
        (void)ws->notice_disk_change();
        const Draft again = edit("record 9", "saved after");
        ASSERT_TRUE(ws->save(again).completed);
        set_default_settling(before);

        const std::string file = notes();
        for (int n = 0; n < 801; ++n) {
            if (n == 7 || n == 9) continue;
            const std::string record = "~^~^~^~record " + std::to_string(n) + "\r\nthe text of record " +
                                       std::to_string(n) + ", long enough to make the file a few pages\r\n";
            ASSERT_NE(file.find(record), std::string::npos) << "record " << n << " was lost";
        }
        EXPECT_NE(file.find("~^~^~^~record 7\r\nsaved while the other program wrote\r\n"),
                  std::string::npos);
        EXPECT_NE(file.find("~^~^~^~record 9\r\nsaved after\r\n"), std::string::npos);
        std::printf("quiet %lld ms: the file went from %zu bytes (401 records) through %zu (801) "
                    "to %zu\n",
                    static_cast<long long>(settling.quiet.count()), numbered_records(0, 401).size(),
                    finished.size(), file.size());
    }
}

}  // namespace
}  // namespace pindrel
