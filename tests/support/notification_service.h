// A notification service for tests, as the desktop's are: it takes the name
// org.freedesktop.Notifications on the bus it is given, answers Notify with the notification's
// id, keeps which notifications are on screen, and tells of their end with NotificationClosed.
// The test plays the user: Choose(id) clicks a notification (ActivationToken and ActionInvoked
// for its default action; a service that closes chosen notifications, as GNOME Shell and
// xfce4-notifyd do, then closes it, while one like dunst leaves it on screen), and Dismiss(id)
// closes it unchosen. Over the bus, Shown() lists the ids still on screen.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace pindrel::test {

class NotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
  public:
    struct Kind {
        bool markup = false;        // lists "body-markup": bodies are read as markup
        bool closes_chosen = true;  // closes a notification once its action was invoked
    };
    struct Notification {
        uint id = 0;
        QString summary, body;
        QStringList actions;
    };

    NotificationService(QDBusConnection bus, Kind kind);
    // Takes the service's name on the bus; false with the bus's reason in `error`.
    bool serve(QString& error);

    // What went over the bus, in order: "Notify 1", "ActionInvoked 1",
    // "NotificationClosed 1 2", "CloseNotification 1" (the program's call), ...
    QStringList events;
    std::vector<Notification> on_screen;
    // Told of each Notify call, with its arguments.
    std::function<void(uint id, const QString& app_name, uint replaces_id, const QString& app_icon,
                       const QString& summary, const QString& body, const QStringList& actions,
                       const QVariantMap& hints, int expire_timeout)>
        notified;

  public slots:
    QStringList GetCapabilities();
    QString GetServerInformation(QString& vendor, QString& version, QString& protocol_version);
    uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expire_timeout);
    void CloseNotification(uint id);
    // The user's doing.
    void Choose(uint id);
    void Dismiss(uint id);
    QList<uint> Shown() const;

  private:
    bool take_off(uint id, uint reason);
    void emit_signal(const char* name, const QVariantList& arguments);

    QDBusConnection bus_;
    Kind kind_;
    uint last_id_ = 0;
};

}  // namespace pindrel::test
