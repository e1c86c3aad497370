// The real question box, driven offscreen: Escape gives the answer the question names for it,
// whatever Qt would choose by itself (No in a box of Yes and No).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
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

}  // namespace
}  // namespace pindrel
