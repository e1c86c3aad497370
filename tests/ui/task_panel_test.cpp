// The task panel alone: filled from a task's options it reads back the same values, and each
// change the user makes applies the task rules to the panel and is reported with the options it
// gives.
#include "ui/task_panel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "support/find_child.h"
#include "ui/date_picker.h"

namespace pindrel {
namespace {

using namespace std::chrono_literals;

class TaskPanelTest : public ::testing::Test {
  protected:
    CodePage code_page = CodePage::latin1();
    TaskPanel panel{&code_page};
    QSignalSpy edited{&panel, &TaskPanel::edited};
    QSignalSpy kept{&panel, &TaskPanel::editedKeepingStatus};

    TaskPanelTest() {
        panel.setToday(make_date(2024, 5, 15));  // a Wednesday
        panel.show();
    }

    template <typename T>
    T* find(const char* name) {
        return test::find_child<T>(panel, name);
    }
    // Options of a task due on 20 May 2024, yellow 3 and red 1 days before, not done.
    void fill_due_20_may(bool weekly = false) {
        panel.fill(task_panel_fill(
            weekly ? "20240520,1,,3,1,0,0,0,0,5,,,,,," : "20240520,,,3,1,0,0,0,0,5,,,,,,",
            Now{make_date(2024, 5, 15), 10h}));
        panel.setTaskListed(true);
    }
    CurrentOptions last_options() const { return edited.back().front().value<CurrentOptions>(); }
    QColor swatch() {
        return find<QLabel>("LabelStatus_by_color")->palette().color(QPalette::Window);
    }
    void release_key_in(const char* field, const QString& text) {
        // As typed: the edit tells of a user's edit, then the last key is released.
        QLineEdit* edit = find<QLineEdit>(field);
        edit->setText(text);
        emit edit->textEdited(text);
        QTest::keyRelease(edit, Qt::Key_0);
    }
};

TEST_F(TaskPanelTest, FilledFromOptionsItReadsBackTheSameValuesAndReportsNoEdit) {
    fill_due_20_may();
    const PanelValues v = panel.values();
    EXPECT_EQ(v.completed, make_date(2024, 5, 20));
    EXPECT_EQ(v.yellow, make_date(2024, 5, 17));
    EXPECT_EQ(v.red, make_date(2024, 5, 19));
    EXPECT_EQ(v.yellow_days, "3");
    EXPECT_EQ(v.red_days, "1");
    EXPECT_FALSE(v.done);
    EXPECT_FALSE(panel.weekly());
    EXPECT_EQ(edited.count() + kept.count(), 0);
}

TEST_F(TaskPanelTest, TickingDoneTurnsTheTaskGreenAndSaysSo) {
    fill_due_20_may();
    QSignalSpy done(&panel, &TaskPanel::doneClicked);
    QTest::mouseClick(find<QCheckBox>("CheckBoxDone"), Qt::LeftButton);
    EXPECT_EQ(done.count(), 1);
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(last_options().status, "3");
    EXPECT_EQ(last_options().done_flag, "1");
    EXPECT_EQ(swatch(), QColor(205, 255, 205));
}

TEST_F(TaskPanelTest, WeeklyAndMonthlyExcludeEachOtherAndLeaveTheStatus) {
    fill_due_20_may(true);
    EXPECT_TRUE(panel.weekly());
    QTest::mouseClick(find<QCheckBox>("CheckBoxMonthly"), Qt::LeftButton);
    EXPECT_TRUE(panel.monthly());
    EXPECT_FALSE(panel.weekly());
    EXPECT_EQ(kept.count(), 1);
    EXPECT_EQ(edited.count(), 0);
}

TEST_F(TaskPanelTest, APastCompletionDateBecomesTodayAtTheNextChange) {
    panel.fill(task_panel_fill("20240501,,,3,1,1,1,0,2,0,,,,,,", Now{make_date(2024, 5, 15), 10h}));
    QTest::mouseClick(find<QCheckBox>("CheckBoxWeekly"), Qt::LeftButton);
    EXPECT_EQ(panel.values().completed, make_date(2024, 5, 15));
}

TEST_F(TaskPanelTest, TypedDayCountsMoveTheirDateOrAreEmptied) {
    fill_due_20_may();
    release_key_in("EditYellow", "10");
    EXPECT_EQ(panel.values().yellow, make_date(2024, 5, 10));
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(last_options().yellow_flag, "1");  // 10 May is past

    release_key_in("EditRed", "1x");
    EXPECT_EQ(find<QLineEdit>("EditRed")->text(), "");
    EXPECT_EQ(panel.values().red, make_date(2024, 5, 19));
    EXPECT_EQ(edited.count(), 1);

    // With no task listed, a typed count moves nothing.
    panel.setTaskListed(false);
    release_key_in("EditRed", "4");
    EXPECT_EQ(panel.values().red, make_date(2024, 5, 19));
    EXPECT_EQ(edited.count(), 1);

    // A key released without typing (the Tab that brought the focus) changes nothing.
    panel.setTaskListed(true);
    QTest::keyRelease(find<QLineEdit>("EditYellow"), Qt::Key_Tab);
    EXPECT_EQ(edited.count(), 1);
}

TEST_F(TaskPanelTest, ANewCompletionDateMovesTheWarningDatesByTheirCounts) {
    fill_due_20_may();
    DatePicker* completed = find<DatePicker>("DateTimePickerCompleted");
    completed->setDate(QDate(2024, 6, 10));
    emit completed->calendarClosed();
    EXPECT_EQ(panel.values().yellow, make_date(2024, 6, 7));
    EXPECT_EQ(panel.values().red, make_date(2024, 6, 9));
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(last_options().days_left, "26");
    EXPECT_EQ(last_options().status, "0");
}

}  // namespace
}  // namespace pindrel
