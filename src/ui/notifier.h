// The desktop's notifications (org.freedesktop.Notifications on the session bus), through which
// the window and `pindrel --remind` tell of tasks that need attention. Tests put a recorder in
// its place.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "workspace/reminder.h"

namespace pindrel {

class Notifier : public QObject {
    Q_OBJECT
  public:
    // Sends the reminder without waiting for the desktop; `taken` learns afterwards whether a
    // notification service took it (false when none answers).
    virtual void notify(const Reminder& reminder, std::function<void(bool taken)> taken) = 0;
    // The program stops serving its notification (it ends, or its wait for the user ended): the
    // one shown is taken off the screen, since choosing it could bring up nothing any more, and
    // nothing is shown after. `done` runs once the service has answered, later on the event
    // loop even when there was nothing to close.
    virtual void withdraw(std::function<void()> done) = 0;

  signals:
    // The user chose the notification, which is then closed: it has done its work. The token,
    // when the desktop gave one, lets the window that is raised take the focus.
    void chosen(const QString& activation_token);
    // The notification went away unchosen, or the service that showed it left the bus.
    void gone();
};

class DesktopNotifier : public Notifier {
    Q_OBJECT
  public:
    // icon: the icon's name in the theme; desktop_entry: the desktop entry's name without
    // ".desktop", for the desktop to group and brand the notification.
    DesktopNotifier(QDBusConnection bus, QString icon, QString desktop_entry);
    void notify(const Reminder& reminder, std::function<void(bool taken)> taken) override;
    void withdraw(std::function<void()> done) override;

  private slots:
    void action_invoked(uint id, const QString& action);
    void activation_token(uint id, const QString& token);
    void notification_closed(uint id, uint reason);

  private:
    void send(const Reminder& reminder, const QStringList& capabilities,
              std::function<void(bool)> taken);
    // Calls the service; `answered` takes its reply. The call counts as on its way until then.
    void ask(const QDBusMessage& message,
             std::function<void(const QDBusPendingCall& reply)> answered);
    // Takes the notification shown off the screen.
    void close_shown();
    // Runs what waits for the withdrawal once no call is on its way.
    void settle();

    QDBusConnection bus_;
    QString icon_;
    QString desktop_entry_;
    uint shown_id_ = 0;  // the notification on screen, replaced by the next one
    QString token_;
    int asking_ = 0;  // calls on their way to the service
    bool withdrawn_ = false;
    std::vector<std::function<void()>> after_withdrawal_;
};

}  // namespace pindrel
