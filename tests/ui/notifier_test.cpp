// The desktop's notifications over a session bus of the test's own, with a notification service
// that behaves as the desktop's do: a chosen notification is closed by its id (dunst would leave
// it on screen, offering a second click that brings up nothing), and a withdrawn one is closed
// before the program goes on to end.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "support/notification_service.h"
#include "support/private_bus.h"
#include "ui/notifier.h"

namespace pindrel {
namespace {

using test::NotificationService;
using test::PrivateBus;

// Waits for the bus's traffic to bring what is asked (the guard only ends a hung test).
bool arrives(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 10000);
}

Reminder two_tasks() {
    return {2, {"pay rent", "file taxes"}, "20240515 0123456789abcdef"};
}

// A service on a bus of its own, already showing another program's notification (id 1), and the
// program's notifier on a second connection.
struct Desktop {
    PrivateBus bus;
    std::optional<NotificationService> service;
    std::optional<DesktopNotifier> notifier;
    QStringList chosen;
    int gone = 0;

    explicit Desktop(NotificationService::Kind kind) {
        if (bus.address().isEmpty()) return;
        service.emplace(bus.connect("desktop"), kind);
        QString error;
        EXPECT_TRUE(service->serve(error)) << error.toStdString();
        service->Notify("another program", 0, "", "mail", "", {}, {}, -1);
        notifier.emplace(bus.connect("program"), "pindrel", "pindrel");
        QObject::connect(&*notifier, &Notifier::chosen,
                         [this](const QString& token) { chosen << token; });
        QObject::connect(&*notifier, &Notifier::gone, [this] { ++gone; });
    }
    // Sends the reminder and waits for the service's answer: the id it is shown under.
    uint show() {
        std::optional<bool> taken;
        notifier->notify(two_tasks(), [&](bool t) { taken = t; });
        EXPECT_TRUE(arrives([&] { return taken.has_value(); }));
        EXPECT_EQ(taken, true);
        return service->on_screen.empty() ? 0 : service->on_screen.back().id;
    }
    // Withdraws and waits for `done`; what the service had seen by then.
    QStringList withdraw() {
        std::optional<QStringList> seen;
        notifier->withdraw([&] { seen = service->events; });
        EXPECT_TRUE(arrives([&] { return seen.has_value(); }));
        return seen.value_or(QStringList{"withdrawal never done"});
    }
};

#define NEEDS_A_BUS(desktop) \
    if (desktop.bus.address().isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed"

TEST(DesktopNotifier, AChosenNotificationIsClosedByItsIdOnEveryKindOfService) {
    const struct {
        const char* name;
        bool closes_chosen;
        QStringList events;
    } cases[] = {
        // GNOME Shell and xfce4-notifyd close it themselves; the program's close comes after.
        {"closes chosen",
         true,
         {"Notify 1", "Notify 2", "ActionInvoked 2", "NotificationClosed 2 2",
          "CloseNotification 2"}},
        // dunst leaves it on screen until the program closes it.
        {"keeps chosen",
         false,
         {"Notify 1", "Notify 2", "ActionInvoked 2", "CloseNotification 2",
          "NotificationClosed 2 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop desktop({.markup = false, .closes_chosen = c.closes_chosen});
        NEEDS_A_BUS(desktop);
        const uint id = desktop.show();
        ASSERT_EQ(id, 2u);
        desktop.service->Choose(id);
        ASSERT_TRUE(arrives([&] { return desktop.service->events.size() == c.events.size(); }))
            << desktop.service->events.join(", ").toStdString();
        EXPECT_EQ(desktop.service->events, c.events);
        EXPECT_EQ(desktop.chosen, QStringList{"token-of-2"});
        EXPECT_EQ(desktop.gone, 0);
        EXPECT_EQ(desktop.service->Shown(), QList<uint>{1});  // the other program's stays
        // Nothing is left to click a second time, nor to close at the end.
        desktop.service->Choose(id);
        EXPECT_EQ(desktop.withdraw(), c.events);
        EXPECT_EQ(desktop.chosen.size(), 1);
    }
}

TEST(DesktopNotifier, AWithdrawnNotificationIsClosedBeforeTheWithdrawalIsDone) {
    enum class Before { shown, dismissed, nothing_sent };
    const struct {
        const char* name;
        Before before;
        QStringList events;
    } cases[] = {
        {"shown",
         Before::shown,
         {"Notify 1", "Notify 2", "CloseNotification 2", "NotificationClosed 2 3"}},
        {"dismissed by the user",
         Before::dismissed,
         {"Notify 1", "Notify 2", "NotificationClosed 2 2"}},
        {"nothing sent", Before::nothing_sent, {"Notify 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop desktop({.markup = false, .closes_chosen = true});
        NEEDS_A_BUS(desktop);
        if (c.before != Before::nothing_sent) {
            const uint id = desktop.show();
            if (c.before == Before::dismissed) {
                desktop.service->Dismiss(id);
                ASSERT_TRUE(arrives([&] { return desktop.gone == 1; }));
            }
        }
        EXPECT_EQ(desktop.withdraw(), c.events);
        EXPECT_EQ(desktop.service->Shown(), QList<uint>{1});
        EXPECT_EQ(desktop.gone, c.before == Before::dismissed ? 1 : 0);
        // Nothing is shown after it.
        std::optional<bool> taken;
        desktop.notifier->notify(two_tasks(), [&](bool t) { taken = t; });
        EXPECT_EQ(taken, false);
        EXPECT_EQ(desktop.service->events, c.events);
    }
}

// The program ends while its reminder is on its way: it is not left on screen, and the reminder
// does not count as taken.
TEST(DesktopNotifier, ANotificationWithdrawnOnItsWayIsNotLeftOnScreen) {
    const struct {
        const char* name;
        bool while_put_up;  // withdrawn as the service puts it up, or before it was asked to
        QStringList events;
    } cases[] = {
        {"before", false, {"Notify 1"}},
        {"while put up",
         true,
         {"Notify 1", "Notify 2", "CloseNotification 2", "NotificationClosed 2 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop desktop({.markup = true, .closes_chosen = true});
        NEEDS_A_BUS(desktop);
        std::optional<QStringList> seen;
        const auto withdraw = [&] {
            desktop.notifier->withdraw([&] { seen = desktop.service->events; });
        };
        if (c.while_put_up) desktop.service->notified = [&](auto&&...) { withdraw(); };
        std::optional<bool> taken;
        desktop.notifier->notify(two_tasks(), [&](bool t) { taken = t; });
        if (!c.while_put_up) withdraw();
        ASSERT_TRUE(arrives([&] { return seen.has_value(); }));
        EXPECT_EQ(*seen, c.events);
        EXPECT_EQ(taken, false);
        EXPECT_EQ(desktop.service->Shown(), QList<uint>{1});
    }
}

// The body is written for the service that reads it: as markup only for one that says it does.
TEST(DesktopNotifier, TheBodyIsEscapedOnlyForAServiceThatReadsMarkup) {
    for (const bool markup : {false, true}) {
        SCOPED_TRACE(markup ? "markup" : "plain");
        Desktop desktop({.markup = markup, .closes_chosen = true});
        NEEDS_A_BUS(desktop);
        std::optional<bool> taken;
        desktop.notifier->notify({1, {"invoice Müller & Co <draft>"}, "x"},
                                 [&](bool t) { taken = t; });
        ASSERT_TRUE(arrives([&] { return taken.has_value(); }));
        ASSERT_EQ(desktop.service->on_screen.size(), 2u);
        const auto& shown = desktop.service->on_screen.back();
        EXPECT_EQ(shown.summary, "1 task needs attention");
        EXPECT_EQ(shown.body, markup ? QString("\u2022 invoice Müller &amp; Co &lt;draft&gt;")
                                     : QString("\u2022 invoice Müller & Co <draft>"));
        EXPECT_EQ(shown.actions, (QStringList{"default", "Show the tasks"}));
    }
}

}  // namespace
}  // namespace pindrel
