// The real question box, driven offscreen: Escape gives the answer the question names for it,
// whatever Qt would choose by itself (No in a box of Yes and No). The real progress box: how far
// the work got, the events taken under it, and its Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/prompts.h"

namespace pindrel {
namespace {

// Presses a key in the question box once it is up.
void press_when_shown(Qt::Key key) {
    QTimer::singleShot(0, [key] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, key);
    });
}

TEST(QtPrompts, EscapeGivesTheQuestionsOwnAnswer) {
    const struct {
        bool with_cancel;
        Answer escape;
    } cases[] = {
        {true, Answer::cancel},
        {false, Answer::no},
        {false, Answer::yes},
        {true, Answer::no},
    };
    QtPrompts prompts;
    for (const auto& c : cases) {
        press_when_shown(Qt::Key_Escape);
        EXPECT_EQ(prompts.question(nullptr, "Go on?", c.with_cancel, c.escape), c.escape)
            << c.with_cancel << " " << static_cast<int>(c.escape);
    }
}

TEST(QtPrompts, TheDefaultButtonIsNoEscapeAnswer) {
    // Enter presses the box's default button, Yes: a button, not the Escape answer.
    QtPrompts prompts;
    press_when_shown(Qt::Key_Return);
    EXPECT_EQ(prompts.question(nullptr, "Go on?", true, Answer::cancel), Answer::yes);
}

TEST(QtPrompts, TheProgressBoxShowsHowFarTheWorkGotTakesEventsAndTellsACancel) {
    QWidget window;
    window.show();
    QtPrompts prompts;
    const std::unique_ptr<ProgressBox> box = prompts.progress(&window, "Importing records...");
    auto* dialog = window.findChild<QProgressDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelText(), "Importing records...");
    // Modal over the window, so that no command of it begins meanwhile.
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);

    bool timer_ran = false;
    QTimer::singleShot(0, [&] { timer_ran = true; });
    EXPECT_TRUE(box->show(1, 4));
    EXPECT_TRUE(timer_ran);
    EXPECT_EQ(dialog->value() * 4, dialog->maximum());

    // Once it stands, its Cancel button is what the user presses.
    dialog->show();
    QPushButton* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(box->show(2, 4));
    EXPECT_FALSE(box->show(3, 4));
}

}  // namespace
}  // namespace pindrel
