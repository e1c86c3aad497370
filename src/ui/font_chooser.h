// The font chooser: a family, a size in points, the four styles, a colour and a script (the
// character set the settings file keeps), with a sample drawn in the font. Qt's own font dialog
// has neither a colour nor a character set.
#pragma once

#include <QDialog>

#include "app/settings.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace pindrel {

class FontChooser : public QDialog {
    Q_OBJECT
  public:
    explicit FontChooser(const FontSetting& initial, QWidget* parent = nullptr);

    FontSetting value() const;

  private:
    void show_value(const FontSetting& font);
    void choose_colour();
    void show_colour();
    void show_sample();

    std::int32_t colour_ = 0;
    QFontComboBox* family = nullptr;
    QSpinBox* size = nullptr;
    QCheckBox* bold = nullptr;
    QCheckBox* italic = nullptr;
    QCheckBox* underline = nullptr;
    QCheckBox* strike_out = nullptr;
    QPushButton* colour = nullptr;
    QComboBox* script = nullptr;
    QLabel* sample = nullptr;
};

}  // namespace pindrel
