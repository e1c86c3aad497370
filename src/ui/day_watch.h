// Tells the window when the day may have moved on: a second after the local midnight, and when
// the machine wakes from sleep (logind's PrepareForSleep on the system bus), which a timer does
// not count. The window's activation, which may follow a change of the clock, is the window's.
#pragma once

#include <QObject>

class QTimer;

namespace pindrel {

class DayWatch : public QObject {
    Q_OBJECT
  public:
    explicit DayWatch(QObject* parent);
    // Listens for the resume on the system bus: connecting waits for the bus, so call it once
    // the window is on screen.
    void listenForResume();

  signals:
    void dayMayHaveChanged();

  private slots:
    // logind's signal around a suspend: false once the machine has woken up.
    void prepareForSleep(bool going_to_sleep);

  private:
    void arm();

    QTimer* midnight_ = nullptr;
};

}  // namespace pindrel
