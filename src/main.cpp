#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDBusError>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/file_locations.h"
#include "app/store_conversion.h"
#include "app/version.h"
#include "io/file_io.h"
#include "text/code_page.h"
#include "workspace/desktop_search.h"
#include "workspace/lookup_command.h"
#include "ui/about_box.h"
#include "ui/build_texts.h"
#include "ui/clipboard.h"
#include "ui/desktop.h"
#include "ui/local_clock.h"
#include "ui/main_window.h"
#include "ui/notifier.h"
#include "ui/prompts.h"
#include "ui/search_provider.h"
#include "ui/session_end.h"
#include "ui/single_instance.h"
#include "ui/translations.h"

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// --help and --version are answered on the terminal before any window, so they need no display.
bool asks_help_or_version(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Every form of them the parser knows or refuses (--help-all, --version=3), so that
        // none of them starts a window.
        if (arg == "-h" || arg == "-?" || arg == "-v" || arg.starts_with("--help") ||
            arg.starts_with("--version"))
            return true;
    }
    return false;
}

int answer_help_or_version(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Pindrel");
    // --version prints the name and this: the version, then the licence on a line of its own.
    QCoreApplication::setApplicationVersion(QString(pindrel::kProgramVersion) + '\n' +
                                            pindrel::kLicenseLine);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Short notes and dated tasks in two plain-text files, found again by a few letters of "
        "their keywords.\n\n"
        "  --convert FROM TO FILE  rewrites a store from one code page to another (874, 1250 "
        "to 1258, 65001 or UTF-8) and changes nothing when a character has no place in TO.\n" +
        QString::fromStdString(pindrel::lookup_command_help()));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);  // prints the answer and ends the program
    return 0;
}

// "--convert FROM TO FILE" rewrites a store in another code page and ends, without a window.
int convert_from_command_line(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "Usage: %s --convert FROM TO FILE (code pages: 874, 1250 to 1258, "
                     "65001 or UTF-8)\n",
                     argv[0]);
        return 2;
    }
    const pindrel::ConversionResult result = pindrel::convert_store_file(argv[4], argv[2], argv[3]);
    std::fprintf(result.converted ? stdout : stderr, "%s\n", result.message.c_str());
    return result.converted ? 0 : 1;
}

// The files the window would use: beside the program when its folder is writable, else in the
// user's data folder.
pindrel::FileLocations program_files() {
    const std::string prog_dir =
        pindrel::folder_of(QCoreApplication::applicationFilePath().toStdString());
    return pindrel::locate_files(prog_dir, pindrel::is_writable_dir(prog_dir),
                                 env("XDG_DATA_HOME"), env("HOME"));
}

std::string locale_name() {
    const std::string lc_all = env("LC_ALL"), lc_ctype = env("LC_CTYPE"), lang = env("LANG");
    return std::string(pindrel::effective_locale(lc_all, lc_ctype, lang));
}

// The stores as the window finds them, for reading only.
pindrel::Lookup::Setup lookup_setup() {
    pindrel::Lookup::Setup setup;
    setup.files = program_files();
    setup.locale_name = locale_name();
    setup.clock = pindrel::local_now;
    return setup;
}

// "--find WORDS…" and "--show KEYWORDS" answer on the terminal from the stores, without a window.
int lookup_from_command_line(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    pindrel::Lookup lookup(lookup_setup());
    std::string out, err;
    const int status = pindrel::run_lookup_command(
        std::vector<std::string>(argv + 1, argv + argc), lookup, out, err);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fwrite(err.data(), 1, err.size(), stderr);
    return status;
}

// "--search-provider": the desktop's search (GNOME Shell, KRunner) on the session bus, started
// by the bus when a search needs it; it ends after a minute without a call.
int serve_desktop_search(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    pindrel::install_translations(app);
    pindrel::Lookup lookup(lookup_setup());
    pindrel::DesktopSearch search(lookup);
    const QString program = QCoreApplication::applicationFilePath();
    pindrel::SearchProviderService service(search, PINDREL_APP_ID, [program](const QStringList& a) {
        QProcess::startDetached(program, a);
    });
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!service.serve(bus, QStringLiteral(PINDREL_APP_ID ".SearchProvider"))) {
        std::fprintf(stderr, "Pindrel: the session bus refused the search provider: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(60 * 1000);
    QObject::connect(&idle, &QTimer::timeout, &app, &QCoreApplication::quit);
    QObject::connect(&service, &pindrel::SearchProviderService::used, &idle,
                     qOverload<>(&QTimer::start));
    idle.start();
    return app.exec();
}

// What the desktop asks of the window: "--show-record ID" or "--search TEXT" (its search), or
// "--red-tasks" (the reminder, chosen).
QStringList open_request(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--red-tasks") return {QString::fromUtf8(argv[i])};
        if ((arg == "--show-record" || arg == "--search") && i + 1 < argc)
            return {QString::fromUtf8(argv[i]), QString::fromUtf8(argv[i + 1])};
    }
    return {};
}

// The time left until a second past the next local midnight.
int msecs_to_midnight() {
    const QDateTime now = QDateTime::currentDateTime();
    return static_cast<int>(now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0, 1))));
}

// "--remind": the reminder of today's tasks that need attention, as the window sends it at its
// start, for a day the window is not opened (the desktop runs it at login). It waits while the
// notification is shown: choosing it opens the window on the red tasks. Nothing is written but
// the memory of the reminder sent.
int remind_from_command_line(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    pindrel::install_translations(app);
    pindrel::Lookup lookup(lookup_setup());
    std::vector<std::string> problems;
    const std::optional<pindrel::Reminder> due = lookup.reminder_due(problems);
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!due) return 0;
    pindrel::DesktopNotifier notifier(QDBusConnection::sessionBus(), PINDREL_APP_ID,
                                      PINDREL_APP_ID);
    const QString program = QCoreApplication::applicationFilePath();
    QObject::connect(&notifier, &pindrel::Notifier::chosen, &app,
                     [program](const QString& token) {
                         // The token lets the window take the focus it was asked for.
                         QProcess window;
                         window.setProgram(program);
                         window.setArguments({"--red-tasks"});
                         QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                         if (!token.isEmpty()) {
                             environment.insert("XDG_ACTIVATION_TOKEN", token);
                             environment.insert("DESKTOP_STARTUP_ID", token);
                         }
                         window.setProcessEnvironment(environment);
                         window.startDetached();
                         QCoreApplication::quit();
                     });
    QObject::connect(&notifier, &pindrel::Notifier::gone, &app, &QCoreApplication::quit);
    const std::string memory = lookup.reminder_memory();
    notifier.notify(*due, [&](bool taken) {
        if (!taken) {
            std::fprintf(stderr, "Pindrel: no notification service answered\n");
            // Without a session bus the answer comes before the event loop runs, which a plain
            // quit() would not end.
            QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
            return;
        }
        if (const pindrel::Status kept =
                pindrel::remember_reminder(memory, *due, pindrel::system_file_access());
            !kept)
            std::fprintf(stderr, "Pindrel: unable to write %s: %s\n", kept.path().c_str(),
                         pindrel::reason_words(kept).c_str());
    });
    // A reminder is today's: a notification still shown at midnight is left to the desktop.
    QTimer::singleShot(msecs_to_midnight(), &app, &QCoreApplication::quit);
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace pindrel;
    // Past a file size limit a write fails like one on a full disk and is told, instead of the
    // program being ended with the change unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    if (asks_help_or_version(argc, argv)) return answer_help_or_version(argc, argv);
    if (argc >= 2 && is_lookup_command({argv[1]})) return lookup_from_command_line(argc, argv);
    if (argc >= 2 && std::string_view(argv[1]) == "--search-provider")
        return serve_desktop_search(argc, argv);
    if (argc == 2 && std::string_view(argv[1]) == "--remind")
        return remind_from_command_line(argc, argv);
    if (argc >= 2 && std::string_view(argv[1]) == "--convert")
        return convert_from_command_line(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("pindrel");
    install_translations(app);
    // The desktop's entry and icon for the program, when it is installed.
    QGuiApplication::setDesktopFileName(PINDREL_APP_ID);
    QApplication::setWindowIcon(program_icon());

    WindowSetup setup;
    setup.files = program_files();
    (void)create_folders(setup.files.data_dir);

    // A second start with the same files brings the running window forward instead.
    const QString ini = QString::fromStdString(setup.files.ini_path);
    const QString key = QFileInfo(ini).absoluteFilePath();
    SingleInstance instance(key, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    const QStringList request = open_request(argc, argv);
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
            pindrel::QtPrompts().message(nullptr, text);
            return 1;
        }
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    setup.screen = {primary->size().width(), primary->size().height()};
    const QRect available = primary->availableGeometry();
    setup.available = {available.x(), available.y(), available.width(), available.height()};
    setup.locale_name = locale_name();
    setup.temp_dir = !env("TEMP").empty() ? env("TEMP") : QDir::tempPath().toStdString();
    setup.runtime_dir = env("XDG_RUNTIME_DIR");
    // Without the session's private folder, one of our own (0700, removed at the end): a fixed
    // name in the shared temporary folder could be taken first by another user.
    QTemporaryDir own_runtime_dir(QDir::tempPath() + "/pindrel-XXXXXX");
    if (setup.runtime_dir.empty() && own_runtime_dir.isValid())
        setup.runtime_dir = own_runtime_dir.path().toStdString();
    setup.clock = local_now;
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
    return app.exec();
}
