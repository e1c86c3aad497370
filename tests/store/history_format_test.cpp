/*
 * Checks the file format of the change history by writing entries and decoding them again. A file
 * is a start of two lines, the format's name and the store's path, followed by the encoded entries
 * one after another, so the tests find any entry's offset by adding up encoded sizes. Decoding
 * stops at the first entry that is cut, damaged or out of order, and keeps those before it with
 * the offset where they end. One table of odd records feeds most of the tests; a golden file and
 * literal values pin the written form itself.
 */
#include "store/history_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/golden.h"
#include "support/store_builder.h"

namespace pindrel {
namespace {

using test::note_header;
using test::task_header;

RecordVersion version(std::size_t line, std::vector<std::string> lines) {
    return RecordVersion{line, std::move(lines)};
}

// Records as stores hold them, odd ones included.
std::vector<RecordVersion> record_table() {
    // Longer than the 999 characters that count as significant in a keyword text: a history has to
    // keep all 1500.
    const std::string long_keys(1500, 'k');
    std::string every_byte;
    // Lone CR and LF have a record of their own below, and the nul byte needs a string of explicit
    // length, since a plain literal would end at it.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n') every_byte += static_cast<char>(b);
    // No line here holds CR followed by LF, because such a line comes back as two and would not
    // compare equal. The record "looks like the format" has text that imitates the history's own
    // lines and must still be read as text.
    return {
        version(0, {note_header("rent receipts"), "paid in May", "", "  indented"}),
        version(7, {task_header("dentist", test::TaskFields{})}),
        version(3, {note_header(long_keys), "text after a keyword text of 1500 bytes"}),
        version(12, {task_header(long_keys.substr(0, 995)), "options past the 999th byte"}),
        version(2, {note_header("empty text")}),
        version(4, {note_header("empty lines"), "", "", ""}),
        version(5, {note_header("lone breaks"), "a\rb", "c\nd", "ends in CR\r", "\n", "\r"}),
        version(6, {note_header("odd bytes"), every_byte, std::string("nul\0inside", 10),
                    "\xC3\x28 \xE4\xB8 \xFF\xFE"}),
        version(8, {note_header("looks like the format"), "entry 12 0badf00d", "before none",
                    "after 1 1", "records 3", "Pindrel change history 1"}),
        version(9, {"~^~^~^~"}),
    };
}

std::vector<ChangeEntry> entry_table() {
    const std::vector<RecordVersion> records = record_table();
    std::vector<ChangeEntry> entries;
    std::uint64_t id = 1;
    std::int64_t time = 1714557600;
    // Each record as added, deleted and saved over, each kind of change once or more.
    for (std::size_t i = 0; i < records.size(); ++i) {
        ChangeEntry e;
        e.id = id++;
        // Steps of 61 seconds change both the minute and the second from entry to entry.
        e.time = time += 61;
        // Ten records over eight kinds: the last two entries repeat the first two kinds. The cast
        // relies on the kinds being numbered from 0 to 7.
        e.kind = static_cast<ChangeKind>(i % 8);
        if (e.kind == ChangeKind::undo || e.kind == ChangeKind::redo) e.of = e.id - 1;
        e.records.push_back({std::nullopt, records[i]});
        e.records.push_back({records[i], std::nullopt});
        // The index wraps, so the last record is saved over by the first.
        e.records.push_back({records[i], records[(i + 1) % records.size()]});
        entries.push_back(std::move(e));
    }
    ChangeEntry none;
    none.id = id++;
    none.time = time + 1;
    none.kind = ChangeKind::merge;
    entries.push_back(none);  // a change that touched no record
    return entries;
}

std::string file_of(std::string_view store_path, const std::vector<ChangeEntry>& entries) {
    std::string bytes = history_file_start(store_path);
    for (const ChangeEntry& e : entries)
        bytes += encode_entry(e);
    return bytes;
}

TEST(HistoryFormat, EveryEntryReadsBackAsItWasWritten) {
    const std::vector<ChangeEntry> entries = entry_table();
    const std::string bytes = file_of("/home/u/notes.pdln", entries);
    const std::optional<DecodedHistory> read = decode_history(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->store_path, "/home/u/notes.pdln");
    ASSERT_EQ(read->entries.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(read->entries[i], entries[i]) << "entry " << i;
        EXPECT_EQ(read->entry_bytes[i], encode_entry(entries[i]).size());
    }
    EXPECT_EQ(read->whole_end, bytes.size());
}

TEST(HistoryFormat, AnEntryReadsTheSameAsTextAndTheFormatStaysAsWritten) {
    ChangeEntry e;
    e.id = 41;
    e.time = 1714557600;
    e.kind = ChangeKind::undo;
    e.of = 40;
    e.records.push_back({version(2, {note_header("rent receipts"), "paid"}),
                         version(5, {note_header("rent receipts"), "paid in May", ""})});
    e.records.push_back({std::nullopt, version(0, {task_header("dentist")})});
    // The bytes are compared with a stored file because a round trip alone would still pass if
    // writer and reader changed together.
    test::expect_golden("history-entry.history", file_of("/home/u/notes.pdln", {e}));
}

TEST(HistoryFormat, ALineHoldingCrLfComesBackAsTheStoreFileWouldGiveIt) {
    ChangeEntry e;
    e.id = 1;
    e.records.push_back({std::nullopt, version(0, {note_header("two in one"), "a\r\nb", "c"})});
    const auto read = decode_history(file_of("/s", {e}));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->entries.size(), 1u);
    EXPECT_EQ(read->entries[0].records[0].after->lines,
              (std::vector<std::string>{note_header("two in one"), "a", "b", "c"}));
}

TEST(HistoryFormat, AnEntryCutAtAnyByteIsLeftOutAndThoseBeforeItAllRead) {
    const std::vector<ChangeEntry> entries = entry_table();
    const std::string whole = file_of("/s", entries);
    const std::size_t last =
        encode_entry(entries.back()).size() + encode_entry(entries[entries.size() - 2]).size();
    // The last two entries, each cut at every byte: a crash mid-append leaves no more.
    for (std::size_t cut = whole.size() - last; cut < whole.size(); ++cut) {
        const auto read = decode_history(std::string_view(whole).substr(0, cut));
        ASSERT_TRUE(read) << cut;
        // Cuts begin where both entries are gone entirely. With last entries of 300 and 60 bytes
        // in a file of 1000, cuts from 640 to 939 leave out both; from 940 on, the last but one is
        // whole and counts.
        const std::size_t whole_entries = cut < whole.size() - encode_entry(entries.back()).size()
                                              ? entries.size() - 2
                                              : entries.size() - 1;
        ASSERT_EQ(read->entries.size(), whole_entries) << cut;
        for (std::size_t i = 0; i < whole_entries; ++i)
            ASSERT_EQ(read->entries[i], entries[i]) << cut;
        std::size_t end = history_file_start("/s").size();
        for (std::size_t i = 0; i < whole_entries; ++i)
            end += encode_entry(entries[i]).size();
        EXPECT_EQ(read->whole_end, end) << cut;
    }
}

TEST(HistoryFormat, ADamagedEntryEndsTheReadingThere) {
    const std::vector<ChangeEntry> entries = entry_table();
    const std::string whole = file_of("/s", entries);
    const std::size_t first_entry = history_file_start("/s").size();
    const std::size_t second_entry = first_entry + encode_entry(entries[0]).size();
    // A byte of the second entry changed, its frame or its body: the checksum or the frame
    // turns it away, and what follows it too.
    for (std::size_t at = second_entry; at < second_entry + encode_entry(entries[1]).size(); ++at) {
        std::string damaged = whole;
        // Flipping the lowest bit makes sure the byte differs from the one written, whatever it
        // was.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        const auto read = decode_history(damaged);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->entries.size(), 1u) << at;
        EXPECT_EQ(read->entries[0], entries[0]);
        EXPECT_EQ(read->whole_end, second_entry);
    }
}

TEST(HistoryFormat, EntriesNumberedOutOfOrderAreNoneOfOurs) {
    std::vector<ChangeEntry> entries = entry_table();
    // The ids now run 1, 2, 4, 3, 5. The gap before 4 is accepted and the 3 after it ends the
    // reading, hence three entries. The swap comes before encoding, so the checksums match and the
    // order alone is what stops it.
    std::swap(entries[2].id, entries[3].id);
    const auto read = decode_history(file_of("/s", entries));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->entries.size(), 3u);
}

TEST(HistoryFormat, OnlyThisFormatIsTakenForAHistory) {
    EXPECT_TRUE(decode_history(""));  // empty: no entries, no store
    EXPECT_TRUE(decode_history("")->entries.empty());
    // Refused in turn: another format number, a store file, a missing store line, LF without CR, a
    // wrong word before the path, and an escape with one digit after the "%".
    for (std::string_view not_ours :
         {"Pindrel change history 2\r\nstore /s\r\n", "~^~^~^~a note\r\n",
          "Pindrel change history 1\r\n", "Pindrel change history 1\nstore /s\n",
          "Pindrel change history 1\r\nshop /s\r\n", "Pindrel change history 1\r\nstore /%4\r\n"})
        EXPECT_FALSE(decode_history(not_ours)) << not_ours;
}

TEST(HistoryFormat, AnyStorePathIsNamedInOneLine) {
    for (const std::string& path :
         {std::string("/home/u/notes.pdln"), std::string("/a b/100% sure/x.pdln"),
          std::string("/odd\r\n\x01\x7f\xff/name"), std::string("/%41")}) {
        // Bytes that would break the line have to be escaped, and so does "%" itself: otherwise
        // the path "/%41" would read back as "/A".
        const std::string start = history_file_start(path);
        EXPECT_EQ(start.find_first_of("\r\n"), start.find("\r\n")) << path;
        EXPECT_EQ(std::count(start.begin(), start.end(), '\n'), 2) << path;
        const auto read = decode_history(start);
        ASSERT_TRUE(read) << path;
        EXPECT_EQ(read->store_path, path);
    }
}

TEST(HistoryFormat, TimesAreWrittenAsUtcDatesAndReadBack) {
    // The rows include a leap day in a century year divisible by 400 and the last second before
    // 2100.
    const std::pair<std::int64_t, std::string_view> table[] = {
        {0, "1970-01-01T00:00:00Z"},
        {1714557600, "2024-05-01T10:00:00Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {4102444799, "2099-12-31T23:59:59Z"},
    };
    for (const auto& [seconds, text] : table) {
        EXPECT_EQ(history_time_text(seconds), text);
        EXPECT_EQ(history_time_of_text(text), seconds) << text;
    }
    for (std::string_view wrong : {"2023-02-29T00:00:00Z", "2024-05-01 10:00:00Z",
                                   "2024-05-01T24:00:00Z", "2024-5-01T10:00:00Z", ""})
        EXPECT_FALSE(history_time_of_text(wrong)) << wrong;
}

TEST(HistoryFormat, KindsHaveStableWords) {
    const std::pair<ChangeKind, std::string_view> table[] = {
        {ChangeKind::deletion, "delete"},     {ChangeKind::save, "save"},
        {ChangeKind::addition, "add"},        {ChangeKind::importing, "import"},
        {ChangeKind::task_move, "task-move"}, {ChangeKind::merge, "merge"},
        {ChangeKind::undo, "undo"},           {ChangeKind::redo, "redo"},
    };
    for (const auto& [kind, word] : table) {
        // Both directions are held to literal words, so a word renamed in both functions at once
        // still fails here.
        EXPECT_EQ(change_kind_word(kind), word);
        EXPECT_EQ(change_kind_of_word(word), kind);
    }
    EXPECT_FALSE(change_kind_of_word("Delete"));
}

TEST(HistoryFormat, TheChecksumIsTheCommonCrc32) {
    // This is the published check value of CRC-32 for these nine digits; another polynomial or bit
    // order would give a different number.
    EXPECT_EQ(crc32_of("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32_of(""), 0u);
}

}  // namespace
}  // namespace pindrel
