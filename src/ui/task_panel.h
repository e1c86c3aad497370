// The task panel (PanelTaskOpt): the completion date and its repetition, the yellow and red dates
// with their day counts, the done mark and the colour swatch of the status they give. The window
// fills it from a task's options and reads its values when a task is saved or added; the panel
// applies the task rules to its own controls as the user changes them and reports each change.
#pragma once

#include <QWidget>
#include <functional>

#include "tasks/task_panel_fill.h"
#include "tasks/task_status.h"
#include "text/code_page.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pindrel {

class DatePicker;

class TaskPanel : public QWidget {
    Q_OBJECT
  public:
    TaskPanel(const CodePage* code_page, QWidget* parent = nullptr);

    // Shows a stored task's options as they stand.
    void fill(const TaskPanelFill& fill);
    PanelValues values() const;
    bool weekly() const;
    bool monthly() const;
    // The texts of the two day counts, as typed.
    QString warningDaysText() const;
    // A completion date before today becomes today (as any change of the panel does first).
    void raise_completed_to_today_on_panel();
    // Whether any task is listed; with none, a typed day count moves no date.
    void setTaskListed(bool listed);
    // The day the tasks are brought to, which the panel's rules take as today.
    void setToday(Date today) { today_ = today; }

  signals:
    // The user changed a value; the options it gives come with it.
    void edited(const CurrentOptions& options);
    // The user changed a value that leaves the status as it was.
    void editedKeepingStatus();
    void doneClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_controls();
    // The options the panel's values give today, shown by the swatch and sent with edited().
    void change_status_by_color();
    void set_swatch(StatusColour status);
    void DateTimePickerCompletedCloseUp();
    void DateTimePickerYellowCloseUp();
    void DateTimePickerRedCloseUp();
    void warning_picker_closed(DatePicker* picker, QLineEdit* days_edit);
    void EditYellowKeyUp();
    void EditRedKeyUp();
    void warning_days_key_up(DatePicker* picker, QLineEdit* days_edit);
    void CheckBoxDoneClick();
    void CheckBoxWeeklyClick();
    void CheckBoxMonthlyClick();
    void repeat_clicked(QCheckBox* clicked, QCheckBox* other);
    QString text_of(std::string_view bytes) const;
    std::string bytes_of(const QString& text) const;

    const CodePage* code_page_;
    Date today_{};
    bool task_listed_ = false;
    // A day count was typed since its edit's last key release.
    bool yellow_typed_ = false, red_typed_ = false;

    QGroupBox* GroupBox1 = nullptr;
    QLabel* LabelStatus_by_color = nullptr;
    DatePicker* DateTimePickerCompleted = nullptr;
    QCheckBox* CheckBoxWeekly = nullptr;
    QCheckBox* CheckBoxMonthly = nullptr;
    DatePicker* DateTimePickerYellow = nullptr;
    QLineEdit* EditYellow = nullptr;
    DatePicker* DateTimePickerRed = nullptr;
    QLineEdit* EditRed = nullptr;
    QCheckBox* CheckBoxDone = nullptr;
};

}  // namespace pindrel
