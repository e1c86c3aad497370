// Draws the pictures of the user's manual: the main window in notes mode and in tasks mode, and
// the options dialog, each from a small sample store on a fixed day, saved as PNG files into the
// folder given. scripts/screenshots.sh runs it under Xvfb, also in a dark theme (--dark) and at
// 200% (QT_SCALE_FACTOR=2) and in other languages (the locale's, as the program takes it), with a
// suffix for the files' names.
// Usage: manual_screenshots OUTPUT_FOLDER [SUFFIX] [--dark]
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fstream>

#include "app/file_locations.h"
#include "ui/desktop.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/prompts.h"
#include "ui/translations.h"

namespace {

using namespace pindrel;

// Links and help are not followed while the pictures are drawn.
class NoDesktop : public Desktop {
  public:
    bool open(const QString&) override { return true; }
};

void write_file(const QString& path, const std::string& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << bytes;
}

std::string lines(std::initializer_list<const char*> text) {
    std::string bytes;
    for (const char* line : text)
        bytes += std::string(line) + "\r\n";
    return bytes;
}

const char* const kSettings =
    "[Position]\nleft=0\ntop=0\nwidtht=1000\nheight=560\nHLinesW=380\nKeysW=250\nCol2W=60\n"
    "[Misc]\ntask_mode=0\n"
    "[Search]\nFontName=DejaVu Sans\nSize=10\n"
    "[Editor]\nFontName=DejaVu Sans\nSize=10\n";

// Notes as a user keeps them.
std::string sample_notes() {
    return lines({
        "~^~^~^~bike tyres pressure",
        "Front 2.8 bar, rear 3.2 bar.",
        "Valves: Presta. Pump in the hall cupboard.",
        "~^~^~^~wifi router password",
        "Network: Harbour-5G",
        "The password is on the sticker under the router.",
        "~^~^~^~dentist Dr Marsh phone",
        "0161 496 0741, Mon-Fri 8:30-17:00",
        "~^~^~^~bread recipe sourdough",
        "500 g flour, 350 g water, 100 g starter, 10 g salt.",
        "Fold four times, 30 minutes apart; bake 45 minutes at 230 C.",
        "See www.example.org/bread for the pictures.",
        "~^~^~^~books to read",
        "The Periodic Table",
        "A Month in the Country",
        "~^~^~^~bank account numbers",
        "Savings: see the folder in the desk, second drawer.",
        "~^~^~^~shopping list hardware",
        "wall plugs 6 mm, wood screws 4x40, sandpaper 120",
    });
}

// Tasks of every colour on 15 December 2026.
std::string sample_tasks() {
    return lines({
        "~^~^~^~car insurance renewal~-~-~-~20270110,,,14,3,0,0,0,0,0,,,,,,",
        "Compare three quotes first.",
        "~^~^~^~water the plants~-~-~-~20261217,4,,2,1,0,0,0,0,0,,,,,,",
        "Weekly, on Thursdays.",
        "~^~^~^~pay the rent~-~-~-~20261215,,15,5,1,0,0,0,0,0,,,,,,",
        "Monthly, on the 15th.",
        "~^~^~^~winter tyres fitted~-~-~-~20261210,,,7,2,0,0,1,0,0,,,,,,",
        "Done at the garage on the corner.",
        "~^~^~^~send holiday cards~-~-~-~20261219,,,7,2,0,0,0,0,0,,,,,,",
    });
}

// A dark theme as desktops draw one: light text on dark grey.
void use_dark_theme() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    const QColor text(230, 230, 230), window(53, 53, 53), base(35, 35, 35);
    QApplication::setPalette(QPalette(text, window, window.lighter(150), window.darker(150),
                                      window.darker(120), text, Qt::white, base, window));
}

bool save(QWidget* widget, const QString& path) {
    QApplication::processEvents();
    if (widget->grab().save(path)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    install_translations(app);
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [SUFFIX] [--dark]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (argc > 3 && QByteArray(argv[3]) == "--dark") use_dark_theme();
    const auto file = [&](const char* name) { return out.filePath(name + suffix + ".png"); };
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir().mkpath(out.path())) return 1;
    write_file(folder.filePath("pdl.ini"), kSettings);
    write_file(folder.filePath("notes.pdln"), sample_notes());
    write_file(folder.filePath("tasks.pdlt"), sample_tasks());

    QtPrompts prompts;
    NoDesktop desktop;
    WindowSetup setup;
    setup.workspace.files = locate_files(folder.path().toStdString() + "/", true, "", "",
                                         folder.path().toStdString() + "/state");
    setup.workspace.screen = {1280, 1024};
    setup.workspace.locale_name = "en_GB.UTF-8";
    setup.temp_dir = folder.path().toStdString();
    setup.runtime_dir = folder.path().toStdString();
    setup.workspace.clock = [] { return Now{make_date(2026, 12, 15), std::chrono::hours(9)}; };
    setup.prompts = &prompts;
    setup.desktop = &desktop;

    TForm1 window(std::move(setup));
    window.show();
    QApplication::processEvents();

    auto* search_box = window.findChild<QLineEdit*>("EditInput");
    auto* list = window.findChild<QTableView*>("ListViewHeadLinesRating");
    QTest::keyClicks(search_box, "bre");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 1)).center());
    bool ok = save(&window, file("notes"));

    window.findChild<QAbstractButton*>("SpeedButtonNotes_Tasks")->click();
    QApplication::processEvents();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 1)).center());
    ok = save(&window, file("tasks")) && ok;

    auto* options = window.findChild<TFormOptions*>("TFormOptions");
    options->FormShow(
        {0, {"DejaVu Sans", 0, 204, 10, 0}, {"DejaVu Sans", 0, 204, 10, 0}, 16777215});
    options->show();
    ok = save(options, file("options")) && ok;
    options->hide();

    // Nothing is left unsaved, so closing asks nothing.
    window.close();
    return ok ? 0 : 1;
}
