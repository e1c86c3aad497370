// A notification service for the end-to-end tests (see support/notification_service.h) on the
// session bus. It appends each Notify call to a log file as one JSON object a line; the test
// plays the user with its Choose(id) and Dismiss(id) methods and asks Shown() what is on screen.
// Usage: notification_server LOG [--markup] [--keeps-chosen]
//   --markup: the service reads markup in bodies
//   --keeps-chosen: a chosen notification stays on screen until the program closes it (dunst)
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "support/notification_service.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: notification_server LOG [--markup] [--keeps-chosen]\n");
        return 2;
    }
    pindrel::test::NotificationService::Kind kind;
    kind.markup = arguments.contains("--markup");
    kind.closes_chosen = !arguments.contains("--keeps-chosen");
    pindrel::test::NotificationService service(QDBusConnection::sessionBus(), kind);
    const QString log = arguments[0];
    service.notified = [log](uint id, const QString& app_name, uint replaces_id,
                             const QString& app_icon, const QString& summary, const QString& body,
                             const QStringList& actions, const QVariantMap& hints,
                             int expire_timeout) {
        const QJsonObject call{{"id", static_cast<int>(id)},
                               {"app_name", app_name},
                               {"replaces_id", static_cast<int>(replaces_id)},
                               {"app_icon", app_icon},
                               {"summary", summary},
                               {"body", body},
                               {"actions", QJsonArray::fromStringList(actions)},
                               {"desktop_entry", hints.value("desktop-entry").toString()},
                               {"expire_timeout", expire_timeout}};
        QFile file(log);
        if (file.open(QIODevice::Append)) {
            file.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
            file.close();
        }
    };
    QString error;
    if (!service.serve(error)) {
        std::fprintf(stderr, "notification_server: %s\n", qPrintable(error));
        return 1;
    }
    return app.exec();
}
