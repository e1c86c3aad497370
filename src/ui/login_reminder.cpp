// The reminder at login: one notification, its memory kept once the desktop took it, and the
// window started on the red tasks when it is chosen.
#include "ui/login_reminder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <utility>

#include "ui/session_end.h"
#include "workspace/command_line.h"

namespace pindrel {
namespace {

// The time left until a second past the next local midnight.
int msecs_to_midnight() {
    const QDateTime now = QDateTime::currentDateTime();
    return static_cast<int>(now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0, 1))));
}

}  // namespace

int remind_at_login(Lookup& lookup, Notifier& notifier, OpenRedTasks open_red_tasks) {
    std::vector<std::string> problems;
    const std::optional<Reminder> due = lookup.reminder_due(problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    if (!due) return 0;
    QCoreApplication* app = QCoreApplication::instance();
    // Once the wait ends, the notification still shown could bring up nothing: it is taken off
    // the screen before this process ends. Shared with the answer, which may come after.
    const auto ending = std::make_shared<bool>(false);
    const auto end = [&notifier, ending] {
        if (std::exchange(*ending, true)) return;
        notifier.withdraw([] { QCoreApplication::quit(); });
    };
    QObject::connect(&notifier, &Notifier::chosen, app, [&, end](const QString& token) {
        open_red_tasks(token);
        end();
    });
    QObject::connect(&notifier, &Notifier::gone, app, &QCoreApplication::quit);
    const std::string memory = lookup.reminder_memory();
    notifier.notify(*due, [memory, reminder = *due, app, ending](bool taken) {
        if (*ending) return;  // withdrawn before the desktop showed it
        if (!taken) {
            std::fprintf(stderr, "Pindrel: no notification service answered\n");
            // Without a session bus the answer comes before the event loop runs, which a plain
            // quit() would not end.
            QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
            return;
        }
        if (const Status kept = remember_reminder(memory, reminder, system_file_access()); !kept)
            std::fprintf(stderr, "Pindrel: unable to write %s: %s\n", kept.path().c_str(),
                         reason_words(kept).c_str());
    });
    // A reminder is today's: at midnight its wait ends.
    QTimer midnight;
    midnight.setSingleShot(true);
    QObject::connect(&midnight, &QTimer::timeout, app, end);
    midnight.start(msecs_to_midnight());
    // Logging out or a kill ends the wait too.
    SessionEnd session_end;
    QObject::connect(&session_end, &SessionEnd::ending, app, end);
    const int status = QCoreApplication::exec();
    QObject::disconnect(&notifier, nullptr, app, nullptr);
    return status;
}

void start_window_on_red_tasks(const QString& activation_token) {
    QProcess window;
    window.setProgram(QCoreApplication::applicationFilePath());
    QStringList arguments;
    for (const std::string& a : WindowRequest{WindowRequest::Kind::red_tasks, {}}.arguments())
        arguments << QString::fromStdString(a);
    window.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!activation_token.isEmpty()) {
        environment.insert("XDG_ACTIVATION_TOKEN", activation_token);
        environment.insert("DESKTOP_STARTUP_ID", activation_token);
    }
    window.setProcessEnvironment(environment);
    window.startDetached();
}

}  // namespace pindrel
