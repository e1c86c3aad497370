/*
 * Carries out the Prompts interface with Qt's own dialogs. Messages, questions and choosers block
 * in a nested event loop until the user is done, and a cancelled chooser comes back as an empty
 * optional. Progress works the other way round: the caller keeps working and calls show() on the
 * box between pieces of work, which is when the box moves, events are taken and a cancel is
 * noticed.
 */
#include "ui/prompts.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <algorithm>

#include "app/version.h"
#include "ui/font_chooser.h"

namespace pindrel {

// Returns once the user has closed the box, so messages told in a row appear one at a time.
void QtPrompts::message(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, kProgramTitle, text);
}

Answer QtPrompts::question(QWidget* parent, const QString& text, bool with_cancel,
                           Answer escape) {
    QMessageBox box(QMessageBox::Question, kProgramTitle, text, QMessageBox::NoButton, parent);
    const auto button_of = [](Answer answer) {
        switch (answer) {
            case Answer::yes:
                return QMessageBox::Yes;
            case Answer::no:
                return QMessageBox::No;
            case Answer::cancel:
                break;
        }
        return QMessageBox::Cancel;
    };
    box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    if (with_cancel) box.addButton(QMessageBox::Cancel);
    // Qt would choose Escape's button itself (No in a Yes/No box); the question says which.
    box.setEscapeButton(box.button(button_of(escape)));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == box.button(QMessageBox::Yes)) return Answer::yes;
    if (clicked == box.button(QMessageBox::No)) return Answer::no;
    // Without a Cancel button box.button() gives null, and so does clickedButton() when no button
    // ended the box; with_cancel keeps those two nulls from matching as a cancel, and `escape` is
    // returned instead.
    if (with_cancel && clicked == box.button(QMessageBox::Cancel)) return Answer::cancel;
    return escape;
}

std::optional<QString> QtPrompts::open_file(QWidget* parent, const FileChoice& choice) {
    QFileDialog dialog(parent, choice.title, choice.folder, choice.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(choice.default_suffix);
    // An accepted dialog with no file counts as a cancel, so front() has an element to return.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

std::optional<QString> QtPrompts::save_file(QWidget* parent, const FileChoice& choice) {
    QFileDialog dialog(parent, choice.title, choice.folder, choice.filter);
    // In this mode Qt asks before overwriting, as long as DontConfirmOverwrite is not set; AnyFile
    // lets the user name a file that does not exist yet.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(choice.default_suffix);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

std::optional<FontSetting> QtPrompts::choose_font(QWidget* parent, const FontSetting& initial) {
    FontChooser chooser(initial, parent);
    if (chooser.exec() != QDialog::Accepted) return {};
    return chooser.value();
}

std::optional<QColor> QtPrompts::choose_colour(QWidget* parent, const QColor& initial) {
    const QColor colour = QColorDialog::getColor(initial, parent);
    // getColor reports a cancel as an invalid colour.
    if (!colour.isValid()) return {};
    return colour;
}

void QtPrompts::show_modal(QDialog* dialog) {
    // The result code is dropped: a dialog has to hand over its values another way, as
    // TFormOptions does with changed().
    dialog->exec();
}

namespace {

class QtProgressBox : public ProgressBox {
  public:
    // dialog_ is a member, not a heap object of its own, so the box must be destroyed before the
    // parent, which would otherwise delete it as a child.
    QtProgressBox(QWidget* parent, const QString& text) : dialog_(parent) {
        dialog_.setWindowTitle(kProgramTitle);
        dialog_.setLabelText(text);
        dialog_.setWindowModality(Qt::WindowModal);
        // With these two on, reaching the maximum would reset and hide the box while the caller
        // may still be at work.
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        dialog_.setRange(0, kSteps);
        dialog_.setMinimumDuration(400);  // a short piece of work shows no box
    }
    bool show(std::size_t done, std::size_t total) override {
        // Multiplied before dividing to keep the fraction: 3 of 8 gives 3000 / 8 = 375. A total of
        // 0 stays at 0, and the cap below holds a `done` beyond `total` at 1000.
        const std::size_t step = total == 0 ? 0 : done * kSteps / total;
        dialog_.setValue(static_cast<int>(std::min<std::size_t>(step, kSteps)));
        // Until the box stands (and keeps the clicks and keys from the window behind it), the
        // user's input waits: the window takes no command while the work goes on.
        QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents
                                                            : QEventLoop::ExcludeUserInputEvents);
        // Asked after the events were taken, so a click on Cancel handled just now counts in this
        // same call.
        return !dialog_.wasCanceled();
    }

  private:
    static constexpr int kSteps = 1000;
    QProgressDialog dialog_;
};

}  // namespace

std::unique_ptr<ProgressBox> QtPrompts::progress(QWidget* parent, const QString& text) {
    return std::make_unique<QtProgressBox>(parent, text);
}

}  // namespace pindrel
