// The record editor alone: the program's own filling is no edit, what the user typed comes back
// as the store's bytes, and a long record fills in without losing a line or the unsaved mark.
#include "ui/record_editor.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include "support/find_child.h"
#include "ui/editor_filler.h"

namespace pindrel {
namespace {

class RecordEditorTest : public ::testing::Test {
  protected:
    CodePage code_page = CodePage::load(1252).value_or(CodePage::latin1());
    RecordEditor editor{&code_page};
    QSignalSpy keys_edited{&editor, &RecordEditor::keysEdited};
    QSignalSpy text_edited{&editor, &RecordEditor::textEdited};

    template <typename T>
    T* find(const char* name) {
        return test::find_child<T>(editor, name);
    }
    QLineEdit* keys_field() { return find<QLineEdit>("EditHeadLinesFull"); }
    QPlainTextEdit* text() { return find<QPlainTextEdit>("RichEditArticle"); }
};

TEST_F(RecordEditorTest, ShowingARecordIsNoEditButTypingIs) {
    editor.showRecord("alpha beta", "first\nsecond", {});
    editor.clearRecord();
    editor.showRecord("gamma", "third", {});
    EXPECT_EQ(keys_edited.count(), 0);
    EXPECT_EQ(text_edited.count(), 0);
    EXPECT_EQ(editor.keysText(), "gamma");

    QTest::keyClicks(keys_field(), "x");
    QTest::keyClicks(text(), "y");
    EXPECT_EQ(keys_edited.count(), 1);
    EXPECT_EQ(text_edited.count(), 1);
}

TEST_F(RecordEditorTest, GivesBackTheBytesOfWhatIsShownAndTyped) {
    // A no-break space, a euro sign in code page 1252, and a blank at a line's end.
    editor.showRecord("caf\xE9",
                      "a\xA0"
                      "b\n\x80 \n\nlast",
                      {});
    EXPECT_EQ(editor.keysBytes(), "caf\xE9");
    EXPECT_EQ(editor.lineBytes(), (std::vector<std::string>{"a\xA0"
                                                            "b",
                                                            "\x80 ", "", "last"}));

    // Shift+Enter's line separator ends a line as Enter does.
    text()->moveCursor(QTextCursor::End);
    text()->insertPlainText(QString(QChar::LineSeparator) + "more");
    EXPECT_EQ(editor.lineBytes().back(), "more");
    EXPECT_EQ(editor.lineBytes().size(), 5u);
}

TEST_F(RecordEditorTest, ALongRecordFillsInWholeAndKeepsItsMarks) {
    const int lines = EditorFiller::kLinesAtOnce + 2 * EditorFiller::kLinesASlice + 7;
    std::string stored;
    for (int i = 0; i < lines; ++i)
        stored += "line " + std::to_string(i) + (i + 1 < lines ? "\n" : "");
    const std::size_t last_word = stored.rfind("line");
    editor.setSaveMark(true);
    editor.showRecord("long", stored, {{0, 4}, {last_word, 4}});
    EXPECT_TRUE(text()->isReadOnly());  // still filling in
    // Reading it completes it at once.
    const std::vector<std::string> back = editor.lineBytes();
    ASSERT_EQ(back.size(), static_cast<std::size_t>(lines));
    EXPECT_EQ(back.back(), "line " + std::to_string(lines - 1));
    EXPECT_FALSE(text()->isReadOnly());
    EXPECT_EQ(text()->extraSelections().size(), 2);
    EXPECT_EQ(text()->textCursor().selectedText(), "line");
    EXPECT_EQ(text()->textCursor().selectionStart(), static_cast<int>(last_word));
    EXPECT_TRUE(text()->document()->isModified());
    EXPECT_EQ(text_edited.count(), 0);
}

TEST_F(RecordEditorTest, WhatWasTypedComesBackWithItsCaret) {
    editor.showRecord("keys", "one\ntwo", {});
    QTest::keyClicks(keys_field(), " typed");
    text()->moveCursor(QTextCursor::End);
    QTest::keyClicks(text(), "!");
    const RecordEditor::Typed typed = editor.typed();
    const int edits = text_edited.count() + keys_edited.count();

    editor.showRecord("other", "x", {});
    editor.restoreTyped(typed);
    EXPECT_EQ(editor.keysText(), "keys typed");
    EXPECT_EQ(editor.lineBytes(), (std::vector<std::string>{"one", "two!"}));
    EXPECT_EQ(text()->textCursor().position(), 8);  // after "one\ntwo!"
    EXPECT_EQ(text_edited.count() + keys_edited.count(), edits);
}

}  // namespace
}  // namespace pindrel
