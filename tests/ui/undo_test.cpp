// Undo in the window: typing not yet saved is taken back in the editor; otherwise the Undo
// button, and Ctrl+Z in the list or the search box, take back the store's last change, and Redo
// (Ctrl+Shift+Z) makes it again. The button's hint and the status line name the change.
#include <QAction>
#include <QStatusBar>
#include <QToolButton>

#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

// The history keeps no more bytes than the store: a long record makes room for a few steps.
const std::string kNotes = "~^~^~^~zulu\r\n" + std::string(3000, 'z') +
                           "\r\n~^~^~^~alpha\r\nA\r\n~^~^~^~rent receipts\r\nR\r\n"
                           "~^~^~^~charlie\r\nC\r\n\r\n";

class UndoInTheWindow : public WindowTest {
  protected:
    void SetUp() override {
        write("notes.pdln", kNotes);
        start();
    }
    QString undo_hint() const { return find<QToolButton>("SpeedButtonUndo")->toolTip(); }
    QString redo_hint() const { return find<QAction>("MenuRedo")->toolTip(); }
    QString status_line() const { return find<QStatusBar>("StatusLine")->currentMessage(); }
    void delete_shown() {
        prompts.answers = {Press::yes};
        click("SpeedButtonDel");
    }
};

TEST_F(UndoInTheWindow, TheHintAndTheStatusLineNameTheChange) {
    EXPECT_EQ(status_line(), "");
    click_row("rent receipts");
    delete_shown();
    ASSERT_EQ(read("notes.pdln").find("rent receipts"), std::string::npos);
    EXPECT_EQ(undo_hint(), "Undo delete of \"rent receipts\"");
    EXPECT_EQ(status_line(), "Undo delete of \"rent receipts\"");
    EXPECT_FALSE(find<QAction>("MenuRedo")->isEnabled());

    click("SpeedButtonUndo");
    EXPECT_EQ(read("notes.pdln"), kNotes);
    EXPECT_EQ(redo_hint(), "Redo delete of \"rent receipts\"");
    EXPECT_TRUE(find<QAction>("MenuRedo")->isEnabled());
    EXPECT_EQ(status_line(), "");

    click_row("alpha");
    type_text("A2");
    EXPECT_EQ(undo_hint(), "Undo typing");
    click("SpeedButtonSaveArt");
    EXPECT_EQ(undo_hint(), "Undo save of \"alpha\"");
    EXPECT_EQ(status_line(), "Undo save of \"alpha\"");
}

// The two meanings of Undo: with typing not yet saved, the editor's; otherwise the store's, by
// the button, by Ctrl+Z in the list and by Ctrl+Z in the search box.
TEST_F(UndoInTheWindow, UndoTakesBackTypingFirstAndThenTheStoresLastChange) {
    enum class Way { button, list, search_box };
    const struct {
        const char* how;
        Way way;
    } ways[] = {
        {"button", Way::button},
        {"Ctrl+Z in the list", Way::list},
        {"Ctrl+Z in the search box", Way::search_box},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        write("notes.pdln", kNotes);
        std::filesystem::remove_all(path("state"));
        restart();
        click_row("charlie");
        delete_shown();
        const std::string deleted = read("notes.pdln");
        ASSERT_NE(deleted, kNotes);

        // Typing first: the button takes back what was typed, and the file stays.
        click_row("alpha");
        editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor(), "x");
        ASSERT_EQ(editor()->toPlainText(), "Ax");
        click("SpeedButtonUndo");
        EXPECT_EQ(editor()->toPlainText(), "A");
        EXPECT_EQ(read("notes.pdln"), deleted);

        // While the record counts as typed into, Undo stays the editor's.
        ASSERT_TRUE(window->workspace().edited());
        if (way.way == Way::button) {
            click("SpeedButtonUndo");
            EXPECT_EQ(read("notes.pdln"), deleted);
        }
        // Left without saving, nothing is typed: the store's delete is taken back.
        prompts.answers = {Press::no};
        click_row("rent receipts");
        ASSERT_FALSE(window->workspace().edited());
        if (way.way == Way::button) {
            click("SpeedButtonUndo");
        } else {
            QWidget* focus = way.way == Way::list ? static_cast<QWidget*>(list()) : search_box();
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        }
        EXPECT_EQ(read("notes.pdln"), kNotes);
        EXPECT_TRUE(listed().contains("charlie"));

        // And Ctrl+Shift+Z in the list makes it again.
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(read("notes.pdln").find("charlie"), std::string::npos);
        EXPECT_FALSE(listed().contains("charlie"));
    }
}

}  // namespace
}  // namespace pindrel
