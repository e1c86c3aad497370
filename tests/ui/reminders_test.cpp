// The window's reminders: the desktop is told of the tasks that need attention once a day (at the
// start, and when the day moves on), choosing the notification brings up the red tasks, and
// Service > Options turns it off at once.
#include <QCheckBox>
#include <QPushButton>

#include "app/ini_file.h"
#include "ui/reminder_text.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

class WindowReminders : public WindowTest {
  protected:
    void SetUp() override {
        write("pdl.ini", "[Misc]\ntask_mode=0\n");
        write("notes.pdln", "~^~^~^~a note\r\ntext\r\n");
        // Today is 15 May 2024: "overdue" is red, "starts today" turned yellow today, "yellow
        // since Monday" two days ago.
        write("tasks.pdlt",
              "~^~^~^~overdue~-~-~-~20240510,,,3,1,0,0,0,0,0,,,,,,\r\nlate\r\n"
              "~^~^~^~starts today~-~-~-~20240520,,,5,1,0,0,0,0,0,,,,,,\r\n"
              "~^~^~^~yellow since Monday~-~-~-~20240520,,,7,1,0,0,0,0,0,,,,,,\r\n"
              "~^~^~^~later~-~-~-~20240601,,,5,1,0,0,0,0,0,,,,,,\r\n");
    }
};

TEST_F(WindowReminders, TheStartTellsTheDesktopOnceAndChoosingItListsTheRedTasks) {
    start();
    ASSERT_EQ(notifier.sent.size(), 1u);
    EXPECT_EQ(reminder_summary(notifier.sent[0]), "2 tasks need attention");
    EXPECT_EQ(reminder_body(notifier.sent[0]), "• overdue\n• starts today");
    notifier.answer(true);
    EXPECT_FALSE(read("pdl.reminded").empty());

    type_search("a");
    emit notifier.chosen({});
    EXPECT_EQ(window->workspace().mode(), Mode::tasks);
    EXPECT_EQ(window->workspace().filter(), Filter::red);
    EXPECT_EQ(search_box()->text(), "");
    EXPECT_EQ(listed(), QStringList{"overdue"});
    EXPECT_TRUE(find<QToolButton>("SpeedButtonR")->isChecked());  // the chosen filter

    // The same day, a second start tells nothing; the next day the red task is told again.
    restart();
    EXPECT_EQ(notifier.sent.size(), 1u);
    now = Now{make_date(2024, 5, 16), std::chrono::minutes(1)};
    window->day_may_have_changed();
    ASSERT_EQ(notifier.sent.size(), 2u);
    EXPECT_EQ(reminder_body(notifier.sent[1]), "• overdue");
}

// Without a notification service nothing is kept as sent: the next start tries again.
TEST_F(WindowReminders, AReminderNobodyTookIsSentAgainAtTheNextStart) {
    start();
    notifier.answer(false);
    EXPECT_TRUE(prompts.messages.empty());
    restart();
    EXPECT_EQ(notifier.sent.size(), 2u);
}

// The desktop's answer comes while a question box is open: the question is asked once.
TEST_F(WindowReminders, TheDesktopsAnswerUnderAnOpenQuestionAsksNothingTwice) {
    start();
    click_row("a note");
    type_text("changed");
    prompts.answers = {Press::cancel};
    QMetaObject::invokeMethod(&notifier, [this] { notifier.answer(true); }, Qt::QueuedConnection);
    trigger("MenuNew");  // "Save changes?" runs the event loop while it waits
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_FALSE(read("pdl.reminded").empty());
    EXPECT_TRUE(save_enabled());
}

TEST_F(WindowReminders, OptionsTurnThemOffAtOnceForTheReminderAtLoginToo) {
    write("pdl.ini", "[Misc]\ntask_mode=0\nremind=0\n");
    start();
    EXPECT_TRUE(notifier.sent.empty());
    prompts.while_shown = [&](QDialog* dialog) {
        auto* box = test::find_child<QCheckBox>(*dialog, "CheckBoxRemind");
        EXPECT_EQ(box->text(), "Remind me of tasks that need attention");
        EXPECT_FALSE(box->isChecked());
        box->click();
        // Turned on: today's reminder goes out, and the file says so before any close.
        EXPECT_EQ(notifier.sent.size(), 1u);
        EXPECT_EQ(IniFile(path("pdl.ini")).read_integer("Misc", "remind", 0), 1);
        box->click();
        EXPECT_EQ(IniFile(path("pdl.ini")).read_integer("Misc", "remind", 1), 0);
    };
    trigger("MenuOptions");
    prompts.while_shown = nullptr;
    close();
    EXPECT_EQ(IniFile(path("pdl.ini")).read_integer("Misc", "remind", 1), 0);
}

}  // namespace
}  // namespace pindrel
