// Change marking and the task panel's handlers.
#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

#include "tasks/task_status.h"
#include "ui/date_picker.h"
#include "ui/task_panel.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

// Drives the window by keys and clicks to check when an edit marks the shown record as unsaved,
// and how the task panel's dates, day counts and boxes follow one another. Both fixtures write
// their files before start(), because the window takes its records and settings from them. The
// tests then act on widgets and read back the Save button, the pickers and the options
// recalculated for a fixed today. The last test checks the closing signal of DatePicker by itself.
class ChangeMarking : public WindowTest {
  protected:
    // The last record of the file is the one shown after the start, so beta is at row 0 and alpha
    // at row 1.
    void SetUp() override {
        write("notes.pdln", "~^~^~^~alpha\r\nfirst\r\n~^~^~^~beta\r\nsecond\r\n");
        start();
    }
};

TEST_F(ChangeMarking, TypingInTheEditorMarksTheRecordAndUndoKeepsTheMark) {
    ASSERT_FALSE(save_enabled());
    editor()->setFocus();
    QTest::keyClicks(editor(), "x");
    EXPECT_TRUE(save_enabled());
    // Undo brings back the stored text, yet the mark stays: it records that an edit happened, not
    // that the text differs.
    click(find<QToolButton>("SpeedButtonUndo"));
    EXPECT_EQ(editor()->toPlainText(), "second");
    EXPECT_TRUE(save_enabled());
    // Showing another record, the change declined, clears the mark.
    prompts.answers = {Press::no};
    click_row(1);
    EXPECT_FALSE(save_enabled());
}

TEST_F(ChangeMarking, UndoDoesNotRevertTheProgramsOwnFilling) {
    click(find<QToolButton>("SpeedButtonUndo"));
    EXPECT_EQ(editor()->toPlainText(), "second");
    EXPECT_EQ(keys_field()->text(), "beta");
}

TEST_F(ChangeMarking, TheFirstChangeOfTheKeywordsTurnsTheirHintOff) {
    ASSERT_EQ(keys_field()->toolTip(), "Keywords editor");
    QTest::keyClicks(keys_field(), "2");
    EXPECT_TRUE(save_enabled());
    EXPECT_EQ(keys_field()->toolTip(), "");
}

TEST_F(ChangeMarking, NothingIsMarkedWhileNoRecordIsShown) {
    type_search("zzz");
    ASSERT_TRUE(listed().isEmpty());
    QTest::keyClicks(editor(), "typed");
    QTest::keyClicks(keys_field(), "typed");
    EXPECT_FALSE(save_enabled());
}

class TaskPanel : public WindowTest {
  protected:
    // The counts 3 and 1 put yellow at 17 May and red at 19 May, both ahead of today, so the task
    // starts without a warning.
    void SetUp() override {
        write("pdl.ini", "[Misc]\ntask_mode=1\n");
        // Today is Wednesday 15 May 2024; the task is due 20 May.
        write("tasks.pdlt", "~^~^~^~task~-~-~-~20240520,,,3,1,0,0,0,0,5,,,,,,\r\ntext\r\n");
        start();
        completed = find<DatePicker>("DateTimePickerCompleted");
        yellow = find<DatePicker>("DateTimePickerYellow");
        red = find<DatePicker>("DateTimePickerRed");
        yellow_days = find<QLineEdit>("EditYellow");
        red_days = find<QLineEdit>("EditRed");
    }
    static void type_days(QLineEdit* edit, const QString& text) {
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
    // The options a save would write, from what the task panel holds today.
    CurrentOptions options() const {
        // The qualified name is needed because the fixture, also called TaskPanel, hides the
        // widget class.
        return recalc_dates_color01_Done_01_status03(
            find<pindrel::TaskPanel>("PanelTaskOpt")->values(), now.today);
    }
    QColor swatch() const {
        return find<QLabel>("LabelStatus_by_color")->palette().color(QPalette::Window);
    }

    DatePicker* completed = nullptr;
    DatePicker* yellow = nullptr;
    DatePicker* red = nullptr;
    QLineEdit* yellow_days = nullptr;
    QLineEdit* red_days = nullptr;
};

TEST_F(TaskPanel, TypingADayCountMovesItsPickerAndRecalculates) {
    // 12 days before 20 May is 8 May, already past on 15 May, so red applies and the status is 2.
    type_days(red_days, "12");
    EXPECT_EQ(red->date(), QDate(2024, 5, 8));
    EXPECT_EQ(options().red_flag, "1");
    EXPECT_EQ(options().status, "2");
    EXPECT_EQ(swatch(), QColor(254, 192, 192));
    EXPECT_TRUE(save_enabled());

    // A letter empties the whole edit and changes nothing else.
    QTest::keyClicks(red_days, "a");
    EXPECT_EQ(red_days->text(), "");
    EXPECT_EQ(red->date(), QDate(2024, 5, 8));
    EXPECT_EQ(options().status, "2");
}

TEST_F(TaskPanel, PickingAWarningDateAfterTheCompletionDateSetsItBack) {
    pick(yellow, QDate(2024, 5, 22));
    EXPECT_EQ(yellow->date(), QDate(2024, 5, 20));
    EXPECT_EQ(yellow_days->text(), "0");
    // Yellow is now past while red, still at 19 May, is ahead: status 1. Days left stay 20 - 15 =
    // 5.
    pick(yellow, QDate(2024, 5, 10));
    EXPECT_EQ(yellow_days->text(), "10");
    EXPECT_EQ(options().status, "1");
    EXPECT_EQ(options().days_left, "5");
    EXPECT_TRUE(save_enabled());
}

TEST_F(TaskPanel, ClosingTheCompletionCalendarRaisesAPastDateAndMovesTheWarnings) {
    // Raised to today, the completion date carries the warnings along by their counts: 15 - 3 = 12
    // May and 15 - 1 = 14 May. Both are past, and red outranks yellow.
    pick(completed, QDate(2024, 5, 14));  // yesterday
    EXPECT_EQ(completed->date(), QDate(2024, 5, 15));
    EXPECT_EQ(yellow->date(), QDate(2024, 5, 12));
    EXPECT_EQ(red->date(), QDate(2024, 5, 14));
    EXPECT_EQ(options().completed_date, "20240515");
    EXPECT_EQ(options().days_left, "0");
    EXPECT_EQ(options().status, "2");
}

TEST_F(TaskPanel, TheDoneBoxMarksGreenAndLeavesAPastDateAlone) {
    // This pick moves the warnings to 27 and 29 May. The setDate() that follows closes no
    // calendar, so it neither gets raised to today nor moves them.
    pick(completed, QDate(2024, 5, 30));
    completed->setDate(QDate(2024, 5, 1));  // typed, no calendar closed
    find<QCheckBox>("CheckBoxDone")->click();
    EXPECT_TRUE(window->workspace().done_clicked());
    EXPECT_EQ(completed->date(), QDate(2024, 5, 1));
    EXPECT_EQ(options().status, "3");
    EXPECT_EQ(swatch(), QColor(205, 255, 205));
    // Cleared again: still clicked; the warning dates stayed with 30 May.
    find<QCheckBox>("CheckBoxDone")->click();
    EXPECT_TRUE(window->workspace().done_clicked());
    // Both warnings are ahead of today, so the status is 0 although the completion date itself is
    // past.
    EXPECT_EQ(options().status, "0");
}

TEST_F(TaskPanel, WeeklyAndMonthlyExcludeEachOther) {
    QCheckBox* weekly = find<QCheckBox>("CheckBoxWeekly");
    QCheckBox* monthly = find<QCheckBox>("CheckBoxMonthly");
    weekly->click();
    EXPECT_TRUE(weekly->isChecked());
    monthly->click();
    EXPECT_TRUE(monthly->isChecked());
    EXPECT_FALSE(weekly->isChecked());
    monthly->click();
    EXPECT_FALSE(monthly->isChecked() || weekly->isChecked());
    EXPECT_TRUE(save_enabled());
}

TEST_F(TaskPanel, WithAnEmptyListAKeyInADayEditOnlyRaisesTheCompletionDate) {
    completed->setDate(QDate(2024, 5, 1));
    type_search("zzz");
    ASSERT_TRUE(listed().isEmpty());
    // With a task shown, a letter would empty the edit. Here the x stays, and 1 May is still
    // raised to today.
    type_days(yellow_days, "x");
    EXPECT_EQ(completed->date(), QDate(2024, 5, 15));
    EXPECT_EQ(yellow_days->text(), "x");
    EXPECT_FALSE(save_enabled());
}

TEST_F(TaskPanel, ShowingATaskDoesNotRecalculateOrMark) {
    pick(completed, QDate(2024, 6, 1));
    prompts.answers = {Press::no};  // the change is not saved
    // The only task is at row 0, so the click shows the same record again from the store and 1
    // June gives way to 20 May. Filling the widgets must not count as a user's edit.
    click_row(0);
    EXPECT_EQ(completed->date(), QDate(2024, 5, 20));
    EXPECT_EQ(swatch(), QColor(Qt::white));
    EXPECT_FALSE(save_enabled());
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

TEST(DatePicker, ReportsItsCalendarClosingWithOrWithoutAPick) {
    DatePicker picker;
    picker.setDate(QDate(2024, 5, 20));
    picker.show();
    QSignalSpy closed(&picker, &DatePicker::calendarClosed);
    QWidget* popup = picker.calendarWidget()->window();
    // If the calendar shared the picker's window, hiding it below would hide the picker too.
    ASSERT_NE(popup, &picker);
    popup->show();
    popup->hide();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(picker.date(), QDate(2024, 5, 20));
    // Picking a day in the calendar sets the date before the calendar closes.
    QDate date_when_closed;
    QObject::connect(&picker, &DatePicker::calendarClosed,
                     [&] { date_when_closed = picker.date(); });
    popup->show();
    // Emitting the calendar's own signal stands for choosing a day: it sets the date and closes
    // the popup, which makes the second count.
    emit picker.calendarWidget()->activated(QDate(2024, 6, 3));
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(date_when_closed, QDate(2024, 6, 3));
}

}  // namespace
}  // namespace pindrel
