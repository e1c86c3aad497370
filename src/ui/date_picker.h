// A date edit with a drop-down calendar that says when its calendar has closed, whether or not a
// date was picked: the moment the task panel reacts to a picked date.
#pragma once

#include <QDateEdit>

#include "tasks/calendar.h"

namespace pindrel {

class DatePicker : public QDateEdit {
    Q_OBJECT
  public:
    explicit DatePicker(QWidget* parent = nullptr);

    Date day() const;
    void setDay(Date day);

  signals:
    void calendarClosed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* popup_ = nullptr;
};

QDate to_qdate(Date day);
Date from_qdate(QDate date);

}  // namespace pindrel
