// What the user did not change is written back byte for byte, in every code page; what the user
// types reaches the file as typed, or the user is told why not.
#include <QClipboard>
#include <QGuiApplication>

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
    const std::string header = "~^~^~^~no\xA0" "break \xE9\x80\xFF keys";
    write("pdl.ini", "[Misc]\r\nCodePage=" + std::to_string(GetParam()) + "\r\n");
    write("notes.pdln", header + "\r\n" + every_byte + "\r\n\t \xA0\xA0\r\nedit me\r\n");
    start();
    ASSERT_EQ(window->codePage().number(), GetParam());
    editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor(), "!");
    click("SpeedButtonSaveArt");
    EXPECT_EQ(read("notes.pdln"),
              header + "\r\n" + every_byte + "\r\n\t \xA0\xA0\r\nedit me!\r\n");
    EXPECT_TRUE(prompts.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(CodePages, EveryCodePageWindow,
                         ::testing::Values(874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257,
                                           1258));

}  // namespace
}  // namespace pindrel
