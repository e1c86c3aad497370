// The options dialog (TFormOptions): whether changes are saved without asking, the search
// panel's font, the editor's font, the editor's background colour, whether the editor wraps long
// lines, and whether the desktop is told of tasks that need attention. Every change goes to the
// main window at once; there is no OK and no Cancel, and Close only ends the dialog. The dialog
// lives as long as the program, and so do its choosers' last values.
#pragma once

#include <QColor>
#include <QDialog>
#include <cstdint>

#include "app/settings.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace pindrel {

class Prompts;

class TFormOptions : public QDialog {
    Q_OBJECT
  public:
    explicit TFormOptions(Prompts* prompts, QWidget* parent = nullptr);

    // Fills the check box and the samples from the main window's values; call before showing.
    void FormShow(const WindowOptions& values);

  signals:
    // The values after the user's change, for the main window to apply.
    void changed(const WindowOptions& values);

  private:
    void CheckBoxAutosaveClick();
    void CheckBoxWrapClick();
    void CheckBoxRemindClick();
    void ButtonFontSearchClick();
    void ButtonFontArtClick();
    void ButtonColorArtClick();
    void ButtonOptCloseClick();
    // The font chooser, opening with its last value; what it gives becomes the font named.
    void choose_font(FontSetting WindowOptions::*font);
    void show_samples();

    Prompts* prompts_;
    WindowOptions values_;
    bool filling_ = false;
    // The choosers' last accepted values since start.
    FontSetting FontDialog1;
    QColor ColorDialog1 = Qt::black;

    QGroupBox* GroupBoxAutosave = nullptr;
    QCheckBox* CheckBoxAutosave = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* LabelFontSearch = nullptr;
    QPushButton* ButtonFontSearch = nullptr;
    QGroupBox* GroupBoxFont = nullptr;
    QLabel* LabelFontArt = nullptr;
    QPushButton* ButtonFontArt = nullptr;
    QGroupBox* GroupBoxColor = nullptr;
    QLabel* LabelColor = nullptr;
    QPushButton* ButtonColorArt = nullptr;
    QGroupBox* GroupBoxWrap = nullptr;
    QCheckBox* CheckBoxWrap = nullptr;
    QGroupBox* GroupBoxRemind = nullptr;
    QCheckBox* CheckBoxRemind = nullptr;
    QPushButton* ButtonOptClose = nullptr;
};

}  // namespace pindrel
