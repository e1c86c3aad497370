// Start-up and shutdown of the main window: defaults by screen, the stores as loaded, the
// backups, and the settings written at close and read back.
#include <QSplitter>
#include <QToolButton>
#include <filesystem>

#include "app/ini_file.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

// One screen and the sizes a first start must choose on it. full_width counts the task panel in,
// width is what the window shows in notes mode, without it; headlines and keys are the widths of
// the headlines panel and of list section 1.
struct ScreenCase {
    ScreenSize screen;
    int full_width, width, height, headlines, keys;
};

// WindowTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class StartupDefaults : public WindowTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(StartupDefaults, FollowTheScreenOnTheFirstStart) {
    const ScreenCase& c = GetParam();
    // Set before start(), since the defaults are worked out from the screen while the window
    // starts.
    screen = c.screen;
    start();
    EXPECT_EQ(window->pos(), QPoint(10, 10));
    // The two widths differ by the 167 pixels of the task panel, hidden in notes mode: 1100 - 167
    // = 933 and 1024 - 167 = 857.
    EXPECT_EQ(full_width(), c.full_width);
    EXPECT_EQ(window->width(), c.width);
    EXPECT_EQ(window->height(), c.height);
    EXPECT_EQ(find<QWidget>("PanelHeadLines")->width(), c.headlines);
    EXPECT_EQ(list()->horizontalHeader()->sectionSize(1), c.keys);
    EXPECT_EQ(list()->horizontalHeader()->sectionSize(2), 50);
    EXPECT_EQ(list()->columnWidth(0), 0);
    // QFont::family() gives the name that was asked for, not the font found for it, so this holds
    // even where no font of that name is installed. The spelling is the one written to the
    // settings at close.
    EXPECT_EQ(editor()->font().family(), "Ariel");
    EXPECT_EQ(editor()->font().pointSize(), 9);
    EXPECT_EQ(list()->font().pointSize(), 9);
    // Notes mode: no task panel, no filter buttons, no caption over the days column.
    EXPECT_FALSE(find<QWidget>("PanelTaskOpt")->isVisible());
    EXPECT_FALSE(find<QWidget>("PanelWYRGA")->isVisible());
    EXPECT_EQ(list()->model()->headerData(2, Qt::Horizontal).toString(), "");
    EXPECT_EQ(listed(), QStringList{"keyword1 keyword2"});
    // The tasks store is filled even though the window is in notes mode; its first line opens with
    // the seven-character mark that starts a record.
    EXPECT_EQ(window->workspace().store(Mode::tasks)[0].substr(0, 7), "~^~^~^~");
}

// On the wider screen the full width stays below the screen's 1280; on the narrower one it takes
// all 1024.
INSTANTIATE_TEST_SUITE_P(Window, StartupDefaults,
                         ::testing::Values(ScreenCase{{1280, 1024}, 1100, 933, 731, 440, 280},
                                           ScreenCase{{1024, 768}, 1024, 857, 658, 360, 200}));

TEST_F(WindowTest, StartsWithTheFirstRowShownAndNothingModified) {
    write("notes.pdln", "~^~^~^~alpha\r\nfirst\r\nsecond\r\n~^~^~^~Zeta\r\nz\r\n");
    start();
    EXPECT_EQ(window->windowTitle(),
              QString::fromStdString("Pindrel 1.03      " + prog_dir() + "notes.pdln"));
    // The file has alpha first, the list Zeta: rows do not follow the file, and an ascending order
    // that ignored case would put alpha first too.
    EXPECT_EQ(listed(), (QStringList{"Zeta", "alpha"}));
    EXPECT_EQ(keys_field()->text(), "Zeta");
    EXPECT_EQ(editor()->toPlainText(), "z");
    EXPECT_EQ(list()->currentIndex().row(), 0);
    EXPECT_FALSE(save_enabled());
    EXPECT_FALSE(find<QToolButton>("SpeedButtonSaveArt")->isEnabled());
    EXPECT_EQ(search_box()->text(), "");
    // Where the platform gives no window the focus, no widget can have it, so the check is only
    // made when some window is focused.
    EXPECT_TRUE(list()->hasFocus() || !QApplication::focusWindow());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(WindowTest, StartsInTasksModeWithTheTaskPanelTheFiltersAndTheirTexts) {
    write("pdl.ini", "[Misc]\ntask_mode=1\n");
    // Done weekly task due on Friday 10 May: it moves to Friday 17 May.
    write("tasks.pdlt", "~^~^~^~report~-~-~-~20240510,5,,2,1,1,1,1,3,0,,,,,,\r\nweekly\r\n");
    start();
    EXPECT_EQ(static_cast<int>(window->workspace().mode()), 1);
    // With the task panel showing, the window takes the full width, not the 933 of notes mode.
    EXPECT_EQ(window->width(), 1100);
    EXPECT_TRUE(find<QWidget>("PanelTaskOpt")->isVisible());
    EXPECT_TRUE(find<QWidget>("PanelWYRGA")->isVisible());
    EXPECT_EQ(list()->model()->headerData(2, Qt::Horizontal).toString(), "Days left");
    EXPECT_EQ(find<QToolButton>("SpeedButtonNotes_Tasks")->toolTip(), "Switch to notes");
    EXPECT_EQ(find<QToolButton>("SpeedButtonAdd")->toolTip(),
              "Add task. Before adding task, type in keywords in the keywords field");
    EXPECT_EQ(find<QToolButton>("SpeedButtonDel")->toolTip(), "Delete the selected task");
    // Widgets are looked up by their exact object names, so SpeedButtong must keep its small g.
    // The four filters can be used but start switched off; only the button for all tasks is down.
    for (const char* name : {"SpeedButtonW", "SpeedButtonY", "SpeedButtonR", "SpeedButtong"}) {
        EXPECT_TRUE(find<QToolButton>(name)->isEnabled()) << name;
        EXPECT_FALSE(find<QToolButton>(name)->isChecked()) << name;
    }
    EXPECT_TRUE(find<QToolButton>("SpeedButtonAll")->isEnabled());
    EXPECT_TRUE(find<QToolButton>("SpeedButtonAll")->isChecked());
    // The moved task, in its days column.
    EXPECT_EQ(listed(), QStringList{"report"});
    // The days count from the test's own date, not the real one: from 15 May to Friday 17 May is
    // 2.
    EXPECT_EQ(cell(0, 2), "2");
}

// Such a mode gets the full width as tasks mode does, so only the rows tell them apart: there are
// none.
TEST_F(WindowTest, AModeOtherThanNotesOrTasksListsNothing) {
    write("pdl.ini", "[Misc]\ntask_mode=2\n");
    start();
    EXPECT_EQ(window->width(), 1100);
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(WindowTest, ClosingWritesEverySettingAndTheNextStartRestoresThem) {
    write("notes.pdln", "~^~^~^~alpha\r\n~^~^~^~beta\r\n");
    start();
    window->move(30, 40);
    window->resize(900, 700);
    // Set after the resize, because a new window size makes the splitter share out its space
    // again.
    find<QSplitter>("Splitter")->setSizes({300, 500});
    list()->horizontalHeader()->resizeSection(1, 150);
    list()->horizontalHeader()->resizeSection(2, 60);
    type_search("al");
    close();

    // Read only after close(), which writes the file. The fallbacks -1 and "?" differ from the
    // values expected, so a key that was not written fails the check instead of passing by chance.
    const IniFile ini(path("pdl.ini"));
    EXPECT_EQ(ini.read_integer("Position", "left", -1), 30);
    EXPECT_EQ(ini.read_integer("Position", "top", -1), 40);
    EXPECT_EQ(ini.read_integer("Position", "height", -1), 700);
    // Notes mode: the width with the task panel is remembered.
    EXPECT_EQ(ini.read_integer("Position", "widtht", -1), 900 + 167);
    EXPECT_EQ(ini.read_integer("Position", "HLinesW", -1), 300);
    EXPECT_EQ(ini.read_integer("Position", "KeysW", -1), 150);
    EXPECT_EQ(ini.read_integer("Position", "Col2W", -1), 60);
    EXPECT_EQ(ini.read_string("Misc", "filtern", "?"), "al");
    // Each mode has its own search text: "al" was typed in notes mode, so the one for tasks is
    // written empty.
    EXPECT_EQ(ini.read_string("Misc", "filtert", "?"), "");
    EXPECT_EQ(ini.read_integer("Misc", "task_mode", -1), 0);
    EXPECT_EQ(ini.read_integer("Misc", "autosave", -1), 0);
    EXPECT_EQ(ini.read_string("Path", "pdln_path", ""), path("notes.pdln"));
    EXPECT_EQ(ini.read_string("Path", "pdlt_path", ""), path("tasks.pdlt"));
    for (const char* section : {"Search", "Editor"}) {
        EXPECT_EQ(ini.read_string(section, "FontName", ""), "Ariel");
        EXPECT_EQ(ini.read_integer(section, "Color", -1), 0);
        EXPECT_EQ(ini.read_integer(section, "CharSet", -1), 204);
        EXPECT_EQ(ini.read_integer(section, "Size", -1), 9);
        EXPECT_EQ(ini.read_integer(section, "Style", -1), 0);
    }
    EXPECT_EQ(ini.read_integer("Editor", "BGColor", -1), 16777215);
    // Closing writes settings, never the stores.
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\n~^~^~^~beta\r\n");

    start();
    EXPECT_EQ(window->pos(), QPoint(30, 40));
    EXPECT_EQ(window->size(), QSize(900, 700));
    EXPECT_EQ(find<QWidget>("PanelHeadLines")->width(), 300);
    EXPECT_EQ(list()->horizontalHeader()->sectionSize(1), 150);
    EXPECT_EQ(list()->horizontalHeader()->sectionSize(2), 60);
    // The remembered search text is written, never read back at start-up.
    EXPECT_EQ(search_box()->text(), "");
    // Had "al" been applied again, beta would be missing and only one row left.
    EXPECT_EQ(listed().size(), 2);
}

TEST_F(WindowTest, ClosingInNotesModeLetsTheNextTasksStartUseTheFullWidth) {
    start();
    window->resize(1000, 700);
    close();
    IniFile ini(path("pdl.ini"));
    // Changed between close() and start(): close() would write the old mode over it, and start()
    // reads it.
    ASSERT_TRUE(ini.write_integer("Misc", "task_mode", 1));
    start();
    // 1000 in notes mode was remembered as 1000 + 167, which tasks mode uses whole; it still fits
    // the 1280 of the screen.
    EXPECT_EQ(window->width(), 1167);
}

TEST_F(WindowTest, RemembersFontsStylesAndColours) {
    write("pdl.ini",
          "[Editor]\nFontName=DejaVu Serif\nSize=0x10\nStyle=3\nColor=255\nBGColor=65280\n"
          "[Search]\nFontName=DejaVu Sans\nSize=abc\nStyle=260\nColor=16711680\n");
    start();
    const QFont editor_font = editor()->font();
    EXPECT_EQ(editor_font.family(), "DejaVu Serif");
    // 0x10 is read as hexadecimal, hence 16.
    EXPECT_EQ(editor_font.pointSize(), 16);
    // Style is a set of bits: 3 is 1 for bold plus 2 for italic.
    EXPECT_TRUE(editor_font.bold() && editor_font.italic());
    // Colours are numbers with red in the lowest byte: 255 is 0x0000FF, red; 65280 is 0x00FF00,
    // green; 16711680 below is 0xFF0000, blue.
    EXPECT_EQ(editor()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(editor()->palette().color(QPalette::Base), QColor(0, 255, 0));
    // The keywords field takes the name and size only.
    EXPECT_EQ(keys_field()->font().family(), "DejaVu Serif");
    EXPECT_EQ(keys_field()->font().pointSize(), 16);
    EXPECT_FALSE(keys_field()->font().bold());
    // Size abc reads as 9; only the lowest byte of the style counts (260 is underline).
    EXPECT_EQ(list()->font().pointSize(), 9);
    // 260 is 256 + 4, and the lowest byte, 4, is underline without the bold bit.
    EXPECT_TRUE(list()->font().underline());
    EXPECT_FALSE(list()->font().bold());
    EXPECT_EQ(list()->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(search_box()->font().family(), "DejaVu Sans");
    close();
    const IniFile ini(path("pdl.ini"));
    EXPECT_EQ(ini.read_integer("Editor", "Size", -1), 16);
    // The style goes back as it was read, 260, not cut down to the byte that was used.
    EXPECT_EQ(ini.read_integer("Search", "Style", -1), 260);
    EXPECT_EQ(ini.read_integer("Editor", "BGColor", -1), 65280);
}

TEST_F(WindowTest, APathSectionInCapitalsIsReadAndWrittenBack) {
    write("other.pdln", "~^~^~^~from other\r\n");
    write("pdl.ini", "[PATH]\npdln_path=" + path("other.pdln") + "\n");
    start();
    EXPECT_EQ(listed(), QStringList{"from other"});
    close();
    const std::string ini = read("pdl.ini");
    // The section is found whatever its case and keeps its spelling; a second one named [Path]
    // would leave two places for the same key.
    EXPECT_NE(ini.find("[PATH]\npdln_path=" + path("other.pdln") + "\n"), std::string::npos);
    EXPECT_EQ(ini.find("[Path]"), std::string::npos);
}

// A settings file with absurd sizes and positions opens the window on the screen, at most the
// screen's size, and the next close writes what was used.
TEST_F(WindowTest, AbsurdRememberedSizesAreFittedToTheScreen) {
    write("pdl.ini",
          "[Position]\nleft=-99999999\ntop=99999999\nwidtht=99999999\nheight=99999999\n"
          "HLinesW=99999999\nKeysW=99999999\n");
    start();
    // A window as large as the screen fits only at its corner, so the far left and the far bottom
    // both end at 0.
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    EXPECT_EQ(window->size(), QSize(1280, 1024));
    close();
    const std::string ini = read("pdl.ini");
    EXPECT_NE(ini.find("widtht=1447\n"), std::string::npos);  // 1280 + the task panel
    EXPECT_NE(ini.find("height=1024\n"), std::string::npos);
    // Covers the panel and column widths too, whose fitted values are not fixed here.
    EXPECT_EQ(ini.find("99999999"), std::string::npos);
}

TEST_F(WindowTest, ASettingsFileThatCannotBeWrittenIsReported) {
    // A folder in the settings file's place can be neither read nor written, not even by root.
    std::filesystem::create_directory(path("pdl.ini"));
    start();
    const QString unreadable =
        QString::fromStdString("Unable to read " + path("pdl.ini") +
                               ": Is a directory. It is not written over until it can be read.");
    const QString message = QString::fromStdString("Unable to write to " + path("pdl.ini"));
    // The backups' record of the day fails next; the copies themselves were made.
    EXPECT_EQ(prompts.messages, (std::vector<QString>{unreadable, message}));
    EXPECT_TRUE(std::filesystem::exists(path("Backup/15_notes.pdln")));
    close();
    // The messages add up over the run: the two from the start stay, and the failed write at close
    // adds the third.
    EXPECT_EQ(prompts.messages, (std::vector<QString>{unreadable, message, message}));
}

TEST_F(WindowTest, ExitFromTheFileMenuClosesAndWritesTheSettings) {
    start();
    QAction* exit = window->findChild<QAction*>("MenuExit");
    ASSERT_NE(exit, nullptr);
    // Goes through the menu's action instead of the fixture's close(), to show that this way out
    // writes the settings too.
    exit->trigger();
    EXPECT_FALSE(window->isVisible());
    // 1100 is the 933 shown in notes mode plus the 167 of the task panel.
    EXPECT_NE(read("pdl.ini").find("widtht=1100"), std::string::npos);
}

}  // namespace
}  // namespace pindrel
