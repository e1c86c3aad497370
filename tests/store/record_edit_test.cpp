/*
 * Exercises edits on a store, a sequence of text lines in which a header line opens each record,
 * mostly through an index built from those lines. A typical test builds a store, builds its index,
 * runs one edit and compares the resulting lines with the expected ones. An index describes the
 * lines as they stood when it was built, so after an edit it is either told which lines went or
 * built again before it is read. Index lookups are also held against a search made straight
 * through the lines.
 */
#include "store/record_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "store/header_line.h"
#include "support/index_lookups.h"
#include "support/same_index.h"

namespace pindrel {
namespace {

using test::find_keys_db_beg_end_ind_by_keys;
using test::RecordRange;

std::vector<std::string> lines_of(const Store& store) {
    return {store.begin(), store.end()};
}

TEST(RecordEdit, KeywordTextsNeedTwoCharactersAfterTrimming) {
    const TextFolding single_byte, utf8 = TextFolding::utf8();
    // Trimming takes control characters as well as blanks: "\t\x01x\r" comes down to the single
    // character x.
    for (std::string_view k : {"", "x", " x ", "\t\x01x\r"})
        EXPECT_TRUE(keyword_text_too_short(k, single_byte)) << k;
    // With single-byte folding each byte counts as a character, so the two bytes E4 B8 are enough
    // even though they are only the start of a three-byte UTF-8 character.
    for (std::string_view k : {"xy", " x y ", "\xE4\xB8"})
        EXPECT_FALSE(keyword_text_too_short(k, single_byte)) << k;
    // In UTF-8 a character may take several bytes: "中" is one, "中文" two.
    for (std::string_view k : {"x", " \u4E2D ", "\U0001F600"})
        EXPECT_TRUE(keyword_text_too_short(k, utf8)) << k;
    for (std::string_view k : {"xy", "\u4E2D\u6587", "\u0416x"})
        EXPECT_FALSE(keyword_text_too_short(k, utf8)) << k;
}

TEST(RecordEdit, DuplicatesAreExactMatchesOfAnotherEntrysKeywordText) {
    const Store store{"~^~^~^~alpha", "a", "~^~^~^~Beta",
                      "~^~^~^~job~-~-~-~20240515,,,,,0,0,0,0,0"};
    const RecordIndex index = RecordIndex::build(store, ascii_lower_table());
    EXPECT_EQ(duplicate_entry(index, "alpha"), 0u);
    EXPECT_EQ(duplicate_entry(index, "  alpha "), 0u);        // the typed text is trimmed
    EXPECT_EQ(duplicate_entry(index, "job"), 2u);             // the options are not part of it
    EXPECT_EQ(duplicate_entry(index, "beta"), std::nullopt);  // case counts
    EXPECT_EQ(duplicate_entry(index, "alph"), std::nullopt);
    // The shown record's own entry is left out.
    EXPECT_EQ(duplicate_entry(index, "alpha", 0u), std::nullopt);
    // Leaving out entry 0 hides only that entry, so a match elsewhere is still reported.
    EXPECT_EQ(duplicate_entry(index, "Beta", 0u), 1u);
}

TEST(RecordEdit, RemovingARecordStopsAtTheNextLineThatBeginsWithTheMarker) {
    // The index passed each removal on stays what one built afresh would be.
    Store store{"~^~^~^~a", "A1", "", "~^~^~^~b", "B", " ~^~^~^~indented", "~^~^~^~c", "C"};
    RecordIndex index = RecordIndex::build(store, ascii_lower_table());
    const auto remove = [&](std::string_view keys) {
        // The removal changes the store and returns the range of lines taken out. The same range
        // must then go to erase_lines, or the index would keep line numbers from before the
        // removal. When nothing was found the index is left alone, and the comparison still has to
        // hold.
        const std::optional<LineRange> removed = remove_record_by_keys(store, index, keys);
        if (removed) index.erase_lines(removed->first, removed->last);
        EXPECT_TRUE(test::same_index(index, RecordIndex::build(store, ascii_lower_table())));
        return removed.has_value();
    };
    ASSERT_TRUE(remove("b"));  // the indented header goes with it
    EXPECT_EQ(lines_of(store), (std::vector<std::string>{"~^~^~^~a", "A1", "", "~^~^~^~c", "C"}));
    ASSERT_TRUE(remove("c"));  // the last record, to the end
    EXPECT_EQ(lines_of(store), (std::vector<std::string>{"~^~^~^~a", "A1", ""}));
    EXPECT_FALSE(remove("zz"));
    EXPECT_EQ(store.size(), 3u);
    // The empty line after A1 belongs to the record, so nothing is left behind.
    ASSERT_TRUE(remove("a"));
    EXPECT_TRUE(store.empty());
}

TEST(RecordEdit, AnotherVersionsRecordIsFoundByItsKeywordTextWithoutAnIndex) {
    using Lines = std::vector<std::string_view>;
    const Store store{"before", "~^~^~^~a", "A1", "", " ~^~^~^~in a", "", "~^~^~^~b~-~-~-~1,2",
                      "B", "~^~^~^~a", "second a"};
    // Two records are named a, and the first is given. Its inner empty line stays, while the empty
    // one just before the header of b is dropped.
    EXPECT_EQ(record_version(store, "a"), (Lines{"~^~^~^~a", "A1", "", " ~^~^~^~in a"}));
    EXPECT_EQ(record_version(store, " b "), (Lines{"~^~^~^~b~-~-~-~1,2", "B"}));
    // An indented header can be looked up by its own keyword text although it also lies inside the
    // record of a; its version runs from there to the same end.
    EXPECT_EQ(record_version(store, "in a"), (Lines{" ~^~^~^~in a"}));
    EXPECT_EQ(record_version(store, "c"), std::nullopt);
    // Text ahead of the first header belongs to no record and can't be found.
    EXPECT_EQ(record_version(store, "before"), std::nullopt);
}

TEST(RecordEdit, ARenamedRecordGetsPlusUntilItsKeywordTextIsFree) {
    struct Case {
        const char* keys;
        const char* renamed;
        const char* header;
    };
    const Case cases[] = {
        {"a", "a++", "~^~^~^~a++"},  // "a+" is taken
        {"t", "t+", "~^~^~^~t+~-~-~-~20240520,,,3,1,0,0,0,0,0,,,,,,"},
        {"sp", "sp+", "~^~^~^~  sp+  "},  // the blanks around it stay
    };
    for (const Case& c : cases) {
        // Renaming rewrites a header in the store, so every case starts from a new store and
        // index.
        Store store{"~^~^~^~a", "A", "~^~^~^~a+", "~^~^~^~t~-~-~-~20240520,,,3,1,0,0,0,0,0,,,,,,",
                    "~^~^~^~  sp  ", "S"};
        const RecordIndex index = RecordIndex::build(store, ascii_lower_table());
        EXPECT_EQ(rename_record(store, index, c.keys), std::string(c.renamed)) << c.keys;
        EXPECT_TRUE(std::find(store.begin(), store.end(), std::string_view(c.header)) != store.end())
            << c.keys;
        // The header is changed in place, so the number of lines stays as it was.
        EXPECT_EQ(store.size(), 6u);
    }
    Store store{"~^~^~^~a"};
    EXPECT_EQ(rename_record(store, RecordIndex::build(store, ascii_lower_table()), "b"),
              std::nullopt);
}

TEST(RecordEdit, ARenamedRecordDiffersWithinTheSignificantCharacters) {
    // Only the first 999 characters of a keyword text count: a "+" after them would leave the
    // renamed record where the index finds another.
    const std::string k998(998, 'k');
    const std::string long_tail = std::string(999, 'k') + " and more";
    struct Case {
        std::vector<std::string> store;
        std::string keys;
    };
    // In the first case 998 characters and one "+" make 999, and that name is taken. A second "+"
    // at the end would be character 1000 and leave the name equal to the taken one, so the signs
    // have to move inward. In the second, the keys are the 999 characters the index keeps of the
    // longer header.
    const Case cases[] = {
        {{"~^~^~^~" + k998, "mine", "~^~^~^~" + k998 + "+", "taken", "~^~^~^~" + k998, "theirs"},
         k998},
        {{"~^~^~^~" + long_tail, "mine", "~^~^~^~" + long_tail, "theirs"}, std::string(999, 'k')},
    };
    for (const Case& c : cases) {
        Store store;
        for (const std::string& line : c.store)
            store.push_back(line);
        const RecordIndex before = RecordIndex::build(store, ascii_lower_table());
        const std::optional<std::string> renamed = rename_record(store, before, c.keys);
        ASSERT_TRUE(renamed);
        EXPECT_LE(renamed->size(), kSignificantHeaderChars);
        // The earlier index still holds the old keyword text, so the result is read from a new
        // one; a failed insert means two records still share a name.
        const RecordIndex after = RecordIndex::build(store, ascii_lower_table());
        std::set<std::string_view> keys;
        for (std::size_t e = 0; e < after.size(); ++e)
            EXPECT_TRUE(keys.insert(after.keyword_text(e)).second) << e;
        EXPECT_TRUE(keys.contains(*renamed));
        EXPECT_EQ(store.size(), c.store.size());
    }
}

// A keyword text past the significant characters: a "+" after them would leave the record's
// significant part as it was, so the pluses go inside it, and every byte of the header stays.
TEST(RecordEdit, RenamingALongKeywordTextChangesItsSignificantPart) {
    // 995 letters and 15 more characters make 1010, so the significant part ends after " and".
    const std::string keys = std::string(995, 'k') + " and more words";
    for (const std::string tail : {"", "~-~-~-~20240520,,,3,1,0,0,0,0,0,,,,,,"}) {
        Store store{"~^~^~^~" + keys + tail, "text"};
        const RecordIndex index = RecordIndex::build(store, ascii_lower_table());
        // Copied before the rename, which changes the line it is read from.
        const std::string significant(*header_keyword_text(store[0]));
        const std::optional<std::string> renamed = rename_record(store, index, significant);
        ASSERT_TRUE(renamed);
        EXPECT_NE(*renamed, significant);
        EXPECT_EQ(header_keyword_text(store[0]), *renamed);
        // Neither the keywords nor the options contain a "+", so erasing them all must give back
        // the old header; an overwritten character would show here.
        std::string without_pluses(store[0]);
        std::erase(without_pluses, '+');
        EXPECT_EQ(without_pluses, "~^~^~^~" + keys + tail);
        EXPECT_EQ(store.size(), 2u);
    }
}

TEST(RecordEdit, TheIndexFindsTheRecordTheStoresLinesWouldGive) {
    // Twins apart and side by side, indented headers, task options, blanks around keywords.
    std::mt19937 rng(11);
    // The generator has a fixed seed, so a failing round comes up again on the next run. No header
    // has the keyword text d, which covers the lookup that finds nothing.
    const std::string_view headers[] = {"~^~^~^~a",   "~^~^~^~b",           " ~^~^~^~a",
                                        "~^~^~^~ b ", "~^~^~^~a~-~-~-~1,2", "~^~^~^~c"};
    for (int round = 0; round < 300; ++round) {
        Store store;
        for (int n = 0; n < 8; ++n)
            store.push_back(rng() % 3 ? headers[rng() % std::size(headers)] : "text");
        const RecordIndex index = RecordIndex::build(store, ascii_lower_table());
        for (std::string_view keys : {"a", "b", " c ", "d"}) {
            const RecordRange range = find_keys_db_beg_end_ind_by_keys(store, keys);
            const std::optional<std::size_t> line = header_line_of_keys(index, keys);
            // Both ways must first agree on whether the record exists; only then is there a line
            // number to compare.
            ASSERT_EQ(line.has_value(), range.found()) << round << keys;
            if (line) {
                ASSERT_EQ(static_cast<std::int64_t>(*line), range.record_begin);
            }
        }
    }
}

TEST(RecordEdit, AppendedRecordsDropTrailingEmptyLinesOnly) {
    struct Case {
        std::vector<std::string> editor;
        std::vector<std::string> stored;
    } cases[] = {
        {{"one", "", "three", "", ""}, {"one", "", "three"}},
        {{"   "}, {"   "}},  // blanks are text
        {{""}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The store already ends in an empty line, which must stay: only the empty lines at the
        // end of the appended text are dropped, and the header is stored with its blanks.
        Store store{"~^~^~^~b", ""};
        append_record(store, "~^~^~^~  a", c.editor);
        std::vector<std::string> expected{"~^~^~^~b", "", "~^~^~^~  a"};
        expected.insert(expected.end(), c.stored.begin(), c.stored.end());
        EXPECT_EQ(lines_of(store), expected);
    }
}

}  // namespace
}  // namespace pindrel
