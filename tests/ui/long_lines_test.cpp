// Records of very long lines: shown in pieces that the editor lays out quickly, read back and
// saved byte for byte, with line breaks typed or pasted into a piece beginning lines of their
// own, and Search Text drawing only the marks in sight of a line that holds very many.
#include <sys/stat.h>

#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>

#include "edit/line_pieces.h"
#include "ui/article_edit.h"
#include "ui/record_editor.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using Lines = std::vector<std::string>;

// A line of about `bytes` bytes in the code page: words of other scripts and marks, no-break
// spaces, and runs too long for a piece without a blank (in UTF-8 of characters outside the
// first plane, two units on screen, and a byte that is not UTF-8).
std::string long_line(std::size_t bytes, bool utf8) {
    const std::vector<std::string> words =
        utf8 ? std::vector<std::string>{"\xC3\xA9t\xC3\xA9 ", "\xE4\xB8\xAD\xE6\x96\x87 ",
                                        "note\xC2\xA0", "x\xFF ", "\xF0\x9F\x98\x80"}
             : std::vector<std::string>{"\xE9t\xE9 ", "\x80 ", "note\xA0", "word "};
    std::string line;
    for (std::size_t n = 0; line.size() < bytes; ++n) {
        if (n % 97 == 0) {
            const std::string& unbroken = words.back();
            for (std::size_t k = 0; k < 3 * kLongestPiece / unbroken.size(); ++k)
                line += unbroken;
        }
        line += words[n % words.size()];
    }
    return line;
}

// What the editor lays out between two frames, however the pieces are cut.
constexpr std::size_t kLaidOutQuickly = 2000;

std::size_t longest_block(const QTextDocument& document) {
    std::size_t longest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        longest = std::max(longest, static_cast<std::size_t>(block.length() - 1));
    return longest;
}

bool splits_a_pair(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!text.isEmpty() && text.back().isHighSurrogate()) return true;
    }
    return false;
}

class LongLineEditor : public ::testing::TestWithParam<int> {
  protected:
    CodePage code_page = *CodePage::load(GetParam());
    RecordEditor editor{&code_page};
    QPlainTextEdit* text() { return test::find_child<QPlainTextEdit>(editor, "RichEditArticle"); }
};

TEST_P(LongLineEditor, HoldsAVeryLongLineInPiecesAndGivesItBackWhole) {
    const std::string line = long_line(10'000'000, GetParam() == 65001);
    editor.showRecord("long", "first\n" + line + "\nlast", {});
    const Lines back = editor.lineBytes();  // completes the filling
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], "first");
    EXPECT_TRUE(back[1] == line) << "the long line came back changed";
    EXPECT_EQ(back[2], "last");
    // Laid out a piece at a time: no block holds the whole line.
    EXPECT_LE(longest_block(*text()->document()), kLaidOutQuickly);
    EXPECT_GT(text()->document()->blockCount(), static_cast<int>(line.size() / kLaidOutQuickly));
    EXPECT_FALSE(splits_a_pair(*text()->document()));
}

INSTANTIATE_TEST_SUITE_P(LongLines, LongLineEditor, ::testing::Values(1252, 65001));

// A line of 1517 letters, no blank in it: pieces of 500, 500, 500 and 17 letters, in blocks 1
// to 4, between the lines "top" (block 0) and "bottom" (block 5).
class PieceEdits : public ::testing::Test {
  protected:
    CodePage code_page = *CodePage::load(1252);
    RecordEditor editor{&code_page};
    std::string line = [] {
        std::string letters(3 * kLongestPiece + 17, 'a');
        for (std::size_t i = 0; i < letters.size(); ++i)
            letters[i] = static_cast<char>('a' + i % 26);
        return letters;
    }();

    QPlainTextEdit* text() { return test::find_child<QPlainTextEdit>(editor, "RichEditArticle"); }
    void show() { editor.showRecord("keys", "top\n" + line + "\nbottom", {}); }
    // The caret at a character of a block, or a selection from there to another.
    void caret_at(int block, int column) {
        QTextCursor cursor(text()->document()->findBlockByNumber(block));
        cursor.setPosition(cursor.position() + column);
        text()->setTextCursor(cursor);
    }
    void select_to(int block, int column) {
        QTextCursor cursor = text()->textCursor();
        cursor.setPosition(text()->document()->findBlockByNumber(block).position() + column,
                           QTextCursor::KeepAnchor);
        text()->setTextCursor(cursor);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(text(), k, modifiers);
    }
    std::string part(std::size_t from, std::size_t to = std::string::npos) const {
        return line.substr(from, to == std::string::npos ? to : to - from);
    }
};

TEST_F(PieceEdits, ShownAsPiecesOfTheLine) {
    show();
    ASSERT_EQ(text()->document()->blockCount(), 6);
    EXPECT_EQ(text()->document()->findBlockByNumber(2).text().toStdString(), part(500, 1000));
    EXPECT_EQ(editor.lineBytes(), (Lines{"top", line, "bottom"}));
}

TEST_F(PieceEdits, LineBreaksBeginLinesAndPieceBreaksStayNone) {
    const std::size_t p = kLongestPiece;
    struct Case {
        const char* what;
        std::function<void()> edit;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"Enter within a piece",
         [&] { caret_at(2, 100), key(Qt::Key_Return); },
         {"top", part(0, p + 100), part(p + 100), "bottom"}},
        {"Enter at a piece's start",
         [&] { caret_at(2, 0), key(Qt::Key_Return); },
         {"top", part(0, p), part(p), "bottom"}},
        {"Enter at a piece's end",
         [&] { caret_at(1, p), key(Qt::Key_Enter); },
         {"top", part(0, p), part(p), "bottom"}},
        {"Enter over a selection across pieces",
         [&] { caret_at(2, 100), select_to(3, 50), key(Qt::Key_Return); },
         {"top", part(0, p + 100), part(2 * p + 50), "bottom"}},
        {"Shift+Enter within a piece",
         [&] { caret_at(2, 100), key(Qt::Key_Return, Qt::ShiftModifier); },
         {"top", part(0, p + 100), part(p + 100), "bottom"}},
        {"a paste of two lines into a piece",
         [&] { caret_at(3, 10), editor.insertText("X\nY"); },
         {"top", part(0, 2 * p + 10) + "X", "Y" + part(2 * p + 10), "bottom"}},
        {"a letter typed into a piece",
         [&] { caret_at(3, 10), QTest::keyClicks(text(), "Z"); },
         {"top", part(0, 2 * p + 10) + "Z" + part(2 * p + 10), "bottom"}},
        {"Backspace at a piece's start",
         [&] { caret_at(2, 0), key(Qt::Key_Backspace); },
         {"top", line, "bottom"}},
        {"Delete at a piece's end",
         [&] { caret_at(3, p), key(Qt::Key_Delete); },
         {"top", line, "bottom"}},
        {"a selection across pieces deleted",
         [&] { caret_at(1, 200), select_to(3, 200), key(Qt::Key_Delete); },
         {"top", part(0, 200) + part(2 * p + 200), "bottom"}},
        {"Enter within a piece, undone",
         [&] { caret_at(2, 100), key(Qt::Key_Return), key(Qt::Key_Z, Qt::ControlModifier); },
         {"top", line, "bottom"}},
        {"two pieces joined, undone",
         [&] {
             caret_at(1, 200), select_to(3, 200), key(Qt::Key_Delete);
             key(Qt::Key_Z, Qt::ControlModifier);
         },
         {"top", line, "bottom"}},
        {"Enter after the line's last piece",
         [&] { caret_at(4, 17), key(Qt::Key_Return); },
         {"top", line, "", "bottom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show();
        text()->setFocus();
        c.edit();
        const Lines back = editor.lineBytes();
        ASSERT_EQ(back.size(), c.lines.size());
        for (std::size_t n = 0; n < back.size(); ++n)
            EXPECT_TRUE(back[n] == c.lines[n])
                << "line " << n << ": " << back[n].size() << " bytes for " << c.lines[n].size();
    }
}

TEST_F(PieceEdits, ACopyAcrossPiecesIsTheLinesCharacters) {
    show();
    caret_at(1, 450);
    select_to(3, 20);
    editor.PopCopyClick();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), part(450, 2 * kLongestPiece + 20));
    // From the line before to the line's second piece: one line break, the line's own.
    caret_at(0, 1);
    select_to(2, 3);
    editor.PopCopyClick();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "op\n" + part(0, kLongestPiece + 3));
}

TEST_F(PieceEdits, TypingPutBackIsInPiecesWithItsCaretInPlace) {
    show();
    caret_at(3, 10);
    QTest::keyClicks(text(), "Z");
    const RecordEditor::Typed typed = editor.typed();
    const std::string edited = part(0, 2 * kLongestPiece + 10) + "Z" + part(2 * kLongestPiece + 10);
    EXPECT_EQ(typed.caret, static_cast<int>(4 + 2 * kLongestPiece + 11));  // after "top\n", Z

    editor.showRecord("other", "x", {});
    editor.restoreTyped(typed);
    EXPECT_EQ(editor.lineBytes(), (Lines{"top", edited, "bottom"}));
    EXPECT_LE(longest_block(*text()->document()), kLaidOutQuickly);
    // The caret after the Z again, wherever the pieces of the edited line now break.
    const QTextCursor caret = text()->textCursor();
    const QString before = caret.block().text().left(caret.positionInBlock());
    EXPECT_TRUE(before.endsWith("Z")) << before.right(5).toStdString();
}

// Wrapped at the editor's width, the sign after a piece whose line goes on stays in sight, however
// the piece's last line falls: the wrapping leaves room for it. Words of several lengths make
// some width end a piece's last line at the edge.
TEST(LongLineSign, StaysInSightWhenLinesAreWrapped) {
    CodePage code_page = *CodePage::load(1252);
    RecordEditor editor{&code_page};
    auto* text = test::find_child<ArticleEdit>(editor, "RichEditArticle");
    std::string line;
    for (int n = 0; line.size() < 4 * kLongestPiece; ++n)
        line += std::string(1 + n * 7 % 9, static_cast<char>('a' + n % 26)) + " ";
    editor.setWrapping(true);
    editor.showRecord("keys", line, {});
    editor.resize(300, 600);
    editor.show();
    int signs = 0;
    for (int width = 150; width <= 450; ++width) {
        SCOPED_TRACE(width);
        editor.resize(width, 600);
        ASSERT_EQ(text->horizontalScrollBar()->maximum(), 0);
        const int right = text->viewport()->width();
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            const QRectF sign = text->lineGoesOnBox(block);
            if (sign.isEmpty()) continue;
            ++signs;
            EXPECT_LE(sign.right(), right) << "the sign after block " << block.blockNumber();
        }
    }
    EXPECT_GT(signs, 0);
}

class LongLineWindowTest : public test::WindowTest {
  protected:
    void wait_until_shown() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !editor()->isReadOnly(); }, 60000));
    }
    ino_t inode(std::string_view name) const {
        struct stat status {};
        ::stat(path(name).c_str(), &status);
        return status.st_ino;
    }
};

class LongLineWindow : public LongLineWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(LongLineWindow, ARecordOfAVeryLongLineIsShownAndSavedByteForByte) {
    write("pdl.ini", "[Misc]\r\nCodePage=" + std::to_string(GetParam()) + "\r\n");
    const std::string line = long_line(10'000'000, GetParam() == 65001);
    const std::string other = "~^~^~^~other\r\nx\r\n";
    // The long record last: a save puts the record it saves at the store's end.
    write("notes.pdln", other + "~^~^~^~long\r\nshort line\r\n" + line + "\r\n");
    start();
    click_row("long");
    wait_until_shown();
    EXPECT_LE(longest_block(*editor()->document()), kLaidOutQuickly);
    EXPECT_FALSE(splits_a_pair(*editor()->document()));

    // Nothing typed: Save writes nothing.
    const std::string before = read("notes.pdln");
    const ino_t written = inode("notes.pdln");
    EXPECT_FALSE(save_enabled());
    click("SpeedButtonSaveArt");
    EXPECT_EQ(inode("notes.pdln"), written);
    EXPECT_TRUE(read("notes.pdln") == before);

    // A change of the record's other line: the long line reaches the file as it was.
    editor()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(editor(), "edited ");
    click("SpeedButtonSaveArt");
    // A store this large is written on a thread of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->workspace().unsaved(); }, 60000));
    const std::string after = read("notes.pdln");
    const std::string expected = other + "~^~^~^~long\r\nedited short line\r\n" + line + "\r\n";
    EXPECT_EQ(after.size(), expected.size());
    EXPECT_TRUE(after == expected)
        << "the store differs from its first different byte on: "
        << std::mismatch(after.begin(), after.end(), expected.begin(), expected.end()).first -
               after.begin();
}

INSTANTIATE_TEST_SUITE_P(LongLines, LongLineWindow, ::testing::Values(1252, 65001));

// The background a character is drawn with: a search-word mark over it, or none.
bool marked(QPlainTextEdit* editor, int position) {
    for (const QTextEdit::ExtraSelection& mark : editor->extraSelections())
        if (mark.cursor.selectionStart() <= position && position < mark.cursor.selectionEnd())
            return mark.format.background().color() == QColor(255, 255, 0);
    return false;
}

TEST_F(LongLineWindowTest, SearchTextDrawsTheMarksInSightOfALineOfVeryMany) {
    // 10000 occurrences of the word, the last at 29997.
    write("notes.pdln", "~^~^~^~letters\r\n" + std::string(30000, 'a') + "\r\n");
    start();
    find<QCheckBox>("CheckBoxArtSearch")->click();
    search_box()->setText("aaa");
    ASSERT_EQ(listed(), QStringList{"letters"});
    wait_until_shown();
    const QList<QTextEdit::ExtraSelection> drawn = editor()->extraSelections();
    EXPECT_GT(drawn.size(), 0);
    EXPECT_LE(drawn.size(), RecordEditor::kMostMarksDrawn);
    // The last word found is selected, in sight; the characters around it are marked.
    const QTextCursor last = editor()->textCursor();
    EXPECT_EQ(last.selectedText(), "aaa");
    EXPECT_EQ(last.block().text().size(), static_cast<int>(kLongestPiece));  // the last piece
    EXPECT_EQ(last.positionInBlock(), static_cast<int>(kLongestPiece));
    for (int at = last.selectionStart() - 30; at < last.selectionEnd(); ++at)
        EXPECT_TRUE(marked(editor(), at)) << at;
    EXPECT_FALSE(marked(editor(), 10)) << "a mark out of sight is drawn";

    // Scrolled to the start: the marks there are drawn; typed before them, they move along.
    editor()->moveCursor(QTextCursor::Start);
    editor()->horizontalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_LE(editor()->extraSelections().size(), RecordEditor::kMostMarksDrawn);
    for (int at = 0; at < 30; ++at)
        EXPECT_TRUE(marked(editor(), at)) << at;
    const int second_piece = editor()->document()->findBlockByNumber(1).position();
    for (int at = second_piece; at < second_piece + 30; ++at)
        EXPECT_TRUE(marked(editor(), at)) << at;
    QTest::keyClicks(editor(), "b");
    EXPECT_FALSE(marked(editor(), 0));
    for (int at = 1; at < 31; ++at)
        EXPECT_TRUE(marked(editor(), at)) << at;
}

}  // namespace
}  // namespace pindrel
