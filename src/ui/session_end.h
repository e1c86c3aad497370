// The end of the session told to the program: SIGTERM (logging out, shutting down, kill),
// SIGHUP (the terminal it ran from closed), SIGINT (Ctrl+C there), and the session manager's
// request to save before it ends the session. Nothing can be asked then; `ending` is emitted
// once, on the program's own thread, for the window to keep what was typed.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace pindrel {

class SessionEnd : public QObject {
    Q_OBJECT
  public:
    explicit SessionEnd(QObject* parent = nullptr);
    ~SessionEnd() override;

  signals:
    void ending();

  private:
    void end_once();
    QSocketNotifier* notifier_ = nullptr;
    bool ended_ = false;
};

}  // namespace pindrel
