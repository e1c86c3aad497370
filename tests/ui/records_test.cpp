// Add, Delete and the switch between notes and tasks.
#include <QCheckBox>
#include <QHeaderView>

#include "ui/date_picker.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

// The list shows these in reverse file order: charlie is row 0 and the record on screen after a
// start, then bravo and alpha. The tests below count rows and expect question texts on that basis.
constexpr const char* kNotes =
    "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB1\r\nB2\r\n~^~^~^~charlie\r\nC\r\n";
// The last number in a line is the days left, counted from 15 May 2024: 1 until 16 May, 17 until 1
// June. The names tell which colour button, R or W, lists the task.
constexpr const char* kTasks =
    "~^~^~^~red one~-~-~-~20240516,,,0,1,0,1,0,2,1,,,,,,\r\n"
    "~^~^~^~white one~-~-~-~20240601,,,3,1,0,0,0,0,17,,,,,,\r\n";

// What the added note leaves on screen: the search box as typed, the new note in the panels,
// selected in the list, with nothing left to save.
TEST_F(WindowTest, AddingANoteShowsItSelectedAndKeepsTheSearchBox) {
    write("notes.pdln", kNotes);
    start();
    type_search("bra");
    type_keys("shopping list");
    // Adding drops the blank lines at the end of the text, so the editor is expected to show just
    // the two lines with words.
    type_text("milk\nbread\n\n\n");
    click("SpeedButtonAdd");
    EXPECT_EQ(search_box()->text(), "bra");
    EXPECT_EQ(keys_field()->text(), "shopping list");
    EXPECT_EQ(editor()->toPlainText(), "milk\nbread");
    // Column 1 holds the keywords. The new note does not contain "bra", so finding it here shows
    // that the kept search text does not hide what was just added.
    EXPECT_EQ(cell(static_cast<int>(selected_row()), 1), "shopping list");
    EXPECT_TRUE(list()->selectionModel()->isRowSelected(static_cast<int>(selected_row())));
    EXPECT_FALSE(save_enabled());
}

TEST_F(WindowTest, AddRefusesShortAndUsedKeywordTexts) {
    write("notes.pdln", kNotes);
    start();
    // Blanks around the keywords do not count. " x " is one character long and so too short, while
    // " alpha" collides with the stored "alpha", and the message quotes the trimmed form.
    const struct {
        QString keys;
        QString message;
    } cases[] = {
        {"x", "Keyword must contain at least two characters"},
        {" x ", "Keyword must contain at least two characters"},
        {"charlie", "The note \"charlie\" is already exists. Change keywords."},  // the shown one
        {" alpha", "The note \"alpha\" is already exists. Change keywords."},
    };
    // One window serves all the cases. That works because a refusal writes nothing, so the next
    // case meets the same three notes; the messages are cleared because the fixture collects them.
    for (const auto& c : cases) {
        prompts.messages.clear();
        type_keys(c.keys);
        type_text("typed");
        click("SpeedButtonAdd");
        EXPECT_EQ(prompts.messages, std::vector<QString>{c.message});
        EXPECT_EQ(read("notes.pdln"), kNotes);
        EXPECT_EQ(keys_field()->text(), c.keys);  // left for the user to change
        EXPECT_EQ(editor()->toPlainText(), "typed");
    }
}

class AddingTasks : public WindowTest {
  protected:
    void SetUp() override {
        // The settings and the task file must be on disk before start(), which opens the window in
        // the mode that task_mode names.
        write("pdl.ini", "[Misc]\ntask_mode=1\n");
        write("tasks.pdlt", kTasks);
        start();
    }
};

TEST_F(AddingTasks, AddMarksAllTasksAsTheFilterInForce) {
    // The white filter would hide a task of another colour. Adding therefore has to move the
    // filter to All, and the buttons have to show that change too.
    click("SpeedButtonW");
    ASSERT_EQ(listed(), QStringList{"white one"});
    type_keys("gym");
    type_text("");
    click("SpeedButtonAdd");
    EXPECT_TRUE(find<QToolButton>("SpeedButtonAll")->isChecked());
    EXPECT_FALSE(find<QToolButton>("SpeedButtonW")->isChecked());
    EXPECT_EQ(keys_field()->text(), "gym");
}

TEST_F(AddingTasks, AFarCompletionDateStoresAtMost999DaysLeft) {
    type_keys("passport");
    // From 15 May 2024 to this date is 1461 days, four years with one leap day, so the stored
    // count is cut to 999 while the date itself is written in full.
    pick(find<DatePicker>("DateTimePickerCompleted"), QDate(2028, 5, 15));
    click("SpeedButtonAdd");
    EXPECT_EQ(last_record("tasks.pdlt"),
              "~^~^~^~passport~-~-~-~20280515,,,0,1,0,0,0,0,999,,,,,,\r\n");
}

TEST_F(WindowTest, DeletingAsksThenRemovesTheSelectedRecordOnly) {
    write("notes.pdln", kNotes);
    start();
    type_search("b");
    ASSERT_EQ(keys_field()->text(), "bravo");

    // The answer is set before the click because the question is asked and answered while the
    // click is being handled.
    prompts.answers = {Press::no};
    click("SpeedButtonDel");
    EXPECT_EQ(prompts.questions, std::vector<QString>{"Delete the note \"bravo\" ?"});
    EXPECT_EQ(read("notes.pdln"), kNotes);
    EXPECT_EQ(keys_field()->text(), "bravo");
    EXPECT_EQ(search_box()->text(), "b");

    prompts.answers = {Press::yes};
    click("SpeedButtonDel");
    // The whole file is compared byte by byte: bravo goes with both of its text lines, and the
    // neighbours keep theirs.
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\nA\r\n~^~^~^~charlie\r\nC\r\n\r\n");
    EXPECT_EQ(search_box()->text(), "b");
    // The search text stays but is selected, so the next typing replaces it. With bravo gone
    // nothing matches "b", hence the empty list below.
    EXPECT_EQ(search_box()->selectedText(), "b");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(save_enabled());
}

// However the selection moves, the record of the selected row is shown, through the same
// question as a click; Delete then removes exactly the record its question names.
TEST_F(WindowTest, TheShownRecordFollowsEveryMoveOfTheSelectionAndIsTheOneDeleted) {
    write("notes.pdln", kNotes);
    start();
    ASSERT_EQ(listed(), (QStringList{"charlie", "bravo", "alpha"}));
    // The point is in the viewport's coordinates, which is why the mouse events below go to
    // list()->viewport() and not to the list.
    const auto centre = [this](int row) {
        return list()->visualRect(list()->model()->index(row, 1)).center();
    };
    // Hides the fixture's helper of the same name. It gives -1 unless exactly one row is selected,
    // so a selection that spreads over two rows fails the checks as well.
    const auto selected_row = [this] {
        const QModelIndexList rows = list()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().row() : -1;
    };

    // A Tab pressed in the list is released in the next control.
    list()->setFocus();
    // The press moves the focus, so the list never gets the matching release. The right click that
    // follows must still move the selection and the panels together.
    QTest::keyPress(list(), Qt::Key_Tab);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::mouseClick(list()->viewport(), Qt::RightButton, {}, centre(1));
    QApplication::processEvents();
    EXPECT_EQ(keys_field()->text(), "bravo");
    EXPECT_EQ(selected_row(), 1);

    // Pressed on one line, released on another.
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, centre(1));
    // Row 1 is already selected and shown, so the change to alpha can come only from the move and
    // release on row 2.
    QTest::mouseMove(list()->viewport(), centre(2));
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, centre(2));
    QApplication::processEvents();
    EXPECT_EQ(keys_field()->text(), "alpha");
    EXPECT_EQ(selected_row(), 2);

    type_text("changed");
    // No gives up the typed text and lets the selection move on. The last check of the file
    // confirms it: alpha still holds "A", not "changed".
    prompts.answers = {Press::no};
    QTest::mouseClick(list()->viewport(), Qt::RightButton, {}, centre(0));
    QApplication::processEvents();
    EXPECT_EQ(prompts.questions, std::vector<QString>{"Save changes in \"alpha\" ?"});
    EXPECT_EQ(keys_field()->text(), "charlie");
    EXPECT_EQ(selected_row(), 0);

    prompts.answers = {Press::yes};
    click("SpeedButtonDel");
    EXPECT_EQ(prompts.questions.back(), "Delete the note \"charlie\" ?");
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB1\r\nB2\r\n");
}

// The question names a note or a task; the default record left is listed and shown.
TEST_F(WindowTest, DeletingTheOnlyRecordAsksByItsKindAndShowsTheDefaultRecord) {
    const struct {
        const char* ini;
        const char* file;
        const char* question;
    } cases[] = {
        {"[Misc]\ntask_mode=0\n", "notes.pdln", "Delete the note \"only\" ?"},
        {"[Misc]\ntask_mode=1\n", "tasks.pdlt", "Delete the task \"only\" ?"},
    };
    for (const auto& c : cases) {
        // The previous case's window goes before its files are replaced, and start() then opens
        // one on the new files. The prompts outlive the window, so their questions are cleared
        // separately.
        window.reset();
        write("pdl.ini", c.ini);
        // Both cases use the same record, task fields included, so the word "note" or "task" in
        // the question depends on the mode alone.
        write(c.file, "~^~^~^~only~-~-~-~20240520,,,0,0,0,0,0,0,5,,,,,,\r\ntext\r\n");
        start();
        prompts.questions.clear();
        prompts.answers = {Press::yes};
        click("SpeedButtonDel");
        EXPECT_EQ(prompts.questions, std::vector<QString>{c.question});
        // Deleting the last record does not leave an empty list: a default record takes its place
        // and is shown in the panels.
        EXPECT_EQ(listed(), QStringList{"keyword1 keyword2"});
        EXPECT_EQ(keys_field()->text(), "keyword1 keyword2");
    }
}

class ModeSwitch : public WindowTest {
  protected:
    // Leaves start() to the tests, since some of them write their own pdl.ini first.
    void SetUp() override {
        write("notes.pdln", kNotes);
        write("tasks.pdlt", kTasks);
    }
    void switch_mode() { click("SpeedButtonNotes_Tasks"); }
};

TEST_F(ModeSwitch, EachModeGetsItsLastSearchTextBack) {
    start();
    // Each mode keeps its own search text. "bra" belongs to the notes and "whi" to the tasks, and
    // a switch puts the text back, selected, and filters the list by it again.
    type_search("bra");
    switch_mode();
    EXPECT_EQ(static_cast<int>(window->workspace().mode()), 1);
    EXPECT_EQ(search_box()->text(), "");  // cleared at start-up
    EXPECT_EQ(listed().size(), 2);
    type_search("whi");
    switch_mode();
    EXPECT_EQ(search_box()->text(), "bra");
    EXPECT_EQ(search_box()->selectedText(), "bra");
    EXPECT_EQ(listed(), QStringList{"bravo"});
    switch_mode();
    EXPECT_EQ(search_box()->text(), "whi");
    EXPECT_EQ(listed(), QStringList{"white one"});
    // Row 0 is shown and selected with nothing pending.
    EXPECT_EQ(keys_field()->text(), "white one");
    EXPECT_TRUE(list()->selectionModel()->isRowSelected(0));
    EXPECT_FALSE(save_enabled());
}

TEST_F(ModeSwitch, TheWindowNarrowsAndWidensByTheTaskPanelAndTheLabelsFollow) {
    write("pdl.ini", "[Misc]\ntask_mode=1\n[Position]\nwidtht=900\n");
    start();
    ASSERT_EQ(window->width(), 900);
    // Taken in task mode to compare after the switch: for notes the column loses its heading but
    // keeps its width.
    const int days_width = list()->horizontalHeader()->sectionSize(2);
    switch_mode();
    QApplication::processEvents();
    // The window gives up 167 pixels with the task panel, 900 - 167 = 733, and must gain the same
    // amount on the way back, or repeated switches would make its width drift.
    EXPECT_EQ(window->width(), 733);
    EXPECT_FALSE(find<QWidget>("PanelTaskOpt")->isVisible());
    EXPECT_FALSE(find<QToolButton>("SpeedButtonW")->isVisible());
    EXPECT_EQ(list()->model()->headerData(2, Qt::Horizontal).toString(), "");
    EXPECT_EQ(list()->horizontalHeader()->sectionSize(2), days_width);
    EXPECT_EQ(find<QToolButton>("SpeedButtonAdd")->toolTip(),
              "Add note. Before adding note, type in keywords in the keywords field");
    EXPECT_EQ(find<QToolButton>("SpeedButtonDel")->toolTip(), "Delete the selected note");
    EXPECT_EQ(find<QToolButton>("SpeedButtonNotes_Tasks")->toolTip(), "Switch to tasks");

    switch_mode();
    QApplication::processEvents();
    EXPECT_EQ(window->width(), 900);
    EXPECT_EQ(full_width(), 900);
    EXPECT_TRUE(find<QWidget>("PanelTaskOpt")->isVisible());
    EXPECT_TRUE(find<QToolButton>("SpeedButtonW")->isVisible());
    EXPECT_EQ(list()->model()->headerData(2, Qt::Horizontal).toString(), "Days left");
    EXPECT_EQ(list()->horizontalHeader()->sectionSize(2), 90);
    EXPECT_EQ(find<QToolButton>("SpeedButtonAdd")->toolTip(),
              "Add task. Before adding task, type in keywords in the keywords field");
    EXPECT_EQ(find<QToolButton>("SpeedButtonDel")->toolTip(), "Delete the selected task");
    EXPECT_EQ(find<QToolButton>("SpeedButtonNotes_Tasks")->toolTip(), "Switch to notes");
}

TEST_F(ModeSwitch, TheColourFilterIsInForceAgainOnComingBack) {
    write("pdl.ini", "[Misc]\ntask_mode=1\n");
    start();
    click("SpeedButtonR");
    ASSERT_EQ(listed(), QStringList{"red one"});
    // The first switch goes to the notes, where the colour does not apply, and the second comes
    // back. Both the list and the pressed button must show the red filter again.
    switch_mode();
    switch_mode();
    EXPECT_EQ(listed(), QStringList{"red one"});
    EXPECT_TRUE(find<QToolButton>("SpeedButtonR")->isChecked());
}

TEST_F(ModeSwitch, UnsavedChangesAreAskedAboutOrAutosaved) {
    for (int autosave : {0, 1}) {
        window.reset();
        // Written again for each pass, because the pass before has saved "changed" into it.
        write("notes.pdln", kNotes);
        write("pdl.ini", "[Misc]\nautosave=" + std::to_string(autosave) + "\n");
        start();
        prompts.questions.clear();
        // Yes is ready in both passes, but with autosave on no question may use it. The saved file
        // and the finished switch must be the same either way.
        prompts.answers = {Press::yes};
        type_text("changed");
        switch_mode();
        EXPECT_EQ(prompts.questions.size(), autosave ? 0u : 1u);
        if (!autosave) {
            EXPECT_EQ(prompts.questions.front(), "Save changes in \"charlie\" ?");
        }
        EXPECT_EQ(read("notes.pdln"),
                  "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB1\r\nB2\r\n~^~^~^~charlie\r\nchanged\r\n");
        EXPECT_EQ(static_cast<int>(window->workspace().mode()), 1);
    }
}

}  // namespace
}  // namespace pindrel
