/*
 * Checks the copies of the stores that a start of the program leaves in its backup folder. The
 * first test takes the deletion list for a day of the month by itself; the others run whole starts
 * through make_backups and look at the file names and bytes left behind. Starts within one test
 * share the temporary folder, so the settings and copies written by one start decide what the next
 * one does. Dates are passed in as text, which lets a test walk through days and across a year's
 * end without the clock.
 */
#include "app/backups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::TempDir;

// Both ends are included, so range(6, 31) has 26 numbers; a from above to gives an empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int n = from; n <= to; ++n)
        v.push_back(n);
    return v;
}

// Four day numbers stay, today and the three before it, counted round a month of 31 whatever its
// real length. On day 2 these are 30, 31, 1 and 2, so 3 to 29 go. The vectors are compared in
// order, so the list must also be ascending.
TEST(Backups, DailyCopiesDeletedOnEachDayOfTheMonth) {
    EXPECT_EQ(daily_copies_to_delete(1), range(2, 28));
    EXPECT_EQ(daily_copies_to_delete(2), range(3, 29));
    EXPECT_EQ(daily_copies_to_delete(3), range(4, 30));
    EXPECT_EQ(daily_copies_to_delete(4), range(5, 31));
    // Day 5 is the first on which the kept days, 2 to 5, no longer reach back over the month's
    // end, so the list falls into two pieces: 1, then 6 to 31.
    std::vector<int> on5 = {1};
    for (int n : range(6, 31))
        on5.push_back(n);
    EXPECT_EQ(daily_copies_to_delete(5), on5);
    std::vector<int> on30 = range(1, 26);
    on30.push_back(31);
    EXPECT_EQ(daily_copies_to_delete(30), on30);
    EXPECT_EQ(daily_copies_to_delete(31), range(1, 27));
    // 31 day numbers less the four kept leave 27 on each day.
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(daily_copies_to_delete(d).size(), 27u) << d;
}

// Starts of the program on given days, with the stores and settings in a temporary folder.
class BackupStarts : public ::testing::Test {
  protected:
    // A set, because a directory is listed in no fixed order. A missing backup folder counts as no
    // copies, which a start that writes none may leave.
    std::set<std::string> copies() const {
        std::set<std::string> names;
        if (!fs::exists(backup_dir())) return names;
        for (const auto& e : fs::directory_iterator(backup_dir()))
            names.insert(e.path().filename().string());
        return names;
    }
    std::string backup_dir() const { return dir.file("deep/Backup/"); }
    // Opens the settings anew from the same pdl.ini each time, so what one start recorded reaches
    // the next only through the file, as between two real runs. The store files themselves are not
    // created here: the copies' bytes come from the stores in memory.
    Status start_on(const std::string& today, const std::string& notes_name = "notes.pdln") {
        IniFile ini(dir.file("pdl.ini"));
        return make_backups(backup_dir(), today,
                            {{&notes, dir.file(notes_name)}, {&tasks, dir.file("tasks.pdlt")}}, ini,
                            default_settings({1024, 768}, dir.path().string() + "/"));
    }

    TempDir dir;
    Store notes{"~^~^~^~note", "text", ""};
    Store tasks{"~^~^~^~task~-~-~-~20261215,,,0,0,0,0,0,0,0,,,,,,"};
};

TEST_F(BackupStarts, FirstStartOnThe7thMakesDailyCopiesOnly) {
    ASSERT_TRUE(start_on("20261207"));
    EXPECT_EQ(copies(), (std::set<std::string>{"07_notes.pdln", "07_tasks.pdlt"}));
    // Each record ends in CRLF, the empty last one too, hence the two line ends after "text".
    EXPECT_EQ(read_bytes(backup_dir() + "07_notes.pdln"), "~^~^~^~note\r\ntext\r\n\r\n");
}

TEST_F(BackupStarts, FirstStartOnThe1stMakesNoDailyCopy) {
    ASSERT_TRUE(start_on("20261201"));
    EXPECT_TRUE(copies().empty());
}

TEST_F(BackupStarts, ConsecutiveDaysKeepFourDailyCopies) {
    for (const char* day : {"20261205", "20261206", "20261207", "20261208", "20261209"})
        ASSERT_TRUE(start_on(day));
    // On the 9th the days 6 to 9 are kept, so the copies of the 5th are gone.
    EXPECT_EQ(copies(), (std::set<std::string>{"06_notes.pdln", "06_tasks.pdlt", "07_notes.pdln",
                                               "07_tasks.pdlt", "08_notes.pdln", "08_tasks.pdlt",
                                               "09_notes.pdln", "09_tasks.pdlt"}));
}

TEST_F(BackupStarts, TenDayCopiesPerDecadeAndASecondStartTheSameDayWritesNothing) {
    ASSERT_TRUE(start_on("20261215"));
    EXPECT_TRUE(copies().contains("10__notes.pdln"));
    EXPECT_TRUE(copies().contains("15_tasks.pdlt"));
    // The store now differs from its copies, so a second write on the same day would show in the
    // bytes compared below.
    notes.push_back("changed later that day");
    ASSERT_TRUE(start_on("20261215"));
    EXPECT_EQ(read_bytes(backup_dir() + "15_notes.pdln"), "~^~^~^~note\r\ntext\r\n\r\n");
    EXPECT_EQ(read_bytes(backup_dir() + "10__notes.pdln"), "~^~^~^~note\r\ntext\r\n\r\n");
    ASSERT_TRUE(start_on("20261230"));
    EXPECT_TRUE(copies().contains("30__notes.pdln"));
}

TEST_F(BackupStarts, ACopyOfThe31stLastsUntilThe4th) {
    ASSERT_TRUE(start_on("20261231"));
    // The deletion lists of days 1, 2 and 3 end at 28, 29 and 30; the one of day 4 is the first to
    // reach 31.
    for (const char* day : {"20270101", "20270102", "20270103"}) {
        ASSERT_TRUE(start_on(day));
        EXPECT_TRUE(copies().contains("31_notes.pdln")) << day;
    }
    ASSERT_TRUE(start_on("20270104"));
    EXPECT_FALSE(copies().contains("31_notes.pdln"));
}

// A copy is named after the file name in the store's path, not after the kind of store. With both
// paths ending in tasks.pdlt the two copies share one name, and the tasks, listed second, are
// written last and stay.
TEST_F(BackupStarts, TasksCopyReplacesANotesCopyOfTheSameName) {
    ASSERT_TRUE(start_on("20261207", "tasks.pdlt"));
    EXPECT_EQ(copies(), (std::set<std::string>{"07_tasks.pdlt"}));
    EXPECT_EQ(read_bytes(backup_dir() + "07_tasks.pdlt"),
              "~^~^~^~task~-~-~-~20261215,,,0,0,0,0,0,0,0,,,,,,\r\n");
}

TEST_F(BackupStarts, AFailedSettingsWriteEndsTheStep) {
    // The folder no-folder is never created, so the settings cannot be written there.
    IniFile unwritable(dir.file("no-folder/pdl.ini"));
    const Status s =
        make_backups(backup_dir(), "20261215",
                     {{&notes, dir.file("notes.pdln")}, {&tasks, dir.file("tasks.pdlt")}},
                     unwritable, default_settings({1024, 768}, "/"));
    EXPECT_FALSE(s);
    EXPECT_EQ(s.path(), dir.file("no-folder/pdl.ini"));
    // The daily copies were written before daybak; the ten-day copies were skipped.
    EXPECT_EQ(copies(), (std::set<std::string>{"15_notes.pdln", "15_tasks.pdlt"}));
}

TEST_F(BackupStarts, ACopyThatCannotBeWrittenIsToldAndNotRecordedAsMade) {
    // Something in the way of the notes copy, as a full disk would be.
    fs::create_directories(backup_dir() + "07_notes.pdln");
    const Status failed = start_on("20261207");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.path(), backup_dir() + "07_notes.pdln");
    const IniFile after_failure(dir.file("pdl.ini"));
    EXPECT_NE(read_setting(after_failure, &Settings::daybak, default_settings({1024, 768}, "/")),
              "07");
    // The next start of the day tries again, and records it once the copies are there.
    fs::remove(backup_dir() + "07_notes.pdln");
    // This start can only make the copy because the failed one left daybak unset for the day;
    // otherwise it would count as a second start and write nothing.
    ASSERT_TRUE(start_on("20261207"));
    EXPECT_EQ(read_bytes(backup_dir() + "07_notes.pdln"), "~^~^~^~note\r\ntext\r\n\r\n");
    const IniFile recorded(dir.file("pdl.ini"));
    EXPECT_EQ(read_setting(recorded, &Settings::daybak, default_settings({1024, 768}, "/")), "07");
}

// A store that holds less than its file (a NUL byte cut its text) is backed up as the file's
// own bytes; one whose file could not be read at all has no copy.
TEST_F(BackupStarts, AStoreNotReadWholeIsCopiedAsItsFilesBytes) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL; a plain literal would end the string at
    // "before".
    const std::string cut_file = "~^~^~^~note\r\nbefore\0after\r\n~^~^~^~later\r\n"s;
    test::write_bytes(dir.file("notes.pdln"), cut_file);
    IniFile ini(dir.file("pdl.ini"));
    // The false in each entry marks a store not read whole. The notes in memory differ from
    // cut_file, so the bytes show which of the two was copied. The tasks file does not exist, and
    // that must not make the start fail.
    ASSERT_TRUE(make_backups(
        backup_dir(), "20261207",
        {{&notes, dir.file("notes.pdln"), false}, {&tasks, dir.file("no-such.pdlt"), false}}, ini,
        default_settings({1024, 768}, "/")));
    EXPECT_EQ(copies(), (std::set<std::string>{"07_notes.pdln"}));
    EXPECT_EQ(read_bytes(backup_dir() + "07_notes.pdln"), cut_file);
}

}  // namespace
}  // namespace pindrel
