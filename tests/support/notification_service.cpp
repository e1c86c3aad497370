/*
 * Plays a desktop's notification service on D-Bus, with on_screen as the one list behind its
 * slots. Notify adds entries, while CloseNotification, Choose and Dismiss end them through
 * take_off, the one place that sends NotificationClosed. Notify and close calls, and the signals
 * other than ActivationToken, are logged in events in order. Clients on the bus can reach the
 * slots only after serve has succeeded.
 */
#include "support/notification_service.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <algorithm>

namespace pindrel::test {
namespace {

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// NotificationClosed's reasons.
constexpr uint kDismissed = 2;
constexpr uint kClosedByCall = 3;

}  // namespace

NotificationService::NotificationService(QDBusConnection bus, Kind kind)
    : bus_(std::move(bus)), kind_(kind) {
    // QtDBus can carry the list that Shown returns only once its type is registered, so this
    // precedes the export in serve.
    qDBusRegisterMetaType<QList<uint>>();
}

bool NotificationService::serve(QString& error) {
    // The object goes first, so a client that sees the name appear finds the slots already there.
    if (!bus_.registerObject(kPath, this, QDBusConnection::ExportAllSlots) ||
        !bus_.registerService(kInterface)) {
        error = bus_.lastError().message();
        return false;
    }
    return true;
}

QStringList NotificationService::GetCapabilities() {
    QStringList caps{"actions", "body"};
    if (kind_.markup) caps << "body-markup";
    return caps;
}

QString NotificationService::GetServerInformation(QString& vendor, QString& version,
                                                  QString& protocol_version) {
    vendor = "pindrel tests";
    version = "1";
    protocol_version = "1.2";
    return "notification_server";
}

uint NotificationService::Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
                                 const QString& summary, const QString& body,
                                 const QStringList& actions, const QVariantMap& hints,
                                 int expire_timeout) {
    // The first new notification gets id 1; a call with replaces_id 1 keeps id 1 and leaves
    // last_id_ alone.
    const uint id = replaces_id != 0 ? replaces_id : ++last_id_;
    events << QStringLiteral("Notify %1").arg(id);
    // A replaced entry goes without NotificationClosed, and its successor joins the end of the
    // list.
    std::erase_if(on_screen, [id](const Notification& s) { return s.id == id; });
    on_screen.push_back({id, summary, body, actions});
    if (notified)
        notified(id, app_name, replaces_id, app_icon, summary, body, actions, hints,
                 expire_timeout);
    return id;
}

void NotificationService::CloseNotification(uint id) {
    events << QStringLiteral("CloseNotification %1").arg(id);
    // As the protocol has it: an error when that notification is not there (any more).
    if (!take_off(id, kClosedByCall) && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no notification %1").arg(id));
}

void NotificationService::Choose(uint id) {
    const auto shown = std::find_if(on_screen.begin(), on_screen.end(),
                                    [id](const Notification& s) { return s.id == id; });
    if (shown == on_screen.end()) return;  // nothing there to click
    // Without a default action nothing is invoked and the click just closes the notification,
    // whatever closes_chosen says.
    if (shown->actions.contains("default")) {
        // The token goes out before ActionInvoked, so the client has it when it handles the
        // action.
        emit_signal("ActivationToken", {id, QStringLiteral("token-of-%1").arg(id)});
        emit_signal("ActionInvoked", {id, QStringLiteral("default")});
        events << QStringLiteral("ActionInvoked %1").arg(id);
        if (!kind_.closes_chosen) return;
    }
    take_off(id, kDismissed);
}

void NotificationService::Dismiss(uint id) {
    take_off(id, kDismissed);
}

QList<uint> NotificationService::Shown() const {
    QList<uint> ids;
    for (const Notification& s : on_screen)
        ids << s.id;
    return ids;
}

// An id not on screen gives false with no signal or event, so a second Dismiss does nothing.
bool NotificationService::take_off(uint id, uint reason) {
    if (std::erase_if(on_screen, [id](const Notification& s) { return s.id == id; }) == 0)
        return false;
    emit_signal("NotificationClosed", {id, reason});
    events << QStringLiteral("NotificationClosed %1 %2").arg(id).arg(reason);
    return true;
}

void NotificationService::emit_signal(const char* name, const QVariantList& arguments) {
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, name);
    signal.setArguments(arguments);
    bus_.send(signal);
}

}  // namespace pindrel::test
