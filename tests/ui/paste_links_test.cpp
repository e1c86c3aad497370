// The paste command and the editor's links, driven as the user drives them: the file gets only
// plain text in the code page, the clipboard gets back everything it held, and a left click on
// a link hands its address to the desktop without touching the record.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>

#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

class PasteTest : public WindowTest {
  protected:
    // Rich text with a character code page 1252 lacks (l with stroke) and one it has (euro).
    const std::vector<ClipboardItem> rich = {
        {"text/html", "<b>bold</b> \xE2\x82\xAC \xC5\x82"},
        {kPlainTextType, "bold \xE2\x82\xAC \xC5\x82"},
        {"application/x-other", QByteArray("\x00\x01\xFF", 3)},
    };

    void SetUp() override {
        write("pdl.ini", "[Misc]\r\nCodePage=1252\r\n");
        write("notes.pdln", "~^~^~^~alpha\r\nfirst line\r\n");
        start();
        clipboard.content = rich;
        editor()->moveCursor(QTextCursor::End);
        editor()->setFocus();
    }
};

TEST_F(PasteTest, CtrlVPastesPlainTextInTheCodePageAndGivesTheClipboardBackWhole) {
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor()->toPlainText(), "first linebold \u20AC ?");
    EXPECT_TRUE(save_enabled());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].contains(QString::fromUtf16(u"\u0142")))
        << prompts.messages[0].toStdString();
    // The clipboard is given back whole from the snapshot, and nothing else on the way.
    ASSERT_EQ(clipboard.given.size(), 1u);
    EXPECT_EQ(clipboard.content, rich);
    // The snapshot does not outlive the paste.
    EXPECT_FALSE(std::filesystem::exists(path("run/pdl.tmp")));

    click("SpeedButtonSaveArt");
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\nfirst linebold \x80 ?\r\n");
}

TEST_F(PasteTest, ThePasteButtonAndTheContextMenuRunTheSameCommand) {
    click("SpeedButtonPasteFromClipboard");
    find<QAction>("PopPaste")->trigger();
    EXPECT_EQ(editor()->toPlainText(), "first linebold \u20AC ?bold \u20AC ?");
    EXPECT_EQ(clipboard.content, rich);
}

TEST_F(PasteTest, ASnapshotThatCannotBeWrittenStopsThePaste) {
    std::filesystem::remove_all(path("run"));
    write("run", "a file where the folder should be");
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].startsWith(
        "Cannot create file \"" + QString::fromStdString(path("run/pdl.tmp")) + "\". "))
        << prompts.messages[0].toStdString();
    EXPECT_EQ(editor()->toPlainText(), "first line");
    EXPECT_FALSE(save_enabled());
    EXPECT_TRUE(clipboard.given.empty());
}

TEST_F(PasteTest, AnEmptyClipboardPastesNothingAndStaysEmpty) {
    clipboard.content.clear();
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor()->toPlainText(), "first line");
    EXPECT_TRUE(clipboard.content.empty());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(PasteTest, ThePasteButtonsHintShowsTheClipboardsFirst500Characters) {
    QToolButton* button = find<QToolButton>("SpeedButtonPasteFromClipboard");
    clipboard.content = {{kPlainTextType, QByteArray(600, 'x')}};
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(button->toolTip(), QString(500, 'x'));
    clipboard.content.clear();
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(button->toolTip(), "");
}

TEST_F(PasteTest, TextFromAnyOtherWayComesInPlainAndInTheCodePage) {
    // The editor's own paste, as a drop or the middle button would bring it.
    auto* mime = new QMimeData;
    mime->setHtml("<i>dropped</i>");
    mime->setText(QString::fromUtf16(u"dropped \u0142"));
    QGuiApplication::clipboard()->setMimeData(mime);
    editor()->paste();
    EXPECT_EQ(editor()->toPlainText(), "first linedropped ?");
}

TEST_F(PasteTest, DeleteRemovesTheSelectionAndCopyChangesNothing) {
    editor()->selectAll();
    find<QAction>("PopCopy")->trigger();
    EXPECT_FALSE(save_enabled());
    find<QAction>("PopDel")->trigger();
    EXPECT_EQ(editor()->toPlainText(), "");
    EXPECT_TRUE(save_enabled());
}

class LinkTest : public WindowTest {
  protected:
    void SetUp() override {
        write("notes.pdln", "~^~^~^~alpha\r\nsee www.example.org now\r\n\\\\server\\share\r\n");
        start();
    }
    // A press and release of a mouse button on character `column` of a line of the text.
    // A column beyond the line's end clicks that far right of it.
    void click_at(int line, int column, Qt::MouseButton button = Qt::LeftButton) {
        const QTextBlock block = editor()->document()->findBlockByNumber(line);
        QTextCursor cursor(block);
        const int beyond = std::max(0, column - static_cast<int>(block.length() - 1));
        cursor.setPosition(cursor.position() + column - beyond);
        const QRect at = editor()->cursorRect(cursor);
        const int char_width = editor()->fontMetrics().averageCharWidth();
        // The middle of the character that follows the position.
        const QPoint point(at.left() + char_width / 2 + beyond * char_width, at.center().y());
        QTest::mouseClick(editor()->viewport(), button, {}, point);
    }
};

TEST_F(LinkTest, ALeftClickOnALinkOpensItsAddressAndChangesNothing) {
    click_at(0, 9);
    click_at(1, 3);
    EXPECT_EQ(desktop.opened,
              (std::vector<QString>{"http://www.example.org", "smb://server/share"}));
    EXPECT_FALSE(save_enabled());
    EXPECT_FALSE(editor()->textCursor().hasSelection());
    EXPECT_EQ(editor()->toPlainText(), "see www.example.org now\n\\\\server\\share");
}

TEST_F(LinkTest, OtherWordsBlanksAndOtherButtonsOpenNothing) {
    click_at(0, 1);   // "see"
    click_at(0, 3);   // the blank after it
    click_at(0, 21);  // "now"
    click_at(0, 30);  // right of the line's end
    click_at(0, 9, Qt::RightButton);
    // A press on the link that drags out a selection.
    QTextCursor on_link(editor()->document()->firstBlock());
    on_link.setPosition(6);
    const QPoint press = editor()->cursorRect(on_link).center();
    QTest::mousePress(editor()->viewport(), Qt::LeftButton, {}, press);
    QMouseEvent drag(QEvent::MouseMove, QPointF(press + QPoint(60, 0)),
                     editor()->viewport()->mapToGlobal(QPointF(press + QPoint(60, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor()->viewport(), &drag);
    QTest::mouseRelease(editor()->viewport(), Qt::LeftButton, {}, press + QPoint(60, 0));
    EXPECT_TRUE(editor()->textCursor().hasSelection());
    // Shift+Enter's line separator ends a line: its first word is not the next line's link.
    editor()->moveCursor(QTextCursor::Start);
    editor()->insertPlainText("abc");
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ShiftModifier);
    click_at(0, 0);
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(LinkTest, LinksAreUnderlinedWithoutChangingTheRecord) {
    // The link colour is drawn under "www.example.org" and under nothing else of the line.
    const QImage shot = editor()->viewport()->grab().toImage();
    const QTextBlock block = editor()->document()->firstBlock();
    const QRect line = editor()->cursorRect(QTextCursor(block));
    auto link_pixels = [&](int from_column, int to_column) {
        QTextCursor from(block), to(block);
        from.setPosition(block.position() + from_column);
        to.setPosition(block.position() + to_column);
        int count = 0;
        for (int x = editor()->cursorRect(from).left(); x < editor()->cursorRect(to).left(); ++x)
            for (int y = line.top(); y <= line.bottom() + 3; ++y)
                if (shot.pixelColor(x, y) == QColor(0, 0, 238)) ++count;
        return count;
    };
    EXPECT_GT(link_pixels(4, 19), 10);
    EXPECT_EQ(link_pixels(0, 3), 0);
    EXPECT_EQ(link_pixels(20, 23), 0);
    EXPECT_FALSE(save_enabled());
}

// Links as people write them: characters a strict URL refuses are encoded, not a reason to open
// nothing.
TEST(OpenableAddress, EncodesWhatAStrictUrlRefusesAndRefusesWhatIsNoAddress) {
    const struct {
        QString link;
        QString handed;
    } cases[] = {
        {"https://example.org/a|b", "https://example.org/a%7Cb"},
        {"https://example.org/{x}^y", "https://example.org/%7Bx%7D%5Ey"},
        {"https://example.org/\"q\"<t>", "https://example.org/%22q%22%3Ct%3E"},
        {"https://example.org/100% sure", "https://example.org/100%25%20sure"},
        {"https://example.org/a%20b", "https://example.org/a%20b"},
        {"ftp://files.example.org/pub", "ftp://files.example.org/pub"},
        {"smb://server/share", "smb://server/share"},
        {"no scheme here", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(openable_address(c.link), c.handed) << c.link.toStdString();
}

}  // namespace
}  // namespace pindrel
