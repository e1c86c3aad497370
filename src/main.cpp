#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "app/code_page.h"
#include "ui/main_window.h"

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::string prog_dir = QCoreApplication::applicationDirPath().toStdString() + "/";
    const std::string lc_all = env("LC_ALL"), lc_ctype = env("LC_CTYPE"), lang = env("LANG");
    pindrel::TForm1 window(
        prog_dir, pindrel::choose_code_page(0, pindrel::effective_locale(lc_all, lc_ctype, lang)));
    window.show();
    return app.exec();
}
