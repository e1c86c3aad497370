/*
 * Checks the program's settings from their defaults through writing at close to reading at the
 * next start. Defaults are computed from the screen's size and a data folder, and read_settings()
 * uses them for keys the ini file lacks or holds in an unusable form. Tests that write read the
 * file again through a new IniFile or as plain text, so they see what reached the disk.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

TEST(Settings, DefaultsFollowTheScreen) {
    struct Case {
        ScreenSize screen;
        int widtht, height, hlines, keys;
    };
    // The width follows the screen up to 1100. The height is 6/7 of the screen's in the first two
    // rows and 5/7 in the last two, rounded down: 768 * 6 / 7 = 658 and 1080 * 5 / 7 = 771.
    const Case cases[] = {
        {{1024, 768}, 1024, 658, 360, 200},
        {{1100, 999}, 1100, 856, 360, 200},
        {{1920, 1080}, 1100, 771, 440, 280},
        {{1920, 1000}, 1100, 714, 440, 280},
    };
    for (const Case& c : cases) {
        const Settings s = default_settings(c.screen, "/data/");
        EXPECT_EQ(s.widtht, c.widtht);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.HLinesW, c.hlines);
        EXPECT_EQ(s.KeysW, c.keys);
    }
    const Settings s = default_settings({1024, 768}, "/data/");
    EXPECT_EQ(s.pdln_path, "/data/notes.pdln");
    EXPECT_EQ(s.pdlt_path, "/data/tasks.pdlt");
    EXPECT_EQ(s.daybak, "01");
    EXPECT_EQ(s.decbak, "00");
    EXPECT_EQ(s.search_font.name, "Ariel");
    EXPECT_EQ(s.editor_font.charset, 204);
    EXPECT_EQ(s.editor_bg_color, 16777215);
}

TEST(Settings, CloseWritesEveryKeyAndAStartReadsThemBack) {
    TempDir dir;
    const std::string path = dir.file("pdl.ini");
    const Settings defaults = default_settings({1024, 768}, "/data/");
    // Values are moved away from the defaults, because a key that was lost on the way would come
    // back as its default and otherwise go unnoticed.
    Settings changed = defaults;
    changed.left = -5;
    changed.task_mode = 1;
    changed.remind = 0;
    changed.wrap = 1;
    changed.filtern = "\"new york\" trip";
    changed.pdlt_path = "/home/me/Tasks.pdlt";
    changed.editor_font.name = "DejaVu Sans";
    changed.editor_bg_color = 0x00C0FFEE;
    {
        // The IniFile lives only in this block, so what follows can rely on nothing but the file.
        IniFile ini(path);
        ASSERT_TRUE(write_settings_at_close(ini, changed));
    }
    const std::string text = read_bytes(path);
    // A plain search for the names: it shows that each key occurs, not in which section. Both
    // fonts have a name and a size, so the section is what tells such keys apart.
    for (const char* key :
         {"left=", "top=", "widtht=", "height=", "HLinesW=", "KeysW=", "Col2W=", "task_mode=",
          "autosave=", "remind=", "wrap=", "filtern=", "filtert=", "pdln_path=", "pdlt_path=", "FontName=", "Color=",
          "CharSet=", "Size=", "Style=", "BGColor="})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    // daybak has a default, but closing does not write it.
    EXPECT_EQ(text.find("daybak"), std::string::npos);
    EXPECT_NE(text.find("[Path]"), std::string::npos);

    const Settings read = read_settings(IniFile(path), defaults);
    EXPECT_EQ(read.left, -5);
    EXPECT_EQ(read.task_mode, 1);
    EXPECT_EQ(read.remind, 0);
    EXPECT_EQ(read.wrap, 1);
    EXPECT_EQ(read.pdlt_path, "/home/me/Tasks.pdlt");
    EXPECT_EQ(read.editor_font.name, "DejaVu Sans");
    EXPECT_EQ(read.editor_bg_color, 0x00C0FFEE);
}

// The editor's wrapping of long lines: off unless the file says wrap=1 in [Misc]; a value that is
// no number gives the default.
TEST(Settings, WrapIsOffUnlessTheFileTurnsItOn) {
    struct Case {
        const char* file;
        std::int32_t wrap;
    };
    // Names match in any case. A key in another section does not count, and text that is no
    // number, or no text at all, gives the default.
    const Case cases[] = {
        {"", 0},
        {"[Misc]\nautosave=1\n", 0},
        {"[Misc]\nwrap=0\n", 0},
        {"[Misc]\nwrap=1\n", 1},
        {"[MISC]\nWrap=1\n", 1},
        {"[Misc]\nwrap=yes\n", 0},
        {"[Misc]\nwrap=\n", 0},
        {"[Editor]\nwrap=1\n", 0},
    };
    const Settings defaults = default_settings({1024, 768}, "/data/");
    EXPECT_EQ(defaults.wrap, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir dir;
        const std::string path = dir.file("pdl.ini");
        write_bytes(path, c.file);
        EXPECT_EQ(read_settings(IniFile(path), defaults).wrap, c.wrap);
    }
}

TEST(Settings, WrapIsWrittenAtCloseIntoMisc) {
    TempDir dir;
    const std::string path = dir.file("pdl.ini");
    // Starts with wrap=1, so the first pass has to replace a line that is there, and the second
    // has to change it back.
    write_bytes(path, "[Misc]\nwrap=1\n");
    Settings values = default_settings({1024, 768}, "/data/");
    for (const std::int32_t wrap : {0, 1}) {
        values.wrap = wrap;
        {
            IniFile ini(path);
            ASSERT_TRUE(write_settings_at_close(ini, values));
        }
        const std::string text = read_bytes(path);
        // The line ends on both sides make the search match the whole line, not the tail of a
        // longer key or the start of a longer number.
        const std::string line = "\nwrap=" + std::to_string(wrap) + "\n";
        EXPECT_NE(text.find(line), std::string::npos) << text;
        // Closing writes [Misc] ahead of [Path] here, so a position between the two headings shows
        // that the key was not put into a later section.
        EXPECT_LT(text.find("[Misc]"), text.find(line));
        EXPECT_LT(text.find(line), text.find("[Path]"));
        EXPECT_EQ(text.find("wrap="), text.rfind("wrap="));  // one key, rewritten in place
    }
}

TEST(Settings, PathsAreReadFromASectionOfAnyCaseAndWrittenBackIntoIt) {
    TempDir dir;
    const std::string path = dir.file("pdl.ini");
    write_bytes(
        path,
        "[PATH]\npdln_path=/x/n.pdln\n[Search]\nSize=0x10\nStyle=abc\n[Misc]\nCodePage=1251\n");
    const Settings defaults = default_settings({1024, 768}, "/data/");
    IniFile ini(path);
    const Settings s = read_settings(ini, defaults);
    EXPECT_EQ(s.pdln_path, "/x/n.pdln");
    // Numbers in the file may be hexadecimal, so 0x10 gives 16, while "abc" is no number and
    // leaves the style at its default 0.
    EXPECT_EQ(s.search_font.size, 16);
    EXPECT_EQ(s.search_font.style, 0);
    EXPECT_EQ(s.code_page, 1251);
    // The setting is named by a pointer to its member, from which write_setting() finds the
    // section and key. The section is then matched in any case, so [PATH] is reused and no second
    // [Path] appears.
    ASSERT_TRUE(write_setting(ini, &Settings::pdln_path, "/y/n.pdln"));
    const std::string text = read_bytes(path);
    EXPECT_EQ(text.find("[Path]"), std::string::npos);
    EXPECT_NE(text.find("[PATH]\npdln_path=/y/n.pdln\n"), std::string::npos);
}

TEST(Settings, CloseStopsAtTheFirstKeyThatCannotBeWritten) {
    TempDir dir;
    // The folder does not exist, so the file cannot be created, and the status must name the file
    // for the user to be told which one failed.
    IniFile unwritable(dir.file("missing/pdl.ini"));
    const Status s = write_settings_at_close(unwritable, default_settings({800, 600}, "/d/"));
    EXPECT_FALSE(s);
    EXPECT_EQ(s.path(), dir.file("missing/pdl.ini"));
}

// A value the file cannot hold keeps that key's old value, and every other key is still written.
TEST(Settings, AValueWithALineBreakDoesNotStopTheOtherKeys) {
    TempDir dir;
    const std::string path = dir.file("pdl.ini");
    write_bytes(path, "[Misc]\nfiltern=before\n");
    IniFile ini(path);
    Settings values = default_settings({800, 600}, "/d/");
    values.filtern = "two\nlines";
    values.editor_bg_color = 123;
    // The result is a failure because of filtern alone. It does not mean that nothing was written:
    // the colour set above must still reach the file.
    EXPECT_FALSE(write_settings_at_close(ini, values));
    const Settings read = read_settings(IniFile(path), default_settings({800, 600}, "/d/"));
    // The refused value leaves the old line in place; it is neither emptied nor cut at the line
    // break.
    EXPECT_EQ(read.filtern, "before");
    EXPECT_EQ(read.editor_bg_color, 123);
}

}  // namespace
}  // namespace pindrel
