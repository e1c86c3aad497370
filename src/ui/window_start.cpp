// The window started as the desktop starts it: its name, icon and language, the single instance,
// the screen and the folders it may use, and the desktop's services handed to it.
#include "ui/window_start.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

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

}  // namespace

int run_window(FileLocations files, std::string locale_name, const QStringList& request) {
    QApplication::setApplicationName("pindrel");
    install_translations(*QCoreApplication::instance());
    // The desktop's entry and icon for the program, when it is installed.
    QGuiApplication::setDesktopFileName(PINDREL_APP_ID);
    QApplication::setWindowIcon(program_icon());

    WindowSetup setup;
    setup.workspace.files = std::move(files);
    (void)create_folders(setup.workspace.files.data_dir);

    // A second start with the same files brings the running window forward instead.
    const QString ini = QString::fromStdString(setup.workspace.files.ini_path);
    const QString key = QFileInfo(ini).absoluteFilePath();
    SingleInstance instance(key, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    instance.set_request(request);
    switch (instance.start()) {
        case SingleInstance::Role::first:
            break;
        case SingleInstance::Role::handed_over:
            return 0;
        case SingleInstance::Role::no_answer: {
            const QString text =
                QCoreApplication::translate("pindrel::Main",
                                            "Pindrel is already running with %1 but does not "
                                            "answer; not started.")
                    .arg(ini);
            std::fprintf(stderr, "%s\n", qPrintable(text));
            QtPrompts().message(nullptr, text);
            return 1;
        }
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    setup.workspace.screen = {primary->size().width(), primary->size().height()};
    const QRect available = primary->availableGeometry();
    setup.workspace.available = {available.x(), available.y(), available.width(),
                                 available.height()};
    setup.workspace.locale_name = std::move(locale_name);
    setup.temp_dir = !env("TEMP").empty() ? env("TEMP") : QDir::tempPath().toStdString();
    setup.runtime_dir = env("XDG_RUNTIME_DIR");
    // Without the session's private folder, one of our own (0700, removed at the end): a fixed
    // name in the shared temporary folder could be taken first by another user.
    QTemporaryDir own_runtime_dir(QDir::tempPath() + "/pindrel-XXXXXX");
    if (setup.runtime_dir.empty() && own_runtime_dir.isValid())
        setup.runtime_dir = own_runtime_dir.path().toStdString();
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
    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     [&window](const QStringList& arguments) {
                         window.come_forward();
                         window.open_request(arguments);
                     });
    window.open_request(request);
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
