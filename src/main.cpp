#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/file_locations.h"
#include "ui/clipboard.h"
#include "ui/desktop.h"
#include "ui/local_clock.h"
#include "ui/main_window.h"
#include "ui/prompts.h"
#include "ui/single_instance.h"

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace pindrel;
    // Past a file size limit a write fails like one on a full disk and is told, instead of the
    // program being ended with the change unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName("pindrel");

    WindowSetup setup;
    const std::string prog_dir = folder_of(QCoreApplication::applicationFilePath().toStdString());
    setup.files =
        locate_files(prog_dir, is_writable_dir(prog_dir), env("XDG_DATA_HOME"), env("HOME"));
    (void)create_folders(setup.files.data_dir);

    // A second start with the same files brings the running window forward instead.
    const QString ini = QString::fromStdString(setup.files.ini_path);
    const QString key = QFileInfo(ini).absoluteFilePath();
    SingleInstance instance(key, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    switch (instance.start()) {
        case SingleInstance::Role::first:
            break;
        case SingleInstance::Role::handed_over:
            return 0;
        case SingleInstance::Role::no_answer:
            std::fprintf(stderr,
                         "Pindrel is already running with %s but does not answer; not started.\n",
                         qPrintable(ini));
            return 1;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    setup.screen = {primary->size().width(), primary->size().height()};
    const QRect available = primary->availableGeometry();
    setup.available = {available.x(), available.y(), available.width(), available.height()};
    const std::string lc_all = env("LC_ALL"), lc_ctype = env("LC_CTYPE"), lang = env("LANG");
    setup.locale_name = std::string(effective_locale(lc_all, lc_ctype, lang));
    setup.temp_dir = !env("TEMP").empty() ? env("TEMP") : QDir::tempPath().toStdString();
    setup.runtime_dir = env("XDG_RUNTIME_DIR");
    setup.clock = local_now;
    QtPrompts prompts;
    QtDesktop desktop;
    QtClipboard clipboard;
    setup.prompts = &prompts;
    setup.desktop = &desktop;
    setup.clipboard = &clipboard;

    TForm1 window(std::move(setup));
    window.show();
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, [&window] {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        window.activateWindow();
    });
    return app.exec();
}
