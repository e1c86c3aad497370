// What the window says to a screen reader on its own, such as the filter just chosen: a
// notification of no size, shown anew with each text. A reader reads a notification out as it
// appears, wherever the focus is; this Qt has no announcement of its own to send.
#pragma once

#include <QWidget>

namespace pindrel {

class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
};

}  // namespace pindrel
