// Everything that asks the user something goes through Prompts: message boxes, questions, the
// file, font and colour choosers, and the program's own modal dialogs. The window gets one at
// construction; the program passes QtPrompts, tests pass a scripted one that answers and records.
#pragma once

#include <QColor>
#include <QString>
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
};

}  // namespace pindrel
