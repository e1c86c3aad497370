// A notification service for the end-to-end tests: it takes the name
// org.freedesktop.Notifications on the session bus, answers as a desktop's service does, and
// appends each Notify call to a log file as one JSON object a line. The test plays the user
// through two more methods: Choose(id) invokes the notification's default action (the
// ActivationToken and ActionInvoked signals, then NotificationClosed as a server does after an
// action), and Dismiss(id) closes it unchosen.
// Usage: notification_server LOG [--markup]   (--markup: the service reads markup in bodies)
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>
#include <cstdio>

class Service : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
  public:
    Service(QString log, bool markup) : log_(std::move(log)), markup_(markup) {}

  public slots:
    QStringList GetCapabilities() {
        QStringList caps{"actions", "body"};
        if (markup_) caps << "body-markup";
        return caps;
    }
    QString GetServerInformation(QString& vendor, QString& version, QString& spec_version) {
        vendor = "pindrel tests";
        version = "1";
        spec_version = "1.2";
        return "notification_server";
    }
    uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expire_timeout) {
        const uint id = replaces_id != 0 ? replaces_id : ++last_id_;
        QJsonObject call{{"id", static_cast<int>(id)},
                         {"app_name", app_name},
                         {"replaces_id", static_cast<int>(replaces_id)},
                         {"app_icon", app_icon},
                         {"summary", summary},
                         {"body", body},
                         {"actions", QJsonArray::fromStringList(actions)},
                         {"desktop_entry", hints.value("desktop-entry").toString()},
                         {"expire_timeout", expire_timeout}};
        QFile file(log_);
        if (file.open(QIODevice::Append)) {
            file.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
            file.close();
        }
        return id;
    }
    void CloseNotification(uint id) { closed(id, 3); }
    void Choose(uint id) {
        emit_signal("ActivationToken", {id, QStringLiteral("token-of-%1").arg(id)});
        emit_signal("ActionInvoked", {id, QStringLiteral("default")});
        closed(id, 2);
    }
    void Dismiss(uint id) { closed(id, 2); }

  private:
    void closed(uint id, uint reason) { emit_signal("NotificationClosed", {id, reason}); }
    void emit_signal(const char* name, const QVariantList& arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(
            "/org/freedesktop/Notifications", "org.freedesktop.Notifications", name);
        signal.setArguments(arguments);
        QDBusConnection::sessionBus().send(signal);
    }

    QString log_;
    bool markup_;
    uint last_id_ = 0;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: notification_server LOG [--markup]\n");
        return 2;
    }
    Service service(QString::fromLocal8Bit(argv[1]), argc > 2 && QByteArray(argv[2]) == "--markup");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject("/org/freedesktop/Notifications", &service,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService("org.freedesktop.Notifications")) {
        std::fprintf(stderr, "notification_server: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}

#include "notification_server.moc"
