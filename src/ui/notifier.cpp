#include "ui/notifier.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QTimer>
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
    bus_.connect(kService, kPath, kInterface, "ActionInvoked", this,
                 SLOT(action_invoked(uint, QString)));
    bus_.connect(kService, kPath, kInterface, "ActivationToken", this,
                 SLOT(activation_token(uint, QString)));
    bus_.connect(kService, kPath, kInterface, "NotificationClosed", this,
                 SLOT(notification_closed(uint, uint)));
    auto* watcher =
        new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (shown_id_ == 0) return;
        shown_id_ = 0;
        emit gone();
    });
}

void DesktopNotifier::notify(const Reminder& reminder, std::function<void(bool)> taken) {
    if (!bus_.isConnected() || withdrawn_) return taken(false);
    // What the service can show decides the body's form and whether there is an action.
    ask(call("GetCapabilities"),
        [this, reminder, taken = std::move(taken)](const QDBusPendingCall& reply) mutable {
            const QDBusPendingReply<QStringList> capabilities = reply;
            if (capabilities.isError() || withdrawn_) return taken(false);
            send(reminder, capabilities.value(), std::move(taken));
        });
}

void DesktopNotifier::send(const Reminder& reminder, const QStringList& capabilities,
                           std::function<void(bool)> taken) {
    const QString body = reminder_body(
        reminder, capabilities.contains("body-markup") ? BodyForm::markup : BodyForm::plain);
    QStringList actions;
    if (capabilities.contains("actions")) actions = {"default", tr("Show the tasks")};
    QVariantMap hints;
    hints.insert("desktop-entry", desktop_entry_);
    QDBusMessage message = call("Notify");
    message << QStringLiteral("Pindrel") << shown_id_ << icon_ << reminder_summary(reminder) << body
            << actions << hints << qint32(-1);
    ask(message, [this, taken = std::move(taken)](const QDBusPendingCall& reply) {
        const QDBusPendingReply<uint> id = reply;
        if (id.isError()) return taken(false);
        shown_id_ = id.value();
        // Withdrawn while the service was putting it up: nobody is left to serve it.
        if (withdrawn_) {
            close_shown();
            return taken(false);
        }
        taken(true);
    });
}

void DesktopNotifier::withdraw(std::function<void()> done) {
    withdrawn_ = true;
    after_withdrawal_.push_back(std::move(done));
    close_shown();
    QTimer::singleShot(0, this, [this] { settle(); });
}

void DesktopNotifier::ask(const QDBusMessage& message,
                          std::function<void(const QDBusPendingCall&)> answered) {
    ++asking_;
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(message, kCallTimeoutMs), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, answered = std::move(answered)](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                answered(*w);
                --asking_;
                settle();
            });
}

void DesktopNotifier::close_shown() {
    if (shown_id_ == 0) return;
    token_.clear();
    QDBusMessage message = call("CloseNotification");
    message << std::exchange(shown_id_, 0u);
    // Most services close a chosen notification themselves and may answer this one with an
    // error for an unknown id: it is off the screen either way.
    ask(message, [](const QDBusPendingCall&) {});
}

void DesktopNotifier::settle() {
    if (!withdrawn_ || asking_ > 0) return;
    for (auto& done : std::exchange(after_withdrawal_, {}))
        done();
}

void DesktopNotifier::activation_token(uint id, const QString& token) {
    // The token comes in a signal of its own ahead of the action, so it is held until
    // action_invoked hands it out once. Ids of other programs' notifications are ignored.
    if (id == shown_id_ && id != 0) token_ = token;
}

void DesktopNotifier::action_invoked(uint id, const QString& action) {
    if (id != shown_id_ || id == 0 || action != "default") return;
    const QString token = std::exchange(token_, {});
    // Chosen, it has done its work; a service that leaves it on screen (dunst does) would offer
    // a second click that brings up nothing once the reminder at login has ended.
    close_shown();
    emit chosen(token);
}

void DesktopNotifier::notification_closed(uint id, uint) {
    if (id != shown_id_ || id == 0) return;
    shown_id_ = 0;
    token_.clear();
    emit gone();
}

}  // namespace pindrel
