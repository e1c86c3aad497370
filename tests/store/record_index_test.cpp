#include "store/record_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "store/record_edit.h"
#include "support/index_lookups.h"
#include "support/same_index.h"

namespace pindrel {
namespace {

using test::entry_index_of_keys;
using test::find_keys_db_beg_end_ind_by_keys;
using test::RecordRange;

const LowerTable kLower = ascii_lower_table();

TEST(Reload, AddsOneTrailingEmptyLineOnlyWhenTheLastLineHasText) {
    Store store{"~^~^~^~a", "x"};
    add_trailing_empty_line(store);
    EXPECT_EQ(store.size(), 3u);
    EXPECT_EQ(store.back(), "");
    add_trailing_empty_line(store);
    EXPECT_EQ(store.size(), 3u);
}

TEST(RecordIndex, HoldsEntryTextsLineNumbersAndParsedOptions) {
    Store store{"before",
                "~^~^~^~  Alpha beta  ",
                "text",
                " ~^~^~^~job~-~-~-~20261215,,,3,1,1,1,0,2,4,,,,,,",
                "~^~^~^~done~-~-~-~20261215,,,3,1,1,1,1,3,0,,,,,,",
                "~^~^~^~bad~-~-~-~1,2,3",
                "~^~^~^~\"new york\" trip"};
    const RecordIndex index = RecordIndex::build(store, kLower);
    ASSERT_EQ(index.size(), 5u);

    EXPECT_EQ(index.entry_text(0), "Alpha beta");
    EXPECT_EQ(index.line(0), 1);
    EXPECT_FALSE(index[0].has_options);
    ASSERT_EQ(index.keyword_count(0), 2u);
    EXPECT_EQ(index.lowered_keyword(0, 0), "alpha");

    EXPECT_EQ(index.entry_text(1), "job~-~-~-~20261215,,,3,1,1,1,0,2,4,,,,,,");
    EXPECT_EQ(index.keyword_text(1), "job");
    EXPECT_EQ(index.options_text(1), "20261215,,,3,1,1,1,0,2,4,,,,,,");
    EXPECT_EQ(index.days_text(1), "4");
    EXPECT_EQ(index[1].status_value, 2);
    EXPECT_EQ(index[1].days_left_value, 4);

    EXPECT_EQ(index.days_text(2), "completed");

    // Options without sixteen fields: status 1 (counts as yellow), no days text.
    EXPECT_EQ(index[3].status_value, 1);
    EXPECT_EQ(index.days_text(3), "");

    ASSERT_EQ(index.keyword_count(4), 2u);
    EXPECT_EQ(index.lowered_keyword(4, 0), "new york");

    EXPECT_EQ(index.entry_at_line(3), 1);
    EXPECT_EQ(index.entry_at_line(2), -1);
}

TEST(RecordIndex, ShiftHeaderIsIndexedAsRewrittenWhileTheStoreKeepsItsLine) {
    const std::string done = "~^~^~^~weekly~-~-~-~20261208,2,,0,0,1,1,1,3,0,,,,,,";
    Store store{done, "text"};
    const RecordIndex index = RecordIndex::build(store, kLower, done, [](std::string_view) {
        return std::string("~^~^~^~weekly~-~-~-~20261215,2,,0,0,1,1,0,0,0,,,,,,");
    });
    EXPECT_EQ(index.options_text(0), "20261215,2,,0,0,1,1,0,0,0,,,,,,");
    EXPECT_EQ(store[0], done);
}

TEST(RecordIndex, EveryLineEqualToTheShiftHeaderIsIndexedAsRewritten) {
    // Short rewritten headers live inside their string objects: they must not move.
    Store store;
    for (int i = 0; i < 40; ++i)
        store.push_back("~^~^~^~ab");
    const RecordIndex index = RecordIndex::build(
        store, kLower, "~^~^~^~ab", [](std::string_view) { return std::string("~^~^~^~cd"); });
    ASSERT_EQ(index.size(), 40u);
    for (std::size_t i = 0; i < index.size(); ++i)
        EXPECT_EQ(index.keyword_text(i), "cd") << i;
}

TEST(EntryIndexOfKeys, FindsTheFirstExactKeywordTextOrZero) {
    const Store store{"~^~^~^~zero", "~^~^~^~ Alpha beta ", "~^~^~^~alpha beta",
                      "~^~^~^~alpha beta"};
    const RecordIndex index = RecordIndex::build(store, ascii_lower_table());
    EXPECT_EQ(entry_index_of_keys(index, "alpha beta"), 2u);
    EXPECT_EQ(entry_index_of_keys(index, "Alpha beta"), 1u);
    EXPECT_EQ(entry_index_of_keys(index, "missing"), 0u);
}

TEST(Lookup, FindsARecordsLinesByItsExactKeywordText) {
    Store store{"~^~^~^~a", "text a", "~^~^~^~b", "text b"};
    add_trailing_empty_line(store);
    const RecordRange a = find_keys_db_beg_end_ind_by_keys(store, "a");
    EXPECT_EQ(a.record_begin, 0);
    EXPECT_EQ(a.record_end, 1);
    const RecordRange b = find_keys_db_beg_end_ind_by_keys(store, "b");
    EXPECT_EQ(b.record_begin, 2);
    EXPECT_EQ(b.record_end, 4);  // the in-memory empty line belongs to b

    EXPECT_FALSE(find_keys_db_beg_end_ind_by_keys(Store{"~^~^~^~abc"}, "Abc").found());
    EXPECT_EQ(find_keys_db_beg_end_ind_by_keys(Store{"x", "  ~^~^~^~  abc "}, "abc").record_begin,
              1);
    // A task header without the options marker is found by all of its text.
    EXPECT_TRUE(find_keys_db_beg_end_ind_by_keys(Store{"~^~^~^~job 20261215,,,"}, "job 20261215,,,")
                    .found());
    // A task header with options is found by the text before the marker.
    EXPECT_TRUE(find_keys_db_beg_end_ind_by_keys(Store{"~^~^~^~job~-~-~-~1,,,,,,,,,,,,,,,"}, "job")
                    .found());
}

TEST(Lookup, FirstRecordWinsUnlessDuplicatesFollowEachOther) {
    const Store apart{"~^~^~^~d", "1", "~^~^~^~x", "~^~^~^~d", "2"};
    EXPECT_EQ(find_keys_db_beg_end_ind_by_keys(apart, "d").record_begin, 0);
    EXPECT_EQ(find_keys_db_beg_end_ind_by_keys(apart, "d").record_end, 1);
    const Store together{"~^~^~^~d", "~^~^~^~d", "2", "~^~^~^~x"};
    EXPECT_EQ(find_keys_db_beg_end_ind_by_keys(together, "d").record_begin, 1);
    EXPECT_EQ(find_keys_db_beg_end_ind_by_keys(together, "d").record_end, 2);
}

TEST(Lookup, ALongHeaderIsFoundByTheKeywordTextTheListShows) {
    const std::string keywords(1200, 'k');
    const Store store{"~^~^~^~" + keywords};
    const RecordIndex index = RecordIndex::build(store, kLower);
    EXPECT_EQ(index.keyword_text(0).size(), 999u);
    EXPECT_TRUE(find_keys_db_beg_end_ind_by_keys(store, index.keyword_text(0)).found());
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

TEST(RecordIndex, RanksFollowTheLowerCasedSortTextsByteForByte) {
    // Reference: lower-case the entry text, append "#" and the line number, sort as bytes. The
    // larger store is sorted on two threads.
    for (const int records : {3000, 210000}) {
        std::mt19937 rng(3);
        const std::string alphabet = "aAbB #~\xe9\xc9";
        Store store;
        for (int i = 0; i < records; ++i) {
            std::string keywords(1 + rng() % 6, ' ');
            for (char& c : keywords)
                c = alphabet[rng() % alphabet.size()];
            // Most texts alike in their first eight bytes and more: the sort's middle part.
            store.push_back(std::string("~^~^~^~") + (rng() % 3 ? "AbAbAbAbA" : "") + keywords);
            if (rng() % 3 == 0) store.push_back("text");
        }
        const RecordIndex index = RecordIndex::build(store, kLower);
        std::vector<std::pair<std::string, std::size_t>> reference;
        for (std::size_t i = 0; i < index.size(); ++i)
            reference.emplace_back(
                lowered(index.entry_text(i), kLower) + "#" + std::to_string(index.line(i)), i);
        std::sort(reference.begin(), reference.end(), [](const auto& a, const auto& b) {
            return std::lexicographical_compare(
                a.first.begin(), a.first.end(), b.first.begin(), b.first.end(), [](char x, char y) {
                    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                });
        });
        for (std::size_t r = 0; r < reference.size(); ++r)
            ASSERT_EQ(index.entry_by_rank(static_cast<std::uint32_t>(r)), reference[r].second) << r;
    }
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

// A header whose sort text often ties with others' up to the line number: short texts of few
// letters, "#" and digits, twins and texts that begin others.
std::string random_header(std::mt19937& rng) {
    const std::string alphabet = "aA#1 \xe9";
    std::string keywords(1 + rng() % 4, ' ');
    for (char& c : keywords)
        c = alphabet[rng() % alphabet.size()];
    std::string header = std::string(rng() % 8 == 0 ? "  " : "") + "~^~^~^~" + keywords;
    if (rng() % 4 == 0) header += "~-~-~-~20261215,,,3,1,1,1,0,2," + std::to_string(rng() % 9);
    return header;
}

TEST(RecordIndex, SavesDeletesAndAddsPassedOnLeaveTheIndexAsBuiltAfresh) {
    std::mt19937 rng(5);
    for (int store_round = 0; store_round < 20; ++store_round) {
        Store store;
        // Line numbers of one, two and three digits, whose order as text moves when lines do.
        const int records = 5 + static_cast<int>(rng() % 60);
        for (int r = 0; r < records; ++r) {
            store.push_back(random_header(rng));
            for (unsigned n = rng() % 4; n > 0; --n)
                store.push_back(rng() % 5 ? "text" : "");
        }
        add_trailing_empty_line(store);
        RecordIndex index = RecordIndex::build(store, kLower);
        for (int edit = 0; edit < 40; ++edit) {
            const unsigned kind = rng() % 3;  // save, delete, add
            if (kind != 2 && !index.empty()) {
                const std::size_t entry = rng() % index.size();
                const std::optional<LineRange> removed =
                    remove_record_by_keys(store, index, index.keyword_text(entry));
                ASSERT_TRUE(removed);
                index.erase_lines(removed->first, removed->last);
            }
            if (kind != 1) {
                const std::size_t from = store.size();
                std::vector<std::string> text;
                for (unsigned n = rng() % 3; n > 0; --n)
                    text.push_back(rng() % 6 ? "text" : random_header(rng));
                append_record(store, random_header(rng), text);
                add_trailing_empty_line(store);
                index.index_appended_lines(store, from, kLower);
            }
            ASSERT_TRUE(test::same_index(index, RecordIndex::build(store, kLower)))
                << "store " << store_round << ", edit " << edit << " (" << kind << ")";
        }
    }
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

// A header of UTF-8 text that folds to other lengths ("\u212A" to "k", "\u023A" to three bytes),
// quoted keywords with quotes doubled inside, blanks and commas, and tasks whose days item is
// quoted or whose status is completed.
std::string random_utf8_header(std::mt19937& rng) {
    static const std::vector<std::string> pieces = {"a",
                                                    "B",
                                                    "\xc3\x89t\xc3\xa9",
                                                    "\xe2\x84\xaa",
                                                    "\xc8\xba",
                                                    "\"x \"\"y\"\"\"",
                                                    ",",
                                                    " ",
                                                    "\t",
                                                    "#",
                                                    "\"open",
                                                    "\"\xc8\xba\"\"\xc8\xba\""};
    std::string keywords;
    for (unsigned k = 1 + rng() % 6; k > 0; --k)
        keywords += pieces[rng() % pieces.size()];
    std::string header = "~^~^~^~" + keywords;
    if (rng() % 3 == 0)
        header += "~-~-~-~20261215,,," + std::to_string(rng() % 4) + ",1,1,1,0," +
                  (rng() % 2 ? "\"1\"\"2\"" : std::to_string(rng() % 40)) + ",";
    return header;
}

TEST(RecordIndex, ALargeStoreIndexedInTwoHalvesAnswersAsOneIndexedRecordByRecord) {
    // Enough lines for the halves to be indexed on two threads, each into its own stretch of
    // the index's arrays; the same records added one at a time must answer alike. In UTF-8, and
    // with a line to rewrite in each half.
    const TextFolding utf8 = TextFolding::utf8();
    std::mt19937 rng(11);
    Store store, rewritten;
    const std::string shift_header = "~^~^~^~weekly~-~-~-~20261208,2,,0,0,1,1,1,3,0,,,,,,";
    const std::string next_week =
        "~^~^~^~weekly \xe2\x84\xaa~-~-~-~20261215,2,,0,0,1,1,0,0,0,,,,,,";
    for (int r = 0; r < 9000; ++r) {
        const bool shifted = r == 100 || r == 8900;
        const std::string header = shifted ? shift_header : random_utf8_header(rng);
        store.push_back(header);
        rewritten.push_back(shifted ? next_week : header);
        for (unsigned n = rng() % 3; n > 0; --n) {
            store.push_back("text");
            rewritten.push_back("text");
        }
    }
    ASSERT_GT(store.size(), 16384u);
    RecordIndex one_by_one = RecordIndex::build(Store{}, utf8);
    one_by_one.index_appended_lines(rewritten, 0, utf8);
    EXPECT_TRUE(test::same_index(RecordIndex::build(rewritten, utf8), one_by_one));
    const RecordIndex with_shift =
        RecordIndex::build(store, utf8, shift_header, [&](std::string_view) { return next_week; });
    EXPECT_TRUE(test::same_index(with_shift, one_by_one));
    EXPECT_TRUE(with_shift.holds_shifted_entry());
}

}  // namespace
}  // namespace pindrel
