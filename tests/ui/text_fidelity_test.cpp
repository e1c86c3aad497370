// What the user did not change is written back byte for byte, in every code page; what the user
// types reaches the file as typed, or the user is told why not.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include "support/golden.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

class EveryCodePageWindow : public WindowTest, public ::testing::WithParamInterface<int> {};

// Every byte a line can hold (all but NUL, CR and LF), the no-break space 0xA0 and the bytes a
// code page leaves undefined among them, in a record of which the user changes one other line.
TEST_P(EveryCodePageWindow, BytesTheUserDidNotChangeAreWrittenBackAsTheyWere) {
    std::string every_byte;
    for (int b = 1; b <= 0xFF; ++b)
        if (b != '\n' && b != '\r') every_byte.push_back(static_cast<char>(b));
    const std::string header =
        "~^~^~^~no\xA0"
        "break \xE9\x80\xFF keys";
    write("pdl.ini", "[Misc]\r\nCodePage=" + std::to_string(GetParam()) + "\r\n");
    write("notes.pdln", header + "\r\n" + every_byte + "\r\n\t \xA0\xA0\r\nedit me\r\n");
    start();
    ASSERT_EQ(window->workspace().code_page().number(), GetParam());
    editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor(), "!");
    click("SpeedButtonSaveArt");
    EXPECT_EQ(read("notes.pdln"), header + "\r\n" + every_byte + "\r\n\t \xA0\xA0\r\nedit me!\r\n");
    EXPECT_TRUE(prompts.messages.empty());
}

// 65001: in a UTF-8 store most of these bytes stand alone, not in a character.
INSTANTIATE_TEST_SUITE_P(CodePages, EveryCodePageWindow,
                         ::testing::Values(874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257,
                                           1258, 65001));

// Line breaks pasted into a one-line field become blanks: the keywords stay one header line,
// a day count stays in the header, and the search text is kept with every setting after it.
TEST_F(WindowTest, LineBreaksPastedIntoOneLineFieldsBecomeBlanks) {
    write("pdl.ini", "[Misc]\r\ntask_mode=1\r\n");
    write("tasks.pdlt", "~^~^~^~task~-~-~-~20240520,,,3,1,0,0,0,0,5,,,,,,\r\ntext\r\n");
    start();
    const auto paste = [](QLineEdit* field, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    };
    paste(keys_field(), "ab\ncd\r\nef\u2028gh\u2029ij");
    EXPECT_EQ(keys_field()->text(), "ab cd  ef gh ij");
    // The day count's own pop-up menu pastes without a key release.
    QLineEdit* yellow_days = find<QLineEdit>("EditYellow");
    QGuiApplication::clipboard()->setText("4\n");
    yellow_days->selectAll();
    yellow_days->paste();
    EXPECT_EQ(yellow_days->text(), "4 ");
    click("SpeedButtonSaveArt");
    EXPECT_EQ(read("tasks.pdlt"),
              "~^~^~^~ab cd  ef gh ij~-~-~-~20240520,,,4 ,1,0,0,0,0,5,,,,,,\r\ntext\r\n");

    paste(search_box(), "ab\nzz");
    EXPECT_EQ(search_box()->text(), "ab zz");
    close();
    const std::string ini = read("pdl.ini");
    EXPECT_NE(ini.find("filtert=ab zz"), std::string::npos);
    EXPECT_NE(ini.find("BGColor=16777215"), std::string::npos);  // the last key of all
}

// What the store's code page cannot hold is stored as "?", and said once before it is. Line and
// paragraph separators end lines instead, and so does U+FDD0, which the editor takes for a break.
TEST_F(WindowTest, CharactersTheCodePageLacksAreNamedBeforeTheyAreStoredAsQuestionMarks) {
    write("notes.pdln", "~^~^~^~note\r\nold\r\n");
    start();
    keys_field()->selectAll();
    keys_field()->insert(u"note \u4E2D"_qs);  // as pasted
    type_text(u"emoji \U0001F600 \u4E2D\u6587? obj\uFFFC frame\uFDD0\u2028next\u2029last"_qs);
    click("SpeedButtonSaveArt");
    EXPECT_EQ(prompts.messages,
              std::vector<QString>{u"Code page 1252 has no place for these characters; they are "
                                   u"stored as \"?\": \u4E2D\U0001F600\u6587\uFFFC"_qs});
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~note ?\r\nemoji ? ??? obj? frame\r\n\r\nnext\r\nlast\r\n");
    // Saved again as shown, nothing is lacking any more.
    prompts.messages.clear();
    type_text("plain");
    click("SpeedButtonSaveArt");
    EXPECT_TRUE(prompts.messages.empty());
}

// The user opens "shop list", adds a line and saves; the file is the golden one the core's own
// save gives, every line the user did not touch byte for byte as it was.
TEST_F(WindowTest, ASavedRecordGivesTheGoldenFile) {
    write("pdl.ini", "[Misc]\r\nCodePage=1252\r\n");
    write("notes.pdln", test::read_golden("mixed.pdln"));
    start();
    click_row("shop list");
    editor()->moveCursor(QTextCursor::Start);
    editor()->moveCursor(QTextCursor::EndOfBlock);
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClicks(editor(), "eggs");
    click("SpeedButtonSaveArt");
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(read("notes.pdln"), test::read_golden("mixed.saved.pdln"));
}

// Under a Chinese locale the stores are UTF-8: the user writes notes in Chinese, saves them and
// finds them again after a restart. Nothing is said about characters the store cannot hold.
TEST_F(WindowTest, UnderAChineseLocaleNotesAreWrittenSavedAndFoundInChinese) {
    locale_name = "zh_CN.UTF-8";
    write("notes.pdln", "~^~^~^~note\r\nold\r\n~^~^~^~other\r\nx\r\n");
    start();
    ASSERT_EQ(window->workspace().code_page().number(), 65001);
    ASSERT_EQ(keys_field()->text(), "other");  // the first listed, and shown
    keys_field()->selectAll();
    keys_field()->insert(u"\u7B14\u8BB0 \u4F1A\u8BAE"_qs);
    type_text(u"\u660E\u5929 \u5F00\u4F1A \U0001F600"_qs);
    click("SpeedButtonSaveArt");
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~note\r\nold\r\n"
              "~^~^~^~\xE7\xAC\x94\xE8\xAE\xB0 \xE4\xBC\x9A\xE8\xAE\xAE\r\n"
              "\xE6\x98\x8E\xE5\xA4\xA9 \xE5\xBC\x80\xE4\xBC\x9A \xF0\x9F\x98\x80\r\n");
    restart();
    ASSERT_EQ(listed().size(), 2);
    // As an input method commits it.
    QInputMethodEvent committed;
    committed.setCommitString(u"\u4F1A"_qs);
    QApplication::sendEvent(search_box(), &committed);
    EXPECT_EQ(listed(), QStringList{u"\u7B14\u8BB0 \u4F1A\u8BAE"_qs});
    click_row(0);
    EXPECT_EQ(editor()->toPlainText(), u"\u660E\u5929 \u5F00\u4F1A \U0001F600"_qs);
}

// With "Search Text", the words found are marked where they stand in the text shown, characters
// of two, three and four bytes (a surrogate pair on screen) before them.
TEST_F(WindowTest, SearchTextMarksTheWordsFoundInAUtf8Store) {
    write("pdl.ini", "[Misc]\r\nCodePage=UTF-8\r\n");
    write("notes.pdln",
          "~^~^~^~note\r\n\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80 word \xD0\x96 word\r\n");
    start();
    find<QCheckBox>("CheckBoxArtSearch")->click();
    search_box()->setText("word");
    const QString text = editor()->toPlainText();
    ASSERT_EQ(text, u"\u00E9\u4E2D\U0001F600 word \u0416 word"_qs);
    QList<int> marked;
    for (const QTextEdit::ExtraSelection& mark : editor()->extraSelections())
        marked << mark.cursor.selectionStart() << mark.cursor.selectionEnd();
    const int first = static_cast<int>(text.indexOf("word"));
    const int second = static_cast<int>(text.lastIndexOf("word"));
    EXPECT_EQ(marked, (QList<int>{first, first + 4, second, second + 4}));
}

// Keywords and text in other scripts are found whatever their case, and the marks stand on the
// letters found, also where the text's letters take other bytes than the search's ("\u212A").
TEST_F(WindowTest, AUtf8StoreIsSearchedWhateverTheCaseInEveryScript) {
    write("pdl.ini", "[Misc]\r\nCodePage=65001\r\n");
    write("notes.pdln",
          "~^~^~^~\u0416\u0443\u043A \u03A3\u03BF\u03C6\u03AF\u03B1\r\nplain\r\n"  // Жук Σοφία
          "~^~^~^~\u00C9t\u00E9\r\n300 \u212Aelvin \u0416\u0423\u041A\u0410\r\n"  // Été
          "~^~^~^~other\r\nnothing\r\n");
    start();
    search_box()->setText(u"\u0436\u0443"_qs);  // жу
    EXPECT_EQ(listed(), QStringList{u"\u0416\u0443\u043A \u03A3\u03BF\u03C6\u03AF\u03B1"_qs});
    search_box()->setText(u"\u03C3\u039F\u03A6"_qs);  // σΟΦ
    EXPECT_EQ(listed(), QStringList{u"\u0416\u0443\u043A \u03A3\u03BF\u03C6\u03AF\u03B1"_qs});
    search_box()->setText(u"\u00C9T\u00C9"_qs);
    EXPECT_EQ(listed(), QStringList{u"\u00C9t\u00E9"_qs});

    find<QCheckBox>("CheckBoxArtSearch")->click();
    search_box()->setText(u"kelvin \u0436\u0443\u043A\u0430"_qs);  // found in the text only
    ASSERT_EQ(listed(), QStringList{u"\u00C9t\u00E9"_qs});
    click_row(0);
    const QString text = editor()->toPlainText();
    ASSERT_EQ(text, u"300 \u212Aelvin \u0416\u0423\u041A\u0410"_qs);
    QList<int> marked;
    for (const QTextEdit::ExtraSelection& mark : editor()->extraSelections())
        marked << mark.cursor.selectionStart() << mark.cursor.selectionEnd();
    EXPECT_EQ(marked, (QList<int>{4, 10, 11, 15}));
}

// pdl.ini names UTF-8 by number or by name, whatever the locale.
TEST_F(WindowTest, TheCodePageSettingNamesUtf8ByNumberOrName) {
    for (const char* value : {"65001", "UTF-8"}) {
        write("pdl.ini", std::string("[Misc]\r\nCodePage=") + value + "\r\n");
        start();
        EXPECT_EQ(window->workspace().code_page().number(), 65001) << value;
        close();
    }
}

}  // namespace
}  // namespace pindrel
