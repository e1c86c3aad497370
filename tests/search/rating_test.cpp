#include "search/rating.h"
#include "search/search_box.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>

#include "rating_fixture.h"
#include "store/header_line.h"
#include "support/index_lookups.h"

namespace pindrel {
namespace {

using test::keyword_score;
using test::note;
using test::pack_headline_row;
using test::rate;
using test::SF_lv_ind_by_keys;
using test::task;
using Texts = std::vector<std::string>;

struct ScoreCase {
    std::string keywords;
    std::string search;
    int score;
};

class Score : public ::testing::TestWithParam<ScoreCase> {};

// n keywords that no test word begins, then the given one.
std::string after_fillers(int n, const std::string& keyword) {
    std::string keywords;
    for (int k = 1; k <= n; ++k)
        keywords += "k" + std::to_string(k) + " ";
    return keywords + keyword;
}

// The score of one record with these keywords, as the store's folding indexes and rates it.
int score_of(const ScoreCase& c, const TextFolding& folding) {
    const Store store{note(c.keywords)};
    const RecordIndex index = RecordIndex::build(store, folding);
    std::vector<std::string> words;
    for (const std::string& w : in_keys_to_SFin_keys(c.search))
        words.push_back(folding.fold(w));
    return keyword_score(words, index, 0);
}

TEST_P(Score, FollowsFiftyMinusPositionTimesPosition) {
    EXPECT_EQ(score_of(GetParam(), TextFolding()), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Rating, Score,
    ::testing::Values(
        ScoreCase{"apple pear", "app", 49}, ScoreCase{"pear apple", "app", 48},
        ScoreCase{"k1 k2 k3 k4 k5 k6 k7 k8 k9 apple", "app", 40},
        ScoreCase{"y x", "x y", 96},    // 48 + 48
        ScoreCase{"Apple", "aPP", 49},  // case is ignored
        ScoreCase{"apple", "pple", 0},  // a keyword must begin with the word
        ScoreCase{"ap", "apple", 0},    // a shorter keyword never matches
        ScoreCase{"k1 k2 k3 k4 k5 k6 apple", "w1 w2 w3 w4 w5 w6 w7 app", 1},  // 50 - 56 < 0
        ScoreCase{"k1 k2 k3 k4 k5 k6 k7 k8 k9 apple", "w1 w2 w3 w4 app", 0},  // 50 - 50
        // One word alone has a sum of its own, with the same clamp.
        ScoreCase{after_fillers(50, "apple"), "app", 1},  // 50 - 51 < 0
        ScoreCase{after_fillers(49, "apple"), "app", 0},  // 50 - 50
        ScoreCase{after_fillers(50, "apple apple"), "app", 1},
        ScoreCase{after_fillers(48, "apple apple"), "app", 1},      // 1 + 0
        ScoreCase{"a a a a a a a a a a", "a a a a a a a a", 2000},  // 2020, capped
        ScoreCase{"\"new york\" trip", "\"new y\"", 49},
        ScoreCase{"a,,b", "b", 47},  // an empty keyword takes a place
        // An empty word compares no characters: it matches every keyword but an empty one.
        ScoreCase{"apple", "app,", 97},     // 49 + 48
        ScoreCase{"apple pear", "\"", 97},  // 49 + 48
        ScoreCase{"a,,b", "\"\"", 96}));    // 49 + 47

// The same rules over a UTF-8 store: keywords in other scripts match whatever their case, and a
// word's characters are compared, not its bytes.
class Utf8Score : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Utf8Score, FollowsTheSameRulesCharacterByCharacter) {
    EXPECT_EQ(score_of(GetParam(), TextFolding::utf8()), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Rating, Utf8Score,
    ::testing::Values(
        ScoreCase{"\u042F\u0431\u043B\u043E\u043A\u043E \u0433\u0440\u0443\u0448\u0430",
                  "\u044F\u0411\u041B", 49},  // Яблоко груша, яБЛ
        ScoreCase{"\u0433\u0440\u0443\u0448\u0430 \u042F\u0431\u043B\u043E\u043A\u043E",
                  "\u042F\u0411", 48},
        ScoreCase{"\u0430\u0431\u0432", "\u0431\u0432", 0},  // a keyword must begin with the word
        ScoreCase{"\u0391\u03B8\u03AE\u03BD\u03B1", "\u03B1\u0398\u0389", 49},  // Αθήνα, αΘΉ
        ScoreCase{"\u03A3\u039F\u03A6\u039F\u03A3", "\u03C3\u03BF\u03C6\u03BF\u03C2",
                  49},  // ΣΟΦΟΣ, σοφος
        ScoreCase{"\u00C9cole \u00E9t\u00E9", "\u00E9CO \u00C9T\u00C9", 95},  // 49 + 46
        ScoreCase{"\u00E9t\u00E9", "ete", 0},  // letters with diacritics are letters of their own
        ScoreCase{"Stra\u00DFe", "STRA\u1E9E", 49},
        // Keywords after one whose folding takes other bytes (capital sharp s: three to two,
        // the Kelvin sign: three to one) are still found.
        ScoreCase{"\u1E9Etra\u00DFe \u00D6l", "\u00F6L", 48},
        ScoreCase{"\u212Aelvin Kilo", "kel kil", 95},  // 49 + 46
        ScoreCase{"\"\u0416\u0443\u043A \u0416\u0430\u0431\u0430\" \u0416\u0443\u043A",
                  "\"\u0436\u0443\u043A \u0436\"", 49},
        // A shorter keyword never matches, counted in characters or bytes alike.
        ScoreCase{"\u4E2D\u6587", "\u4E2D\u6587\u5B57", 0},
        ScoreCase{"\u4E2D\u6587\u5B57", "\u4E2D\u6587", 49},
        ScoreCase{"\u0531\u0580\u0561\u0574", "\u0561\u0580", 49}));  // Armenian

TEST(Rating, NotesWithoutSearchWordsStandInDescendingCaseInsensitiveOrder) {
    const auto r = rate({note("Alpha"), note("zeta"), note("beta"), note("Beta")}, "");
    // Equal entry texts but for case order by "#line": line 3 ("Beta") sorts last, so first.
    EXPECT_EQ(r.keywords(), (Texts{"zeta", "Beta", "beta", "Alpha"}));
}

TEST(Rating, BestScoreFirstAndUnmatchedRecordsAreLeftOut) {
    EXPECT_EQ(rate({note("alpha beta"), note("beta alpha"), note("gamma")}, "beta").keywords(),
              (Texts{"beta alpha", "alpha beta"}));
    EXPECT_EQ(rate({note("alpha beta"), note("beta alpha")}, "BET").keywords(),
              (Texts{"beta alpha", "alpha beta"}));
    EXPECT_TRUE(rate({note("alpha beta"), note("beta alpha")}, "eta").rows.empty());
}

TEST(Rating, ASortTextComparesWithItsLineNumberAttached) {
    // "ab#0" against "ab c#1": "#" sorts above " ", so "ab" orders last and is listed first.
    EXPECT_EQ(rate({note("ab"), note("ab c")}, "").keywords(), (Texts{"ab", "ab c"}));
    // Line numbers compare as text: "x#10" sorts below "x#9".
    std::vector<std::string> lines(11, note("x"));
    const auto r = rate(lines, "");
    ASSERT_EQ(r.rows.size(), 11u);
    EXPECT_EQ(row_header_line(r.index, r.rows.front()), 9);
    EXPECT_EQ(row_header_line(r.index, r.rows.back()), 0);
}

TEST(Rating, TasksWithoutSearchWordsStandByDaysLeftAndCompletedOnesLast) {
    const auto r = rate({task("done", 3, 0), task("later", 0, 3), task("today", 2, 0),
                         task("far", 0, 20000), "~^~^~^~nodays~-~-~-~1,2"},
                        "", {.task_mode = true});
    EXPECT_EQ(r.keywords(), (Texts{"today", "nodays", "later", "far", "done"}));
}

TEST(Rating, ColourFilterRatesOnlyThatStatus) {
    const std::vector<std::string> tasks = {task("white", 0, 9),   task("yellow", 1, 5),
                                            task("red one", 2, 1), task("red two", 2, 0),
                                            task("green", 3, 0),   note("bad~-~-~-~1,2")};
    EXPECT_EQ(rate(tasks, "", {.task_mode = true, .filter_color = 2}).keywords(),
              (Texts{"red two", "red one"}));
    // Options that do not have sixteen fields count as yellow.
    EXPECT_EQ(rate(tasks, "", {.task_mode = true, .filter_color = 1}).keywords(),
              (Texts{"bad", "yellow"}));
    EXPECT_EQ(rate(tasks, "red", {.task_mode = true, .filter_color = 0}).keywords(), Texts{});
    // Notes mode ignores the filter.
    EXPECT_EQ(rate({note("a")}, "", {.task_mode = false, .filter_color = 2}).rows.size(), 1u);
}

TEST(Rating, RowsPackIntoNineItems) {
    const auto r = rate({note("c# tips"), task("job", 2, 4)}, "", {.task_mode = true});
    ASSERT_EQ(r.rows.size(), 2u);
    // A header without options in task mode: no days text, and it stands as due today.
    EXPECT_EQ(pack_headline_row(r.index, r.rows[0]), "\"c# tips\",,,,,0,,,");
    EXPECT_EQ(pack_headline_row(r.index, r.rows[1]),
              "job,4,,,\"20270101,,,3,1,0,0,0,2,4,,,,,,\",1,,,");
    EXPECT_EQ(SF_lv_ind_by_keys(r.rows, r.index, "job"), 1u);
    EXPECT_EQ(SF_lv_ind_by_keys(r.rows, r.index, "JOB"), 0u);
    EXPECT_EQ(SF_lv_ind_by_keys({}, r.index, "job"), 0u);
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

std::vector<std::uint32_t> entries_of(const HeadlineRows& rows) {
    std::vector<std::uint32_t> out;
    for (HeadlineRow r : rows)
        out.push_back(r.entry);
    return out;
}

// A record's score written plainly: its keyword score, or a task's by its days without words.
int reference_score(const RecordIndex& index, const std::vector<std::string>& lowered_words,
                    bool task_mode, std::uint32_t i) {
    const RecordIndex::Entry& e = index[i];
    if (!lowered_words.empty()) return keyword_score(lowered_words, index, i);
    if (!task_mode) return 0;
    return e.status_value == 3
               ? 1
               : static_cast<int>(std::clamp<std::int64_t>(9998 - e.days_left_value, 2, 9999));
}

// The rating's order written plainly: score, then the lower-cased sort text, both descending.
std::vector<std::uint32_t> reference_order(const RecordIndex& index,
                                           const std::vector<std::string>& words, bool task_mode,
                                           int filter, const TextFolding& lower = {}) {
    std::vector<std::string> lowered_words;
    for (const std::string& w : words)
        lowered_words.push_back(lower.fold(w));
    std::vector<std::tuple<int, std::string, std::uint32_t>> listed;
    for (std::uint32_t i = 0; i < index.size(); ++i) {
        const RecordIndex::Entry& e = index[i];
        if (task_mode && filter != 4 && e.status_value != filter) continue;
        const int score = reference_score(index, lowered_words, task_mode, i);
        if (score <= 0 && !words.empty()) continue;
        listed.emplace_back(
            score, lower.fold(index.entry_text(i)) + "#" + std::to_string(index.line(i)), i);
    }
    std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) > std::get<0>(b);
        const std::string& x = std::get<1>(a);
        const std::string& y = std::get<1>(b);
        return std::lexicographical_compare(
            y.begin(), y.end(), x.begin(), x.end(), [](char p, char q) {
                return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
            });
    });
    std::vector<std::uint32_t> out;
    for (const auto& l : listed)
        out.push_back(std::get<2>(l));
    return out;
}

TEST(Rating, RandomStoresIndexRateAndSearchWithoutFault) {
    // Headers, markers, quotes, commas and high bytes in random order: every row names a real
    // header, no record is listed twice, and the text hits come after the rated rows.
    // In UTF-8, letters in both cases, forms of other lengths and a cut-short character.
    std::mt19937 rng(11);
    const std::vector<std::string> single_byte = {
        "~^~^~^~", "~-~-~-~", "\"", ",", " ", "ab", "AB", "\xe9", "1", "3", "\r\n", "\t", "xyz"};
    std::vector<std::string> utf8_pieces = single_byte;
    for (const char* piece : {"\u0416", "\u0436\u0443", "\u03A3", "\u03C2", "\u03C3", "\u00C9",
                              "\u212A", "k", "\u1E9E", "\u00DF", "\xD0"})
        utf8_pieces.push_back(piece);
    for (int round = 0; round < 600; ++round) {
        const bool utf8 = round % 2;
        const TextFolding lower = utf8 ? TextFolding::utf8() : TextFolding();
        const std::vector<std::string>& pieces = utf8 ? utf8_pieces : single_byte;
        std::string bytes;
        for (int i = 0, n = static_cast<int>(rng() % 80); i < n; ++i)
            bytes += pieces[rng() % pieces.size()];
        Store store = Store::from_bytes(bytes);
        add_trailing_empty_line(store);
        const RecordIndex index = RecordIndex::build(store, lower);
        const std::vector<std::string> words =
            in_keys_to_SFin_keys(pieces[rng() % pieces.size()] + pieces[rng() % pieces.size()]);
        for (bool task_mode : {false, true}) {
            const int filter = static_cast<int>(rng() % 5);
            RatingRequest request{
                unowned_index(index), &words, task_mode, filter, false, &store, &lower};
            const HeadlineRows rated = rate_records(request);
            EXPECT_EQ(entries_of(rated), reference_order(index, words, task_mode, filter, lower));
            request.search_text = true;
            const HeadlineRows rows = rate_records(request);
            ASSERT_GE(rows.size(), rated.size());
            std::set<std::uint32_t> seen;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const HeadlineRow r = rows[i];
                ASSERT_LT(r.entry, index.size());
                if (i < rated.size()) {
                    ASSERT_EQ(r.entry, rated[i].entry);
                }
                ASSERT_TRUE(seen.insert(r.entry).second) << "row " << i << " repeats";
                const auto line = static_cast<std::size_t>(index.line(r.entry));
                ASSERT_TRUE(is_header_line_trimmed(store[line]));
                pack_headline_row(index, r);
            }
        }
    }
}

// A row's rating, asked for afterwards, is the score its listing was ordered by: the plain
// score of its record, falling along the rows. Random stores in both modes, with filters.
TEST(Rating, ARowsRatingIsTheScoreItsListingIsOrderedBy) {
    std::mt19937 rng(23);
    const std::vector<std::string> keywords = {"ab", "abc", "Abd", "b", "ba", "\"ab c\"", "c"};
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        for (int r = 0, n = static_cast<int>(rng() % 25); r < n; ++r) {
            bytes += "~^~^~^~";
            for (int k = 0, m = 1 + static_cast<int>(rng() % 4); k < m; ++k)
                bytes += (k ? " " : "") + keywords[rng() % keywords.size()];
            if (rng() % 2)
                bytes += "~-~-~-~20270101,,,3,1,0,0,0," + std::to_string(rng() % 4) + "," +
                         std::to_string(rng() % 12000) + ",,,,,,";
            bytes += "\r\nline\r\n";
        }
        Store store = Store::from_bytes(bytes);
        add_trailing_empty_line(store);
        const TextFolding lower;
        const RecordIndex index = RecordIndex::build(store, lower);
        const std::string search[] = {"", "a", "ab b", "b a", "c ab a", "x"};
        const std::vector<std::string> words =
            in_keys_to_SFin_keys(search[rng() % std::size(search)]);
        std::vector<std::string> lowered;
        for (const std::string& w : words)
            lowered.push_back(lower.fold(w));
        for (bool task_mode : {false, true}) {
            const int filter = static_cast<int>(rng() % 5);
            const RatingRequest request{
                unowned_index(index), &words, task_mode, filter, false, &store, &lower};
            const HeadlineRows rows = rate_records(request);
            const RowRating rating(words, lower, task_mode);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                SCOPED_TRACE("round " + std::to_string(round) + " row " + std::to_string(i));
                const int of_row = rating.of(index, rows[i].entry);
                EXPECT_EQ(of_row, reference_score(index, lowered, task_mode, rows[i].entry));
                if (i > 0) {
                    EXPECT_LE(of_row, rating.of(index, rows[i - 1].entry));
                }
            }
        }
    }
}

// Typing on, a letter at a time, with words added, letters taken back and commas, in both
// modes, with and without "Search Text": every rating with a memory equals a fresh one.
void check_remembered_ratings(const TextFolding& lower, const std::vector<std::string>& keywords,
                              const std::vector<std::string>& text,
                              const std::vector<std::string>& letters, unsigned seed) {
    std::mt19937 rng(seed);
    const std::vector<std::string> headers = {"~^~^~^~", " ~^~^~^~"};
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        for (int r = 0, n = static_cast<int>(rng() % 30); r < n; ++r) {
            bytes += headers[rng() % headers.size()];
            for (int k = 0, m = 1 + static_cast<int>(rng() % 4); k < m; ++k)
                bytes += (k ? " " : "") + keywords[rng() % keywords.size()];
            if (rng() % 2)
                bytes += "~-~-~-~2027010" + std::to_string(rng() % 10) + ",,,3,1,0,0," +
                         std::to_string(rng() % 2) + "," + std::to_string(rng() % 4) + "," +
                         std::to_string(rng() % 9) + ",,,,,,";
            bytes += "\r\n";
            for (int l = 0, m = static_cast<int>(rng() % 3); l < m; ++l)
                bytes += text[rng() % text.size()] + "\r\n";
        }
        Store store = Store::from_bytes(bytes);
        add_trailing_empty_line(store);
        const auto index = std::make_shared<const RecordIndex>(RecordIndex::build(store, lower));
        const bool task_mode = rng() % 2;
        const int filter = static_cast<int>(rng() % 5);
        const bool search_text = rng() % 2;
        RatingMemory memory;
        std::vector<std::string> typed;  // letter by letter
        for (int key = 0; key < 12; ++key) {
            if (!typed.empty() && rng() % 6 == 0)
                typed.pop_back();
            else
                typed.push_back(letters[rng() % letters.size()]);
            std::string search;
            for (const std::string& letter : typed)
                search += letter;
            const std::vector<std::string> words = in_keys_to_SFin_keys(search);
            RatingRequest request{index, &words, task_mode, filter, search_text, &store, &lower};
            const HeadlineRows remembered = rate_records(request, &memory);
            ASSERT_EQ(entries_of(remembered), entries_of(rate_records(request)))
                << "round " << round << " typed '" << search << "'";
        }
    }
}

TEST(Rating, ARememberedRatingGivesWhatAFreshOneGivesAsTheSearchTextChanges) {
    check_remembered_ratings(
        TextFolding(), {"ab", "abc", "abd", "Abcd", "b", "ba", "bab", "\"ab c\"", "c", "ca"},
        {"abc", "xabd", "Bab", "ab c", "cab", "zz", ""}, {"a", "b", "c", "d", " ", ",", "\""}, 5);
    // In UTF-8 a word of three characters may be six bytes, and "\u212A" is three bytes of "k".
    check_remembered_ratings(
        TextFolding::utf8(),
        {"\u0436\u0443", "\u0416\u0443\u043A", "\u0436\u0443\u0440", "\u212Aa", "ka",
         "\u00C9t\u00E9", "\"\u0436\u0443 \u0436\"", "\u4E2D\u6587"},
        {"\u0416\u0423\u041A", "x\u0436\u0443\u0440", "KAK", "\u00E9T\u00C9", "\u4E2D\u6587\u5B57",
         ""},
        {"\u0436", "\u0423", "\u043A", "k", "a", "\u00E9", "t", "\u4E2D", "\u6587", " ", ",", "\""},
        6);
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

TEST(Rating, ALargeStoreRatedOnTwoThreadsListsInTheOrderWrittenPlainly) {
    // Over 200k records to rate, the rating splits the records between two threads, narrowed
    // ratings included: most keywords begin with "a", so "ab" still rates over 200k records.
    std::mt19937 rng(17);
    const std::vector<std::string> keywords = {"ab", "abc", "Abd", "a",
                                               "ax", "b",   "ca",  "\"ab c\""};
    std::string bytes;
    for (int r = 0; r < 210000; ++r) {
        bytes += "~^~^~^~";
        for (int k = 0, m = 1 + static_cast<int>(rng() % 3); k < m; ++k)
            bytes += (k ? " " : "") + keywords[rng() % keywords.size()];
        if (rng() % 3 == 0)
            bytes += "~-~-~-~2027010" + std::to_string(rng() % 10) + ",,,3,1,0,0," +
                     std::to_string(rng() % 2) + "," + std::to_string(rng() % 4) + ",,,,,,,";
        bytes += "\r\nx\r\n";
    }
    Store store = Store::from_bytes(bytes);
    add_trailing_empty_line(store);
    const TextFolding lower;
    const auto index = std::make_shared<const RecordIndex>(RecordIndex::build(store, lower));
    for (bool task_mode : {false, true}) {
        RatingMemory memory;
        for (const std::string typed : {"", "a", "ab", "ab c", "abc"}) {
            const std::vector<std::string> words = in_keys_to_SFin_keys(typed);
            const int filter = task_mode && typed == "ab" ? 1 : 4;
            RatingRequest request{index, &words, task_mode, filter, false, &store, &lower};
            const std::vector<std::uint32_t> expected =
                reference_order(*index, words, task_mode, filter);
            EXPECT_EQ(entries_of(rate_records(request, &memory)), expected) << "'" << typed << "'";
            EXPECT_EQ(entries_of(rate_records(request)), expected) << "'" << typed << "'";
        }
    }
}

}  // namespace
}  // namespace pindrel
