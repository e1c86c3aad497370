// Everything that asks the user something goes through Prompts: message boxes, questions, the
// file, font and colour choosers, and the program's own modal dialogs. The window gets one at
// construction; the program passes QtPrompts, tests pass a scripted one that answers and records.
#pragma once

#include <QColor>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>

#include "app/settings.h"
#include "workspace/question.h"

class QDialog;
class QWidget;

namespace pindrel {

// What a file chooser shows: its title, the folder to start in, the name filters ("Notes
// (*.pdln)") and the extension added to a name typed without one.
struct FileChoice {
    QString title;
    QString folder;
    QString filter;
    QString default_suffix;
};

// A long piece of work the user waits for, shown while it lasts: a modal box with how far it
// got and a Cancel button, which the window's own events go on under (painting, timers, the end
// of the session). It goes when it is destroyed.
class ProgressBox {
  public:
    virtual ~ProgressBox() = default;
    // Shows how far the work got and takes the events waiting; false once the user cancelled.
    virtual bool show(std::size_t done, std::size_t total) = 0;
};

class Prompts {
  public:
    virtual ~Prompts() = default;

    virtual void message(QWidget* parent, const QString& text) = 0;
    // Yes and No, and Cancel when with_cancel; Escape and the close box give `escape`, which is
    // one of those.
    virtual Answer question(QWidget* parent, const QString& text, bool with_cancel,
                            Answer escape) = 0;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> open_file(QWidget* parent, const FileChoice& choice) = 0;
    // Asks before overwriting an existing file.
    virtual std::optional<QString> save_file(QWidget* parent, const FileChoice& choice) = 0;
    // A font with its name, size in points, style, colour and character set.
    virtual std::optional<FontSetting> choose_font(QWidget* parent, const FontSetting& initial) = 0;
    virtual std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) = 0;
    // Shows one of the program's own dialogs modally and returns when it closes.
    virtual void show_modal(QDialog* dialog) = 0;
    // The box a long piece of work is shown in, saying what it is.
    virtual std::unique_ptr<ProgressBox> progress(QWidget* parent, const QString& text) = 0;
};

// The real dialogs.
class QtPrompts : public Prompts {
  public:
    void message(QWidget* parent, const QString& text) override;
    Answer question(QWidget* parent, const QString& text, bool with_cancel,
                    Answer escape) override;
    std::optional<QString> open_file(QWidget* parent, const FileChoice& choice) override;
    std::optional<QString> save_file(QWidget* parent, const FileChoice& choice) override;
    std::optional<FontSetting> choose_font(QWidget* parent, const FontSetting& initial) override;
    std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) override;
    void show_modal(QDialog* dialog) override;
    std::unique_ptr<ProgressBox> progress(QWidget* parent, const QString& text) override;
};

}  // namespace pindrel
