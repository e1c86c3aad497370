// The program's entry: the command line parsed, then its command run: an answer on the terminal,
// the reminder at login, the desktop's search provider, or the window.
#include <QApplication>
#include <QDBusConnection>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/file_locations.h"
#include "app/store_conversion.h"
#include "app/window_claim.h"
#include "text/code_page.h"
#include "ui/build_texts.h"
#include "ui/local_clock.h"
#include "ui/login_reminder.h"
#include "ui/notifier.h"
#include "ui/search_provider.h"
#include "ui/translations.h"
#include "ui/window_start.h"
#include "workspace/command_line.h"
#include "workspace/lookup_command.h"

namespace {

using namespace pindrel;

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

void print(std::FILE* to, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), to);
}

// The files the window uses: beside a copy of the program in a folder of the user's own, else
// (an installed program) in the user's data folder; what it keeps for the user alone in the
// user's state folder. Known before any QApplication is made.
FileLocations program_files(const char* argv0) {
    const std::string prog_dir = running_program_folder(argv0);
    return locate_files(prog_dir, keeps_files_beside(examine_program_folder(prog_dir)),
                        env("XDG_DATA_HOME"), env("HOME"), env("XDG_STATE_HOME"));
}

std::string locale_name() {
    return std::string(effective_locale(env("LC_ALL"), env("LC_CTYPE"), env("LANG")));
}

QStringList arguments_of(const WindowRequest& request) {
    QStringList arguments;
    for (const std::string& a : request.arguments())
        arguments << QString::fromStdString(a);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Past a file size limit a write fails like one on a full disk and is told, instead of the
    // program being ended with the change unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* mistake = std::get_if<CommandLineMistake>(&parsed)) {
        print(stderr, mistake->text());
        return kWrongArguments;
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    switch (line.command) {
        case RunMode::help:
        case RunMode::help_all:
            print(stdout, command_line_help(line.command == RunMode::help_all));
            return 0;
        case RunMode::version:
            print(stdout, command_line_version());
            return 0;
        case RunMode::convert: {
            const ConversionResult result =
                convert_store_file(line.convert.file, line.convert.from, line.convert.to);
            print(result.converted ? stdout : stderr, result.message + '\n');
            return result.converted ? 0 : 1;
        }
        case RunMode::window: {
            const FileLocations files = program_files(argv[0]);
            // The lock lies beside the settings file.
            (void)create_folders(files.data_dir);
            // A window running on these files takes the request before anything here needs a
            // display.
            WindowClaim claim = claim_window(files.ini_path, line.window.arguments());
            if (claim.role() == WindowClaim::Role::handed_over) return 0;
            // Running beats not running, but a second window on these files would go unnoticed.
            if (claim.role() == WindowClaim::Role::first && !claim.guarded())
                print(stderr, "pindrel: " + claim.lock_failure().path() + ": " +
                                  reason_words(claim.lock_failure()) +
                                  "; a second window on these files would not be noticed\n");
            const std::string platform =
                line.platform.empty() ? env("QT_QPA_PLATFORM") : line.platform;
            if (claim.role() == WindowClaim::Role::too_large ||
                !window_has_display(env("DISPLAY"), env("WAYLAND_DISPLAY"), platform)) {
                QCoreApplication app(argc, argv);
                install_translations(app);
                return refuse_window(claim, files);
            }
            QApplication app(argc, argv);  // takes Qt's own options out of argv
            return run_window(files, locale_name(), arguments_of(line.window), std::move(claim));
        }
        default:
            break;
    }
    // The rest read the stores as the window finds them, without a window.
    QCoreApplication app(argc, argv);
    Lookup lookup({program_files(argv[0]), locale_name(), local_now, nullptr});
    if (line.command == RunMode::find || line.command == RunMode::show) {
        std::string out, err;
        const int status = run_lookup_command(line.lookup, lookup, out, err);
        print(stdout, out);
        print(stderr, err);
        return status;
    }
    install_translations(app);
    if (line.command == RunMode::search_provider)
        return serve_desktop_search(lookup, PINDREL_APP_ID);
    DesktopNotifier notifier(QDBusConnection::sessionBus(), PINDREL_APP_ID, PINDREL_APP_ID);
    return remind_at_login(lookup, notifier, start_window_on_red_tasks);
}
