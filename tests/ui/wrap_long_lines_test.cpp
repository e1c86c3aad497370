// Service > Options > "Wrap long lines": the editor breaks long lines at its width, with no
// horizontal scroll bar, from the start when pdl.ini says so and at once when it is ticked. Only
// the display changes: a record shown and saved wrapped is written byte for byte as one shown
// unwrapped, an unedited record is never written, and ticking the box marks nothing unsaved.
#include <sys/stat.h>

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "app/ini_file.h"
#include "ui/editor_lines.h"
#include "ui/record_editor.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

// A line of 3000 bytes, words and a run of 900 letters with no blank, in the code page 1252
// (an e-acute and a no-break space among them).
std::string long_line() {
    std::string line;
    for (int n = 0; line.size() < 3000; ++n) {
        if (n == 40) line += std::string(900, 'x');
        line += n % 3 == 0 ? "\xE9t\xE9 " : n % 3 == 1 ? "note\xA0" : "word ";
    }
    return line;
}

class WrapTest : public test::WindowTest {
  protected:
    // Opens Service > Options and does the user's actions while it is shown.
    void options(const std::function<void(QCheckBox*)>& actions) {
        prompts.while_shown = [&](QDialog* dialog) {
            actions(test::find_child<QCheckBox>(*dialog, "CheckBoxWrap"));
            QTest::mouseClick(test::find_child<QPushButton>(*dialog, "ButtonOptClose"),
                              Qt::LeftButton);
        };
        trigger("MenuOptions");
        prompts.while_shown = nullptr;
    }
    void tick_wrap() {
        options([](QCheckBox* box) { box->click(); });
    }
    bool wraps() const {
        const bool wrapped = editor()->lineWrapMode() == QPlainTextEdit::WidgetWidth;
        const bool no_bar = editor()->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        EXPECT_EQ(wrapped, no_bar) << "the horizontal scroll bar goes with no wrapping";
        return wrapped;
    }
    std::int32_t wrap_in_file() const {
        return IniFile(path("pdl.ini")).read_integer("Misc", "wrap", -1);
    }
    ino_t inode(std::string_view name) const {
        struct stat status {};
        ::stat(path(name).c_str(), &status);
        return status.st_ino;
    }
    void wait_until_shown() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !editor()->isReadOnly(); }, 60000));
    }
};

TEST_F(WrapTest, TheSettingIsAppliedAtStartAndWrittenBackAtClose) {
    struct Case {
        const char* ini;
        bool wraps;
    };
    const Case cases[] = {
        {"", false},
        {"[Misc]\nwrap=0\n", false},
        {"[Misc]\nwrap=1\n", true},
        {"[Misc]\nwrap=on\n", false},
        {"[Misc]\nwrap=2\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        write("pdl.ini", c.ini);
        start();
        EXPECT_EQ(wraps(), c.wraps);
        options([&](QCheckBox* box) {
            EXPECT_EQ(box->text(), "Wrap long lines");
            EXPECT_EQ(box->isChecked(), c.wraps);
        });
        EXPECT_EQ(wraps(), c.wraps);  // showing the box changed nothing
        close();
        EXPECT_EQ(wrap_in_file(), c.wraps ? 1 : 0);
    }
}

TEST_F(WrapTest, TickingTheBoxWrapsAtOnceAndIsKeptAtClose) {
    write("notes.pdln", "~^~^~^~long\r\n" + long_line() + "\r\n");
    start();
    click_row("long");
    EXPECT_FALSE(wraps());
    EXPECT_GT(editor()->horizontalScrollBar()->maximum(), 0);  // the line runs off to the right
    options([&](QCheckBox* box) {
        box->click();
        // Before the dialog closes.
        EXPECT_TRUE(wraps());
    });
    QApplication::processEvents();
    EXPECT_TRUE(wraps());
    // The line's first piece takes several lines of the screen now.
    EXPECT_GT(editor()->document()->firstBlock().layout()->lineCount(), 1);
    close();
    EXPECT_EQ(wrap_in_file(), 1);

    start();
    EXPECT_TRUE(wraps());
    tick_wrap();
    EXPECT_FALSE(wraps());
    EXPECT_EQ(wrap_in_file(), 1);  // kept in the file at close, as the other options
    close();
    EXPECT_EQ(wrap_in_file(), 0);
}

TEST_F(WrapTest, ARecordSavedWrappedIsWrittenAsOneSavedUnwrapped) {
    const std::string other = "~^~^~^~other\r\nx\r\n";
    const std::string store = other + "~^~^~^~long\r\nshort line\r\n" + long_line() + "\r\n";
    std::vector<std::string> saved;
    for (const bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrapped" : "unwrapped");
        write("pdl.ini", wrap ? "[Misc]\nwrap=1\n" : "[Misc]\nwrap=0\n");
        write("notes.pdln", store);
        start();
        ASSERT_EQ(wraps(), wrap);
        click_row("long");
        wait_until_shown();

        // Shown, not edited: Save writes nothing.
        const ino_t written = inode("notes.pdln");
        EXPECT_FALSE(save_enabled());
        click("SpeedButtonSaveArt");
        EXPECT_EQ(inode("notes.pdln"), written);
        EXPECT_TRUE(read("notes.pdln") == store);

        // Typed at the end of the long line, in its last piece.
        QTextCursor caret(editor()->document()->lastBlock());
        ASSERT_TRUE(continues_line(caret.block()));
        caret.movePosition(QTextCursor::EndOfBlock);
        editor()->setTextCursor(caret);
        QTest::keyClicks(editor(), "!");
        click("SpeedButtonSaveArt");
        EXPECT_FALSE(window->workspace().unsaved());
        saved.push_back(read("notes.pdln"));
        close();
    }
    ASSERT_EQ(saved.size(), 2u);
    // The record saved goes to the store's end.
    const std::string expected =
        other + "~^~^~^~long\r\nshort line\r\n" + long_line() + "!\r\n";
    EXPECT_TRUE(saved[0] == expected)
        << saved[0].size() << " bytes for " << expected.size() << ", ending "
        << saved[0].substr(saved[0].size() - 20);
    EXPECT_TRUE(saved[0] == saved[1]) << "the wrapped save differs from its first different byte "
                                      << std::mismatch(saved[0].begin(), saved[0].end(),
                                                       saved[1].begin(), saved[1].end())
                                                 .first -
                                             saved[0].begin();
}

TEST_F(WrapTest, TogglingWrapMarksNothingUnsaved) {
    const std::string store = "~^~^~^~long\r\n" + long_line() + "\r\n~^~^~^~beta\r\ntwo\r\n";
    write("notes.pdln", store);
    start();
    click_row("long");
    const ino_t written = inode("notes.pdln");
    auto* panel = find<RecordEditor>("PanelArticle");

    // Unedited: nothing to save, before and after, and nothing asked on leaving.
    for (int n = 0; n < 2; ++n) {
        tick_wrap();
        EXPECT_EQ(wraps(), n == 0);
        EXPECT_FALSE(save_enabled());
        EXPECT_FALSE(window->workspace().unsaved());
        EXPECT_FALSE(editor()->document()->isModified());
        EXPECT_TRUE(panel->lineBytes() == std::vector<std::string>{long_line()});
    }
    click_row("beta");
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(inode("notes.pdln"), written);
    EXPECT_TRUE(read("notes.pdln") == store);

    // Edited: the change stays pending as typed, and is asked about on leaving.
    click_row("long");
    editor()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(editor(), "A");
    ASSERT_TRUE(save_enabled());
    tick_wrap();
    EXPECT_TRUE(wraps());
    EXPECT_TRUE(save_enabled());
    EXPECT_TRUE(editor()->document()->isModified());
    EXPECT_TRUE(panel->lineBytes() == std::vector<std::string>{"A" + long_line()});
    EXPECT_TRUE(read("notes.pdln") == store);
    prompts.answers = {Press::no};
    click_row("beta");
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_TRUE(read("notes.pdln") == store);
}

}  // namespace
}  // namespace pindrel
