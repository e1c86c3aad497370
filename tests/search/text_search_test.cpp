// The "Search Text" part of the rating: records whose text lines hold a search word.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "rating_fixture.h"
#include "store/header_line.h"

namespace pindrel {
namespace {

using test::note;
using test::rate;
using test::task;
using Texts = std::vector<std::string>;

const test::RateOptions kSearchText{.search_text = true};

// The word may stand anywhere in a line and in either case: "abc" is found inside "xABCx". Two
// characters are too few to look for, so "ab" gives no row although the same line holds it.
TEST(TextSearch, AppendsRecordsWhoseTextHoldsAWordOfThreeOrMoreCharacters) {
    const std::vector<std::string> store = {note("first"), "has xABCx inside", note("second"),
                                            "nothing"};
    EXPECT_EQ(rate(store, "abc", kSearchText).keywords(), Texts{"first"});
    EXPECT_EQ(rate(store, "ab", kSearchText).keywords(), Texts{});
    EXPECT_EQ(rate(store, "abc", {}).keywords(), Texts{});  // box not ticked
}

TEST(TextSearch, RatedRowsFirstThenHitsInStoreOrderWithoutDuplicates) {
    const std::vector<std::string> store = {note("zulu"),  "word here",   note("word list"),
                                            "word too",    note("alpha"), "WORDS again",
                                            note("delta"), "no hit"};
    // The keyword text "word list" rates the second record, so it leads. The text hits zulu and
    // alpha follow; "word too" is a hit as well, but its record is already listed and is not added
    // again.
    EXPECT_EQ(rate(store, "word", kSearchText).keywords(), (Texts{"word list", "zulu", "alpha"}));
}

TEST(TextSearch, SkipsHeadersLinesBeforeTheFirstHeaderAndTheLastLine) {
    // "needle" stands before the first header, in a header's options, and on the last line.
    std::vector<std::string> lines = {"needle before", note("a~-~-~-~needle"), "text", note("b")};
    Store store;
    for (const auto& l : lines)
        store.push_back(l);
    // This is the only text line of record b. It stays unsearched because of its place alone: one
    // more line after it would make b a hit.
    store.push_back("needle on the last line");
    const TextFolding lower;
    const RecordIndex index = RecordIndex::build(store, lower);
    HeadlineRows rows;
    search_notes_tasks_add_lv(store, index, {"needle"}, lower, rows);
    EXPECT_TRUE(rows.empty());
}

TEST(TextSearch, TrimsLinesAndMatchesWordsWithBlanksInside) {
    const std::vector<std::string> store = {note("a"), "   new york  ", note("b"), "newyork"};
    // The quotes keep the blank in the word, which then has to match in one piece: "new york"
    // holds "new y" and "newyork" does not.
    EXPECT_EQ(rate(store, "\"new y\"", kSearchText).keywords(), (Texts{"a"}));
    EXPECT_EQ(rate(store, "\" new\"", kSearchText).keywords(), Texts{});  // the line is trimmed
}

TEST(TextSearch, TaskHitsAreAppendedWhateverTheColourFilter) {
    const std::vector<std::string> store = {task("red job", 2, 1), "call the bank",
                                            task("green job", 3, 0), "bank holiday"};
    // The filter asks for 2 and the green job was made with 3, yet its text line holds "bank", so
    // it becomes the second row.
    const auto r = rate(store, "bank", {.task_mode = true, .filter_color = 2, .search_text = true});
    EXPECT_EQ(r.keywords(), (Texts{"red job", "green job"}));
    EXPECT_EQ(row_days_text(r.index, r.rows[1]), "completed");
}

TEST(TextSearch, CountsAUtf8WordsCharactersNotItsBytes) {
    // "中文" is six bytes but two characters: too short to be looked for.
    const TextFolding utf8 = TextFolding::utf8();
    Store store{note("a"), "\u4E2D\u6587\u5B57", note("b"), "\u0416\u0423\u041A"};
    // The last line is not searched, so without this empty one the text of record b would be left
    // out and the last word of the list would find nothing.
    store.push_back({});
    const RecordIndex index = RecordIndex::build(store, utf8);
    // The three-character words give one row each: the Chinese one as it stands, the Cyrillic one
    // because the capitals in record b fold to its small letters. The two-character words take six
    // and four bytes, so a count of bytes would let them through.
    for (const auto& [word, hits] :
         std::vector<std::pair<std::string, std::size_t>>{{"\u4E2D\u6587", 0},
                                                          {"\u4E2D\u6587\u5B57", 1},
                                                          {"\u0436\u0443", 0},
                                                          {"\u0436\u0443\u043A", 1}}) {
        HeadlineRows rows;
        search_notes_tasks_add_lv(store, index, {word}, utf8, rows);
        EXPECT_EQ(rows.size(), hits) << word;
    }
}

TEST(TextSearch, FindsHighBytesByTheCodePagesCase) {
    LowerTable table = ascii_lower_table();
    table[0xC0] = 0xE0;  // as in a Cyrillic code page
    const TextFolding lower(table);
    Store store{note("a"), "x\xC0\xC1y"};
    store.push_back({});
    const RecordIndex index = RecordIndex::build(store, lower);
    HeadlineRows rows;
    // The line's 0xC0 folds to the word's 0xE0 through the changed table entry. One byte is one
    // character here, so the word has three and is long enough.
    search_notes_tasks_add_lv(store, index, {"\xE0\xC1y"}, lower, rows);
    EXPECT_EQ(rows.size(), 1u);
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

// The text search as first written: line by line, each line trimmed, headers found by their
// marker; every result of the faster search is compared with it.
std::vector<std::uint32_t> line_by_line_hits(const Store& store, const RecordIndex& index,
                                             const std::vector<std::string>& words,
                                             const TextFolding& lower) {
    std::vector<std::string> lowered_words;
    // The length is taken from the word as given, before folding, in characters as the folding
    // counts them. Shorter words are dropped and the others still searched for.
    for (const std::string& w : words)
        if (lower.characters(w) > 2) lowered_words.push_back(lower.fold(w));
    std::vector<std::uint32_t> hits;
    if (lowered_words.empty() || store.empty()) return hits;
    std::int64_t open = -1;
    bool hit = false;
    // A record is reported when the next header or the end of the store closes it, so it appears
    // once however many of its lines match, and the hits come in store order.
    auto close = [&] {
        if (open >= 0 && hit) hits.push_back(static_cast<std::uint32_t>(open));
    };
    for (std::size_t n = 0; n + 1 < store.size(); ++n) {
        const std::string_view line = trim(store[n]);
        if (line.starts_with(kHeaderMarker)) {
            close();
            open = index.entry_at_line(static_cast<std::int64_t>(n));
            hit = false;
        } else if (open >= 0 && !hit) {
            const std::string text = lower.fold(line);
            for (const std::string& w : lowered_words)
                hit = hit || text.find(w) != std::string::npos;
        }
    }
    close();
    return hits;
}

void check_against_line_by_line(const TextFolding& lower, const std::vector<std::string>& pieces,
                                const std::vector<std::string>& word_pool) {
    std::mt19937 rng(11);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        const std::size_t lines = rng() % 14;
        for (std::size_t l = 0; l < lines; ++l) {
            // About a quarter of the lines are made headers on purpose, half of these indented. A
            // line that happens to begin with a marker from the pieces is a header as well.
            if (rng() % 4 == 0) bytes += (rng() % 2 ? " " : "") + std::string("~^~^~^~");
            for (std::size_t k = rng() % 5; k > 0; --k)
                bytes += pieces[rng() % pieces.size()];
            bytes += std::vector<const char*>{"\r\n", "\n", "\r", "\r\n"}[rng() % 4];
        }
        Store store = Store::from_bytes(bytes);
        // Edits leave some lines outside the loaded text, or the loaded lines apart.
        for (std::size_t e = rng() % 3; e > 0 && !store.empty(); --e) {
            // The position is below the size, so it is valid for all three edits. Erasing can
            // empty the store, which is why the loop checks for that before each edit.
            const std::size_t at = rng() % store.size();
            switch (rng() % 3) {
                case 0:
                    store.replace(at, pieces[rng() % pieces.size()]);
                    break;
                case 1:
                    store.erase(at, at + 1);
                    break;
                default:
                    store.insert(at, pieces[rng() % pieces.size()]);
            }
        }
        add_trailing_empty_line(store);
        const RecordIndex index = RecordIndex::build(store, lower);
        std::vector<std::string> words;
        for (std::size_t w = 1 + rng() % 2; w > 0; --w)
            words.push_back(word_pool[rng() % word_pool.size()]);

        // Some records rated already, as the keyword search or a colour filter lists them.
        HeadlineRows rows;
        std::vector<std::uint32_t> expected;
        std::set<std::string_view> rated_texts;
        for (std::uint32_t e = 0; e < index.size(); ++e) {
            if (rng() % 3 != 0) continue;
            rows.push_back({e});
            expected.push_back(e);
            rated_texts.insert(index.keyword_text(e));
        }
        // Duplicates go by keyword text, not by entry: a hit whose twin is already rated is left
        // out. Two unrated twins are both expected, because the set is not added to here.
        for (std::uint32_t e : line_by_line_hits(store, index, words, lower))
            if (!rated_texts.contains(index.keyword_text(e))) expected.push_back(e);
        search_notes_tasks_add_lv(store, index, words, lower, rows);
        std::vector<std::uint32_t> found;
        for (const HeadlineRow& row : rows)
            found.push_back(row.entry);
        ASSERT_EQ(found, expected)
            << "round " << round << " store '" << bytes << "' words '" << words[0] << "'";
    }
}

// In the first pool "abab" and "bab" stand in no single piece, so they are found only where pieces
// meet, and "~^~" is part of the marker, which counts as text in the middle of a line. The second
// pool has a Chinese word of two characters, which is dropped as too short.
TEST(TextSearch, FindsWhatLineByLineFindsInLoadedAndEditedStoresBesideRatedRows) {
    check_against_line_by_line(
        TextFolding(),
        {"ab", "AB", "cab", "ba", " ", "  ", "\t", "x", "~^~^~^~", "a b", "Ab c", "abc"},
        {"abc", "cab", "bab", "a b", " ab", "b c", "abab", "xab", "~^~", "bc", "ABC"});
    // In UTF-8: Cyrillic in both cases, the long s and the Kelvin sign (forms of other lengths
    // than "s" and "k"), Chinese, and a byte that is not UTF-8.
    check_against_line_by_line(
        TextFolding::utf8(),
        {"\u0436\u0430", "\u0416\u0410", "\u0431", " ", "\t", "s", "S", "\u017F", "k", "\u212A",
         "~^~^~^~", "\u4E2D\u6587", "\xD0", "a"},
        {"\u0436\u0430\u0431", "\u0416\u0410\u0416", "ss\u017F", "ks", "\u212A\u212A\u212A",
         "\u4E2D\u6587", "\u4E2D\u6587\u4E2D", "\u0431 s", "sak", "\u0430\u0431"});
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

TEST(TextSearch, ALargeStoreSplitBetweenTheCoresFindsWhatLineByLineFinds) {
    // Enough records for the search to be shared between threads, with hits near the borders.
    std::string bytes;
    for (int r = 0; r < 90000; ++r) {
        bytes += "~^~^~^~record " + std::to_string(r) + "\r\n";
        bytes += r % 7 == 0 || r == 44999 || r == 45000 ? "has a Needle\r\n" : "plain text\r\n";
    }
    Store store = Store::from_bytes(bytes);
    // Record 89999 is a multiple of 7, so the last loaded line is itself a hit. The empty line
    // added after it brings it into the search; as the last line it would be skipped.
    add_trailing_empty_line(store);
    const TextFolding lower;
    const RecordIndex index = RecordIndex::build(store, lower);
    HeadlineRows rows;
    search_notes_tasks_add_lv(store, index, {"needle"}, lower, rows);
    std::vector<std::uint32_t> found;
    for (const HeadlineRow& row : rows)
        found.push_back(row.entry);
    EXPECT_EQ(found, line_by_line_hits(store, index, {"needle"}, lower));
    // The numbers 0 to 89999 hold 12858 multiples of 7; 44999 and 45000 are not among them and
    // make it 12860. The fixed count also catches the case where both searches miss the same
    // records.
    EXPECT_EQ(found.size(), 12860u);
}

}  // namespace
}  // namespace pindrel
