// The reminder at login: it sends what the window would send at its start, keeps its memory once
// the desktop took it, and ends when the notification is chosen (asking for the window on the
// red tasks, with the desktop's token), goes away, or was taken by no service.
#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>

#include <csignal>

#include "support/notification_service.h"
#include "support/private_bus.h"
#include "ui/login_reminder.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::kFixedNow;
using test::NotificationService;
using test::PrivateBus;
using test::RecordingNotifier;
using test::TempDir;
using test::write_bytes;

constexpr const char* kOverdue = "~^~^~^~overdue~-~-~-~20240510,,,3,1,0,0,0,0,0,,,,,,\r\nlate\r\n";
constexpr const char* kLater = "~^~^~^~later~-~-~-~20240601,,,5,1,0,0,0,0,0,,,,,,\r\nx\r\n";

TEST(LoginReminder, EndsWithTheNotificationAndKeepsWhatWasTaken) {
    enum class Then { chosen, gone, nothing };
    const struct {
        const char* name;
        const char* tasks;
        bool taken;
        Then then;
        bool sent, remembered, opened, withdrawn;
    } cases[] = {
        {"chosen", kOverdue, true, Then::chosen, true, true, true, true},
        {"dismissed", kOverdue, true, Then::gone, true, true, false, false},
        {"no service", kOverdue, false, Then::nothing, true, false, false, false},
        {"nothing due", kLater, true, Then::nothing, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        write_bytes(dir.file("notes.pdln"), "~^~^~^~a note\r\ntext\r\n");
        write_bytes(dir.file("tasks.pdlt"), c.tasks);
        Lookup::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.file("state"));
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [] { return kFixedNow; };
        Lookup lookup(std::move(setup));
        RecordingNotifier notifier;
        QStringList opened;

        QTimer desktop;  // the desktop answers once the event loop runs
        desktop.setSingleShot(true);
        QObject::connect(&desktop, &QTimer::timeout, [&] {
            notifier.answer(c.taken);
            if (c.then == Then::chosen) emit notifier.chosen("token-1");
            if (c.then == Then::gone) emit notifier.gone();
        });
        desktop.start(0);
        QTimer guard;
        guard.setSingleShot(true);
        bool waited_too_long = false;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            waited_too_long = true;
            QCoreApplication::quit();
        });
        guard.start(5000);

        EXPECT_EQ(remind_at_login(lookup, notifier, [&](const QString& token) { opened << token; }),
                  0);
        EXPECT_FALSE(waited_too_long);
        EXPECT_EQ(notifier.sent.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(std::filesystem::exists(dir.file("pdl.reminded")), c.remembered);
        EXPECT_EQ(opened, c.opened ? QStringList{"token-1"} : QStringList{});
        EXPECT_EQ(notifier.withdrawals, c.withdrawn ? 1 : 0);
        // The notifier outlives the reminder: a late signal asks nothing more.
        emit notifier.chosen("token-2");
        EXPECT_EQ(opened.size(), c.opened ? 1 : 0);
    }
}

// Over a session bus with a desktop's notification service: whatever ends the reminder's wait, its
// notification is off the screen before the reminder ends, since a click on it could no longer
// bring up the window. A service like dunst leaves a chosen notification on screen until the
// program closes it.
TEST(LoginReminder, LeavesNoNotificationOnScreenThatCouldBringUpNothing) {
    enum class User { chooses, dismisses, logs_out };
    const struct {
        const char* name;
        bool closes_chosen;
        User user;
        bool opened;
        QStringList events;
    } cases[] = {
        {"chosen, closed by the service", true, User::chooses, true,
         {"Notify 1", "ActionInvoked 1", "NotificationClosed 1 2", "CloseNotification 1"}},
        {"chosen, left on screen by the service", false, User::chooses, true,
         {"Notify 1", "ActionInvoked 1", "CloseNotification 1", "NotificationClosed 1 3"}},
        {"dismissed", true, User::dismisses, false, {"Notify 1", "NotificationClosed 1 2"}},
        {"the session ends", false, User::logs_out, false,
         {"Notify 1", "CloseNotification 1", "NotificationClosed 1 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrivateBus bus;
        if (bus.address().isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed";
        NotificationService service(bus.connect("desktop"),
                                    {.markup = true, .closes_chosen = c.closes_chosen});
        QString error;
        ASSERT_TRUE(service.serve(error)) << error.toStdString();
        TempDir dir;
        write_bytes(dir.file("notes.pdln"), "~^~^~^~a note\r\ntext\r\n");
        write_bytes(dir.file("tasks.pdlt"), kOverdue);
        Lookup::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.path().string() + "/state");
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [] { return kFixedNow; };
        Lookup lookup(std::move(setup));
        DesktopNotifier notifier(bus.connect("program"), "pindrel", "pindrel");
        QStringList opened;

        // The user acts once the reminder was taken (its memory is kept on the answer).
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (!std::filesystem::exists(dir.file("pdl.reminded"))) return;
            user.stop();
            if (c.user == User::chooses) service.Choose(1);
            if (c.user == User::dismisses) service.Dismiss(1);
            if (c.user == User::logs_out) std::raise(SIGTERM);
        });
        user.start(1);
        QTimer guard;
        guard.setSingleShot(true);
        bool waited_too_long = false;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            waited_too_long = true;
            QCoreApplication::quit();
        });
        guard.start(10000);

        EXPECT_EQ(remind_at_login(lookup, notifier, [&](const QString& token) { opened << token; }),
                  0);
        EXPECT_FALSE(waited_too_long);
        // What the service had been asked when the reminder ended.
        EXPECT_EQ(service.events, c.events);
        EXPECT_TRUE(service.Shown().isEmpty());
        EXPECT_EQ(opened, c.opened ? QStringList{"token-of-1"} : QStringList{});
    }
}

}  // namespace
}  // namespace pindrel
