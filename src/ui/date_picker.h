// A date edit with a drop-down calendar that says when its calendar has closed, whether or not a
// date was picked: the moment the task panel reacts to a picked date. A date edit cannot go below
// the year 100; a stored date before it is kept exactly (and shown as the earliest day) until the
// user picks another, so that saving writes it back unchanged.
#pragma once

#include <QDateEdit>
#include <optional>

#include "tasks/calendar.h"

namespace pindrel {

class DatePicker : public QDateEdit {
    Q_OBJECT
  public:
    explicit DatePicker(QWidget* parent = nullptr);

    Date day() const;
    void setDay(Date day);
    // The name a screen reader reads out, for the picker and the edit inside it that takes
    // the focus.
    void setScreenReaderName(const QString& name);

  signals:
    void calendarClosed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* popup_ = nullptr;
    std::optional<Date> kept_;  // a date set below the edit's range, until the date changes
};

QDate to_qdate(Date day);
Date from_qdate(QDate date);

}  // namespace pindrel
