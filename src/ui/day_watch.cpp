// The midnight timer and the resume from sleep.
#include "ui/day_watch.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QTimer>
#include <algorithm>

namespace pindrel {

DayWatch::DayWatch(QObject* parent) : QObject(parent), midnight_(new QTimer(this)) {
    midnight_->setSingleShot(true);
    connect(midnight_, &QTimer::timeout, this, [this] {
        emit dayMayHaveChanged();
        arm();
    });
    arm();
}

void DayWatch::arm() {
    // A second past the local midnight; a timer does not count the time asleep.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0, 1));
    midnight_->start(static_cast<int>(std::clamp<qint64>(now.msecsTo(midnight), 1000, 86'401'000)));
}

void DayWatch::listenForResume() {
    QDBusConnection::systemBus().connect("org.freedesktop.login1", "/org/freedesktop/login1",
                                         "org.freedesktop.login1.Manager", "PrepareForSleep", this,
                                         SLOT(prepareForSleep(bool)));
}

void DayWatch::prepareForSleep(bool going_to_sleep) {
    if (going_to_sleep) return;
    emit dayMayHaveChanged();
    arm();
}

}  // namespace pindrel
