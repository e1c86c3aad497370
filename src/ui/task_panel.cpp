/*
 * Lays out a fixed column of controls for a task's completion date, its two warning dates,
 * repetition and done mark, and turns user actions there into signals. A closed calendar or a
 * typed day count first raises the completion date where needed, then works out the dependent date
 * or count. After that change_status_by_color() reads the widgets again, recolours the swatch and
 * emits edited() with the recalculated options. The date rules live in plain functions; the
 * methods here carry values between those and the widgets, with day counts crossing as bytes in
 * the panel's code page.
 */
#include "ui/task_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <vector>
#include <utility>

#include "app/startup.h"
#include "ui/date_picker.h"
#include "ui/one_line_validator.h"
#include "ui/status_colours.h"
#include "ui/status_words.h"
#include "ui/text_codec.h"

namespace pindrel {

namespace {

// The label is sized to its text at once, since day_count_row() reads its geometry to place the
// field beside it.
QLabel* label_at(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Creates a control of the panel, named and placed.
template <typename Control, typename... Args>
Control* panel_control(QWidget* parent, const char* name, QRect geometry, Args&&... args) {
    // The parent goes last, as in Qt's own constructors: QCheckBox(text, parent), or
    // QLineEdit(parent) when there are no further arguments.
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// "or [field] days prior": a longer word than English's moves the field and the words after it.
QLineEdit* day_count_row(QWidget* parent, const char* name, int y, int width) {
    const QLabel* either = label_at(parent, TaskPanel::tr("or"), 8, y + 3);
    // right() is the label's last pixel. An "or" 10 wide ends at 17, so the field stays at 24; a
    // word 30 wide ends at 37 and pushes it to 41. With a field 33 wide the words after it then
    // move from 62 to 78.
    const int x = std::max(24, either->geometry().right() + 4);
    auto* field = panel_control<QLineEdit>(parent, name, QRect(x, y, width, 20));
    label_at(parent, TaskPanel::tr("days prior "), std::max(62, x + width + 4), y + 3);
    return field;
}

// The panel's frame, with the thin lines between its sections drawn on it: a line made a
// widget of its own would be read out by a screen reader, named after the frame's title.
class SectionedGroupBox : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;
    // No repaint is requested, which suffices while the panel is still being built; a line added
    // to a visible box would wait for its next repaint.
    void addSeparator(int y) { separators_.push_back(y); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        // The frame is painted first, so that the lines lie on top of it.
        QGroupBox::paintEvent(event);
        QPainter painter(this);
        const QColor silver(192, 192, 192);
        for (const int y : separators_)
            painter.fillRect(6, y, 138, 1, silver);
    }

  private:
    std::vector<int> separators_;
};

}  // namespace

// The code page is kept as a pointer and dereferenced at each conversion, so it must not be null
// and must outlive the panel.
TaskPanel::TaskPanel(const CodePage* code_page, QWidget* parent)
    : QWidget(parent), code_page_(code_page) {
    setObjectName("PanelTaskOpt");
    setFixedWidth(kTaskPanelWidth);
    // Set before build_controls(): the children inherit this font, and label_at() measures its
    // text with it straight away. The size is in pixels, like the fixed positions of the controls.
    QFont font("Arial");
    font.setPixelSize(11);
    setFont(font);
    build_controls();

    connect(DateTimePickerCompleted, &DatePicker::calendarClosed, this,
            [this] { DateTimePickerCompletedCloseUp(); });
    connect(DateTimePickerYellow, &DatePicker::calendarClosed, this,
            [this] { DateTimePickerYellowCloseUp(); });
    connect(DateTimePickerRed, &DatePicker::calendarClosed, this,
            [this] { DateTimePickerRedCloseUp(); });
    // The filter catches the key releases in the two fields. textEdited only raises a flag, and
    // the recalculation waits for the release.
    EditYellow->installEventFilter(this);
    EditRed->installEventFilter(this);
    // Only a key that changed the count counts: the Tab that brought the focus here is released
    // in the edit too, and must not mark the task changed.
    connect(EditYellow, &QLineEdit::textEdited, this, [this] { yellow_typed_ = true; });
    // textEdited, unlike textChanged, is not emitted by setText(), so counts written by fill() or
    // by a closed calendar do not pass for typing.
    connect(EditRed, &QLineEdit::textEdited, this, [this] { red_typed_ = true; });
    connect(CheckBoxDone, &QCheckBox::clicked, this, [this] { CheckBoxDoneClick(); });
    connect(CheckBoxWeekly, &QCheckBox::clicked, this, [this] { CheckBoxWeeklyClick(); });
    connect(CheckBoxMonthly, &QCheckBox::clicked, this, [this] { CheckBoxMonthlyClick(); });
}

void TaskPanel::build_controls() {
    auto* box = panel_control<SectionedGroupBox>(this, "GroupBox1", QRect(12, 5, 150, 490),
                                                 tr("Task options"));
    // box keeps the derived type for addSeparator(), while g is the parent of the controls below,
    // so their coordinates are relative to the box and not to the panel.
    GroupBox1 = box;
    QWidget* g = box;

    LabelStatus_by_color = panel_control<QLabel>(g, "LabelStatus_by_color", QRect(6, 24, 138, 16),
                                                 tr("        status by color        "));
    LabelStatus_by_color->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its Window colour, and set_swatch() would change only
    // the text.
    LabelStatus_by_color->setAutoFillBackground(true);
    box->addSeparator(44);

    label_at(g, tr("The task must be"), 8, 54);
    label_at(g, tr("completed by the date:"), 8, 69);
    DateTimePickerCompleted =
        panel_control<DatePicker>(g, "DateTimePickerCompleted", QRect(8, 89, 134, 22));
    CheckBoxWeekly = panel_control<QCheckBox>(g, "CheckBoxWeekly", QRect(8, 118, 138, 17),
                                              tr("run the task weekly"));
    CheckBoxMonthly = panel_control<QCheckBox>(g, "CheckBoxMonthly", QRect(8, 136, 138, 17),
                                               tr("run the task monthly"));
    box->addSeparator(159);

    label_at(g, tr("Date to begin work:"), 8, 169);
    DateTimePickerYellow =
        panel_control<DatePicker>(g, "DateTimePickerYellow", QRect(8, 188, 134, 22));
    EditYellow = day_count_row(g, "EditYellow", 218, 33);
    label_at(g, tr("to the completion date"), 8, 244);
    label_at(g, tr("(marked with yellow)"), 8, 258);
    box->addSeparator(282);

    label_at(g, tr("The task requires more"), 8, 294);
    label_at(g, tr("attention after the date:"), 8, 309);
    DateTimePickerRed = panel_control<DatePicker>(g, "DateTimePickerRed", QRect(8, 328, 134, 22));
    EditRed = day_count_row(g, "EditRed", 358, 34);
    label_at(g, tr("to the completion date"), 8, 384);
    label_at(g, tr("(marked with red)"), 8, 399);
    box->addSeparator(425);

    CheckBoxDone = panel_control<QCheckBox>(g, "CheckBoxDone", QRect(8, 439, 138, 17),
                                            tr("Task is completed"));
    label_at(g, tr("(marked with green)"), 8, 458);

    // What a screen reader reads out: the labels beside these controls are not theirs.
    DateTimePickerCompleted->setScreenReaderName(tr("Completion date"));
    DateTimePickerYellow->setScreenReaderName(tr("Date to begin work (yellow)"));
    EditYellow->setAccessibleName(tr("Days before the completion date to begin work"));
    DateTimePickerRed->setScreenReaderName(tr("Date the task needs attention (red)"));
    EditRed->setAccessibleName(tr("Days before the completion date the task needs attention"));
    for (QLineEdit* field : {EditYellow, EditRed})
        keep_on_one_line(field);
}

QString TaskPanel::text_of(std::string_view bytes) const {
    return to_qstring(bytes, *code_page_);
}

std::string TaskPanel::bytes_of(const QString& text) const {
    return to_bytes(text, *code_page_);
}

// Shows the values as given: dates, day counts and colour come ready from the caller, and nothing
// is recalculated or checked against the rest.
void TaskPanel::fill(const TaskPanelFill& fill) {
    DateTimePickerCompleted->setDay(fill.completed.date);
    // Setting a check box from code does not run its click handler.
    CheckBoxWeekly->setChecked(fill.weekly);
    CheckBoxMonthly->setChecked(fill.monthly);
    EditYellow->setText(text_of(fill.yellow_days));
    DateTimePickerYellow->setDay(fill.yellow);
    EditRed->setText(text_of(fill.red_days));
    DateTimePickerRed->setDay(fill.red);
    CheckBoxDone->setChecked(fill.done);
    set_swatch(fill.colour);
}

// The repeat boxes are not part of these values; weekly() and monthly() tell of them.
PanelValues TaskPanel::values() const {
    PanelValues panel;
    panel.completed = DateTimePickerCompleted->day();
    panel.yellow = DateTimePickerYellow->day();
    panel.red = DateTimePickerRed->day();
    panel.yellow_days = bytes_of(EditYellow->text());
    panel.red_days = bytes_of(EditRed->text());
    panel.done = CheckBoxDone->isChecked();
    return panel;
}

bool TaskPanel::weekly() const {
    return CheckBoxWeekly->isChecked();
}

bool TaskPanel::monthly() const {
    return CheckBoxMonthly->isChecked();
}

// The two texts are joined with nothing between them: 3 and 10 give "310". The result is empty
// only when both fields are.
QString TaskPanel::warningDaysText() const {
    return EditYellow->text() + EditRed->text();
}

// While this is false, warning_days_key_up() leaves the warning dates and the status alone. The
// other handlers do not look at it.
void TaskPanel::setTaskListed(bool listed) {
    task_listed_ = listed;
}

// Runs first in the handlers of the calendars, day counts and repeat boxes, so that what they work
// out next starts from the raised date. The done box does not call it.
void TaskPanel::raise_completed_to_today_on_panel() {
    const Date completed = DateTimePickerCompleted->day();
    const Date raised = raise_completed_to_today(completed, today_);
    if (raised != completed) DateTimePickerCompleted->setDay(raised);
}

void TaskPanel::set_swatch(StatusColour status) {
    const QColor colour = status_qcolour(status, palette().color(QPalette::Base));
    QPalette swatch = LabelStatus_by_color->palette();
    swatch.setColor(QPalette::Window, colour);
    // The preferred text colour comes from the panel's palette, because the label's own may still
    // hold the choice made for an earlier status. White text on the yellow has a contrast of about
    // 1.05, far below 4.5, so black is taken.
    swatch.setColor(QPalette::WindowText,
                    readable_on(colour, palette().color(QPalette::WindowText)));
    LabelStatus_by_color->setPalette(swatch);
    // A screen reader cannot see the colour: the swatch says it.
    LabelStatus_by_color->setAccessibleName(
        tr("Status by color: %1").arg(status_colour_word(status)));
}

// Reads the widgets as they stand, so a caller must have set its pickers and fields before this.
// The swatch already shows the new status when edited() goes out.
void TaskPanel::change_status_by_color() {
    const CurrentOptions options = recalc_dates_color01_Done_01_status03(values(), today_);
    set_swatch(status_colour(options.status));
    emit edited(options);
}

void TaskPanel::DateTimePickerCompletedCloseUp() {
    raise_completed_to_today_on_panel();
    // The day counts stay as they are, and both warning dates are worked out anew from them and
    // the completion date.
    const WarningDates dates = recalc_Pickeryellow_red_by_Completed_date(
        DateTimePickerCompleted->day(), bytes_of(EditYellow->text()), bytes_of(EditRed->text()));
    DateTimePickerYellow->setDay(dates.yellow);
    DateTimePickerRed->setDay(dates.red);
    change_status_by_color();
}

void TaskPanel::DateTimePickerYellowCloseUp() {
    warning_picker_closed(DateTimePickerYellow, EditYellow);
}

void TaskPanel::DateTimePickerRedCloseUp() {
    warning_picker_closed(DateTimePickerRed, EditRed);
}

// The opposite direction to warning_days_key_up(): here the date gives the count. Picker and field
// must belong to the same warning, and both are written from the one result so that they agree.
void TaskPanel::warning_picker_closed(DatePicker* picker, QLineEdit* days_edit) {
    raise_completed_to_today_on_panel();
    const WarningPick pick = warning_date_picked(DateTimePickerCompleted->day(), picker->day());
    picker->setDay(pick.date);
    days_edit->setText(text_of(pick.days));
    change_status_by_color();
}

void TaskPanel::EditYellowKeyUp() {
    warning_days_key_up(DateTimePickerYellow, EditYellow);
}

void TaskPanel::EditRedKeyUp() {
    warning_days_key_up(DateTimePickerRed, EditRed);
}

void TaskPanel::warning_days_key_up(DatePicker* picker, QLineEdit* days_edit) {
    raise_completed_to_today_on_panel();
    // The completion date has been raised by now even without a listed task; only the warning
    // date, the swatch and edited() are skipped.
    if (!task_listed_) return;
    const std::optional<Date> date =
        warning_days_typed(DateTimePickerCompleted->day(), bytes_of(days_edit->text()));
    if (!date) {
        // Not a day count: the whole text goes, and nothing else changes.
        days_edit->clear();
        return;
    }
    // Only this warning's picker moves; the other warning keeps its date and count.
    picker->setDay(*date);
    change_status_by_color();
}

void TaskPanel::CheckBoxDoneClick() {
    // Sent before the status is worked out: a directly connected slot has finished by then, and
    // whatever it changed in the panel is counted in the colour and in edited().
    emit doneClicked();
    change_status_by_color();
}

void TaskPanel::CheckBoxWeeklyClick() {
    repeat_clicked(CheckBoxWeekly, CheckBoxMonthly);
}

void TaskPanel::CheckBoxMonthlyClick() {
    repeat_clicked(CheckBoxMonthly, CheckBoxWeekly);
}

// The clicked box already has its new state here. Clearing the other emits no clicked signal, so
// the two handlers do not call each other, and unticking a box leaves neither chosen.
void TaskPanel::repeat_clicked(QCheckBox* clicked, QCheckBox* other) {
    raise_completed_to_today_on_panel();
    // A task repeats weekly or monthly, not both.
    if (clicked->isChecked()) other->setChecked(false);
    // Repetition is no part of values(), so this signal goes out without a new status or swatch.
    emit editedKeepingStatus();
}

bool TaskPanel::eventFilter(QObject* watched, QEvent* event) {
    // A held key repeats; only its final release counts.
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        // The field is compared first, so a release in one field leaves the other's flag standing.
        // exchange() clears the flag as it reads it: holding a key to type 111 gives one
        // recalculation, and a later release that changed nothing gives none.
        if (watched == EditYellow && std::exchange(yellow_typed_, false)) EditYellowKeyUp();
        if (watched == EditRed && std::exchange(red_typed_, false)) EditRedKeyUp();
    }
    // The event is passed on, so the field still handles the key itself.
    return QWidget::eventFilter(watched, event);
}

}  // namespace pindrel
