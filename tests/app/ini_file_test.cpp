/*
 * Checks reading and writing of an ini file that people and other programs edit too. Each test
 * writes raw bytes, works through an IniFile and then compares the file byte for byte or reads
 * values back. The write_ calls and remove_key() reach the disk at once, while the set_ calls wait
 * for flush(). Either way only this program's own changes are applied to what the file holds at
 * that moment.
 */
#include "app/ini_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

TEST(IniFile, WritesReplaceInPlaceAppendToTheSectionOrAddTheSection) {
    TempDir dir;
    const std::string path = dir.file("pdl.ini");
    write_bytes(path,
                "; kept as it is\r\n"
                "[Position]\r\n"
                "left=10\r\n"
                "top = 20\r\n"
                "\r\n"
                "[PATH]\r\n"
                "pdln_path=/old/notes.pdln\r\n");
    IniFile ini(path);
    // Section and key are found without regard to case. The line is replaced whole, with the key
    // as the caller spells it, so "top = 20" becomes "TOP=33", while the section's heading keeps
    // its old spelling.
    ASSERT_TRUE(ini.write_integer("position", "TOP", 33));
    // A new key goes after the section's last key and before the blank line, so the gap between
    // sections stays.
    ASSERT_TRUE(ini.write_integer("Position", "height", 700));
    ASSERT_TRUE(ini.write_string("Path", "pdln_path", "/new/notes.pdln"));
    ASSERT_TRUE(ini.write_string("Misc", "daybak", "07"));
    // Writing turns the CRLF line ends into LF, also on lines that were not changed.
    EXPECT_EQ(read_bytes(path),
              "; kept as it is\n"
              "[Position]\n"
              "left=10\n"
              "TOP=33\n"
              "height=700\n"
              "\n"
              "[PATH]\n"
              "pdln_path=/new/notes.pdln\n"
              "[Misc]\n"
              "daybak=07\n");
    EXPECT_EQ(ini.read_string("path", "PDLN_PATH", "x"), "/new/notes.pdln");
    EXPECT_EQ(IniFile(path).read_integer("POSITION", "top", 0), 33);
}

TEST(IniFile, IntegersInDecimalAndHexadecimalAndEverythingElseGivesTheDefault) {
    TempDir dir;
    const std::string path = dir.file("pdl.ini");
    write_bytes(path,
                "[S]\nhex=0x10\nhex2=0X1f\ndollar=$FF\nneg=-12\nplus=+5\nabc=abc\nempty=\n"
                "x0=0x\nbig=2147483648\nmin=-2147483648\nover=99999999999\nall=$FFFFFFFF\n"
                "long=0x123456789\nsp= 42 \nfrac=1.5\n");
    const IniFile ini(path);
    // The default is 9, which no valid line here holds, so a 9 shows that the text was rejected.
    // 2147483648 is one above the largest 32-bit value and is rejected, while $FFFFFFFF is taken
    // as a 32-bit pattern and gives -1. Nine hexadecimal digits are too many.
    const std::vector<std::pair<std::string, int>> cases = {
        {"hex", 16},  {"hex2", 31}, {"dollar", 255}, {"neg", -12},       {"plus", 5}, {"abc", 9},
        {"empty", 9}, {"x0", 9},    {"big", 9},      {"min", INT32_MIN}, {"over", 9}, {"all", -1},
        {"long", 9},  {"sp", 42},   {"frac", 9},     {"none", 9},
    };
    for (const auto& [key, value] : cases)
        EXPECT_EQ(ini.read_integer("S", key, 9), value) << key;
    EXPECT_EQ(ini.read_integer("missing section", "hex", 9), 9);
}

TEST(IniFile, ToleratesBadFilesAndTakesTheFirstOfDuplicates) {
    TempDir dir;
    const std::string path = dir.file("pdl.ini");
    std::string text = "orphan=1\n[A]\nkey=first\nkey=second\n";
    text += "garbage line without equals\n";
    // The length is given because the text holds a zero byte that would otherwise end it: nine
    // bytes of key, then "=7" and the line end make 12.
    text += std::string("bin\0ary\xff\x80=7\n", 12);
    text += "long=" + std::string(1 << 20, 'v') + "\n";
    // The same section name in another case, so its key is one more duplicate, and the first still
    // wins.
    text += "[a]\nkey=other section\n";
    write_bytes(path, text);
    const IniFile ini(path);
    EXPECT_EQ(ini.read_string("A", "key", ""), "first");
    // A key ahead of the first section heading belongs to no section and is not found under A.
    EXPECT_EQ(ini.read_string("A", "orphan", "d"), "d");
    EXPECT_EQ(ini.read_string("A", "long", "").size(), kMaxIniString);
    EXPECT_EQ(ini.read_integer("A", std::string("bin\0ary\xff\x80", 9), 0), 7);
}

TEST(IniFile, AFileAnotherProgramChangedGetsOnlyThisProgramsChanges) {
    TempDir dir;
    const std::string path = dir.file("pdl.ini");
    write_bytes(path, "[Misc]\ntask_mode=0\nautosave=0\n");
    IniFile ini(path);
    // Another program (or a second machine through a sync tool) changes the file meanwhile.
    write_bytes(path, "[Misc]\ntask_mode=0\nautosave=1\nCodePage=1251\n");
    // ini was loaded while autosave was 0. Writing back everything it had read would undo the
    // other program's autosave=1 and lose CodePage.
    ASSERT_TRUE(ini.set_integer("Misc", "task_mode", 1));
    ASSERT_TRUE(ini.flush());
    EXPECT_EQ(read_bytes(path), "[Misc]\ntask_mode=1\nautosave=1\nCodePage=1251\n");
    EXPECT_EQ(ini.read_integer("Misc", "CodePage", 0), 1251);

    // And again after this program's own write.
    write_bytes(path, "[Misc]\ntask_mode=1\nautosave=1\nCodePage=1251\n[Fonts]\nSize=9\n");
    // The new key goes at the end of [Misc], ahead of the [Fonts] section that appeared after ini
    // last wrote.
    ASSERT_TRUE(ini.write_string("Misc", "filtern", "shop"));
    EXPECT_EQ(read_bytes(path),
              "[Misc]\ntask_mode=1\nautosave=1\nCodePage=1251\nfiltern=shop\n[Fonts]\nSize=9\n");
}

TEST(IniFile, AKeyTakenOutLeavesEveryOtherLineAndStaysOutOverAnotherProgramsChange) {
    TempDir dir;
    const std::string path = dir.file("pdl.ini");
    write_bytes(path, "[Misc]\ntask_mode=1\nGONE = /a/notes.pdln\nautosave=1\n[Other]\ngone=2\n");
    IniFile ini(path);
    // Matches "GONE = ..." in spite of case and spaces, and leaves the key of the same name in
    // [Other].
    ASSERT_TRUE(ini.remove_key("misc", "gone"));
    EXPECT_EQ(read_bytes(path), "[Misc]\ntask_mode=1\nautosave=1\n[Other]\ngone=2\n");
    EXPECT_EQ(ini.read_string("Misc", "gone", "none"), "none");
    // A key that is not there: nothing is written.
    const FileStamp before = stamp_of(path);
    ASSERT_TRUE(ini.remove_key("Misc", "gone"));
    EXPECT_EQ(stamp_of(path), before);

    // Set and taken out again before one flush, while another program adds a key: its key stays.
    ASSERT_TRUE(ini.set_string("Misc", "gone", "/b/notes.pdln"));
    write_bytes(path, "[Misc]\ntask_mode=1\nautosave=1\nCodePage=1251\n[Other]\ngone=2\n");
    ASSERT_TRUE(ini.remove_key("Misc", "gone"));
    EXPECT_EQ(read_bytes(path),
              "[Misc]\ntask_mode=1\nautosave=1\nCodePage=1251\n[Other]\ngone=2\n");
}

TEST(IniFile, AFailedWriteNamesTheFileAndChangesNothing) {
    TempDir dir;
    const std::string path = dir.file("no-folder/pdl.ini");
    IniFile ini(path);
    const Status s = ini.write_integer("Misc", "autosave", 1);
    EXPECT_FALSE(s);
    EXPECT_EQ(s.path(), path);
    // The value is not kept in memory either: after the failed write the default 0 comes back, not
    // the 1 that was to be written.
    EXPECT_EQ(ini.read_integer("Misc", "autosave", 0), 0);

    IniFile ok(dir.file("pdl.ini"));
    // Written as it is, this value would add a section heading and an autosave line of its own, so
    // it is refused.
    EXPECT_FALSE(ok.write_string("Misc", "filtern", "a\n[Misc]\nautosave=1"));
    EXPECT_EQ(ok.read_integer("Misc", "autosave", 0), 0);
}

}  // namespace
}  // namespace pindrel
