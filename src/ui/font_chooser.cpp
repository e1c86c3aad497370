/*
 * Builds a dialog whose controls themselves hold the setting being edited, apart from the colour,
 * which is kept in colour_ because the button only pictures it. show_value() spreads a setting
 * over the controls and value() gathers one from them. Changes of family, size, style or colour
 * lead to show_sample(), which draws from value(), so the sample uses the same reading of the
 * controls that a caller gets.
 */
#include "ui/font_chooser.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/font_choice.h"
#include "ui/setting_fonts.h"

namespace pindrel {

FontChooser::FontChooser(const FontSetting& initial, QWidget* parent) : QDialog(parent) {
    setObjectName("FontDialog1");
    setWindowTitle(tr("Font"));

    family = new QFontComboBox(this);
    family->setObjectName("FontFamily");
    // A name that no installed font has (the settings' "Ariel") is kept as typed.
    family->setEditable(true);
    size = new QSpinBox(this);
    size->setObjectName("FontSize");
    size->setRange(1, 999);
    size->setSuffix(tr(" pt"));
    bold = new QCheckBox(tr("Bold"), this);
    bold->setObjectName("FontBold");
    italic = new QCheckBox(tr("Italic"), this);
    italic->setObjectName("FontItalic");
    underline = new QCheckBox(tr("Underline"), this);
    underline->setObjectName("FontUnderline");
    strike_out = new QCheckBox(tr("Strikeout"), this);
    strike_out->setObjectName("FontStrikeOut");
    colour = new QPushButton(this);
    colour->setObjectName("FontColour");
    colour->setToolTip(tr("Change the colour of the text"));
    script = new QComboBox(this);
    script->setObjectName("FontScript");
    // The number travels as the item's data: show_value() finds the entry by it and value()
    // returns it, so the shown text plays no part in what is stored.
    for (const CharSet& set : char_sets())
        script->addItem(set.script, set.number);
    sample = new QLabel(this);
    sample->setObjectName("FontSample");
    sample->setAlignment(Qt::AlignCenter);
    sample->setMinimumSize(300, 70);
    sample->setFrameShape(QFrame::StyledPanel);

    auto* styles = new QHBoxLayout;
    for (QCheckBox* box : {bold, italic, underline, strike_out})
        styles->addWidget(box);
    auto* form = new QFormLayout;
    form->addRow(tr("&Font:"), family);
    form->addRow(tr("&Size:"), size);
    form->addRow(tr("Style:"), styles);
    form->addRow(tr("&Colour:"), colour);
    form->addRow(tr("Sc&ript:"), script);
    form->addRow(tr("Sample:"), sample);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Filled before the change signals are connected, so setting the controls one by one does not
    // redraw the sample each time; show_value() draws it once at its end.
    show_value(initial);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(colour, &QPushButton::clicked, this, [this] { choose_colour(); });
    connect(family, &QComboBox::editTextChanged, this, [this] { show_sample(); });
    connect(size, &QSpinBox::valueChanged, this, [this] { show_sample(); });
    for (QCheckBox* box : {bold, italic, underline, strike_out})
        connect(box, &QCheckBox::toggled, this, [this] { show_sample(); });
}

void FontChooser::show_value(const FontSetting& font) {
    family->setCurrentFont(QFont(QString::fromStdString(font.name)));
    // Must follow setCurrentFont(), which may put another family's name in the box. value() reads
    // this text, so a stored name that is not installed survives opening the dialog and pressing
    // OK.
    family->setEditText(QString::fromStdString(font.name));
    // A size of zero or less becomes 9; the spin box alone would raise it to its minimum of 1.
    size->setValue(font.size > 0 ? font.size : 9);
    // The styles are bits of one number, packed again in the same way by value(): a style of 5
    // ticks bold (1) and underline (4).
    bold->setChecked(font.style & 1);
    italic->setChecked(font.style & 2);
    underline->setChecked(font.style & 4);
    strike_out->setChecked(font.style & 8);
    colour_ = font.color;
    int at = script->findData(font.charset);
    // A character set that is not in the list gets an entry of its own, so that value() returns
    // the same number instead of that of some other script.
    if (at < 0) {
        script->addItem(QString::fromStdString(char_set_script(font.charset)), font.charset);
        at = script->count() - 1;
    }
    script->setCurrentIndex(at);
    show_colour();
    show_sample();
}

FontSetting FontChooser::value() const {
    const int style = (bold->isChecked() ? 1 : 0) | (italic->isChecked() ? 2 : 0) |
                      (underline->isChecked() ? 4 : 0) | (strike_out->isChecked() ? 8 : 0);
    // An emptied name field means the family the list shows.
    QString name = family->currentText().trimmed();
    if (name.isEmpty()) name = family->currentFont().family();
    return {name.toStdString(), colour_, script->currentData().toInt(), size->value(), style};
}

void FontChooser::choose_colour() {
    const QColor chosen =
        QColorDialog::getColor(colour_from_setting(colour_, palette()), this, tr("Colour"));
    // Cancelling the colour dialog gives an invalid colour, and the old one stays.
    if (!chosen.isValid()) return;
    colour_ = colour_to_setting(chosen);
    show_colour();
    show_sample();
}

void FontChooser::show_colour() {
    QPixmap swatch(40, 14);
    swatch.fill(colour_from_setting(colour_, palette()));
    colour->setIcon(QIcon(swatch));
    // Without this the button would fit the swatch into the style's own icon size.
    colour->setIconSize(swatch.size());
}

void FontChooser::show_sample() {
    const FontSetting font = value();
    sample->setText("AaBbYyZz " + QString::fromStdString(font_sample_text(font)));
    sample->setFont(font_from_setting(font));
    QPalette palette = sample->palette();
    // The local palette hides the member function of that name, hence this->. Only the text colour
    // is replaced in the label's copy.
    palette.setColor(QPalette::WindowText, colour_from_setting(colour_, this->palette()));
    sample->setPalette(palette);
}

}  // namespace pindrel
