// The session's end after a write failed: what the files did not get is kept in the user's
// private state folder (the changed records alone, and the typing), before the settings; the
// next start offers it back and makes it to the files as they are then; a session that could
// keep nothing says so at the next start. Only a private file of the user's own is ever offered.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <mutex>
#include <ostream>

#include "support/file_access_for_tests.h"
#include "support/temp_dir.h"
#include "workspace/recovery_file.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// Three records of two lines each, a header and one text line. start() writes these bytes unless
// told otherwise, and the tests compare against them to show that the store was left untouched.
constexpr const char* kThreeNotes =
    "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n";
// First line of a kept file in the state folder. Numbered sections follow it: "typing", "before"
// and "after", each giving the count of lines that belong to it.
constexpr const char* kMark = "Pindrel: changes kept when the program was stopped\r\n";

// The system's permissions, with chosen files refused, and the files written in their order.
class RecordingAccess : public test::DeniedAccess {
  public:
    // Adds each target in call order, so a test can check which file was replaced first. The
    // method is const in the interface it overrides, hence the mutable members.
    void replacing(const std::string& target) const override {
        std::lock_guard lock(mutex_);
        written_.push_back(target);
    }
    // Hands out a copy made under the lock, so a caller can go through it while later writes add
    // to the list.
    std::vector<std::string> written() const {
        std::lock_guard lock(mutex_);
        return written_;
    }

  private:
    mutable std::mutex mutex_;
    mutable std::vector<std::string> written_;
};

TEST(RecoveryPath, EachStoreHasAFileOfItsOwnInTheStateFolder) {
    // The leading slash is dropped and each other slash becomes %2F, so the whole path fits in one
    // file name. The next case shows that "." and ".." are resolved first:
    // /home/me/./x/../notes.pdln gives the same file as /home/me/notes.pdln.
    EXPECT_EQ(recovery_path("/s/pindrel/", "/home/me/notes.pdln"),
              "/s/pindrel/home%2Fme%2Fnotes.pdln.recovery");
    EXPECT_EQ(recovery_path("/s/pindrel/", "/home/me/./x/../notes.pdln"),
              "/s/pindrel/home%2Fme%2Fnotes.pdln.recovery");
    // Names that could be taken for one another are not.
    EXPECT_EQ(recovery_path("/s/", "/a%2Fb.pdln"), "/s/a%252Fb.pdln.recovery");
    // A percent sign in the store's own name is written as %25, so /a%2Fb.pdln becomes
    // a%252Fb.pdln while /a/b.pdln becomes a%2Fb.pdln. Without that step two stores would share
    // one kept file.
    EXPECT_NE(recovery_path("/s/", "/a%2Fb.pdln"), recovery_path("/s/", "/a/b.pdln"));
    // A path too long for one file name: the store's name and a checksum of the whole path.
    const std::string deep = "/" + std::string(300, 'd');
    // The two paths differ only in the folder /a or /b, deep inside, and both end in notes.pdln.
    // The checksum alone must tell them apart, so it has to cover the whole path and not just the
    // name.
    const std::string one = recovery_path("/s/", deep + "/a/notes.pdln");
    const std::string other = recovery_path("/s/", deep + "/b/notes.pdln");
    EXPECT_NE(one, other);
    for (const std::string& p : {one, other}) {
        EXPECT_TRUE(p.starts_with("/s/notes.pdln-")) << p;
        EXPECT_TRUE(p.ends_with(".recovery")) << p;
        // Taking away the 3 characters of "/s/" leaves the bare file name, which common Linux file
        // systems limit to 255 bytes.
        EXPECT_LE(p.size() - 3, 255u) << p;
    }
    // Without a state folder, nowhere.
    EXPECT_EQ(recovery_path("", "/home/me/notes.pdln"), "");
    EXPECT_EQ(legacy_recovery_path("/home/me/notes.pdln"), "/home/me/notes.pdln.recovery");
}

class KeptChangesTest : public ::testing::Test {
  protected:
    TempDir dir;
    // Declared before ws because the workspace is given its address. Members are destroyed in
    // reverse order, so the workspace goes first and the access object outlives it.
    RecordingAccess access;
    std::unique_ptr<Workspace> ws;

    std::string path(std::string_view name) const { return dir.file(name); }
    std::string notes_path() const { return path("notes.pdln"); }
    std::string notes() const { return read_bytes(notes_path()); }
    std::string state_dir() const { return path("state") + "/pindrel/"; }
    // Works out where a store's changes are kept with the same function the program uses, so the
    // tests follow any change in the naming.
    std::string kept_path(std::string_view store = "notes.pdln") const {
        return recovery_path(state_dir(), path(store));
    }

    // Overwrites the store first and then opens it, which makes each call a fresh beginning for
    // the notes. The state folder and pdl.ini are not touched, so what an earlier round left there
    // still counts.
    Reply start(std::string_view notes_file = kThreeNotes) {
        write_bytes(notes_path(), notes_file);
        return restart();
    }
    Reply restart() {
        // The old workspace is destroyed before the new one is built. A plain assignment would
        // build the new one first, and two sessions would exist over the same files for a moment.
        ws.reset();
        Workspace::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", path("state"));
        setup.screen = {1280, 1024};
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        // A limit no store can reach, since the tests read the files straight after each call and
        // need the outcome of a write to be in the reply.
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        setup.file_access = &access;
        ws = std::make_unique<Workspace>(std::move(setup));
        return ws->start();
    }
    // Finds the row by keyword text, as rows move when records are saved, added or deleted. A
    // missing record fails the test but still gives row 0, so the empty optional is never read.
    std::size_t row_of(std::string_view keys) const {
        const auto row = row_of_keys(*ws->rows(), *ws->index(), keys);
        EXPECT_TRUE(row) << keys;
        return row.value_or(0);
    }
    // Shows the record, marks it edited and returns what was typed. Nothing is saved here: the
    // caller passes the draft to save(), or to end_session() to stand for typing that was still on
    // the screen.
    Draft edit(std::string_view keys, std::string typed_keys, std::string text) {
        EXPECT_TRUE(ws->show_row(row_of(keys), {}).completed);
        ws->mark_edited();
        Draft draft;
        draft.keys = std::move(typed_keys);
        draft.lines = {std::move(text)};
        return draft;
    }
    static bool told(const Reply& r, Notice::Kind kind) {
        for (const Notice& n : r.notices)
            if (n.kind == kind) return true;
        return false;
    }
    // The notes file cannot be written (a full disk); bravo is saved as "bravo two", delta is
    // added and charlie deleted, each told and left unwritten.
    void fail_three_changes() {
        // start() comes before the refusal, so the store is opened normally and the refusals begin
        // with the first change.
        start();
        access.unwritable.insert(notes_path());
        EXPECT_TRUE(
            told(ws->save(edit("bravo", "bravo two", "B2")), Notice::Kind::unable_to_write));
        Draft added;
        added.keys = "delta";
        added.lines = {"D"};
        EXPECT_TRUE(told(ws->add(added), Notice::Kind::unable_to_write));
        // A failed ASSERT leaves only this helper, and the calling test would go on with fewer
        // changes than it expects.
        ASSERT_TRUE(ws->show_row(row_of("charlie"), {}).completed);
        // remove() only asks. The record goes when the question is answered with yes, and that is
        // when the failed write is told.
        ASSERT_TRUE(ws->remove().question);
        EXPECT_TRUE(told(ws->answer(Answer::yes), Notice::Kind::unable_to_write));
        EXPECT_TRUE(ws->unsaved());
    }
};

// The counts are lines, not records. "before 4" covers the old bravo and charlie at two lines
// each; "after 6" covers bravo two and delta at three each, as the empty line that ends a saved
// record counts too. Charlie has no after record, which marks it as deleted.
constexpr const char* kThreeChangesKept =
    "before 4\r\n~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n"
    "after 6\r\n~^~^~^~bravo two\r\nB2\r\n\r\n~^~^~^~delta\r\nD\r\n\r\n";
constexpr const char* kThreeChangesMade =
    "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo two\r\nB2\r\n\r\n~^~^~^~delta\r\nD\r\n\r\n";

// Each answer gets a full round. Yes and no both remove the kept file, and the cancel round
// removes it at its end by answering no, so the next round starts with nothing kept.
TEST_F(KeptChangesTest, AFailedWriteIsKeptAsTheChangedRecordsAloneAndTheNextStartMakesThem) {
    for (const Answer answer : {Answer::cancel, Answer::no, Answer::yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        fail_three_changes();
        // end_session() returns the stores whose changes could not be kept. An empty list means
        // that all of it reached the state folder.
        EXPECT_TRUE(ws->end_session({}, {}).empty());
        EXPECT_EQ(notes(), kThreeNotes);
        // The records the file did not get, and nothing of alpha.
        EXPECT_EQ(read_bytes(kept_path()), std::string(kMark) + kThreeChangesKept);
        struct stat st {};
        // lstat() looks at the entry itself, so a link in its place would show as a link instead
        // of passing on its target's mode. The mask drops the file type and leaves the permission
        // bits.
        ASSERT_EQ(::lstat(kept_path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        ASSERT_EQ(::lstat(state_dir().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_FALSE(std::filesystem::exists(path("notes.pdln.recovery")));

        access.unwritable.clear();
        const Reply offered = restart();
        ASSERT_TRUE(offered.question);
        EXPECT_EQ(offered.question->kind, Question::Kind::restore_changes);
        // Saved under other keywords, bravo went as charlie did.
        EXPECT_EQ(offered.question->keys, "bravo two, delta, bravo, charlie");
        EXPECT_EQ(offered.question->path, notes_path());
        EXPECT_TRUE(offered.question->with_cancel);
        EXPECT_EQ(offered.question->escape, Answer::cancel);
        EXPECT_TRUE(ws->answer(answer).completed);
        // Only cancel leaves the kept file for later. No drops the changes for good, and yes has
        // written them to the store.
        EXPECT_EQ(std::filesystem::exists(kept_path()), answer == Answer::cancel);
        EXPECT_EQ(notes(), answer == Answer::yes ? kThreeChangesMade : kThreeNotes);
        EXPECT_FALSE(ws->unsaved());
        if (answer == Answer::yes) EXPECT_TRUE(row_of_keys(*ws->rows(), *ws->index(), "delta"));
        // Cancel: asked again at the next start.
        if (answer == Answer::cancel) {
            ASSERT_TRUE(restart().question);
            EXPECT_EQ(ws->answer(Answer::no).question, std::nullopt);
        }
        EXPECT_FALSE(std::filesystem::exists(kept_path()));
    }
}

TEST_F(KeptChangesTest, WhatIsKeptIsWrittenBeforeTheSettings) {
    fail_three_changes();
    // Writes made up to here are counted so they can be skipped, which leaves just those of the
    // session's end. The exact comparison below also shows that no further file is replaced.
    const std::size_t before = access.written().size();
    EXPECT_TRUE(ws->end_session({}, {}).empty());
    const std::vector<std::string> all = access.written();
    const std::vector<std::string> written(all.begin() + static_cast<std::ptrdiff_t>(before),
                                           all.end());
    // The order matters because the settings also record a store whose changes could not be kept,
    // and that is known only once the keeping has been tried.
    EXPECT_EQ(written, (std::vector<std::string>{kept_path(), path("pdl.ini")}));
}

TEST_F(KeptChangesTest, AStateFolderOthersMayEnterIsMadeTheUsersAlone) {
    std::filesystem::create_directories(state_dir());
    // The mode is set with chmod because the umask would cut it down when the folder is created.
    ASSERT_EQ(::chmod(state_dir().c_str(), 0777), 0);
    fail_three_changes();
    EXPECT_TRUE(ws->end_session({}, {}).empty());
    struct stat st {};
    ASSERT_EQ(::lstat(state_dir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(read_bytes(kept_path()), std::string(kMark) + kThreeChangesKept);
}

TEST_F(KeptChangesTest, BothStoresKeepTheirChangesAndTheTypingOnScreenInFilesOfTheirOwn) {
    // The tasks file must be there before fail_three_changes() starts the session.
    write_bytes(path("tasks.pdlt"), "~^~^~^~pay rent~-~-~-~20240601,,,30,10,0,0,0,0,0\r\nbank\r\n");
    fail_three_changes();
    access.unwritable.insert(path("tasks.pdlt"));
    ASSERT_TRUE(ws->switch_mode({}).completed);
    Draft task = edit("pay rent", "pay rent", "bank transfer");
    EXPECT_TRUE(told(ws->save(task), Notice::Kind::unable_to_write));
    // And typed into, unsaved, when the session ends.
    Draft typed = edit("pay rent", "pay rent", "bank transfer on the 1st");
    // The tasks store now has two things to keep: the saved record its file did not get, and newer
    // typing over the same record. They go into one file as separate sections.
    EXPECT_TRUE(ws->end_session(typed, {}).empty());
    EXPECT_NE(kept_path("tasks.pdlt"), kept_path());
    EXPECT_EQ(read_bytes(kept_path()), std::string(kMark) + kThreeChangesKept);
    const std::string tasks_kept = read_bytes(kept_path("tasks.pdlt"));
    // The typing section comes first: the record's keywords, the keywords as typed, one more line,
    // then the text. With one line of text that makes 4. The third line is not compared here.
    EXPECT_TRUE(tasks_kept.starts_with(std::string(kMark) + "typing 4\r\npay rent\r\npay rent\r\n"))
        << tasks_kept;
    EXPECT_NE(tasks_kept.find("\r\nbank transfer on the 1st\r\nbefore 2\r\n"), std::string::npos)
        << tasks_kept;

    // The next start (in tasks mode, as it ended) offers the tasks' changes, then the typing,
    // then the notes' changes.
    access.unwritable.clear();
    const Reply first = restart();
    ASSERT_TRUE(first.question);
    EXPECT_EQ(first.question->kind, Question::Kind::restore_changes);
    EXPECT_EQ(first.question->path, path("tasks.pdlt"));
    const Reply second = ws->answer(Answer::yes);
    ASSERT_TRUE(second.question);
    // The typing is offered after its own store's changes, so it is laid over the record as
    // already restored.
    EXPECT_EQ(second.question->kind, Question::Kind::restore_typing);
    const Reply third = ws->answer(Answer::yes);
    ASSERT_TRUE(third.question);
    EXPECT_EQ(third.question->kind, Question::Kind::restore_changes);
    EXPECT_EQ(third.question->path, notes_path());
    EXPECT_TRUE(ws->answer(Answer::yes).completed);
    EXPECT_EQ(notes(), kThreeChangesMade);
    // The file gets the text that was saved, while the later typing is only put back on the screen
    // and still counts as an unsaved edit.
    EXPECT_NE(read_bytes(path("tasks.pdlt")).find("\r\nbank transfer\r\n"), std::string::npos);
    ASSERT_TRUE(ws->shown());
    EXPECT_EQ(ws->shown()->text, "bank transfer on the 1st");
    EXPECT_TRUE(ws->edited());
    EXPECT_FALSE(std::filesystem::exists(kept_path()));
    EXPECT_FALSE(std::filesystem::exists(kept_path("tasks.pdlt")));
}

// Kept: alpha saved, delta added, charlie deleted. Before the next start another program
// changes alpha and charlie and adds a delta of its own.
TEST_F(KeptChangesTest, AKeptChangeOfARecordAnotherProgramChangedMeanwhileIsAskedAbout) {
    constexpr const char* kTheirs =
        "~^~^~^~alpha\r\nA-theirs\r\n~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC-theirs\r\n"
        "~^~^~^~delta\r\nD-theirs\r\n";
    // The answers to the two questions in the order they are asked, and the whole store file they
    // must lead to.
    struct Case {
        Answer alpha, delta;
        const char* file;
    };
    // No leaves the other program's record alone. Yes puts the kept record at the end under its
    // own keywords and renames the other one with a plus sign: after yes for alpha, "alpha+" holds
    // A-theirs and "alpha" holds A2.
    for (const Case& c :
         {Case{Answer::no, Answer::no, kTheirs},
          Case{Answer::yes, Answer::no,
               "~^~^~^~alpha+\r\nA-theirs\r\n~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC-theirs\r\n"
               "~^~^~^~delta\r\nD-theirs\r\n\r\n~^~^~^~alpha\r\nA2\r\n\r\n"},
          Case{Answer::yes, Answer::yes,
               "~^~^~^~alpha+\r\nA-theirs\r\n~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC-theirs\r\n"
               "~^~^~^~delta+\r\nD-theirs\r\n\r\n~^~^~^~alpha\r\nA2\r\n\r\n~^~^~^~delta\r\n"
               "D\r\n\r\n"}}) {
        SCOPED_TRACE(std::string(c.alpha == Answer::yes ? "yes" : "no") +
                     (c.delta == Answer::yes ? " yes" : " no"));
        start();
        access.unwritable.insert(notes_path());
        EXPECT_TRUE(told(ws->save(edit("alpha", "alpha", "A2")), Notice::Kind::unable_to_write));
        Draft added;
        added.keys = "delta";
        added.lines = {"D"};
        EXPECT_TRUE(told(ws->add(added), Notice::Kind::unable_to_write));
        ASSERT_TRUE(ws->show_row(row_of("charlie"), {}).completed);
        ASSERT_TRUE(ws->remove().question);
        ws->answer(Answer::yes);
        EXPECT_TRUE(ws->end_session({}, {}).empty());
        // Written after the session has ended, so the next start finds a store that no longer
        // matches the kept "before" records.
        write_bytes(notes_path(), kTheirs);

        access.unwritable.clear();
        ASSERT_TRUE(restart().question);
        const Reply alpha = ws->answer(Answer::yes);
        ASSERT_TRUE(alpha.question);
        EXPECT_EQ(alpha.question->kind, Question::Kind::record_changed_meanwhile);
        EXPECT_EQ(alpha.question->keys, "alpha");
        // Alpha has a "before" record, so its change is a save over an existing record. Delta has
        // none and is asked about as an add.
        EXPECT_EQ(alpha.question->action, Question::Action::save_staying);
        EXPECT_FALSE(alpha.question->removed_there);
        EXPECT_TRUE(alpha.question->kept_change);
        EXPECT_FALSE(alpha.question->with_cancel);
        // Escape counts as no, which keeps the other program's record. There is no cancel here, as
        // the user has already agreed to restore.
        EXPECT_EQ(alpha.question->escape, Answer::no);
        const Reply delta = ws->answer(c.alpha);
        ASSERT_TRUE(delta.question);
        EXPECT_EQ(delta.question->keys, "delta");
        EXPECT_EQ(delta.question->action, Question::Action::add);
        const Reply done = ws->answer(c.delta);
        EXPECT_TRUE(done.completed);
        // The deletion of a record the other program changed is not made, and told.
        ASSERT_EQ(done.notices.size(), 1u);
        EXPECT_EQ(done.notices[0].kind, Notice::Kind::changed_not_deleted);
        EXPECT_EQ(done.notices[0].keys, "charlie");
        EXPECT_EQ(notes(), c.file);
        EXPECT_FALSE(std::filesystem::exists(kept_path()));
    }
}

TEST_F(KeptChangesTest, WithAutosaveAFailedSaveAtTheSessionsEndIsKeptAsItsRecord) {
    write_bytes(path("pdl.ini"), "[Misc]\r\nautosave=1\r\n");
    start();
    access.unwritable.insert(notes_path());
    // With autosave on, the draft is saved as the session ends. That write fails, so the change is
    // kept as a before and after pair and not as typing.
    EXPECT_TRUE(ws->end_session(edit("alpha", "alpha", "A2"), {}).empty());
    EXPECT_EQ(notes(), kThreeNotes);
    EXPECT_EQ(read_bytes(kept_path()), std::string(kMark) +
                                           "before 2\r\n~^~^~^~alpha\r\nA\r\n"
                                           "after 3\r\n~^~^~^~alpha\r\nA2\r\n\r\n");
    access.unwritable.clear();
    ASSERT_TRUE(restart().question);
    EXPECT_TRUE(ws->answer(Answer::yes).completed);
    // A saved record moves to the end of the file, so alpha now follows charlie.
    EXPECT_EQ(notes(),
              "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n\r\n");
}

// Nowhere to keep them: the state folder is a file, or the file in it cannot be written.
TEST_F(KeptChangesTest, ChangesThatCannotBeKeptAreToldOnceAtTheNextStart) {
    for (const bool folder_blocked : {true, false}) {
        SCOPED_TRACE(folder_blocked);
        // The round before may have left a plain file in the folder's place, and its settings too.
        // Both go, so that each round meets only its own obstacle.
        std::filesystem::remove_all(path("state"));
        std::filesystem::remove(path("pdl.ini"));
        fail_three_changes();
        if (folder_blocked) {
            write_bytes(path("state"), "not a folder");
        } else {
            access.unwritable.insert(kept_path());
        }
        const std::vector<Unkept> lost = ws->end_session({}, {});
        ASSERT_EQ(lost.size(), 1u);
        EXPECT_EQ(lost[0].store_path, notes_path());
        EXPECT_FALSE(lost[0].failure);
        EXPECT_FALSE(std::filesystem::exists(kept_path()));
        // With nowhere else to put it, the loss itself is noted in the settings under the store's
        // path, for the next start to tell.
        EXPECT_NE(read_bytes(path("pdl.ini")).find("pdln_unkept=" + notes_path() + "\n"),
                  std::string::npos);

        access.unwritable.clear();
        const Reply told_once = restart();
        EXPECT_FALSE(told_once.question);
        ASSERT_EQ(told_once.notices.size(), 1u);
        EXPECT_EQ(told_once.notices[0].kind, Notice::Kind::changes_not_kept);
        EXPECT_EQ(told_once.notices[0].path, notes_path());
        // The note is already gone while this session is still running, so the following start has
        // nothing to tell.
        EXPECT_EQ(read_bytes(path("pdl.ini")).find("pdln_unkept"), std::string::npos);
        EXPECT_TRUE(restart().notices.empty());
        EXPECT_EQ(notes(), kThreeNotes);
    }
}

// What the version before this one kept beside the store.
constexpr const char* kTypingBeside =
    "Pindrel: typing kept when the program was stopped\r\nbravo\r\nbravo two\r\n\r\nB2\r\n"
    "second line\r\n";

TEST_F(KeptChangesTest, TypingTheVersionBeforeKeptBesideTheStoreIsOfferedOnceThenMoved) {
    const std::string beside = path("notes.pdln.recovery");
    write_bytes(beside, kTypingBeside);
    ::chmod(beside.c_str(), 0600);
    const Reply offered = start();
    ASSERT_TRUE(offered.question);
    EXPECT_EQ(offered.question->kind, Question::Kind::restore_typing);
    // The question names the keywords as typed, not those of the record being edited, which is
    // still bravo in the store.
    EXPECT_EQ(offered.question->keys, "bravo two");
    // Cancel: it goes into the state folder, to be asked again from there.
    EXPECT_TRUE(ws->answer(Answer::cancel).completed);
    EXPECT_FALSE(std::filesystem::exists(beside));
    // Moving the typing gives it the state folder's first line and a count: two keyword lines, one
    // empty line and two text lines make 5.
    EXPECT_EQ(read_bytes(kept_path()),
              std::string(kMark) + "typing 5\r\nbravo\r\nbravo two\r\n\r\nB2\r\nsecond line\r\n");
    ASSERT_TRUE(restart().question);
    EXPECT_TRUE(ws->answer(Answer::yes).completed);
    ASSERT_TRUE(ws->shown());
    EXPECT_EQ(ws->shown()->keys, "bravo two");
    EXPECT_EQ(ws->shown()->text, "B2\nsecond line");
    // The restored typing sits on the record it was typed into, found by the old keywords, and the
    // store is not written until the user saves.
    EXPECT_EQ(ws->shown_row(), row_of("bravo"));
    EXPECT_FALSE(std::filesystem::exists(kept_path()));
    EXPECT_EQ(notes(), kThreeNotes);
}

// A file that keeps what an attacker wants typed back, planted where the program looks.
constexpr const char* kPlanted =
    "Pindrel: changes kept when the program was stopped\r\nbefore 2\r\n~^~^~^~alpha\r\nA\r\n"
    "after 2\r\n~^~^~^~alpha\r\nATTACKER REPLACED TEXT http://evil.example\r\n";

// One kind of unacceptable file, where it is put, and the reason the program must give. The text
// in what also selects the branch in plant() and becomes part of the test's name.
struct Planted {
    const char* what;
    bool beside_store;  // where the version before kept it, else in the state folder
    Reason reason;
};
// GoogleTest finds this by argument lookup and uses it to print the parameter when a test fails.
void PrintTo(const Planted& p, std::ostream* out) {
    *out << p.what << (p.beside_store ? " beside the store" : " in the state folder");
}

class PlantedKeptChanges : public KeptChangesTest, public ::testing::WithParamInterface<Planted> {
  protected:
    // Puts the thing at the path; false when it cannot be made here.
    bool plant(const std::string& at, std::string_view what) {
        // The link's target is a well-formed private file of the user's own, so when the link is
        // refused it can only be for being a link.
        const std::string decoy = path("decoy");
        write_bytes(decoy, kPlanted);
        ::chmod(decoy.c_str(), 0600);
        if (what == "another user's file") {
            // Only root may give a file to another user, so without those rights the case is
            // skipped.
            if (::geteuid() != 0) return false;
            write_bytes(at, kPlanted);
            ::chmod(at.c_str(), 0600);
            return ::chown(at.c_str(), 65534, 65534) == 0;
        }
        if (what == "a file others may read" || what == "a file others may write") {
            write_bytes(at, kPlanted);
            return ::chmod(at.c_str(), what == "a file others may read" ? 0644 : 0666) == 0;
        }
        if (what == "a link to the user's file") return ::symlink(decoy.c_str(), at.c_str()) == 0;
        // Opening a fifo for reading normally waits for a writer, so a start that simply opened it
        // would hang here.
        if (what == "a fifo") return ::mkfifo(at.c_str(), 0600) == 0;
        if (what == "a folder") return ::mkdir(at.c_str(), 0700) == 0;
        if (what == "the user's file in a folder others may write") {
            write_bytes(at, kPlanted);
            // The file itself has the right owner and mode, which leaves the folder's mode as the
            // only ground for refusing it.
            return ::chmod(at.c_str(), 0600) == 0 && ::chmod(dir.path().c_str(), 01777) == 0;
        }
        // An unknown name ends here too and the test is then skipped, not failed, so the names in
        // the list below must match the branches letter for letter.
        return false;
    }
};

TEST_P(PlantedKeptChanges, IsToldAndIgnoredAndTheStoreIsLeftAsItWas) {
    const Planted& p = GetParam();
    write_bytes(notes_path(), kThreeNotes);
    // The state folder is made properly private, so the planted file is the only thing wrong.
    std::filesystem::create_directories(state_dir());
    ::chmod(state_dir().c_str(), 0700);
    const std::string at = p.beside_store ? path("notes.pdln.recovery") : kept_path();
    if (!plant(at, p.what)) GTEST_SKIP() << p.what << " cannot be made without root's rights";
    struct stat planted {};
    ::lstat(at.c_str(), &planted);
    // The second start must tell the same again, because the file is neither removed nor
    // remembered as already told.
    for (int start = 0; start < 2; ++start) {
        const Reply r = restart();
        EXPECT_FALSE(r.question) << p.what << " was offered";
        ASSERT_EQ(r.notices.size(), 1u);
        EXPECT_EQ(r.notices[0].kind, Notice::Kind::kept_changes_ignored);
        EXPECT_EQ(r.notices[0].path, at);
        EXPECT_EQ(r.notices[0].failure.reason(), p.reason);
        EXPECT_FALSE(ws->edited());
        // Saving what is shown writes the store as it is, nothing planted in it.
        ASSERT_TRUE(ws->show_row(row_of("alpha"), {}).completed);
        EXPECT_EQ(ws->shown()->text, "A");
        EXPECT_EQ(notes(), kThreeNotes);
        // Left as found.
        struct stat now {};
        ASSERT_EQ(::lstat(at.c_str(), &now), 0);
        // The same inode number shows that the entry was not replaced by a new file of the same
        // name.
        EXPECT_EQ(now.st_ino, planted.st_ino);
    }
    ::chmod(dir.path().c_str(), 0700);
}

INSTANTIATE_TEST_SUITE_P(
    InTheStateFolderOrBesideTheStore, PlantedKeptChanges,
    ::testing::Values(Planted{"another user's file", false, Reason::foreign_owner},
                      Planted{"a file others may read", false, Reason::wrong_permissions},
                      Planted{"a file others may write", false, Reason::wrong_permissions},
                      Planted{"a link to the user's file", false, Reason::not_regular_file},
                      Planted{"a fifo", false, Reason::not_regular_file},
                      Planted{"a folder", false, Reason::not_regular_file},
                      Planted{"another user's file", true, Reason::foreign_owner},
                      Planted{"a file others may write", true, Reason::wrong_permissions},
                      Planted{"a link to the user's file", true, Reason::not_regular_file},
                      Planted{"the user's file in a folder others may write", true,
                              Reason::folder_open_to_others}),
    [](const ::testing::TestParamInfo<Planted>& info) {
        // The prefix keeps the names apart, since some kinds are tried in both places. Characters
        // a test name may not hold become underscores: "another user's file" beside the store
        // gives beside_another_user_s_file.
        std::string name =
            std::string(info.param.beside_store ? "beside_" : "state_") + info.param.what;
        // The cast is needed because isalnum() is undefined for negative values, which a plain
        // char can have.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// The attacker's recipe: a shared folder, a link planted where the typing would go. The typing
// is kept all the same, in the state folder, and nothing is written through the link.
TEST_F(KeptChangesTest, ALinkPlantedBesideTheStoreNeitherLosesTheTypingNorIsFollowed) {
    start();
    ::chmod(dir.path().c_str(), 01777);
    const std::string target = path("elsewhere");
    write_bytes(target, "theirs");
    ASSERT_EQ(::symlink(target.c_str(), path("notes.pdln.recovery").c_str()), 0);
    // Autosave is off here, so the draft is kept as typing and the store gets no write.
    EXPECT_TRUE(ws->end_session(edit("alpha", "alpha", "A2"), {}).empty());
    EXPECT_EQ(read_bytes(target), "theirs");
    EXPECT_EQ(read_bytes(kept_path()),
              std::string(kMark) + "typing 4\r\nalpha\r\nalpha\r\n\r\nA2\r\n");
    const Reply r = restart();
    ASSERT_TRUE(r.question);
    EXPECT_EQ(r.question->kind, Question::Kind::restore_typing);
    ::chmod(dir.path().c_str(), 0700);
}

}  // namespace
}  // namespace pindrel
