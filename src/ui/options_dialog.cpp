/*
 * Builds a fixed-size dialog of six group boxes and a Close button, and works on its own copy of
 * the window's options in values_. FormShow takes that copy, sets the check boxes and draws the
 * samples, so it has to run before the dialog is seen. A user's change then sets one field of
 * values_ and emits changed() with the whole struct, so the receiver gets the other options along
 * with the new one. Font and colour changes go through Prompts first and redraw the samples before
 * the signal.
 */
#include "ui/options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/font_choice.h"
#include "ui/prompts.h"
#include "ui/setting_fonts.h"

namespace pindrel {

namespace {

// In pixels. A group starts at y = 16 + index * 96, so index 5 runs from 496 to 566, and 26 pixels
// stay free between two groups. One more group means moving the Close button and the dialog's
// height by another kGroupStep.
constexpr int kGroupLeft = 17, kGroupWidth = 396, kGroupHeight = 70, kGroupStep = 96;

QGroupBox* group(QWidget* parent, const char* name, const QString& caption, int index) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(kGroupLeft, 16 + index * kGroupStep, kGroupWidth, kGroupHeight);
    return box;
}

// The position counts from the group box's corner: the sample ends at 16 + 244 = 260, the button
// runs from 276 to 380, and 16 pixels remain to the group's edge at 396.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(276, 26, 104, 28);
    return b;
}

QLabel* sample(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(16, 20, 244, 42);
    // A label does not paint its Window colour by default; without this set_background would have
    // no visible effect.
    l->setAutoFillBackground(true);
    return l;
}

// Changes one role in a copy of the label's own palette, so the text colour set by
// show_font_sample survives.
void set_background(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
}

// The font's name and size, drawn in it.
void show_font_sample(QLabel* label, const FontSetting& font) {
    label->setText(QString::fromStdString(font_sample_text(font)));
    label->setFont(font_from_setting(font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour_from_setting(font.color, palette));
    label->setPalette(palette);
}

}  // namespace

// The prompts pointer is kept and used at each choice, so it must outlive the dialog. The widgets
// have parents and are deleted with the dialog.
TFormOptions::TFormOptions(Prompts* prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts), FontDialog1(font_chooser_start()) {
    setObjectName("TFormOptions");
    setWindowTitle(tr("Options"));
    setFixedSize(431, 496 + 2 * kGroupStep);
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);

    GroupBoxAutosave = group(this, "GroupBoxAutosave", tr("Autosave"), 0);
    CheckBoxAutosave = new QCheckBox(tr("Save the changes without asking "), GroupBoxAutosave);
    CheckBoxAutosave->setObjectName("CheckBoxAutosave");
    CheckBoxAutosave->setGeometry(16, 28, 360, 24);

    GroupBox1 = group(this, "GroupBox1", tr("Search panel font"), 1);
    // The letters only stand in until show_samples writes the font's name and size.
    LabelFontSearch = sample(GroupBox1, "LabelFontSearch", "ABCDEabcde");
    ButtonFontSearch = button(GroupBox1, "ButtonFontSearch", tr("Change font"));

    GroupBoxFont = group(this, "GroupBoxFont", tr("Editor font"), 2);
    LabelFontArt = sample(GroupBoxFont, "LabelFontArt", "ABCDEabcde");
    ButtonFontArt = button(GroupBoxFont, "ButtonFontArt", tr("Change font"));

    GroupBoxColor = group(this, "GroupBoxColor", tr("Editor background color"), 3);
    LabelColor = sample(GroupBoxColor, "LabelColor", QString(22, ' '));
    LabelColor->setFrameShape(QFrame::Box);
    ButtonColorArt = button(GroupBoxColor, "ButtonColorArt", tr("Change color"));

    GroupBoxWrap = group(this, "GroupBoxWrap", tr("Long lines"), 4);
    CheckBoxWrap = new QCheckBox(tr("Wrap long lines"), GroupBoxWrap);
    CheckBoxWrap->setObjectName("CheckBoxWrap");
    CheckBoxWrap->setGeometry(16, 28, 360, 24);

    GroupBoxRemind = group(this, "GroupBoxRemind", tr("Reminders"), 5);
    CheckBoxRemind = new QCheckBox(tr("Remind me of tasks that need attention"), GroupBoxRemind);
    CheckBoxRemind->setObjectName("CheckBoxRemind");
    CheckBoxRemind->setGeometry(16, 28, 360, 24);

    ButtonOptClose = new QPushButton(tr("Close"), this);
    ButtonOptClose->setObjectName("ButtonOptClose");
    ButtonOptClose->setGeometry((431 - 96) / 2, 16 + 6 * kGroupStep + 20, 96, 28);
    // Enter presses Close unless another push button has the focus.
    ButtonOptClose->setDefault(true);

    // toggled fires for setChecked too, not just for the user's click, which is why the check box
    // handlers look at filling_.
    connect(CheckBoxAutosave, &QCheckBox::toggled, this, [this] { CheckBoxAutosaveClick(); });
    connect(CheckBoxWrap, &QCheckBox::toggled, this, [this] { CheckBoxWrapClick(); });
    connect(CheckBoxRemind, &QCheckBox::toggled, this, [this] { CheckBoxRemindClick(); });
    connect(ButtonFontSearch, &QPushButton::clicked, this, [this] { ButtonFontSearchClick(); });
    connect(ButtonFontArt, &QPushButton::clicked, this, [this] { ButtonFontArtClick(); });
    connect(ButtonColorArt, &QPushButton::clicked, this, [this] { ButtonColorArtClick(); });
    connect(ButtonOptClose, &QPushButton::clicked, this, [this] { ButtonOptCloseClick(); });
}

void TFormOptions::FormShow(const WindowOptions& values) {
    // Has to come before the boxes are set: their handlers run inside setChecked and compare with
    // values_, and against the old copy they would emit changed() during the filling.
    values_ = values;
    filling_ = true;
    CheckBoxAutosave->setChecked(values.autosave == 1);
    CheckBoxWrap->setChecked(values.wrap == 1);
    CheckBoxRemind->setChecked(values.remind == 1);
    filling_ = false;
    show_samples();
}

void TFormOptions::show_samples() {
    set_background(LabelFontSearch, palette().color(QPalette::Window));
    show_font_sample(LabelFontSearch, values_.search_font);
    const QColor background = colour_from_setting(values_.editor_background, palette());
    set_background(LabelFontArt, background);
    show_font_sample(LabelFontArt, values_.editor_font);
    set_background(LabelColor, background);
}

void TFormOptions::CheckBoxAutosaveClick() {
    const int autosave = CheckBoxAutosave->isChecked() ? 1 : 0;
    // Filling the box from the window changes nothing.
    if (filling_ && autosave == values_.autosave) return;
    values_.autosave = autosave;
    emit changed(values_);
}

void TFormOptions::CheckBoxWrapClick() {
    const int wrap = CheckBoxWrap->isChecked() ? 1 : 0;
    // Filling a 1 into an unticked box fires toggled; wrap is then 1, equals values_.wrap, and
    // nothing is emitted.
    if (filling_ && wrap == values_.wrap) return;
    values_.wrap = wrap;
    emit changed(values_);
}

void TFormOptions::CheckBoxRemindClick() {
    const int remind = CheckBoxRemind->isChecked() ? 1 : 0;
    if (filling_ && remind == values_.remind) return;
    values_.remind = remind;
    emit changed(values_);
}

// The member pointer says which field to set, so both font buttons share this code and
// FontDialog1: a font accepted for the search panel is where the editor's chooser opens next. A
// cancel changes and emits nothing.
void TFormOptions::choose_font(FontSetting WindowOptions::*font) {
    const std::optional<FontSetting> chosen = prompts_->choose_font(this, FontDialog1);
    if (!chosen) return;
    FontDialog1 = *chosen;
    values_.*font = *chosen;
    show_samples();
    emit changed(values_);
}

void TFormOptions::ButtonFontSearchClick() {
    choose_font(&WindowOptions::search_font);
}

void TFormOptions::ButtonFontArtClick() {
    choose_font(&WindowOptions::editor_font);
}

void TFormOptions::ButtonColorArtClick() {
    // Opens on the last colour accepted here, black at first, not on the current editor
    // background.
    const std::optional<QColor> chosen = prompts_->choose_colour(this, ColorDialog1);
    if (!chosen) return;
    ColorDialog1 = *chosen;
    values_.editor_background = colour_to_setting(*chosen);
    show_samples();
    emit changed(values_);
}

void TFormOptions::ButtonOptCloseClick() {
    // Hides the dialog without deleting it; there is nothing left to store, as the changes were
    // sent when made.
    accept();
}

}  // namespace pindrel
