// The task panel's handlers: each reads the panel, applies the task rules and fills the panel,
// then marks the shown task changed.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/date_picker.h"
#include "ui/main_window.h"
#include "ui/status_colours.h"

namespace pindrel {

PanelValues TForm1::panel_values() const {
    PanelValues panel;
    panel.completed = DateTimePickerCompleted->day();
    panel.yellow = DateTimePickerYellow->day();
    panel.red = DateTimePickerRed->day();
    panel.yellow_days = bytes_of(EditYellow->text());
    panel.red_days = bytes_of(EditRed->text());
    panel.done = CheckBoxDone->isChecked();
    return panel;
}

void TForm1::raise_completed_to_today_on_panel() {
    const Date today = setup_.clock().today;
    const Date completed = DateTimePickerCompleted->day();
    const Date raised = raise_completed_to_today(completed, today);
    if (raised != completed) DateTimePickerCompleted->setDay(raised);
}

void TForm1::recalc_dates_color01_Done_01_status03() {
    current_options =
        pindrel::recalc_dates_color01_Done_01_status03(panel_values(), setup_.clock().today);
    today_text = current_options.today_text;
}

void TForm1::set_swatch(const QColor& colour) {
    QPalette palette = LabelStatus_by_color->palette();
    palette.setColor(QPalette::Window, colour);
    LabelStatus_by_color->setPalette(palette);
}

void TForm1::change_status_by_color() {
    recalc_dates_color01_Done_01_status03();
    set_swatch(
        status_qcolour(status_colour(current_options.status), palette().color(QPalette::Base)));
}

void TForm1::DateTimePickerCompletedCloseUp() {
    raise_completed_to_today_on_panel();
    const WarningDates dates = recalc_Pickeryellow_red_by_Completed_date(
        DateTimePickerCompleted->day(), bytes_of(EditYellow->text()), bytes_of(EditRed->text()));
    DateTimePickerYellow->setDay(dates.yellow);
    DateTimePickerRed->setDay(dates.red);
    change_status_by_color();
    any_modification_to_buttons_display();
}

void TForm1::DateTimePickerYellowCloseUp() {
    warning_picker_closed(DateTimePickerYellow, EditYellow);
}

void TForm1::DateTimePickerRedCloseUp() {
    warning_picker_closed(DateTimePickerRed, EditRed);
}

void TForm1::warning_picker_closed(DatePicker* picker, QLineEdit* days_edit) {
    raise_completed_to_today_on_panel();
    const WarningPick pick = warning_date_picked(DateTimePickerCompleted->day(), picker->day());
    picker->setDay(pick.date);
    days_edit->setText(text_of(pick.days));
    change_status_by_color();
    any_modification_to_buttons_display();
}

void TForm1::EditYellowKeyUp() {
    warning_days_key_up(DateTimePickerYellow, EditYellow);
}

void TForm1::EditRedKeyUp() {
    warning_days_key_up(DateTimePickerRed, EditRed);
}

void TForm1::warning_days_key_up(DatePicker* picker, QLineEdit* days_edit) {
    raise_completed_to_today_on_panel();
    if (LV_rows->empty()) return;
    const std::optional<Date> date =
        warning_days_typed(DateTimePickerCompleted->day(), bytes_of(days_edit->text()));
    if (!date) {
        // Not a day count: the whole text goes, and nothing else changes.
        days_edit->clear();
        return;
    }
    picker->setDay(*date);
    change_status_by_color();
    any_modification_to_buttons_display();
}

void TForm1::CheckBoxDoneClick() {
    done_clicked = true;
    change_status_by_color();
    any_modification_to_buttons_display();
}

void TForm1::CheckBoxWeeklyClick() {
    raise_completed_to_today_on_panel();
    if (CheckBoxWeekly->isChecked()) CheckBoxMonthly->setChecked(false);
    any_modification_to_buttons_display();
}

void TForm1::CheckBoxMonthlyClick() {
    raise_completed_to_today_on_panel();
    if (CheckBoxMonthly->isChecked()) CheckBoxWeekly->setChecked(false);
    any_modification_to_buttons_display();
}

}  // namespace pindrel
