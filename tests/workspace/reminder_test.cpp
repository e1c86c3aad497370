// The reminder of tasks that need attention: its texts, once a day for the same set of tasks
// (remembered across starts, shared by the window and the reminder at login), again on a new
// day, and the setting that turns it off.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <limits>

#include "app/ini_file.h"
#include "support/temp_dir.h"
#include "workspace/lookup.h"
#include "workspace/reminder.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;
using Names = std::vector<std::string>;

AttentionTask red(std::string keys) {
    return {std::move(keys), TaskStatus::red, 0};
}
AttentionTask yellow(std::string keys) {
    return {std::move(keys), TaskStatus::yellow, 9};
}

TEST(ReminderText, NamesTheFirstFewAndCountsTheRest) {
    const Date day = make_date(2024, 5, 15);
    const CodePage utf8 = choose_code_page(kUtf8CodePage, "");
    EXPECT_FALSE(reminder_for({}, day, utf8));

    const auto one = reminder_for({red("pay rent")}, day, utf8);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->count, 1u);
    EXPECT_EQ(one->names, Names{"pay rent"});

    const auto seven = reminder_for(
        {red("a"), red("b"), red("c"), red("d"), yellow("e"), yellow("f"), yellow("g")}, day, utf8);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->count, 7u);
    EXPECT_EQ(seven->names, (Names{"a", "b", "c", "d", "e"}));

    // A store in the user's code page is shown in UTF-8.
    const auto cyrillic =
        reminder_for({red("\xEF\xEB\xE0\xF2\xE0")}, day, choose_code_page(1251, ""));
    ASSERT_TRUE(cyrillic);
    EXPECT_EQ(cyrillic->names, Names{"плата"});
}

// What the memory keeps names the day and the set, not the order it was found in.
TEST(ReminderText, TheSameSetInAnyOrderIsTheSameReminderAndAnyChangeAnother) {
    const Date day = make_date(2024, 5, 15);
    const CodePage utf8 = choose_code_page(kUtf8CodePage, "");
    const auto seen = [&](std::vector<AttentionTask> tasks, Date d) {
        return reminder_for(tasks, d, utf8)->seen;
    };
    const std::string base = seen({red("a"), yellow("b")}, day);
    EXPECT_EQ(base.substr(0, 9), "20240515 ");
    EXPECT_EQ(seen({yellow("b"), red("a")}, day), base);
    EXPECT_NE(seen({red("a"), red("b")}, day), base);  // b turned red
    EXPECT_NE(seen({red("a"), yellow("b"), red("c")}, day), base);
    EXPECT_NE(seen({red("a")}, day), base);
    EXPECT_NE(seen({red("a"), yellow("b")}, make_date(2024, 5, 16)), base);
    EXPECT_NE(seen({red("ab")}, day), seen({red("a"), red("b")}, day));
}

// Wednesday 15 May 2024: "pay rent" is red, "file taxes" turns yellow today, the others need
// nothing.
constexpr const char* kTasks =
    "~^~^~^~pay rent~-~-~-~20240516,,,4,2,0,0,0,0,0,,,,,,\r\nbank\r\n"
    "~^~^~^~file taxes~-~-~-~20240522,,,7,2,0,0,0,0,0,,,,,,\r\nforms\r\n"
    "~^~^~^~renew passport~-~-~-~20991231,,,30,10,0,0,0,0,0,,,,,,\r\noffice\r\n"
    "~^~^~^~paint fence~-~-~-~20240501,,,3,1,0,0,1,3,0,,,,,,\r\ndone\r\n";

class Reminders : public ::testing::Test {
  protected:
    TempDir dir;
    FileLocations files = locate_files(dir.path().string() + "/", true, "", "", dir.file("state"));
    Date today = make_date(2024, 5, 15);

    void SetUp() override { write_bytes(dir.file("tasks.pdlt"), kTasks); }
    Now now() const { return Now{today, std::chrono::hours(10)}; }
    std::unique_ptr<Workspace> window() const {
        Workspace::Setup setup;
        setup.files = files;
        setup.screen = {1280, 1024};
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [this] { return now(); };
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        auto ws = std::make_unique<Workspace>(std::move(setup));
        ws->start();
        return ws;
    }
    std::optional<Reminder> at_login(std::vector<std::string>* problems_out = nullptr) const {
        Lookup::Setup setup;
        setup.files = files;
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [this] { return now(); };
        Lookup lookup(std::move(setup));
        std::vector<std::string> problems;
        std::optional<Reminder> r = lookup.reminder_due(problems);
        if (problems_out) *problems_out = problems;
        return r;
    }
    std::string memory() const { return reminder_memory_path(files); }
};

TEST_F(Reminders, OnceADayForTheSameTasksWhicheverStartSentItAndAgainOnTheNextDay) {
    std::unique_ptr<Workspace> ws = window();
    const std::optional<Reminder> due = ws->reminder_due();
    ASSERT_TRUE(due);
    EXPECT_EQ(due->count, 2u);
    EXPECT_EQ(due->names, (Names{"pay rent", "file taxes"}));
    EXPECT_FALSE(ws->reminder_due());  // looked for once a day
    // Not sent (no notification service): a later start tries again.
    EXPECT_TRUE(window()->reminder_due());

    EXPECT_TRUE(ws->reminder_sent(*due).notices.empty());
    struct stat st {};
    ASSERT_EQ(::stat(memory().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(read_bytes(memory()).find("rent"), std::string::npos);
    EXPECT_FALSE(window()->reminder_due());
    EXPECT_FALSE(at_login());

    // Another task turns red the same day: a new set, told again.
    write_bytes(dir.file("tasks.pdlt"),
                std::string(kTasks) + "~^~^~^~new~-~-~-~20240515,,,3,1,0,0,0,0,0,,,,,,\r\n");
    const std::optional<Reminder> more = window()->reminder_due();
    ASSERT_TRUE(more);
    EXPECT_EQ(more->names, (Names{"new", "pay rent", "file taxes"}));
    write_bytes(dir.file("tasks.pdlt"), kTasks);

    // The clock passes midnight: nothing until the workspace has taken up the new day, then the
    // red task again ("file taxes" turned yellow yesterday).
    today = make_date(2024, 5, 16);
    EXPECT_FALSE(ws->reminder_due());
    ASSERT_TRUE(ws->notice_day().completed);
    const std::optional<Reminder> next = ws->reminder_due();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->names, Names{"pay rent"});
    EXPECT_EQ(next->seen.substr(0, 8), "20240516");
}

// The reminder at login reads the stores as the window does and sends what the window would,
// writing nothing.
TEST_F(Reminders, TheReminderAtLoginIsTheWindowsAndWritesNothing) {
    const std::optional<Reminder> login = at_login();
    ASSERT_TRUE(login);
    EXPECT_EQ(std::filesystem::exists(memory()), false);
    EXPECT_EQ(std::filesystem::exists(dir.file("pdl.ini")), false);
    EXPECT_EQ(std::filesystem::exists(dir.file("Backup")), false);
    EXPECT_EQ(read_bytes(dir.file("tasks.pdlt")), kTasks);
    const std::optional<Reminder> shown = window()->reminder_due();
    ASSERT_TRUE(shown);
    EXPECT_EQ(login->count, shown->count);
    EXPECT_EQ(login->names, shown->names);
    EXPECT_EQ(login->seen, shown->seen);
}

TEST_F(Reminders, TheSettingTurnsThemOffAndIsWrittenAtOnceForTheReminderAtLogin) {
    std::unique_ptr<Workspace> ws = window();
    EXPECT_TRUE(ws->reminds());
    const auto remind = [&](bool on) {
        WindowOptions options = ws->options();
        options.remind = on ? 1 : 0;
        return ws->apply_options(options);
    };
    EXPECT_TRUE(remind(false).notices.empty());
    EXPECT_EQ(IniFile(dir.file("pdl.ini")).read_integer("Misc", "remind", 1), 0);
    EXPECT_FALSE(ws->reminder_due());
    EXPECT_FALSE(at_login());
    EXPECT_FALSE(window()->reminder_due());
    // Turned on again, the day's reminder comes.
    (void)remind(true);
    EXPECT_TRUE(ws->reminder_due());
    EXPECT_TRUE(at_login());
}

TEST_F(Reminders, AMemoryThatCannotBeWrittenIsTold) {
    std::filesystem::create_directory(memory());
    std::unique_ptr<Workspace> ws = window();
    const std::optional<Reminder> due = ws->reminder_due();
    ASSERT_TRUE(due);
    const Reply r = ws->reminder_sent(*due);
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_EQ(r.notices[0].kind, Notice::Kind::unable_to_write);
    EXPECT_EQ(r.notices[0].path, memory());
}

}  // namespace
}  // namespace pindrel
