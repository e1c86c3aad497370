// Help > About: the box shows the program, its version and the build's texts, its two addresses
// go to the desktop as the build fixed them, and Close closes it.
#include <QLabel>
#include <QPushButton>

#include "app/version.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

TEST_F(WindowTest, AboutShowsTheProgramAndOpensItsAddressesThroughTheDesktop) {
    start();
    const AboutTexts texts = build_about_texts();
    bool closed = false;
    prompts.while_shown = [&](QDialog* box) {
        EXPECT_EQ(box->windowTitle(), "About Pindrel");
        EXPECT_EQ(box->size(), QSize(406, 293));
        auto text = [&](const char* name) { return test::find_child<QLabel>(*box, name)->text(); };
        EXPECT_EQ(text("Label1"), "Pindrel");
        EXPECT_EQ(text("Labelv"), QString("Version ") + kProgramVersion);
        EXPECT_EQ(text("Label3"), texts.notice_line1);
        EXPECT_EQ(text("LabelLicense"), "Free software under the GNU GPL, version 3 or later.");
        // Between the notice and the addresses, apart from both.
        const QRect licence = test::find_child<QLabel>(*box, "LabelLicense")->geometry();
        EXPECT_GT(licence.top(), test::find_child<QLabel>(*box, "Label4")->geometry().bottom());
        EXPECT_LT(licence.bottom(), test::find_child<QLabel>(*box, "Label6")->geometry().top());
        EXPECT_EQ(text("Labelmail"), texts.email);
        EXPECT_EQ(text("Labelwww"), texts.homepage);
        EXPECT_EQ(test::find_child<QLabel>(*box, "Image1")->pixmap().size(), QSize(34, 34));
        QTest::mouseClick(test::find_child<QLabel>(*box, "Labelmail"), Qt::LeftButton);
        QTest::mouseClick(test::find_child<QLabel>(*box, "Labelwww"), Qt::LeftButton);
        QTest::mouseClick(test::find_child<QLabel>(*box, "Labelwww"), Qt::RightButton);
        // The box stays open whatever the desktop did.
        EXPECT_TRUE(box->isVisible());
        QTest::mouseClick(test::find_child<QPushButton>(*box, "ButtonCl"), Qt::LeftButton);
        closed = !box->isVisible() && box->result() == QDialog::Accepted;
    };
    trigger("menuabout");
    EXPECT_EQ(prompts.dialogs, (std::vector<QString>{"TFormAbout"}));
    EXPECT_EQ(desktop.opened, (std::vector<QString>{"mailto:" + texts.email, texts.homepage}));
    EXPECT_TRUE(closed);
    // Nothing of the window changed.
    EXPECT_FALSE(save_enabled());
}

TEST(AboutTexts, AreTheBuildsWithReservedPlaceholderAddresses) {
    const AboutTexts texts = build_about_texts();
    EXPECT_FALSE(texts.notice_line1.isEmpty());
    EXPECT_TRUE(texts.email.contains('@'));
    EXPECT_TRUE(texts.homepage.startsWith("https://"));
}

}  // namespace
}  // namespace pindrel
