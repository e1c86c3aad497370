// The local clock as the core's Now: today's date and the time of day.
#pragma once

#include <QDateTime>

#include "tasks/calendar.h"
#include "ui/date_picker.h"

namespace pindrel {

inline Now local_now() {
    const QDateTime now = QDateTime::currentDateTime();
    return {from_qdate(now.date()), std::chrono::seconds(now.time().msecsSinceStartOfDay() / 1000)};
}

}  // namespace pindrel
