// Screen readers and the keyboard: every control the keyboard can reach has a name a screen
// reader reads out (and a description where it has a hint), the Tab key walks the window in
// its reading order, and the filters have shortcuts.
#include <QAccessible>
#include <QAbstractButton>
#include <QMenu>

#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

QString accessible(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(text) : QString();
}

TEST_F(WindowTest, EveryControlTheKeyboardReachesHasANameAndItsHintAsDescription) {
    write("pdl.ini", "[Misc]\ntask_mode=1\n");
    start();
    int checked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window.get()) || w->focusPolicy() == Qt::NoFocus) continue;
        ++checked;
        SCOPED_TRACE(std::string(w->metaObject()->className()) + " " + w->objectName().toStdString());
        EXPECT_FALSE(accessible(w, QAccessible::Name).trimmed().isEmpty());
        if (!w->toolTip().isEmpty())
            EXPECT_EQ(accessible(w, QAccessible::Description), w->toolTip());
    }
    EXPECT_GE(checked, 10);
}

// Tab walks the window as it reads: the search box, the list, the keywords, the text, then the
// task panel from top to bottom, the tool bar, and round to the search box again. The text takes a Tab as a
// character (records hold tabs); Ctrl+Tab leaves it, as in every text editor of Qt.
TEST_F(WindowTest, TabWalksTheWindowInItsReadingOrder) {
    write("pdl.ini", "[Misc]\ntask_mode=1\n");
    start();
    window->activateWindow();
    search_box()->setFocus();
    QStringList order;
    for (int i = 0; i < 60; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The edit inside a date picker stands for the picker.
        if (focus->objectName() == "qt_spinbox_lineedit") focus = focus->parentWidget();
        // Tab steps through a date's parts first.
        if (order.isEmpty() || order.back() != focus->objectName()) order << focus->objectName();
        if (i > 0 && focus == search_box()) break;
        const bool in_text = focus == editor();
        QTest::keyClick(focus, Qt::Key_Tab, in_text ? Qt::ControlModifier : Qt::NoModifier);
    }
    EXPECT_EQ(order, (QStringList{"EditInput", "CheckBoxArtSearch", "ListViewHeadLinesRating",
                                  "EditHeadLinesFull", "RichEditArticle",
                                  "DateTimePickerCompleted", "CheckBoxWeekly", "CheckBoxMonthly",
                                  "DateTimePickerYellow", "EditYellow", "DateTimePickerRed",
                                  "EditRed", "CheckBoxDone",
                                  // Then the tool bar (Save is disabled) with every filter,
                                  // the one in force too, and round.
                                  "SpeedButtonOpen", "SpeedButtonUndo",
                                  "SpeedButtonPasteFromClipboard", "SpeedButtonAdd",
                                  "SpeedButtonDel", "SpeedButtonNotes_Tasks", "SpeedButtonW",
                                  "SpeedButtonY", "SpeedButtonR", "SpeedButtong",
                                  "SpeedButtonAll", "EditInput"}));
    EXPECT_FALSE(save_enabled());  // walking changes nothing (the Tab into a day count did)
}

// Ctrl+1 to Ctrl+5 choose the filters in the buttons' order, in the tasks only; and the menus
// open with Alt and their letter.
TEST_F(WindowTest, TheFiltersHaveShortcutsAndTheMenusTheirLetters) {
    write("pdl.ini", "[Misc]\ntask_mode=0\n");
    start();
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(window->workspace().mode(), Mode::notes);
    EXPECT_EQ(window->workspace().filter(), Filter::all);
    click("SpeedButtonNotes_Tasks");
    const std::pair<Qt::Key, Filter> keys[] = {{Qt::Key_1, Filter::white},
                                               {Qt::Key_2, Filter::yellow},
                                               {Qt::Key_3, Filter::red},
                                               {Qt::Key_4, Filter::green},
                                               {Qt::Key_5, Filter::all}};
    for (const auto& [key, filter] : keys) {
        QTest::keyClick(window.get(), key, Qt::ControlModifier);
        EXPECT_EQ(window->workspace().filter(), filter);
    }
    for (const char* menu : {"MenuFile", "MenuService", "MenuHelp"})
        EXPECT_TRUE(find<QMenu>(menu)->title().startsWith('&')) << menu;
    for (QAction* item : find<QMenu>("MenuFile")->actions())
        EXPECT_TRUE(item->isSeparator() || item->text().contains('&')) << item->objectName().toStdString();
}

}  // namespace
}  // namespace pindrel
