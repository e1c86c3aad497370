// A date edit with a drop-down calendar that says when its calendar has closed, whether or not a
// date was picked: the moment the task panel reacts to a picked date. A date edit cannot go below
// the year 100; a stored date before it is kept exactly (and shown as the earliest day) until the
// user picks another, so that saving writes it back unchanged.
//
// The calendar pop-up is made only when the user first opens it, and while it is closed its
// day grid does not follow the date: a grid that moves its current day tells a screen reader
// the focus went there, and the reader would leave the control the user is on for a hidden one.
#pragma once

#include <QDateEdit>
#include <optional>

#include "tasks/calendar.h"

class QItemSelectionModel;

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
    // The calendar pop-up, once it has been opened; none before.
    QWidget* openedCalendar() const { return popup_; }

  signals:
    void calendarClosed();

  protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void calendar_shown(QWidget* popup);
    void calendar_hidden();

    QWidget* popup_ = nullptr;
    QItemSelectionModel* day_grid_ = nullptr;  // the current day of the calendar's grid
    std::optional<Date> kept_;  // a date set below the edit's range, until the date changes
};

QDate to_qdate(Date day);
Date from_qdate(QDate date);

}  // namespace pindrel
