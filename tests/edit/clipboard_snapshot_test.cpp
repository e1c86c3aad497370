/*
 * Pins down the byte layout of a clipboard snapshot, both as written and as read back. The first
 * tests cover the two building blocks, tagged integers and tagged texts; the later ones cover
 * whole snapshots, which are a start byte, then format, name, size and data per entry, then a zero
 * byte. Names are held in the code page and change encoding on the way out and in, while data
 * passes byte for byte. Expected values give explicit lengths because they hold NUL bytes.
 */
#include "edit/clipboard_snapshot.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

using Bytes = std::string;

// The page is loaded once and shared by the tests. The UTF-16 test needs the real page 1252, where
// the euro sign is byte 0x80.
const CodePage& cp1252() {
    static const CodePage page = CodePage::load(1252).value_or(CodePage::latin1());
    return page;
}

Bytes integer(std::int64_t v) {
    Bytes out;
    write_snapshot_integer(out, v);
    return out;
}

Bytes text(std::string_view t) {
    Bytes out;
    write_snapshot_text(out, t, cp1252());
    return out;
}

// The tag gives the width: 02 for one byte, 03 for two, 04 for four, 13 for eight, with the value
// little-endian and signed. So 128 needs two bytes, as a single 0x80 means -128, and 0xC001 needs
// four, as it is above 32767. -40000 is 0xFFFF63C0, stored as C0 63 FF FF.
TEST(ClipboardSnapshot, IntegersTakeTheShortestForm) {
    EXPECT_EQ(integer(1), Bytes("\x02\x01", 2));
    EXPECT_EQ(integer(13), Bytes("\x02\x0D", 2));
    EXPECT_EQ(integer(-128), Bytes("\x02\x80", 2));
    EXPECT_EQ(integer(128), Bytes("\x03\x80\x00", 3));
    EXPECT_EQ(integer(32767), Bytes("\x03\xFF\x7F", 3));
    EXPECT_EQ(integer(0xC001), Bytes("\x04\x01\xC0\x00\x00", 5));
    EXPECT_EQ(integer(-40000), Bytes("\x04\xC0\x63\xFF\xFF", 5));
    EXPECT_EQ(integer(std::int64_t{1} << 32), Bytes("\x13\x00\x00\x00\x00\x01\x00\x00\x00", 9));
}

// Short ASCII has tag 06 and a one-byte length; 256 characters no longer fit that, so tag 0C
// brings a four-byte length. Text beyond ASCII has tag 14, whose length counts UTF-8 bytes: "café"
// is four characters but five bytes.
TEST(ClipboardSnapshot, TextsTakeTheirForm) {
    EXPECT_EQ(text(""), Bytes("\x06\x00", 2));
    EXPECT_EQ(text("text/html"), Bytes("\x06\x09text/html", 11));
    EXPECT_EQ(text(std::string(256, 'a')),
              Bytes("\x0C\x00\x01\x00\x00", 5) + std::string(256, 'a'));
    // e acute (0xE9 in code page 1252) goes as UTF-8.
    EXPECT_EQ(text("caf\xE9"), Bytes("\x14\x05\x00\x00\x00"
                                     "caf\xC3\xA9",
                                     10));
}

TEST(ClipboardSnapshot, AnEmptyClipboardIsTwoBytes) {
    EXPECT_EQ(write_clipboard_snapshot({}, cp1252()), Bytes("\x01\x00", 2));
    const SnapshotRead read = read_clipboard_snapshot(Bytes("\x01\x00", 2), cp1252());
    EXPECT_TRUE(read.status);
    EXPECT_TRUE(read.entries.empty());
}

TEST(ClipboardSnapshot, EntriesRoundTripAndEmptyOnesAreLeftOut) {
    const std::vector<ClipboardEntry> entries = {
        {1, "", Bytes("plain\0", 6)},
        {13, "", Bytes("p\0l\0\0\0", 6)},
        {0xC000, "text/html", "<b>bold</b>"},
        {0xC001, "application/x-caf\xE9", Bytes("\x00\xFF", 2)},
        {0xC002, "empty", ""},
    };
    const Bytes bytes = write_clipboard_snapshot(entries, cp1252());
    // List start; format 1, no name, six bytes of data.
    EXPECT_EQ(bytes.substr(0, 13), Bytes("\x01\x02\x01\x06\x00\x02\x06"
                                         "plain\0",
                                         13));
    const SnapshotRead read = read_clipboard_snapshot(bytes, cp1252());
    ASSERT_TRUE(read.status) << read.status.message();
    // The fifth entry has no data and is not written, so just the first four come back.
    EXPECT_EQ(read.entries, std::vector<ClipboardEntry>(entries.begin(), entries.begin() + 4));
}

// After tag 12 the length counts UTF-16 units, not bytes: 2 here, followed by the four bytes E9 00
// AC 20.
TEST(ClipboardSnapshot, ReadsUtf16TextsIntoTheCodePage) {
    // Format 5, name "é€" in UTF-16, one data byte.
    const Bytes bytes("\x01\x02\x05\x12\x02\x00\x00\x00\xE9\x00\xAC\x20\x02\x01X\x00", 16);
    const SnapshotRead read = read_clipboard_snapshot(bytes, cp1252());
    ASSERT_TRUE(read.status) << read.status.message();
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].name, "\xE9\x80");
    EXPECT_EQ(read.entries[0].data, "X");
}

TEST(ClipboardSnapshot, BrokenLayoutsAreRefused) {
    // The size is 1 and matches the one data byte, but it is stored in the eight-byte form, which
    // is refused for a size.
    const Bytes eight_byte_size("\x01\x02\x01\x06\x00\x13\x01\x00\x00\x00\x00\x00\x00\x00X\x00",
                                16);
    for (const Bytes& broken :
         {Bytes(), Bytes("\x01", 1), Bytes("\x00", 1), eight_byte_size,
          Bytes("\x01\x02\x01\x06\x00\x02\x05"
                "ab\x00",
                10),                                      // data shorter than its size
          Bytes("\x01\x02\x01\x02\x00\x02\x01X\x00", 9),  // a name that is an integer
          Bytes("\x01\x02\x01\x06\x00\x02\xFFX\x00", 9),  // a negative size
          Bytes("\x01\x02\x01\x06\x05"
                "ab",
                7)}) {  // a name cut short
        const SnapshotRead read = read_clipboard_snapshot(broken, cp1252());
        EXPECT_FALSE(read.status) << testing::PrintToString(broken);
        // A refused snapshot hands out no entries, not even those read before the fault.
        EXPECT_TRUE(read.entries.empty());
    }
}

}  // namespace
}  // namespace pindrel
