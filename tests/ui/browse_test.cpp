// Browsing: the search box, the headline list's texts, colours and handlers, showing a record
// with its highlighting, and the colour filters.
#include <QDateEdit>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

class NotesWindow : public WindowTest {
  protected:
    void SetUp() override {
        write("notes.pdln",
              "~^~^~^~alpha beta\r\nline one\r\n\r\n~^~^~^~beta alpha\r\ntext with xAbCdx\r\n"
              "abc and\r\nabc\r\n\r\n\r\n~^~^~^~gamma\r\nlast\r\n");
        start();
    }
};

// An empty search word (a lone double quote, or what a second comma leaves) matches every
// keyword: the first keyword scores 49, the second 48.
TEST_F(NotesWindow, AnEmptySearchWordMatchesEveryKeyword) {
    type_search("\"");
    EXPECT_EQ(listed(), (QStringList{"beta alpha", "alpha beta", "gamma"}));
    search_box()->setText("gam,,");  // as pasted: the box drops the first comma only
    EXPECT_EQ(search_box()->text(), "gam,");
    EXPECT_EQ(listed(), (QStringList{"gamma", "beta alpha", "alpha beta"}));
}

TEST_F(NotesWindow, TypingASearchListsTheMatchesBestFirstAndShowsTheFirst) {
    type_search("bet");
    EXPECT_EQ(listed(), (QStringList{"beta alpha", "alpha beta"}));
    EXPECT_EQ(keys_field()->text(), "beta alpha");
    // Trailing empty lines: one is dropped, the other shown.
    EXPECT_EQ(editor()->toPlainText(), "text with xAbCdx\nabc and\nabc\n");
    EXPECT_EQ(shown_keys(), "beta alpha");
    EXPECT_EQ(window->workspace().search_text(), "bet");
    EXPECT_FALSE(save_enabled());

    type_search("x");  // "betx" matches nothing
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(keys_field()->text(), "");
    EXPECT_EQ(editor()->toPlainText(), "");
}

TEST_F(NotesWindow, ACommaInTheSearchBoxIsRemovedAndJoinsTheWords) {
    search_box()->setText("ga,mma");
    EXPECT_EQ(search_box()->text(), "gamma");
    EXPECT_EQ(search_box()->cursorPosition(), 5);
    EXPECT_EQ(listed(), QStringList{"gamma"});
    // Only the first comma of a change goes.
    search_box()->setText(" a,b,c ");
    EXPECT_EQ(search_box()->text(), "ab,c");
}

TEST_F(NotesWindow, ADoubleClickClearsTheSearchAndTurnsTheHintOff) {
    type_search("gam");
    ASSERT_EQ(listed().size(), 1);
    QTest::mouseDClick(search_box(), Qt::LeftButton);
    EXPECT_EQ(search_box()->text(), "");
    EXPECT_EQ(listed().size(), 3);
    EXPECT_EQ(keys_field()->text(), "gamma");
    EXPECT_EQ(search_box()->toolTip(), "");
}

TEST_F(NotesWindow, TheLastRecordIsShownWithoutTheStoresEndingEmptyLine) {
    type_search("gamma");
    EXPECT_EQ(editor()->toPlainText(), "last");
    EXPECT_EQ(window->workspace().store(Mode::notes).back(), "");
}

TEST_F(NotesWindow, NotesHaveNoDaysColumnTextAndNoColours) {
    EXPECT_EQ(list()->model()->headerData(1, Qt::Horizontal).toString(), "Keywords");
    EXPECT_EQ(list()->model()->headerData(2, Qt::Horizontal).toString(), "");
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(cell(r, 0), "");
        EXPECT_EQ(cell(r, 2), "");
        EXPECT_FALSE(list()->model()->index(r, 1).data(Qt::BackgroundRole).isValid());
    }
}

TEST_F(NotesWindow, ClickingOrMovingToALineShowsItsRecord) {
    ASSERT_EQ(listed(), (QStringList{"gamma", "beta alpha", "alpha beta"}));
    click_row(2);
    EXPECT_EQ(keys_field()->text(), "alpha beta");
    EXPECT_EQ(editor()->toPlainText(), "line one");
    EXPECT_EQ(selected_row(), 2u);

    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(keys_field()->text(), "beta alpha");
    EXPECT_EQ(selected_row(), 1u);
    // A key that does not move the selection shows nothing new.
    editor()->document()->setModified(false);
    QTest::keyClick(list(), Qt::Key_Shift);
    EXPECT_EQ(selected_row(), 1u);
}

TEST_F(NotesWindow, AClickBelowTheLastLineKeepsTheShownRecord) {
    click_row(1);
    const QPoint below(10, list()->visualRect(list()->model()->index(2, 1)).bottom() + 30);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(keys_field()->text(), "beta alpha");
    EXPECT_EQ(selected_row(), 1u);
}

// The background the character at a position is drawn with: a search-word mark over it, else
// its own format (which the plain editor never colours).
QColor background_at(QPlainTextEdit* editor, int position) {
    for (const QTextEdit::ExtraSelection& mark : editor->extraSelections())
        if (mark.cursor.selectionStart() <= position && position < mark.cursor.selectionEnd())
            return mark.format.background().color();
    QTextCursor cursor(editor->document());
    cursor.setPosition(position + 1);  // the format of the character before the cursor
    return cursor.charFormat().background().color();
}

TEST_F(NotesWindow, SearchTextHighlightsTheWordsInTheShownText) {
    find<QCheckBox>("CheckBoxArtSearch")->click();
    search_box()->setText("\"beta alpha\" abc abcd ab");
    ASSERT_EQ(keys_field()->text(), "beta alpha");
    const QString text = editor()->toPlainText();
    const QColor yellow(255, 255, 0);
    // xAbCdx: AbCd by abcd, AbC also by abc; the two-letter word marks nothing on its own.
    const int x = static_cast<int>(text.indexOf("AbCd"));
    for (int i = x; i < x + 4; ++i)
        EXPECT_EQ(background_at(editor(), i), yellow) << i;
    EXPECT_NE(background_at(editor(), x - 1), yellow);
    EXPECT_NE(background_at(editor(), x + 4), yellow);
    // Both lines holding abc, each at its own place after the line breaks.
    const int second = static_cast<int>(text.indexOf("abc and"));
    const int third = static_cast<int>(text.lastIndexOf("abc"));
    EXPECT_EQ(background_at(editor(), second), yellow);
    EXPECT_EQ(background_at(editor(), third + 2), yellow);
    EXPECT_NE(background_at(editor(), second + 4), yellow);
    // The selection stays on the last occurrence highlighted, and nothing counts as a change.
    EXPECT_EQ(editor()->textCursor().selectedText(), "AbCd");
    EXPECT_FALSE(save_enabled());

    // Unticked: the text is shown plain.
    find<QCheckBox>("CheckBoxArtSearch")->click();
    click_row(0);
    EXPECT_NE(background_at(editor(), static_cast<int>(editor()->toPlainText().indexOf("AbC"))),
              yellow);
}

// Typing a word letter by letter with "Search Text" ticked marks only the words found, and
// nothing stays marked once the box is cleared.
TEST_F(NotesWindow, OnlyTheFoundWordsAreMarkedWhileSearchTextIsTicked) {
    const auto marked = [this] {
        QString marks;
        const QString text = editor()->toPlainText();
        for (int i = 0; i < text.size(); ++i)
            if (background_at(editor(), i) == QColor(255, 255, 0)) marks += text[i];
        return marks;
    };
    find<QCheckBox>("CheckBoxArtSearch")->click();
    type_search("xa");
    for (const QString found : {"xAb", "xAbC", "xAbCd", "xAbCdx"}) {
        type_search(found.right(1).toLower());
        ASSERT_EQ(keys_field()->text(), "beta alpha");
        EXPECT_EQ(marked(), found);
    }
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor(), "typed after the marks");
    EXPECT_EQ(marked(), "xAbCdx");

    prompts.answers = {Press::no};  // the typing is not saved
    find<QCheckBox>("CheckBoxArtSearch")->click();
    for (int row = 0; row < list()->model()->rowCount(); ++row) {
        click_row(row);
        EXPECT_EQ(marked(), "") << row;
    }
}

// A record of many lines shows its first lines at once and fills in between events, the editor
// read-only meanwhile; a save before it is complete still writes every line.
TEST_F(WindowTest, ALongRecordFillsInBetweenEventsAndIsSavedWhole) {
    std::string lines;
    for (int i = 0; i < 60000; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    write("notes.pdln", "~^~^~^~long\r\n" + lines);
    start();
    ASSERT_EQ(keys_field()->text(), "long");
    EXPECT_TRUE(editor()->isReadOnly());
    EXPECT_LT(editor()->document()->blockCount(), 60000);
    type_keys("longer");
    click("SpeedButtonSaveArt");
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~longer\r\n" + lines);

    // Shown again, and left alone, the record fills in by itself.
    while (editor()->isReadOnly())
        QApplication::processEvents();
    EXPECT_EQ(editor()->document()->blockCount(), 60000);
    EXPECT_EQ(editor()->document()->lastBlock().text(), "line 59999");
    EXPECT_FALSE(save_enabled());
}

TEST_F(NotesWindow, SearchTextAppendsRecordsFoundByTheirText) {
    type_search("line");
    EXPECT_TRUE(listed().isEmpty());
    find<QCheckBox>("CheckBoxArtSearch")->click();
    EXPECT_EQ(listed(), QStringList{"alpha beta"});
    EXPECT_EQ(editor()->toPlainText(), "line one");
}

class TasksWindow : public WindowTest {
  protected:
    void SetUp() override {
        write("pdl.ini", "[Misc]\ntask_mode=1\n");
        // Today is 15 May 2024.
        write("tasks.pdlt",
              "~^~^~^~due soon~-~-~-~20240527,,,3,1,0,0,0,0,12,,,,,,\r\nsoon text\r\n"
              "~^~^~^~overdue~-~-~-~20240510,,,3,1,1,1,0,2,0,,,,,,\r\n"
              "~^~^~^~finished~-~-~-~20240516,,,3,1,0,0,1,3,1,,,,,,\r\n"
              "~^~^~^~nearly~-~-~-~20240517,,,3,1,0,0,0,1,2,,,,,,\r\nnearly text\r\n"
              "~^~^~^~odd~-~-~-~20240517,,,3,1,0,0,0,1,2,,,,,\r\n");
        start();
    }
};

TEST_F(TasksWindow, ListsByDaysLeftWithStatusColours) {
    // Options that are not sixteen fields count as 0 days left, and equal days left order by
    // descending entry text.
    EXPECT_EQ(listed(), (QStringList{"overdue", "odd", "nearly", "due soon", "finished"}));
    EXPECT_EQ(cell(0, 2), "0");
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ(cell(3, 2), "12");
    EXPECT_EQ(cell(4, 2), "completed");
    EXPECT_EQ(row_background(0), QColor(254, 192, 192));
    // Fifteen option fields: drawn without colour although the filter counts it as yellow.
    EXPECT_EQ(row_background(1), QColor(Qt::white));
    EXPECT_EQ(row_background(2), QColor(253, 253, 192));
    EXPECT_EQ(row_background(3), QColor(Qt::white));
    EXPECT_EQ(row_background(4), QColor(205, 255, 205));
}

TEST_F(TasksWindow, FilterButtonsListOneColourAndMarkTheFilterInForce) {
    click(find<QToolButton>("SpeedButtonY"));
    EXPECT_EQ(static_cast<int>(window->workspace().filter()), 1);
    EXPECT_EQ(listed(), (QStringList{"odd", "nearly"}));
    EXPECT_EQ(keys_field()->text(), "odd");
    EXPECT_TRUE(find<QToolButton>("SpeedButtonY")->isChecked());
    EXPECT_FALSE(find<QToolButton>("SpeedButtonAll")->isChecked());
    EXPECT_TRUE(list()->hasFocus() || !QApplication::focusWindow());

    click(find<QToolButton>("SpeedButtong"));
    EXPECT_EQ(listed(), QStringList{"finished"});
    click(find<QToolButton>("SpeedButtonW"));
    EXPECT_EQ(listed(), QStringList{"due soon"});

    // Text hits are added whatever their colour.
    find<QCheckBox>("CheckBoxArtSearch")->click();
    type_search("nearly");
    EXPECT_EQ(listed(), QStringList{"nearly"});

    click(find<QToolButton>("SpeedButtonAll"));
    EXPECT_TRUE(find<QToolButton>("SpeedButtonAll")->isChecked());
    EXPECT_FALSE(find<QToolButton>("SpeedButtonW")->isChecked());
}

TEST_F(TasksWindow, AFilterWithNoTasksShowsNoRecordAndKeepsThePanel) {
    click(find<QToolButton>("SpeedButtonR"));
    ASSERT_EQ(keys_field()->text(), "overdue");
    type_search("zzz");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(keys_field()->text(), "");
    EXPECT_EQ(editor()->toPlainText(), "");
    EXPECT_EQ(find<QLineEdit>("EditYellow")->text(), "3");
}

TEST_F(TasksWindow, ShowingATaskFillsThePanelFromItsOptions) {
    type_search("due");
    EXPECT_EQ(editor()->toPlainText(), "soon text");
    EXPECT_EQ(find<QDateEdit>("DateTimePickerCompleted")->date(), QDate(2024, 5, 27));
    EXPECT_EQ(find<QDateEdit>("DateTimePickerYellow")->date(), QDate(2024, 5, 24));
    EXPECT_EQ(find<QDateEdit>("DateTimePickerRed")->date(), QDate(2024, 5, 26));
    EXPECT_EQ(find<QLineEdit>("EditYellow")->text(), "3");
    EXPECT_EQ(find<QLineEdit>("EditRed")->text(), "1");
    EXPECT_FALSE(find<QCheckBox>("CheckBoxDone")->isChecked());
    EXPECT_EQ(find<QLabel>("LabelStatus_by_color")->palette().color(QPalette::Window),
              QColor(Qt::white));

    search_box()->clear();
    type_search("overdue");
    EXPECT_EQ(find<QLabel>("LabelStatus_by_color")->palette().color(QPalette::Window),
              QColor(254, 192, 192));
    search_box()->clear();
    type_search("fin");
    EXPECT_TRUE(find<QCheckBox>("CheckBoxDone")->isChecked());
    EXPECT_FALSE(save_enabled());
}

// The clock passes midnight while a task is being typed: the typing stays on screen and unsaved,
// the list shows the new day (the days count down, a due date reached turns red), and the save
// that follows keeps every typed character.
TEST_F(TasksWindow, TheDayMovesOnWhileATaskIsTypedAndNothingTypedIsLost) {
    click_row("due soon");
    type_text("soon text, and more typed before midnight");
    now = Now{make_date(2024, 5, 16), std::chrono::minutes(1)};
    window->day_may_have_changed();
    EXPECT_EQ(editor()->toPlainText(), "soon text, and more typed before midnight");
    EXPECT_TRUE(save_enabled());
    EXPECT_EQ(cell(static_cast<int>(listed().indexOf("due soon")), 2), "11");
    EXPECT_EQ(window->workspace().day(), make_date(2024, 5, 16));
    click("SpeedButtonSaveArt");
    EXPECT_NE(read("tasks.pdlt").find("\r\nsoon text, and more typed before midnight\r\n"),
              std::string::npos);
    EXPECT_FALSE(save_enabled());
    // The day's backup of the new day.
    EXPECT_TRUE(std::filesystem::exists(path("Backup/16_tasks.pdlt")));
}

}  // namespace
}  // namespace pindrel
