// The two stores and the settings file on their own, in a temporary folder: reading them and
// what is told of files read in part, writing a store back (on this thread or its own) and the
// files it refuses to write over, the settings kept at a move and at close.
#include "workspace/stores.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "io/file_stamp.h"
#include "support/file_access_for_tests.h"
#include "support/store_builder.h"
#include "support/temp_dir.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::StoreBuilder;
using test::TempDir;
using test::write_bytes;

const ScreenSize kScreen{1920, 1080};
const ScreenArea kArea{0, 0, 1920, 1040};
// The one day given to load, which hands it back as the text "20250310".
const Now kNow{make_date(2025, 3, 10)};
// As the threshold for background writes this is a size no store reaches, so each write is done on
// the calling thread. Tests that want a thread pass 1 instead.
constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

// Both files end with CR LF, and the tests rely on it: they append whole records to this text to
// get the bytes they expect after a write.
const std::string kNotesFile =
    StoreBuilder().note("apple pie", {"crust", "butter"}).note("pear").file();
const std::string kTasksFile = StoreBuilder().task("rent", {}, {"monthly"}).file();

// Bytes with a NUL among them, all of the literal's.
template <std::size_t N>
std::string with_nul(const char (&bytes)[N]) {
    // N counts the NUL the compiler adds, which is left off. The length has to be given, because a
    // string made from the pointer alone would end at the first NUL inside the literal.
    return std::string(bytes, N - 1);
}

// Refuses chosen paths, and lets a test act as another program just before a write replaces a
// file.
class TestAccess : public test::DeniedAccess {
  public:
    // Set it before the write and clear it only after finish_writes, since a write on its own
    // thread may still call it.
    std::function<void(const std::string& target)> on_replacing;
    void replacing(const std::string& target) const override {
        // Most tests leave the hook empty, and calling an empty std::function throws.
        if (on_replacing) on_replacing(target);
    }
};

// Runs a Stores over a temporary folder. A test calls load, or open and then the load of the
// stores, changes a slot's lines, writes, and compares the file's bytes and the notices. Each open
// replaces the Stores, while the conversation, the access rules and the folder last for the whole
// test.
class StoresTest : public ::testing::Test {
  protected:
    // Stores over the folder's settings file, with their paths at the folder's two stores.
    void open(std::size_t background_write_from = kNever) {
        Stores::Setup setup;
        setup.files.prog_dir = dir.path().string() + "/";
        setup.files.data_dir = setup.files.prog_dir;
        setup.files.ini_path = ini_path;
        setup.files.backup_dir = dir.file("Backup") + "/";
        setup.files.export_path = dir.file("pdltmp.txt");
        setup.file_access = &access;
        setup.background_write_from = background_write_from;
        // This may be called from a write's own thread, which is why the counter is atomic.
        setup.write_finished = [this] { ++finished; };
        // The new Stores is built before the assignment destroys the one of an earlier open, so
        // for a moment both exist.
        stores = std::make_unique<Stores>(std::move(setup), talk);
        stores->read_settings(kScreen, kArea);
        // Set after read_settings, so that the test's paths hold whatever the settings file gave,
        // and before the load, which takes the slots' paths from here.
        stores->settings().pdln_path = notes_path;
        stores->settings().pdlt_path = tasks_path;
    }
    // Both store files as given, then loaded.
    void load(const std::string& notes = kNotesFile, const std::string& tasks = kTasksFile,
              std::size_t background_write_from = kNever) {
        // A Stores from an earlier round still exists here, so its writes have to be finished
        // before load is called again, or they could land on top of these bytes.
        write_bytes(notes_path, notes);
        write_bytes(tasks_path, tasks);
        open(background_write_from);
        // A start time of 0 is earlier than any file the test makes, so no left-over new version
        // counts as older than the start.
        today = stores->load(kNow, 0);
    }
    // The slot belongs to the current Stores, so a reference kept across open or load would
    // dangle. Calling this anew each time avoids that.
    StoreSlot& notes() { return stores->slot(Mode::notes); }
    // Taking the notices also removes them: a second call gives only what was told since the
    // first. Tests call it and drop the result to get a load's notices out of the way.
    std::vector<Notice> told() { return talk.told().notices; }

    // Members are destroyed from the last to the first, so stores goes before the counter, the
    // conversation, the access rules and the folder. A write still running at the end of a test
    // uses them, so keep stores declared after them.
    TempDir dir;
    const std::string ini_path = dir.file("pdl.ini");
    const std::string notes_path = dir.file("notes.pdln");
    const std::string tasks_path = dir.file("tasks.pdlt");
    TestAccess access;
    Conversation talk;
    std::atomic<int> finished{0};
    std::unique_ptr<Stores> stores;
    std::string today;
};

TEST_F(StoresTest, AnUnreadableSettingsFileIsToldAndNeverWrittenOver) {
    const std::string bytes = "[Options]\r\nautosave=1\r\n";
    write_bytes(ini_path, bytes);
    access.unreadable = {ini_path};
    open();
    const std::vector<Notice> notices = told();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Notice::Kind::unable_to_read);
    EXPECT_EQ(notices[0].path, ini_path);
    EXPECT_EQ(notices[0].failure.error_number(), EACCES);
    // Nothing was read, so the defaults stand.
    EXPECT_EQ(stores->settings().autosave, stores->defaults().autosave);

    // Both ways of writing settings are tried, a single value and the whole set at close. Either
    // would put defaults in place of choices that could not be read, so both must leave the file's
    // bytes alone.
    stores->write_setting(&Settings::pdln_path, std::string("elsewhere.pdln"));
    stores->write_settings_at_close(stores->settings());
    EXPECT_EQ(read_bytes(ini_path), bytes);
}

TEST_F(StoresTest, AReadableOrMissingSettingsFileTellsNothing) {
    open();
    EXPECT_TRUE(told().empty());
    // First there is no file at all, then one with a section and no values. Neither is a failure
    // to read.
    write_bytes(ini_path, "[Options]\r\n");
    open();
    EXPECT_TRUE(told().empty());
}

TEST_F(StoresTest, LoadGivesBothStoresAndTheDay) {
    load();
    EXPECT_TRUE(told().empty());
    EXPECT_EQ(today, "20250310");
    EXPECT_EQ(notes().path, notes_path);
    EXPECT_EQ(notes().store.to_bytes(), kNotesFile);
    EXPECT_EQ(notes().read.outcome, StoreRead::Outcome::whole);
    EXPECT_FALSE(notes().unwritten);
    const StoreSlot& tasks = stores->slot(Mode::tasks);
    EXPECT_EQ(tasks.path, tasks_path);
    // A store is a list of lines, not of records: the one task takes two, its heading and
    // "monthly".
    ASSERT_EQ(tasks.store.size(), 2u);
    // The record mark is 7 characters and "rent" is 4, hence 11. The task's other fields follow on
    // the same line.
    EXPECT_EQ(tasks.store[0].substr(0, 11), "~^~^~^~rent");
    EXPECT_EQ(tasks.store[1], "monthly");
}

TEST_F(StoresTest, LoadTellsAStoreReadOnlyInPartOrNotAtAll) {
    write_bytes(tasks_path, kTasksFile);
    // The first line takes 10 bytes, 7 of mark, "a" and CR LF. So "b" is at offset 10 and the NUL
    // at 11. What comes before the NUL is kept, "b" becoming a full line, and record "d" after it
    // is not read.
    write_bytes(notes_path, with_nul("~^~^~^~a\r\nb\0c\r\n~^~^~^~d\r\n"));
    open();
    (void)stores->load(kNow, 0);
    std::vector<Notice> notices = told();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Notice::Kind::cut_at_nul);
    EXPECT_EQ(notices[0].path, notes_path);
    EXPECT_EQ(notices[0].nul_offset, 11u);
    EXPECT_EQ(notes().read.outcome, StoreRead::Outcome::cut);
    EXPECT_EQ(notes().read.nul_offset, 11u);
    EXPECT_EQ(notes().store.to_bytes(), "~^~^~^~a\r\nb\r\n");

    access.unreadable = {tasks_path};
    // The notes file is made whole again, so that the one notice expected below can only be about
    // the tasks.
    write_bytes(notes_path, kNotesFile);
    open();
    (void)stores->load(kNow, 0);
    notices = told();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Notice::Kind::unable_to_read);
    EXPECT_EQ(notices[0].path, tasks_path);
    EXPECT_EQ(notices[0].failure.error_number(), EACCES);
    EXPECT_EQ(stores->slot(Mode::tasks).read.outcome, StoreRead::Outcome::unreadable);
}

TEST_F(StoresTest, MissingStoresStartWithARecordAndTellNothing) {
    open();
    (void)stores->load(kNow, 0);
    EXPECT_TRUE(told().empty());
    for (const StoreSlot& slot : *stores) {
        EXPECT_EQ(slot.read.outcome, StoreRead::Outcome::missing);
        // The record exists in memory only. Loading must not create the file.
        EXPECT_FALSE(slot.store.empty());
        EXPECT_FALSE(std::filesystem::exists(slot.path));
    }
    // The first write makes the file.
    ASSERT_TRUE(stores->write(notes()));
    EXPECT_EQ(read_bytes(notes_path), notes().store.to_bytes());
}

TEST_F(StoresTest, LoadRemovesTheNewVersionsAKilledSaveLeftBeforeTheStart) {
    // The name is a dot, the store's file name, ".pdl-new-" and six characters. Load goes by the
    // store's name in it, so the third file, which belongs to neither store, has to stay.
    const std::string left_notes = dir.file(".notes.pdln.pdl-new-a1B2c3");
    const std::string left_tasks = dir.file(".tasks.pdlt.pdl-new-Zz9900");
    const std::string other = dir.file(".other.pdln.pdl-new-a1B2c3");
    for (const std::string& path : {left_notes, left_tasks, other})
        write_bytes(path, "half written");
    write_bytes(notes_path, kNotesFile);
    write_bytes(tasks_path, kTasksFile);

    // A writer that began after the start may still run.
    open();
    (void)stores->load(kNow, 1);
    // With a start at second 1 of the epoch, the files just made are newer than the start.
    EXPECT_TRUE(std::filesystem::exists(left_notes));
    EXPECT_TRUE(std::filesystem::exists(left_tasks));

    open();
    (void)stores->load(kNow, std::time(nullptr) + 10);
    // A start 10 seconds ahead makes the same files older than it, with room for coarse file
    // times.
    EXPECT_FALSE(std::filesystem::exists(left_notes));
    EXPECT_FALSE(std::filesystem::exists(left_tasks));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_EQ(read_bytes(notes_path), kNotesFile);
}

// Here or on a thread of its own, a write gives the file every line with CR LF, keeps the slot
// unwritten until the file has it, and leaves the stamp that lets the next write go on.
TEST_F(StoresTest, AWriteGivesTheFileTheStoreWithCrLfLines) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "on its own thread" : "at once");
        finished = 0;
        // The text mixes LF, CR and CR LF. Each ends a line when read, and all three come out as
        // CR LF. The threshold of 1 sends the write to its own thread.
        load("~^~^~^~one\ntext\r~^~^~^~two\r\n", kTasksFile, background ? 1 : kNever);
        notes().store.push_back("~^~^~^~three");
        ASSERT_TRUE(stores->write(notes()));
        // A background write leaves the flag set until finish_write takes up its outcome, even if
        // the thread is already done.
        EXPECT_EQ(notes().unwritten, background);
        stores->finish_write(notes());
        EXPECT_FALSE(notes().unwritten);
        if (background) {
            EXPECT_EQ(finished, 1);
        }
        const std::string first = "~^~^~^~one\r\ntext\r\n~^~^~^~two\r\n~^~^~^~three\r\n";
        EXPECT_EQ(read_bytes(notes_path), first);
        EXPECT_FALSE(stores->changed_on_disk(notes()));

        // The next write follows the one before, without waiting for its outcome first.
        notes().store.push_back("four");
        // Two writes with no finish_write between them: the second must not mistake the first
        // one's file for another program's change.
        ASSERT_TRUE(stores->write(notes()));
        notes().store.push_back("five");
        ASSERT_TRUE(stores->write(notes()));
        stores->finish_writes();
        EXPECT_FALSE(notes().unwritten);
        EXPECT_EQ(read_bytes(notes_path), first + "four\r\nfive\r\n");
        if (background) {
            // One write before and two here: each has its own call, none is folded into another.
            EXPECT_EQ(finished, 3);
        }
        EXPECT_TRUE(told().empty());
    }
}

TEST_F(StoresTest, AWriteStillRunningEndsBeforeTheStoresGo) {
    load(kNotesFile, kTasksFile, 1);
    notes().store.push_back("~^~^~^~last");
    ASSERT_TRUE(stores->write(notes()));
    // No finish_write comes first, so destroying the Stores has to wait for the thread. The file
    // is complete and the callback made by the time reset returns.
    stores.reset();
    EXPECT_EQ(read_bytes(notes_path), kNotesFile + "~^~^~^~last\r\n");
    EXPECT_EQ(finished, 1);
}

TEST_F(StoresTest, AFileNotReadWholeIsNotWrittenOverAndOneChangedSinceGetsTheChangesOnly) {
    // The NUL is at offset 10, so the store holds only "a". Writing it back would lose the tail.
    const std::string cut = with_nul("~^~^~^~a\r\n\0tail\r\n");
    const std::string changed = "~^~^~^~theirs\r\n";
    for (const bool background : {false, true}) {
        for (const bool was_cut : {true, false}) {
            SCOPED_TRACE(std::string(was_cut ? "cut" : "changed") +
                         (background ? ", on its own thread" : ""));
            load(was_cut ? cut : kNotesFile, kTasksFile, background ? 1 : kNever);
            (void)told();
            finished = 0;
            if (!was_cut) {
                write_bytes(notes_path, changed);
                EXPECT_TRUE(stores->changed_on_disk(notes()));
            }
            const std::uint64_t merges = notes().merges;
            notes().store.push_back("~^~^~^~mine");
            // The cut file is refused by write itself, before any thread starts, so the result is
            // false in both modes and the finished count stays 0.
            EXPECT_EQ(stores->write(notes()), !was_cut);
            stores->finish_writes();
            EXPECT_EQ(notes().unwritten, was_cut);
            const std::vector<Notice> notices = told();
            if (was_cut) {
                ASSERT_EQ(notices.size(), 1u);
                EXPECT_EQ(notices[0].path, notes_path);
                EXPECT_EQ(read_bytes(notes_path), cut);
                EXPECT_EQ(finished, 0);
            } else {
                // The other program's version, with the record the store added since it read
                // the file: none of the records the other program took out come back.
                EXPECT_TRUE(notices.empty());
                EXPECT_EQ(read_bytes(notes_path), changed + "~^~^~^~mine\r\n");
                // The count goes up by one when a write takes in another program's version.
                EXPECT_EQ(notes().merges, merges + 1);
                EXPECT_FALSE(stores->changed_on_disk(notes()));
            }
        }
    }
}

TEST_F(StoresTest, AVersionRenamedOntoTheFileDuringAWriteIsKeptAndGetsTheChangeToo) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "on its own thread" : "at once");
        load(kNotesFile, kTasksFile, background ? 1 : kNever);
        const std::string theirs = kNotesFile + "~^~^~^~theirs\r\nT\r\n";
        int renamed = 0;
        access.on_replacing = [&](const std::string& target) {
            // Only calls for the notes file are counted. The first finds 0, makes it 1 and goes on
            // to swap in the other version. The second finds 1, makes it 2 and returns, so the
            // repeated write goes through.
            if (target != notes_path || renamed++ > 0) return;
            write_bytes(dir.file("other.tmp"), theirs);
            // A rename puts a different file at the path, as a program that saves through a
            // temporary file does.
            std::filesystem::rename(dir.file("other.tmp"), notes_path);
        };
        const std::uint64_t merges = notes().merges;
        notes().store.push_back("~^~^~^~mine");
        (void)stores->write(notes());
        stores->finish_writes();
        // The hook refers to variables of this round of the loop, so it must not outlive it.
        access.on_replacing = nullptr;
        EXPECT_EQ(renamed, 2) << "the write was not made again from the newer version";
        EXPECT_EQ(read_bytes(notes_path), theirs + "~^~^~^~mine\r\n");
        EXPECT_FALSE(notes().unwritten);
        EXPECT_EQ(notes().merges, merges + 1);
        EXPECT_TRUE(told().empty());
        EXPECT_FALSE(stores->changed_on_disk(notes()));
    }
}

TEST_F(StoresTest, AFailedWriteIsToldAndLeavesTheSlotUnwritten) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "on its own thread" : "at once");
        load(kNotesFile, kTasksFile, background ? 1 : kNever);
        access.unwritable = {notes_path};
        notes().store.push_back("~^~^~^~mine");
        (void)stores->write(notes());
        // A background failure is known only once its outcome is taken up. For a write made at
        // once this changes nothing.
        stores->finish_write(notes());
        EXPECT_TRUE(notes().unwritten);
        const std::vector<Notice> notices = told();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].kind, Notice::Kind::unable_to_write);
        EXPECT_EQ(notices[0].path, notes_path);
        EXPECT_EQ(read_bytes(notes_path), kNotesFile);
        access.unwritable.clear();
    }
}

TEST_F(StoresTest, WriteAgainUnaskedWritesWhatFailedIntoTheFileAsItIsNow) {
    for (const bool changed_since : {false, true}) {
        SCOPED_TRACE(changed_since ? "changed since" : "unchanged");
        load();
        access.unwritable = {notes_path};
        notes().store.push_back("~^~^~^~mine");
        // The default threshold keeps this write on the calling thread, so the failure shows in
        // the result.
        EXPECT_FALSE(stores->write(notes()));
        access.unwritable.clear();
        (void)told();
        if (changed_since) write_bytes(notes_path, "~^~^~^~theirs\r\n");

        // Nothing is added to the store in between: the slot still holds the line the failed write
        // left. If the file has changed, only that line is added to it, and "apple pie" and "pear"
        // do not return.
        EXPECT_TRUE(stores->write_again_unasked(notes()));
        EXPECT_FALSE(notes().unwritten);
        EXPECT_EQ(read_bytes(notes_path),
                  changed_since ? "~^~^~^~theirs\r\n~^~^~^~mine\r\n" : kNotesFile + "~^~^~^~mine\r\n");
    }
}

TEST_F(StoresTest, WriteToNewFileIsRefusedOnlyOntoAnOwnFileNotReadWhole) {
    const std::string cut = with_nul("~^~^~^~a\r\n\0tail\r\n");
    load(cut);
    (void)told();
    const Store mine = StoreBuilder().note("mine", {"text"}).lines();
    FileStamp written;
    // The target is the slot's own file, whose tail was never read. The same slot may still write
    // to another path, as below.
    EXPECT_FALSE(stores->write_to_new_file(notes(), notes_path, mine, written));
    EXPECT_EQ(read_bytes(notes_path), cut);

    const std::string elsewhere = dir.file("elsewhere.pdln");
    ASSERT_TRUE(stores->write_to_new_file(notes(), elsewhere, mine, written));
    EXPECT_EQ(read_bytes(elsewhere), "~^~^~^~mine\r\ntext\r\n");
    // The stamp handed back describes the file as written. Save as passes it on to move_to.
    EXPECT_EQ(written, stamp_of(elsewhere));

    // Read whole, the slot's own file may be written as a new one.
    load();
    ASSERT_TRUE(stores->write_to_new_file(notes(), notes_path, mine, written));
    EXPECT_EQ(read_bytes(notes_path), "~^~^~^~mine\r\ntext\r\n");
    EXPECT_EQ(written, stamp_of(notes_path));
}

// Save as: the store written to another file, moved there, and written there again.
TEST_F(StoresTest, MoveToKeepsThePathInTheSettingsFile) {
    load();
    const std::string elsewhere = dir.file("elsewhere.pdln");
    FileStamp written;
    ASSERT_TRUE(stores->write_to_new_file(notes(), elsewhere, notes().store, written));
    const std::uint64_t moves = notes().moves;
    // The move comes after the write, and gets the new file's stamp and the lines it holds, so
    // that the slot's next write starts from that file.
    stores->move_to(notes(), elsewhere, written, notes().store.snapshot());
    EXPECT_EQ(notes().path, elsewhere);
    EXPECT_EQ(notes().moves, moves + 1);
    const IniFile ini(ini_path);
    // The path is in the settings file right after the move, without waiting for close.
    EXPECT_EQ(read_setting(ini, &Settings::pdln_path, stores->defaults()), elsewhere);

    notes().store.push_back("~^~^~^~added");
    ASSERT_TRUE(stores->write(notes()));
    EXPECT_EQ(read_bytes(elsewhere), kNotesFile + "~^~^~^~added\r\n");
    EXPECT_EQ(read_bytes(notes_path), kNotesFile);

    // The next start opens the file moved to.
    stores.reset();
    // Set up by hand, because open would put the test's own path over the one read from the
    // settings file.
    Stores::Setup setup;
    setup.files.ini_path = ini_path;
    setup.files.data_dir = dir.path().string() + "/";
    Stores again(std::move(setup), talk);
    again.read_settings(kScreen, kArea);
    EXPECT_EQ(again.settings().pdln_path, elsewhere);
}

TEST_F(StoresTest, TheSettingsAtCloseHoldTheSlotsPathsAndSearches) {
    load();
    Settings values = stores->settings();
    values.autosave = 1;
    // Stale on purpose: the path and search written must come from the slots, not from the values
    // passed in. Other settings, such as autosave, are taken from those values.
    values.filtern = "stale";
    values.pdln_path = "stale.pdln";
    notes().search_text = "apple pie";
    stores->slot(Mode::tasks).search_text = "rent";
    stores->write_settings_at_close(values);

    const IniFile ini(ini_path);
    const Settings read = read_settings(ini, stores->defaults());
    EXPECT_EQ(read.pdln_path, notes_path);
    EXPECT_EQ(read.pdlt_path, tasks_path);
    EXPECT_EQ(read.filtern, "apple pie");
    EXPECT_EQ(read.filtert, "rent");
    EXPECT_EQ(read.autosave, 1);
}

}  // namespace
}  // namespace pindrel
