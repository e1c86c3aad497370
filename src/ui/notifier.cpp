/*
 * Shows reminders through the session bus without blocking: notify() asks the service what it can
 * do, send() then posts the notification, and the reply brings its id. That id, kept in shown_id_,
 * ties the rest together: the service's signals are matched against it, and the next reminder
 * replaces the notification that bears it. Zero means none is on screen. Each path through the two
 * calls ends in one call of taken, and everything after the first request needs a running event
 * loop.
 */
#include "ui/notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>

#include "ui/reminder_text.h"

namespace pindrel {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A service that does not answer within this time is taken for none.
constexpr int kCallTimeoutMs = 5000;

QDBusMessage call(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

}  // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QString icon, QString desktop_entry)
    : bus_(std::move(bus)), icon_(std::move(icon)), desktop_entry_(std::move(desktop_entry)) {
    if (!bus_.isConnected()) return;
    // The SLOT strings are resolved at run time, so a slot's name and parameter types must stay in
    // step with them and with the signal's D-Bus arguments; a mismatch compiles but never
    // delivers.
    bus_.connect(kService, kPath, kInterface, "ActionInvoked", this,
                 SLOT(action_invoked(uint, QString)));
    bus_.connect(kService, kPath, kInterface, "ActivationToken", this,
                 SLOT(activation_token(uint, QString)));
    bus_.connect(kService, kPath, kInterface, "NotificationClosed", this,
                 SLOT(notification_closed(uint, uint)));
    auto* watcher = new QDBusServiceWatcher(kService, bus_,
                                            QDBusServiceWatcher::WatchForUnregistration, this);
    // A service that dies sends no NotificationClosed, so its id is dropped here. Kept, it would
    // be passed as the one to replace to a service that never issued it.
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (shown_id_ == 0) return;
        shown_id_ = 0;
        emit gone();
    });
}

void DesktopNotifier::notify(const Reminder& reminder, std::function<void(bool)> taken) {
    if (!bus_.isConnected()) return taken(false);
    // What the service can show decides the body's form and whether there is an action.
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call("GetCapabilities"),
                                                               kCallTimeoutMs), this);
    // The lambda holds its own copy of the reminder, as the caller's may be gone when the reply
    // comes. It is mutable so that taken can be moved on to send().
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, reminder, taken = std::move(taken)](QDBusPendingCallWatcher* w) mutable {
                w->deleteLater();
                const QDBusPendingReply<QStringList> capabilities = *w;
                if (capabilities.isError()) return taken(false);
                send(reminder, capabilities.value(), std::move(taken));
            });
}

void DesktopNotifier::send(const Reminder& reminder, const QStringList& capabilities,
                           std::function<void(bool)> taken) {
    // With markup, "a < b" is sent as "a &lt; b". Without it the body stays plain, since the
    // entities would be shown literally.
    QString body = reminder_body(reminder);
    // A body the service reads as markup would take "<" and "&" in a task's name for markup.
    if (capabilities.contains("body-markup")) body = body.toHtmlEscaped();
    QStringList actions;
    if (capabilities.contains("actions")) actions = {"default", tr("Show the tasks")};
    QVariantMap hints;
    hints.insert("desktop-entry", desktop_entry_);
    QDBusMessage message = call("Notify");
    // The argument types and their order form the method's D-Bus signature, hence uint for the
    // replaced id and qint32 for the timeout. An id of 0 asks for a new notification, and -1
    // leaves the display time to the service.
    message << QStringLiteral("Pindrel") << shown_id_ << icon_
            << reminder_summary(reminder) << body << actions << hints
            << qint32(-1);
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(message, kCallTimeoutMs), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, taken = std::move(taken)](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<uint> id = *w;
                if (id.isError()) return taken(false);
                shown_id_ = id.value();
                taken(true);
            });
}

void DesktopNotifier::activation_token(uint id, const QString& token) {
    // The token comes in a signal of its own ahead of the action, so it is held until
    // action_invoked hands it out once. Ids of other programs' notifications are ignored.
    if (id == shown_id_ && id != 0) token_ = token;
}

void DesktopNotifier::action_invoked(uint id, const QString& action) {
    if (id != shown_id_ || id == 0 || action != "default") return;
    emit chosen(std::exchange(token_, {}));
}

void DesktopNotifier::notification_closed(uint id, uint) {
    if (id != shown_id_ || id == 0) return;
    shown_id_ = 0;
    token_.clear();
    emit gone();
}

}  // namespace pindrel
