#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace pindrel {
namespace {

QAccessibleInterface* notification_interface(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String(Announcer::staticMetaObject.className())) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(notification_interface);
        return true;
    }();
    (void)installed;
    setObjectName("Announcer");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Shown only by an announcement: shown with its window, it would be read out with no text.
    hide();
}

void Announcer::announce(const QString& text) {
    setAccessibleName(text);
    // Shown again, the notification is read again: the same filter chosen twice is told twice.
    hide();
    show();
}

}  // namespace pindrel
