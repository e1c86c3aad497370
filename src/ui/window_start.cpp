// The window started as the desktop starts it: its name, icon and language, the single instance,
// the screen and the folders it may use, and the desktop's services handed to it.
#include "ui/window_start.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "app/window_hand_over.h"
#include "ui/about_box.h"
#include "ui/build_texts.h"
#include "ui/clipboard.h"
#include "ui/desktop.h"
#include "ui/local_clock.h"
#include "ui/main_window.h"
#include "ui/notifier.h"
#include "ui/prompts.h"
#include "ui/session_end.h"
#include "ui/single_instance.h"
#include "ui/translations.h"

namespace pindrel {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

QString no_answer_text(const QString& ini) {
    return QCoreApplication::translate("pindrel::Main",
                                       "Pindrel is already running with %1 but does not "
                                       "answer; not started.")
        .arg(ini);
}

}  // namespace

void hand_requests_to(TForm1& window, SingleInstance& instance) {
    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     [&window](const QStringList& arguments) {
                         window.come_forward();
                         window.open_request(arguments);
                     });
}

int refuse_window(const WindowClaim& claim, const FileLocations& files) {
    const QString ini = QString::fromStdString(files.ini_path);
    QString text;
    switch (claim.role()) {
        case WindowClaim::Role::no_answer:
            text = no_answer_text(ini);
            break;
        case WindowClaim::Role::too_large:
            text = QCoreApplication::translate("pindrel::Main",
                                               "Pindrel is already running with %1, but the "
                                               "request is too large to hand over to it (more "
                                               "than %2 MB); nothing was done.")
                       .arg(ini)
                       .arg(kLongestHandOver >> 20);
            break;
        case WindowClaim::Role::first:
        case WindowClaim::Role::handed_over:
            text = QCoreApplication::translate("pindrel::Main",
                                               "Pindrel cannot show its window: there is no "
                                               "display (neither DISPLAY nor WAYLAND_DISPLAY is "
                                               "set).");
            break;
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

int run_window(FileLocations files, std::string locale_name, const QStringList& request,
               WindowClaim claim) {
    QApplication::setApplicationName("pindrel");
    install_translations(*QCoreApplication::instance());
    // The desktop's entry and icon for the program, when it is installed.
    QGuiApplication::setDesktopFileName(PINDREL_APP_ID);
    QApplication::setWindowIcon(program_icon());

    if (claim.role() == WindowClaim::Role::no_answer) {
        const QString text = no_answer_text(QString::fromStdString(files.ini_path));
        std::fprintf(stderr, "%s\n", qPrintable(text));
        QtPrompts().message(nullptr, text);
        return 1;
    }

    WindowSetup setup;
    setup.workspace.files = std::move(files);
    // The session's private folder, or one of our own (0700, removed at the end): a folder another
    // user owns or may write to could hand them the socket or the clipboard's snapshot.
    const RuntimeFolder runtime(env("XDG_RUNTIME_DIR"), QDir::tempPath().toStdString());
    setup.runtime_dir = runtime.path();
    // Later starts with the same files bring this window forward instead; what they ask before
    // the window can take it waits.
    SingleInstance instance(claim, runtime.path());
    instance.hold_requests();
    const QScreen* primary = QGuiApplication::primaryScreen();
    setup.workspace.screen = {primary->size().width(), primary->size().height()};
    const QRect available = primary->availableGeometry();
    setup.workspace.available = {available.x(), available.y(), available.width(),
                                 available.height()};
    setup.workspace.locale_name = std::move(locale_name);
    setup.temp_dir = !env("TEMP").empty() ? env("TEMP") : QDir::tempPath().toStdString();
    setup.workspace.clock = local_now;
    QtPrompts prompts;
    QtDesktop desktop;
    QtClipboard clipboard;
    DesktopNotifier notifier(QDBusConnection::sessionBus(), PINDREL_APP_ID, PINDREL_APP_ID);
    setup.notifier = &notifier;
    setup.prompts = &prompts;
    setup.desktop = &desktop;
    setup.clipboard = &clipboard;

    TForm1 window(std::move(setup));
    window.show();
    hand_requests_to(window, instance);
    window.open_request(request);
    instance.release_requests();
    // Logging out, shutting down or a kill: typing is saved or kept, not lost.
    SessionEnd session_end;
    QObject::connect(&session_end, &SessionEnd::ending, &window, [&window] {
        window.end_session();
        QApplication::quit();
    });
    const int status = QApplication::exec();
    // The window's notification, if still shown, could bring up nothing once the program has
    // ended: it is closed, and the service's answer waited for so that the call is not lost.
    QObject::disconnect(&instance, nullptr, &window, nullptr);
    QEventLoop until_withdrawn;
    notifier.withdraw([&until_withdrawn] { until_withdrawn.quit(); });
    until_withdrawn.exec();
    return status;
}

}  // namespace pindrel
