#include <QApplication>
#include <QScreen>
#include <cstdlib>

#include "app/code_page.h"
#include "app/file_locations.h"
#include "app/ini_file.h"
#include "app/settings.h"
#include "ui/main_window.h"

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace pindrel;
    QApplication app(argc, argv);

    const std::string prog_dir = folder_of(QCoreApplication::applicationFilePath().toStdString());
    const FileLocations files =
        locate_files(prog_dir, is_writable_dir(prog_dir), env("XDG_DATA_HOME"), env("HOME"));
    create_folders(files.data_dir);

    const QSize screen = QGuiApplication::primaryScreen()->size();
    const IniFile ini(files.ini_path);
    const Settings settings =
        read_settings(ini, default_settings({screen.width(), screen.height()}, files.data_dir));
    const std::string lc_all = env("LC_ALL"), lc_ctype = env("LC_CTYPE"), lang = env("LANG");
    CodePage code_page =
        choose_code_page(settings.code_page, effective_locale(lc_all, lc_ctype, lang));

    TForm1 window(settings.pdln_path, std::move(code_page));
    window.show();
    return app.exec();
}
