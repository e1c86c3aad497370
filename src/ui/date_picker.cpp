#include "ui/date_picker.h"

#include <QCalendarWidget>
#include <QEvent>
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
    // The calendar lives in a pop-up window made on first use; make it now to watch it close.
    popup_ = calendarWidget()->window();
    popup_->installEventFilter(this);
    connect(this, &QDateEdit::dateChanged, this, [this] { kept_.reset(); });
}

Date DatePicker::day() const {
    return kept_.value_or(from_qdate(date()));
}

void DatePicker::setDay(Date day) {
    setDate(to_qdate(day));
    if (to_qdate(day) < minimumDate()) kept_ = day;
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == popup_ && event->type() == QEvent::Hide) emit calendarClosed();
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::setScreenReaderName(const QString& name) {
    setAccessibleName(name);
    lineEdit()->setAccessibleName(name);
}

}  // namespace pindrel
