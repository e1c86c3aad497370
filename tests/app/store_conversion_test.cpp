/*
 * Checks in-place conversion of a stored text file from one code page to another. The tests write
 * exact bytes into a temporary folder, call convert_store_file with the path and two page names,
 * then compare the flag, the whole message and the bytes left on disk. A refusal must leave the
 * store as it was, so the bytes are read back after failures as well as after successes.
 */
#include "app/store_conversion.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// "Привет" and "текст" in code page 1251, and the same in UTF-8.
const std::string kCp1251 = "~^~^~^~\xCF\xF0\xE8\xE2\xE5\xF2 a\r\n\xF2\xE5\xEA\xF1\xF2\r\n";
// A Cyrillic letter takes one byte in code page 1251 and two here, while the leading marks, the
// blank, the "a" and the CR LF pairs are ASCII and stay the same.
const std::string kUtf8 =
    "~^~^~^~\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 a\r\n"
    "\xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82\r\n";

TEST(StoreConversion, RewritesAStoreIntoTheTargetAndBackByteForByte) {
    TempDir dir;
    const std::string store = dir.file("notes.pdln");
    write_bytes(store, kCp1251);
    ConversionResult r = convert_store_file(store, "1251", "65001");
    EXPECT_TRUE(r.converted) << r.message;
    EXPECT_EQ(r.message, store + " is now in code page 65001.");
    EXPECT_EQ(read_bytes(store), kUtf8);
    // This starts from the first call's output, so a byte lost on the way to UTF-8 would show in
    // the comparison with kCp1251.
    r = convert_store_file(store, "65001", "1251");
    EXPECT_TRUE(r.converted) << r.message;
    EXPECT_EQ(read_bytes(store), kCp1251);
}

TEST(StoreConversion, RefusesAndChangesNothingWhenACharacterHasNoPlace) {
    TempDir dir;
    const std::string store = dir.file("notes.pdln");
    struct Case {
        std::string bytes;
        std::string from, to;
        std::string told;
    };
    const std::vector<Case> cases = {
        // "中" on the third line, lines ending in CR LF, LF and CR.
        {"a\r\nb\n\xE4\xB8\xAD\r", "65001", "1251",
         " is unchanged: line 3 holds \"\xE4\xB8\xAD\" (U+4E2D), which code page 1251 has no "
         "place for."},
        {"a\rb\r\rc\xE4\xB8\xAD", "UTF-8", "1252",
         " is unchanged: line 4 holds \"\xE4\xB8\xAD\" (U+4E2D), which code page 1252 has no "
         "place for."},
        // A UTF-8 store holding bytes of another code page.
        {"ok\r\n\xCF\xF0\r\n", "utf8", "1251",
         " is unchanged: line 2 holds a byte that is not UTF-8."},
        // Cyrillic has no place in the Western page.
        {kCp1251, "1251", "1252",
         " is unchanged: line 1 holds \"\xD0\x9F\" (U+041F), which code page 1252 has no place "
         "for."},
        // The program reads a store only up to a NUL byte: what follows is no text to convert.
        {std::string("ab\r\n\0\xCF", 6), "1251", "65001",
         " is unchanged: it holds a NUL byte at offset 4."},
    };
    for (const Case& c : cases) {
        write_bytes(store, c.bytes);
        const ConversionResult r = convert_store_file(store, c.from, c.to);
        EXPECT_FALSE(r.converted);
        EXPECT_EQ(r.message, store + c.told);
        EXPECT_EQ(read_bytes(store), c.bytes);
    }
}

TEST(StoreConversion, UnknownCodePagesAndUnreadableFilesAreTold) {
    TempDir dir;
    const std::string store = dir.file("notes.pdln");
    write_bytes(store, "a\r\n");
    // The third value is the page the message must quote: the source in the first and last cases,
    // the target in the other two. "1251x" shows that leading digits alone do not make a page
    // name.
    for (const auto& [from, to, told] :
         {std::tuple{"936", "65001", "936"}, std::tuple{"65001", "cp1251", "cp1251"},
          std::tuple{"1251", "", ""}, std::tuple{"1251x", "1252", "1251x"}}) {
        const ConversionResult r = convert_store_file(store, from, to);
        EXPECT_FALSE(r.converted);
        EXPECT_EQ(r.message, "Unknown code page \"" + std::string(told) +
                                 "\": use 874, 1250 to 1258, or 65001 (UTF-8).");
    }
    EXPECT_EQ(read_bytes(store), "a\r\n");
    const ConversionResult missing = convert_store_file(dir.file("none.pdln"), "1251", "UTF-8");
    EXPECT_FALSE(missing.converted);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the reason after it open.
    EXPECT_EQ(missing.message.rfind("Unable to read " + dir.file("none.pdln") + ": ", 0), 0u)
        << missing.message;
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.pdln")));
}

}  // namespace
}  // namespace pindrel
