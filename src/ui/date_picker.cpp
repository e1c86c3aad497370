#include "ui/date_picker.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QChildEvent>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace pindrel {

namespace {

// QDate's Julian day of 1970-01-01, the epoch of Date.
constexpr qint64 kJulianDayOfEpoch = 2440588;

}  // namespace

QDate to_qdate(Date day) {
    return QDate::fromJulianDay(day.time_since_epoch().count() + kJulianDayOfEpoch);
}

Date from_qdate(QDate date) {
    return Date{std::chrono::days{date.toJulianDay() - kJulianDayOfEpoch}};
}

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    // The earliest day a date edit takes; the date texts reach back to the year 1.
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    setDisplayFormat("yyyy-MM-dd");
    connect(this, &QDateEdit::dateChanged, this, [this] { kept_.reset(); });
}

Date DatePicker::day() const {
    return kept_.value_or(from_qdate(date()));
}

void DatePicker::setDay(Date day) {
    setDate(to_qdate(day));
    if (to_qdate(day) < minimumDate()) kept_ = day;
}

void DatePicker::childEvent(QChildEvent* event) {
    // The calendar pop-up is a child window the date edit makes when it is first opened (its
    // edit is made before the picker is): watched from its making on, to see it open and close.
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    QDateEdit::childEvent(event);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    const bool window = watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
    if (window && event->type() == QEvent::Show) calendar_shown(static_cast<QWidget*>(watched));
    if (window && watched == popup_ && event->type() == QEvent::Hide) calendar_hidden();
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::calendar_shown(QWidget* popup) {
    popup_ = popup;
    if (!day_grid_)
        if (auto* grid = popup->findChild<QAbstractItemView*>()) day_grid_ = grid->selectionModel();
    // The grid was brought to the date before the pop-up was shown; from now it follows the
    // user's keys.
    if (day_grid_) day_grid_->blockSignals(false);
}

void DatePicker::calendar_hidden() {
    // Closed, the grid still takes every date set in the edit; its view must not hear of it.
    if (day_grid_) day_grid_->blockSignals(true);
    emit calendarClosed();
}

void DatePicker::setScreenReaderName(const QString& name) {
    setAccessibleName(name);
    lineEdit()->setAccessibleName(name);
}

}  // namespace pindrel
