// Saving the shown record: the file after a save, the refusals through every way of saving, the
// ask-or-autosave step, the close question, and a store that cannot be written.
#include <unistd.h>

#include <QCheckBox>
#include <filesystem>

#include "ui/date_picker.h"
#include "ui/task_panel.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::WindowTest;
using test::write_bytes;

// Each record is a line of "~^~^~^~" plus its keywords, then its text lines, all ended by CRLF.
// The constant is also the expected file after a refused save, compared whole, so even one stray
// line end counts as a write.
constexpr const char* kThreeNotes =
    "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n";

// Tests in this class start the window themselves. That leaves them room to write the settings and
// the store first, and to do so again in each round of a loop.
class SavingNotes : public WindowTest {
  protected:
    // Both files are written before start(), so that the window reads them as it opens. With an
    // empty ini no settings file is written, and one left by an earlier round stays in force. The
    // function has to return void because ASSERT_EQ leaves it with a plain return.
    void start_with(std::string_view ini = {}) {
        if (!ini.empty()) write("pdl.ini", ini);
        write("notes.pdln", kThreeNotes);
        start();
        // The newest record is listed and shown first.
        ASSERT_EQ(listed(), (QStringList{"charlie", "bravo", "alpha"}));
        // alpha is first in the file and last in the list. Saving it therefore changes the order
        // of both, which a save of charlie would not show.
        click_row("alpha");
    }
    void SetUp() override {}
};

TEST_F(SavingNotes, TheSavedRecordMovesToTheEndAndIsShownAgainUnderTheSameSearch) {
    start_with();
    type_search("a");
    ASSERT_EQ(keys_field()->text(), "alpha");
    const QStringList before = listed();
    // Keys go in at the cursor, so it has to stand behind the stored "A" for the typed 2 to give
    // "A2".
    editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor(), "2");
    ASSERT_TRUE(save_enabled());
    click("SpeedButtonSaveArt");

    // A saved record is cut from its old place and appended: alpha goes from first to last, and an
    // empty line now stands between it and charlie. The records not touched keep their bytes.
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    EXPECT_EQ(search_box()->text(), "a");
    // The search text comes back selected, so the next search typed replaces it instead of being
    // added to it.
    EXPECT_EQ(search_box()->selectedText(), "a");
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(keys_field()->text(), "alpha");
    EXPECT_EQ(editor()->toPlainText(), "A2");
    EXPECT_EQ(cell(static_cast<int>(selected_row()), 1), "alpha");
    EXPECT_TRUE(list()->selectionModel()->isRowSelected(static_cast<int>(selected_row())));
    EXPECT_FALSE(save_enabled());
}

TEST_F(SavingNotes, NewKeywordsReplaceTheRecordAndLeadingBlanksAreKeptInTheFile) {
    start_with();
    click_row("bravo");
    // The two blanks reach the file as typed, while the list and the keywords field show "delta"
    // without them after the save.
    type_keys("  delta");
    trigger("MenuSave");
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~alpha\r\nA\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~  delta\r\nB\r\n");
    // The record counts as the newest after its save, so it is listed first, and bravo is gone
    // because the save replaced it instead of adding a second record.
    EXPECT_EQ(listed(), (QStringList{"delta", "charlie", "alpha"}));
    EXPECT_EQ(keys_field()->text(), "delta");
    // The search has to find the record by its first letters even though its line in the file goes
    // on with blanks after the marker.
    type_search("del");
    EXPECT_EQ(listed(), QStringList{"delta"});
}

TEST_F(SavingNotes, TrailingEmptyEditorLinesAreNotWrittenButBlanksAre) {
    // In the first case the empty line between "one" and "three" stays and the ones after "three"
    // go. A line of blanks is not empty and is kept. An empty editor leaves the record with its
    // keyword line alone.
    const struct {
        QString editor;
        std::string stored;
    } cases[] = {
        {"one\n\nthree\n\n", "one\r\n\r\nthree\r\n"},
        {"   ", "   \r\n"},
        {"", ""},
    };
    start_with();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        write("notes.pdln", kThreeNotes);
        // The file was just put back to its first state, and the restart makes the window read it,
        // so a round does not build on the save before it.
        restart();
        // charlie is already last in the file, so its save changes neither the order nor the line
        // before it. The expected file is then a fixed beginning plus the stored text.
        click_row("charlie");
        type_text(c.editor);
        click("SpeedButtonSaveArt");
        EXPECT_EQ(read("notes.pdln"),
                  "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\n" + c.stored);
    }
}

TEST_F(SavingNotes, ADuplicateKeywordTextIsRefusedByTheButtonAndTheMenu) {
    start_with();
    for (const char* how : {"button", "menu"}) {
        SCOPED_TRACE(how);
        type_keys("bravo");
        // Both calls lead to the same save, and the duplicate check has to hold on either path. A
        // check in the button's handler alone would let the menu through.
        std::string_view(how) == "button" ? click("SpeedButtonSaveArt") : trigger("MenuSave");
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages.back(),
                  "The note \"bravo\" is already exists. Change keywords.");
        EXPECT_EQ(read("notes.pdln"), kThreeNotes);
        // The refusal changes nothing on screen: the record still counts as unsaved and the
        // clashing keywords stay in the field to be corrected.
        EXPECT_TRUE(save_enabled());
        EXPECT_EQ(keys_field()->text(), "bravo");
        // The list is emptied because the next round again expects exactly one message.
        prompts.messages.clear();
        click_row("alpha");  // the question is closed and the changes dropped
    }
}

// Only the text changes here, so the store still holds "alpha" when the check runs. The check has
// to leave out the record being saved, or each edit of a text alone would be refused as a
// duplicate of itself.
TEST_F(SavingNotes, TheShownRecordsOwnKeywordsPassTheCheck) {
    start_with();
    type_text("new text");
    click("SpeedButtonSaveArt");
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nnew text\r\n");
}

TEST_F(SavingNotes, AKeywordTextOfOneCharacterIsRefusedAndTheTypedTextStays) {
    start_with();
    // " x" is two characters long, but the leading blank does not count, which leaves one and the
    // save is refused. The field keeps the blank afterwards, since only a save that succeeds shows
    // the keywords trimmed.
    type_keys(" x");
    type_text("kept");
    click("SpeedButtonSaveArt");
    EXPECT_EQ(prompts.messages,
              std::vector<QString>{"Keyword must contain at least two characters"});
    EXPECT_EQ(read("notes.pdln"), kThreeNotes);
    EXPECT_EQ(keys_field()->text(), " x");
    EXPECT_EQ(editor()->toPlainText(), "kept");
    // Not in the file, so still marked unsaved.
    EXPECT_TRUE(save_enabled());
}

// Yes and No both move on and differ only in the file, while Cancel and Escape leave both the file
// and the screen as they were.
TEST_F(SavingNotes, LeavingAChangedRecordAsksAndFollowsTheAnswer) {
    const struct {
        Press answer;
        std::string file;
        bool moves_on;
    } cases[] = {
        {Press::yes, "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nedited\r\n",
         true},
        {Press::no, kThreeNotes, true},
        // Cancel and Escape keep the change on screen, still to be saved.
        {Press::cancel, kThreeNotes, false},
        {Press::escape, kThreeNotes, false},
    };
    start_with();
    for (const auto& c : cases) {
        write("notes.pdln", kThreeNotes);
        restart();
        click_row("alpha");
        type_text("edited");
        // Cleared only after the restart and the typing, so that the one question counted below is
        // the one raised by leaving alpha.
        prompts.questions.clear();
        prompts.answers = {c.answer};
        click_row("charlie");
        EXPECT_EQ(prompts.questions, std::vector<QString>{"Save changes in \"alpha\" ?"});
        EXPECT_EQ(read("notes.pdln"), c.file);
        if (c.moves_on) {
            // The clicked record is shown with nothing pending.
            EXPECT_EQ(keys_field()->text(), "charlie");
            EXPECT_EQ(editor()->toPlainText(), "C");
            EXPECT_FALSE(save_enabled());
        } else {
            EXPECT_EQ(keys_field()->text(), "alpha");
            // The click had already gone to charlie's row, so after Cancel the selection has to be
            // back on alpha. Otherwise the list would mark one record while the editor holds
            // another.
            EXPECT_EQ(listed().at(static_cast<int>(selected_row())), "alpha");
            EXPECT_EQ(editor()->toPlainText(), "edited");
            EXPECT_TRUE(save_enabled());
        }
    }
}

TEST_F(SavingNotes, AClickWhosePressAndReleaseArriveTogetherAsksOnce) {
    // A touchpad tap, or a click while the program is busy: the row moves on the press and is
    // clicked on the release, both handled under the one question.
    const struct {
        // The second answer is there to be taken if a second question is asked. In the first case
        // a No followed by a wrongly asked Yes would save "edited", and the file check would catch
        // it as well as the count.
        Press first, second;
        std::string file;
    } cases[] = {
        {Press::no, Press::yes, kThreeNotes},
        {Press::yes, Press::yes,
         "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nedited\r\n"},
    };
    start_with();
    for (const auto& c : cases) {
        write("notes.pdln", kThreeNotes);
        restart();
        click_row("alpha");
        type_text("edited");
        prompts.questions.clear();
        prompts.answers = {c.first, c.second};
        const int row = static_cast<int>(listed().indexOf("charlie"));
        // The point is worked out once, before anything moves. charlie is at row 0 here, but after
        // a Yes alpha is the newest and takes that row, so the release falls on a place where
        // charlie no longer is. charlie must be shown all the same.
        const QPoint at = list()->visualRect(list()->model()->index(row, 1)).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QApplication::postEvent(list()->viewport(),
                                    new QMouseEvent(type, at, list()->viewport()->mapToGlobal(at),
                                                    Qt::LeftButton, Qt::LeftButton, {}));
        // Both events are already queued when the loop runs, so the release is waiting while the
        // press is still being handled. Sending them one at a time would let the window finish
        // with the press first.
        QApplication::processEvents();
        EXPECT_EQ(prompts.questions, std::vector<QString>{"Save changes in \"alpha\" ?"});
        EXPECT_EQ(read("notes.pdln"), c.file);
        EXPECT_EQ(keys_field()->text(), "charlie");
        EXPECT_FALSE(save_enabled());
    }
}

TEST_F(SavingNotes, CancellingTheQuestionPutsBackTheSearchAndTheTickBox) {
    start_with();
    click_row("alpha");
    type_text("edited");
    prompts.answers = {Press::cancel};
    // The letter is in the box before the question is answered, so Cancel has to take it out
    // again. If it stayed, the box would show a search that the list does not follow.
    type_search("b");
    EXPECT_EQ(search_box()->text(), "");
    prompts.answers = {Press::escape};
    // The click ticks the box first and the question comes after, so Escape has to untick it.
    find<QCheckBox>("CheckBoxArtSearch")->click();
    EXPECT_FALSE(find<QCheckBox>("CheckBoxArtSearch")->isChecked());
    // Two questions, one for the search and one for the box. Putting either control back changes
    // it again, and that must not raise a question of its own.
    EXPECT_EQ(prompts.questions, std::vector<QString>(2, "Save changes in \"alpha\" ?"));
    EXPECT_EQ(listed().size(), 3);
    EXPECT_EQ(keys_field()->text(), "alpha");
    EXPECT_EQ(editor()->toPlainText(), "edited");
    EXPECT_TRUE(save_enabled());
    EXPECT_EQ(read("notes.pdln"), kThreeNotes);
}

TEST_F(SavingNotes, AutosaveSavesWithoutAskingAndStillRefusesADuplicate) {
    start_with("[Misc]\nautosave=1\n");
    type_text("edited");
    // The first letter already leaves the record and sets off the save. If the search text were
    // selected after it, as it is after a click on the save button, the next letter would replace
    // the "b" instead of following it.
    type_search("br");
    EXPECT_EQ(search_box()->text(), "br");  // typing goes on after the save
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nedited\r\n");

    ASSERT_EQ(keys_field()->text(), "bravo");
    // The new keywords belong to another record, so the autosave set off by the next click is
    // refused. The user gets the message but no question, and the file keeps the result of the
    // first save.
    type_keys("charlie");
    click_row("bravo");
    EXPECT_EQ(prompts.messages,
              std::vector<QString>{"The note \"charlie\" is already exists. Change keywords."});
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nedited\r\n");
    EXPECT_EQ(keys_field()->text(), "bravo");  // the clicked row; the change is dropped
    EXPECT_FALSE(save_enabled());
}

TEST_F(SavingNotes, TextTypedWhileNoRecordIsShownSavesNothing) {
    start_with();
    // No keywords contain "zz", so the list is empty and the fields belong to no record. What is
    // typed then has nothing to be saved into: the save button stays off and closing asks nothing.
    type_search("zz");
    ASSERT_TRUE(listed().isEmpty());
    type_keys("fresh");
    type_text("text");
    EXPECT_FALSE(save_enabled());
    close();
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(read("notes.pdln"), kThreeNotes);
}

// Closing with unsaved changes.
class ClosingWithChanges : public SavingNotes {
  protected:
    // close() returns false when the window turns the closing down. The window object is then kept
    // so that the test can look at what is on screen, and is destroyed only after a real close.
    bool try_close() {
        const bool closed = window->close();
        if (closed) window.reset();
        return closed;
    }
};

TEST_F(ClosingWithChanges, TheThreeAnswers) {
    const struct {
        Press answer;
        bool closes;
        std::string file;
    } cases[] = {
        {Press::cancel, false, kThreeNotes},
        {Press::escape, false, kThreeNotes},
        {Press::no, true, kThreeNotes},
        {Press::yes, true,
         "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nedited\r\n"},
    };
    for (const auto& c : cases) {
        write("notes.pdln", kThreeNotes);
        // After Cancel or Escape the last round's window is still open with its change. Destroying
        // it directly, instead of closing it, does not go through the close question.
        window.reset();
        start_with();
        type_text("edited");
        prompts.questions.clear();
        prompts.answers = {c.answer};
        EXPECT_EQ(try_close(), c.closes);
        EXPECT_EQ(prompts.questions, std::vector<QString>{"Save changes in \"alpha\" ?"});
        EXPECT_EQ(read("notes.pdln"), c.file);
        if (!c.closes) {
            // A cancelled close leaves the change pending, so it can still be saved or asked about
            // again.
            EXPECT_TRUE(save_enabled());
            EXPECT_EQ(editor()->toPlainText(), "edited");
        }
    }
}

TEST_F(ClosingWithChanges, FileExitAsksTheSameQuestion) {
    start_with();
    type_text("edited");
    prompts.answers = {Press::cancel};
    trigger("MenuExit");
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ClosingWithChanges, AutosaveSavesWithoutAsking) {
    start_with("[Misc]\nautosave=1\n");
    type_text("edited");
    // The save has to be complete before close() returns, because try_close destroys the window at
    // once and the file is read right after.
    EXPECT_TRUE(try_close());
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nedited\r\n");
}

TEST_F(ClosingWithChanges, ARefusedSaveAsksWhetherToCloseAnywayAndNoKeepsTheChanges) {
    const struct {
        QString keys;
        QString message;
    } cases[] = {
        {"bravo", "The note \"bravo\" is already exists. Change keywords."},
        {"x", "Keyword must contain at least two characters"},
    };
    for (const auto& c : cases) {
        window.reset();
        // With autosave on there is no "Save changes" question, so the only one left is whether to
        // close anyway once the save was refused.
        start_with("[Misc]\nautosave=1\n");
        prompts.messages.clear();
        type_keys(c.keys);
        type_text("edited");
        prompts.questions.clear();
        prompts.answers = {Press::no};  // close anyway? No
        EXPECT_FALSE(try_close());
        EXPECT_EQ(prompts.messages, std::vector<QString>{c.message});
        EXPECT_EQ(prompts.questions, std::vector<QString>{"Close anyway and lose the change?"});
        EXPECT_EQ(read("notes.pdln"), kThreeNotes);
        EXPECT_TRUE(save_enabled());
        // No brings the user back to the very keywords that were refused, so that they can be
        // corrected without typing the text again.
        EXPECT_EQ(keys_field()->text(), c.keys);
        EXPECT_EQ(editor()->toPlainText(), "edited");
        // Yes is the way out: the window closes and the file keeps what it held.
        prompts.answers = {Press::yes};
        // The second close tries the save again and is refused again, as the keywords are
        // unchanged. Only the answer differs.
        EXPECT_TRUE(try_close());
        EXPECT_EQ(read("notes.pdln"), kThreeNotes);
    }
}

// A keyword text past the 999 significant characters is shown whole in the keywords field, and
// a change of the text saves it back whole: the file differs by that change alone.
TEST_F(SavingNotes, ALongKeywordTextIsShownAndSavedWhole) {
    // 190 words of seven characters with a blank between them make 190 * 8 - 1 = 1519 characters,
    // already past the limit. 100000 words make 988999, which shows that no larger limit cuts the
    // text either.
    for (const int count : {190, 100000}) {
        SCOPED_TRACE(count);
        std::string keys;
        for (int i = 0; i < count; ++i) {
            std::string number = std::to_string(i);
            // Numbers are padded to three digits, so 7 becomes "word007". From 1000 on they are
            // simply longer.
            if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
            keys += (i > 0 ? " word" : "word") + number;
        }
        // Last in the file, where a save puts it.
        const std::string before = "~^~^~^~other\r\nO\r\n~^~^~^~" + keys + "\r\nA letter\r\n";
        window.reset();
        write("notes.pdln", before);
        start();
        click_row(0);
        // A text that was cut ends the test here, before the whole strings are compared.
        ASSERT_EQ(keys_field()->text().size(), static_cast<qsizetype>(keys.size()));
        EXPECT_EQ(keys_field()->text().toStdString(), keys);
        // Deleting the first character and typing "B" turns "A letter" into "B letter". The length
        // stays the same, so the file after the save can be made from the old one by changing a
        // single byte.
        editor()->moveCursor(QTextCursor::Start);
        QTest::keyClick(editor(), Qt::Key_Delete);
        QTest::keyClicks(editor(), "B");
        click("SpeedButtonSaveArt");
        std::string after = before;
        // The search runs from the end and finds the record's text, since the keywords hold no
        // capital letter.
        after[after.rfind("A letter")] = 'B';
        EXPECT_EQ(read("notes.pdln"), after);
        EXPECT_EQ(keys_field()->text().toStdString(), keys);
        EXPECT_FALSE(save_enabled());
    }
}

// Yes to "Save changes?" when the save is refused (the keywords are another record's) or does
// not reach the file: the command that asked stops there, as after Cancel, and the window keeps
// the record, its keywords and the typing on screen, unsaved.
class LeavingTheRecordAfterYes : public WindowTest {
  protected:
    // Keywords of two words, with "beta two" as the record to clash with. The tasks below use the
    // same first two keywords, so one test body can click and type the same names in both modes.
    static constexpr const char* kNotes =
        "~^~^~^~alpha one\r\nA\r\n~^~^~^~beta two\r\nB\r\n~^~^~^~gamma three\r\nC\r\n";
    static constexpr const char* kTasks =
        "~^~^~^~alpha one~-~-~-~20240520,,,3,1,0,0,0,0,5,,,,,,\r\nA\r\n"
        "~^~^~^~beta two~-~-~-~20240530,,,3,1,0,0,0,0,15,,,,,,\r\nB\r\n";
    void SetUp() override {}
};

// Each command is run against both faults, 20 rounds in all, each with a new window. The checks
// after the action are the same for all of them, so a new command that asks before leaving a
// record only needs a row in the table.
TEST_F(LeavingTheRecordAfterYes, EveryCommandThatAsksStopsWithTheRecordAndTheTypingOnScreen) {
    const QString paragraph = "A paragraph typed into alpha one.";
    const struct {
        const char* name;
        bool tasks;
        // The actions are stored as functions because they must run later, against the window of
        // their own round and with the fault already in place.
        std::function<void()> act;
    } actions[] = {
        {"typing in the search box", false, [&] { type_search("g"); }},
        {"clicking another row", false, [&] { click_row("gamma three"); }},
        {"a key in the list", false, [&] { QTest::keyClick(list(), Qt::Key_Up); }},
        {"ticking Search Text", false, [&] { find<QCheckBox>("CheckBoxArtSearch")->click(); }},
        {"Notes/Tasks", false, [&] { click("SpeedButtonNotes_Tasks"); }},
        {"New", false, [&] { trigger("MenuNew"); }},
        {"Open", false, [&] { trigger("MenuOpen"); }},
        {"Import", false, [&] { trigger("MenuImport"); }},
        {"closing", false,
         [&] {
             // Closing asks a second question after the refused save. Its answer is added here,
             // inside the action, because the list of answers is set anew to the single Yes just
             // before the action runs.
             prompts.answers.push_back(Press::no);  // close anyway and lose it? No
             EXPECT_FALSE(window->close());
         }},
        {"a colour filter", true, [&] { click("SpeedButtonR"); }},
    };
    enum Fault { clashing_keys, unwritable_file };
    for (const Fault fault : {clashing_keys, unwritable_file}) {
        for (const auto& action : actions) {
            SCOPED_TRACE(std::string(action.name) +
                         (fault == clashing_keys ? ", clash" : ", unwritable"));
            const char* store = action.tasks ? "tasks.pdlt" : "notes.pdln";
            const char* stored = action.tasks ? kTasks : kNotes;
            window.reset();
            // The fault of the round before has to be lifted before the new window starts.
            access.unwritable.clear();
            // The empty settings matter as much as the others: the task round comes last for the
            // first fault, and without this write the note rounds of the second would start in
            // tasks mode.
            write("pdl.ini", action.tasks ? "[Misc]\ntask_mode=1\n" : "");
            write(store, stored);
            start();
            prompts.messages.clear();
            prompts.questions.clear();
            prompts.save_choices.clear();
            prompts.open_choices.clear();
            click_row("alpha one");
            type_text(paragraph);
            const QString keys = fault == clashing_keys ? "beta two" : "alpha one";
            if (fault == clashing_keys) type_keys(keys);
            // The store turns unwritable only after the window has read it and the typing is done,
            // so the save is the first thing to fail.
            if (fault == unwritable_file) access.unwritable.insert(path(store));
            prompts.answers = {Press::yes};

            action.act();
            ASSERT_FALSE(prompts.questions.empty());
            // Only the first question is compared, because closing goes on to ask a second one.
            EXPECT_EQ(prompts.questions.front(), "Save changes in \"alpha one\" ?");
            const QString noun = action.tasks ? "task" : "note";
            EXPECT_EQ(prompts.messages,
                      std::vector<QString>{
                          fault == clashing_keys
                              ? "The " + noun + " \"beta two\" is already exists. Change keywords."
                              : "Unable to write to " + QString::fromStdString(path(store))});
            EXPECT_EQ(read(store), stored);
            // Still the same record, as typed: the editor was not filled again.
            EXPECT_EQ(keys_field()->text(), keys);
            EXPECT_EQ(editor()->toPlainText(), paragraph);
            // The text alone could not tell whether the editor was filled again from memory with
            // the same words. The cursor still standing behind the last typed character does.
            EXPECT_EQ(editor()->textCursor().position(), paragraph.size());
            EXPECT_TRUE(save_enabled());
            EXPECT_EQ(search_box()->text(), "");
            EXPECT_FALSE(find<QCheckBox>("CheckBoxArtSearch")->isChecked());
            EXPECT_EQ(static_cast<int>(window->workspace().mode()), action.tasks ? 1 : 0);
            EXPECT_EQ(window->workspace().filter(), Filter::all);
            EXPECT_EQ(cell(static_cast<int>(selected_row()), 1), "alpha one");
            // Both lists were emptied before the action. Still empty, they show that the command
            // got no further than the refused save.
            EXPECT_TRUE(prompts.save_choices.empty());
            EXPECT_TRUE(prompts.open_choices.empty());

            // Mended, Save writes the typing over the record it was typed into.
            access.unwritable.clear();
            // For a clash the old keywords are typed back. For an unwritable store, clearing the
            // fault above is enough.
            if (fault == clashing_keys) type_keys("alpha one");
            click("SpeedButtonSaveArt");
            const std::string saved = last_record(store);
            // Only the start of the record is compared, because a task has more fields on its
            // keyword line than a note.
            EXPECT_TRUE(saved.starts_with("~^~^~^~alpha one")) << saved;
            EXPECT_TRUE(saved.ends_with("\r\n" + paragraph.toStdString() + "\r\n")) << saved;
            // The old text "A" must be gone, or the save would have added a record beside the old
            // one. The new paragraph also starts with "A" but does not end there, so it does not
            // match.
            EXPECT_EQ(read(store).find("\r\nA\r\n"), std::string::npos);
            EXPECT_FALSE(save_enabled());
        }
    }
}

// A store file that cannot be written: the change stays in memory and on screen, the user is
// told, and the file keeps what it held.
TEST_F(SavingNotes, AStoreThatCannotBeWrittenIsReported) {
    enum Kind { read_only_folder, missing_folder };
    for (Kind kind : {read_only_folder, missing_folder}) {
        SCOPED_TRACE(kind);
        // Root writes into a read-only folder regardless.
        if (kind == read_only_folder && geteuid() == 0) continue;
        window.reset();
        const std::string folder = path(kind == read_only_folder ? "locked" : "gone");
        const std::string store = folder + "/notes.pdln";
        std::filesystem::create_directory(folder);
        write_bytes(store, kThreeNotes);
        // The settings place the notes store in a folder of its own, so the folder can be locked
        // or removed without touching the settings file.
        write("pdl.ini", "[Path]\npdln_path=" + store + "\n[Misc]\nautosave=1\n");
        start();
        prompts.messages.clear();
        // The folder is changed only after start(), when the notes are already in memory. Read and
        // search permission stay, so the file can still be compared below.
        if (kind == read_only_folder)
            std::filesystem::permissions(
                folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        else
            std::filesystem::remove_all(folder);

        type_text("edited");
        click("SpeedButtonSaveArt");
        EXPECT_EQ(prompts.messages,
                  std::vector<QString>{"Unable to write to " + QString::fromStdString(store)});
        EXPECT_EQ(editor()->toPlainText(), "edited");  // listed and shown from memory
        // Seven is the number of lines the saved store has: bravo, B, charlie, C, the empty line,
        // alpha and edited. The store in memory has taken the save although the file has not.
        EXPECT_EQ(window->workspace().store(Mode::notes).size(), 7u);
        if (kind == read_only_folder) {
            EXPECT_EQ(read_bytes(store), kThreeNotes);
        }

        // Closing after a failed write keeps the window open, so the store can be saved
        // elsewhere.
        prompts.messages.clear();
        type_text("edited again");
        EXPECT_FALSE(window->close());
        EXPECT_EQ(prompts.messages.size(), 1u);
        // Files cannot be deleted from a folder without write permission, so the permission is
        // given back for the clean-up. The missing folder has nothing to restore.
        if (kind == read_only_folder)
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
}

// Ctrl+S failed (a full disk), then the session ends (kill -TERM): the change is kept, and the
// next start writes it once asked; with nowhere to keep it, the terminal hears so at once and
// the next start tells it.
TEST_F(SavingNotes, AFailedSaveOutlivesTheSessionsEnd) {
    for (const bool state_folder_blocked : {false, true}) {
        SCOPED_TRACE(state_folder_blocked);
        window.reset();
        std::filesystem::remove_all(path("state"));
        // With the settings file removed first, finding it after the session's end shows that this
        // round wrote it.
        std::filesystem::remove(path("pdl.ini"));
        // A plain file in the place of the folder makes it impossible to keep anything inside it.
        if (state_folder_blocked) write("state", "not a folder");
        start_with();
        access.unwritable.insert(path("notes.pdln"));
        type_text("A2");
        QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].startsWith("Unable to write to"));
        // Only the end of the session is captured, so the text checked below cannot come from the
        // failed save before it.
        testing::internal::CaptureStderr();
        window->end_session();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(read("notes.pdln"), kThreeNotes);
        EXPECT_TRUE(std::filesystem::exists(path("pdl.ini")));
        if (state_folder_blocked) {
            EXPECT_TRUE(said.starts_with("Pindrel: changes to " + path("notes.pdln") +
                                         " could not be kept when Pindrel was stopped: "))
                << said;
        } else {
            EXPECT_EQ(said, "");
        }

        // The store can be written again before the next start, so a Yes there can succeed.
        access.unwritable.clear();
        prompts.messages.clear();
        prompts.questions.clear();
        prompts.answers = {Press::yes};
        window.reset();
        start();
        if (state_folder_blocked) {
            EXPECT_TRUE(prompts.questions.empty());
            EXPECT_EQ(
                prompts.messages,
                std::vector<QString>{"Changes to " + QString::fromStdString(path("notes.pdln")) +
                                     " could not be kept when Pindrel was stopped"});
            // With nothing kept there is nothing to ask about: the user is only told, the waiting
            // Yes is not used, and the file stays as it was.
            EXPECT_EQ(read("notes.pdln"), kThreeNotes);
            continue;
        }
        ASSERT_EQ(prompts.questions.size(), 1u);
        EXPECT_EQ(prompts.questions[0],
                  "Changes to " + QString::fromStdString(path("notes.pdln")) +
                      " were not written when Pindrel was stopped: alpha. Write them into it "
                      "now?\n\nNo throws them away; Cancel asks again at the next start.");
        // alpha is moved to the end as in an ordinary save, but here an empty line also follows
        // it, which a save from the window does not leave.
        EXPECT_EQ(read("notes.pdln"),
                  "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n\r\n");
        EXPECT_FALSE(save_enabled());
    }
}

class SavingTasks : public WindowTest {
  protected:
    // Only the settings are written here. Each test writes its own tasks and then starts the
    // window.
    void SetUp() override { write("pdl.ini", "[Misc]\ntask_mode=1\n"); }
};

// The picked date, 15 May 2024, is a Wednesday, so weekly stores 3 in the first field after the
// date and monthly stores 15 in the second. The stored date, Monday 20 May, would have given 1 and
// 20, so a day taken from the old date shows.
TEST_F(SavingTasks, RecurrenceDaysComeFromTheCompletionDate) {
    const struct {
        const char* box;
        std::string header;
    } cases[] = {
        {"CheckBoxWeekly", "~^~^~^~task~-~-~-~20240515,3,,3,1,1,1,0,2,0,,,,,,\r\ntext\r\n"},
        {"CheckBoxMonthly", "~^~^~^~task~-~-~-~20240515,,15,3,1,1,1,0,2,0,,,,,,\r\ntext\r\n"},
    };
    for (const auto& c : cases) {
        write("tasks.pdlt", "~^~^~^~task~-~-~-~20240520,,,3,1,0,0,0,0,5,,,,,,\r\ntext\r\n");
        window.reset();
        start();
        // The date is picked before the box is ticked, so the tick has to read the day from the
        // picker and not from the stored task.
        pick(find<DatePicker>("DateTimePickerCompleted"), QDate(2024, 5, 15));
        click(find<QCheckBox>(c.box));
        click("SpeedButtonSaveArt");
        EXPECT_EQ(last_record("tasks.pdlt"), c.header);
    }
}

// A date edit reaches back to the year 100 only: an earlier stored date is kept by its picker and
// read back from the panel as it was, until the user picks another.
TEST_F(SavingTasks, ADateBeforeTheYear100IsKeptByItsPickerUntilAnotherIsPicked) {
    write("tasks.pdlt", "~^~^~^~old~-~-~-~00500310,,,3,1,1,1,0,2,0,,,,,,\r\n");
    start();
    const auto* panel = find<TaskPanel>("PanelTaskOpt");
    // An edit of the text alone must not put the picker's earliest date in the place of the stored
    // 10 March 50.
    type_text("text");
    EXPECT_EQ(panel->values().completed, make_date(50, 3, 10));
    pick(find<DatePicker>("DateTimePickerCompleted"), QDate(2024, 5, 20));
    EXPECT_EQ(panel->values().completed, make_date(2024, 5, 20));
}

// The done box's click reaches the workspace; after the save the list and the panel show the
// task as the recurrence step returns it: next Monday, not done.
TEST_F(SavingTasks, ADoneClickOnARecurringTaskListsAndShowsItMovedOn) {
    // Monday 13 May, weekly on Mondays, not done yet.
    write("tasks.pdlt", "~^~^~^~gym~-~-~-~20240513,1,,0,0,1,1,0,2,0,,,,,,\r\n");
    start();
    click(find<QCheckBox>("CheckBoxDone"));
    // Checked before the save, because the step to the next date depends on the workspace knowing
    // that the box was clicked.
    ASSERT_TRUE(window->workspace().done_clicked());
    click("SpeedButtonSaveArt");
    // 13 May plus a week is 20 May, five days after the 15 May that the tests take as today.
    EXPECT_EQ(cell(0, 2), "5");
    EXPECT_EQ(find<DatePicker>("DateTimePickerCompleted")->date(), QDate(2024, 5, 20));
    EXPECT_FALSE(find<QCheckBox>("CheckBoxDone")->isChecked());
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

using test::WindowTest;

// Every save written on a thread of its own, as a large store's is.
class BackgroundWrites : public WindowTest {
  protected:
    // With the limit at zero even this small store is written on a thread. It is set before the
    // window starts, so it holds from the first save on.
    void SetUp() override {
        background_write_from = 0;
        write("notes.pdln", kThreeNotes);
        start();
    }
    // Returns without waiting for the file. A test that goes on to read it has to call written()
    // first, or close the window.
    void save_text(const QString& keys, const QString& text) {
        click_row(keys);
        type_text(text);
        click("SpeedButtonSaveArt");
    }
    // Waiting runs the event loop, which a plain sleep would not do, so the window can take in the
    // end of the write. The result is false if the change is still unsaved after ten seconds.
    bool written() {
        return QTest::qWaitFor([&] { return !window->workspace().unsaved(); }, 10000);
    }
};

TEST_F(BackgroundWrites, ASaveStaysMarkedUnsavedUntilItsFileHasIt) {
    save_text("alpha", "A2");
    // The window is back before the file is written, and says so until it is.
    EXPECT_TRUE(save_enabled());
    ASSERT_TRUE(written());
    EXPECT_FALSE(save_enabled());
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    // The program's own write is no other program's change: nothing is asked or reloaded.
    QTest::qWait(700);
    // The wait above gives a notice of the changed file time to arrive. Without it these checks
    // would pass before the window had a chance to react.
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(editor()->toPlainText(), "A2");
}

TEST_F(BackgroundWrites, AFailedWriteIsToldAndStaysUnsavedUntilASaveReachesTheFile) {
    const std::string before = read("notes.pdln");
    access.unwritable.insert(path("notes.pdln"));
    save_text("alpha", "A2");
    // The failure is known only after the click has returned, so the message has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.messages.empty(); }, 10000));
    EXPECT_TRUE(prompts.messages.back().startsWith("Unable to write to"))
        << prompts.messages.back().toStdString();
    EXPECT_TRUE(save_enabled());
    EXPECT_EQ(read("notes.pdln"), before);

    access.unwritable.clear();
    // Nothing is typed in between: the record is still marked unsaved, so the same button tries
    // the same change again.
    click("SpeedButtonSaveArt");
    ASSERT_TRUE(written());
    EXPECT_EQ(last_record("notes.pdln"), "~^~^~^~alpha\r\nA2\r\n");
}

// Yes to saving before moving on is answered by the file: the window moves on once the write
// is done, and stays with the typing when it failed.
TEST_F(BackgroundWrites, YesToSavingWaitsForTheWriteAndAFailureKeepsTheTypingOnScreen) {
    const std::string before = read("notes.pdln");
    access.unwritable.insert(path("notes.pdln"));
    click_row("alpha");
    type_text("A2");
    prompts.answers = {Press::yes};
    // The checks follow without any wait, so the click must not return before the result of the
    // write is known. Moving on earlier would take the typing off the screen before the failure
    // came in.
    click_row("bravo");
    EXPECT_EQ(prompts.messages, std::vector<QString>{"Unable to write to " +
                                                     QString::fromStdString(path("notes.pdln"))});
    EXPECT_EQ(read("notes.pdln"), before);
    EXPECT_EQ(keys_field()->text(), "alpha");
    EXPECT_EQ(editor()->toPlainText(), "A2");
    EXPECT_TRUE(save_enabled());

    access.unwritable.clear();
    prompts.answers = {Press::yes};
    click_row("bravo");
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    EXPECT_EQ(keys_field()->text(), "bravo");
    EXPECT_FALSE(save_enabled());
    // One question for each of the two clicks: the failed save raises none of its own.
    EXPECT_EQ(prompts.questions.size(), 2u);
}

TEST_F(BackgroundWrites, QuickSavesReachTheFileInOrder) {
    // The second save waits for the first write, which it then checks the file against.
    save_text("alpha", "A2");
    // bravo is clicked while alpha's write may still be running. That must not count as leaving an
    // unsaved change, which is why no question is expected at the end.
    save_text("bravo", "B2");
    save_text("alpha", "A3");
    ASSERT_TRUE(written());
    // Each save moves its record to the end: bravo, charlie, alpha after the first, charlie,
    // alpha, bravo after the second, and charlie, bravo, alpha after the third. A write that
    // overtook another would leave a different order or the text "A2".
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~bravo\r\nB2\r\n\r\n~^~^~^~alpha\r\nA3\r\n");
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(BackgroundWrites, ClosingWaitsForTheWriteAndAsksNothing) {
    save_text("bravo", "B2");
    // Called straight after the save without written(), so the closing itself has to wait until
    // the file has the record.
    close();
    EXPECT_EQ(last_record("notes.pdln"), "~^~^~^~bravo\r\nB2\r\n");
    EXPECT_TRUE(prompts.questions.empty());
}

}  // namespace
}  // namespace pindrel
