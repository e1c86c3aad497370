// The marks of Search Text against a plain reference written here: each word's occurrences in
// the folded text, found by starting a comparison at every position, and mapped back through a
// table of where each folded byte came from. The finder must give the same ranges in one pass.
#include <gtest/gtest.h>

#include <random>

#include "search/record_display.h"
#include "search/word_matcher.h"
#include "text/code_page.h"
#include "text/utf8_text.h"

namespace pindrel {
namespace {

std::vector<TextRange> reference_marks(std::string_view text, const std::vector<std::string>& words,
                                       const TextFolding& folding) {
    // Character by character: its folded bytes, each remembering where the character began.
    std::string folded;
    std::vector<std::size_t> origin;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length =
            folding.is_utf8() ? std::max<std::size_t>(1, utf8_sequence_length(text, i)) : 1;
        folded += folding.fold(text.substr(i, length));
        origin.resize(folded.size(), i);
        i += length;
    }
    origin.push_back(text.size());
    std::vector<TextRange> marks;
    for (const std::string& word : words) {
        if (folding.characters(word) <= 2) continue;
        const std::string w = folding.fold(word);
        for (std::size_t at = 0; at + w.size() <= folded.size();) {
            if (folded.compare(at, w.size(), w) == 0) {
                marks.push_back({origin[at], origin[at + w.size()] - origin[at]});
                at += w.size();
            } else {
                ++at;
            }
        }
    }
    return marks;
}

struct MarkCase {
    const char* what;
    std::string text;
    std::vector<std::string> words;
    std::vector<TextRange> marks;  // as the reference gives them too
};

}  // namespace

void PrintTo(const TextRange& range, std::ostream* out) {
    *out << "{" << range.start << ", " << range.length << "}";
}

namespace {

void PrintTo(const MarkCase& c, std::ostream* out) {
    *out << c.what;
}

const TextFolding& folding_of(int code_page) {
    static const TextFolding utf8 = TextFolding::utf8();
    static const TextFolding cp1251 = CodePage::load(1251)->folding();
    static const TextFolding cp1252 = CodePage::load(1252)->folding();
    return code_page == 65001 ? utf8 : code_page == 1251 ? cp1251 : cp1252;
}

class MarksIn : public ::testing::TestWithParam<std::tuple<int, MarkCase>> {};

TEST_P(MarksIn, AreTheReferencesMarks) {
    const auto& [code_page, c] = GetParam();
    const TextFolding& folding = folding_of(code_page);
    const std::vector<TextRange> found = highlight_ranges(c.text, c.words, folding);
    EXPECT_EQ(found, reference_marks(c.text, c.words, folding));
    EXPECT_EQ(found, c.marks);
}

// Texts of ASCII letters, marked alike in every code page.
INSTANTIATE_TEST_SUITE_P(
    EveryCodePage, MarksIn,
    ::testing::Combine(
        ::testing::Values(1251, 1252, 65001),
        ::testing::Values(
            // One search goes on after the previous hit: runs of the word's letter give
            // neighbouring marks, never overlapping ones.
            MarkCase{"a run shorter than two words", "aaaaa", {"aaa"}, {{0, 3}}},
            MarkCase{"a run of two words", "aaaaaa", {"aaa"}, {{0, 3}, {3, 3}}},
            MarkCase{"a run of a word and a bit", "aaaaaaaa", {"AAA"}, {{0, 3}, {3, 3}}},
            MarkCase{"a word that overlaps itself", "abababab", {"aba"}, {{0, 3}, {4, 3}}},
            MarkCase{"almost everywhere, then once", "aaaaaaaab", {"aaaab"}, {{4, 5}}},
            MarkCase{"a border that falls back twice", "aabaabaaab", {"aabaaab"}, {{3, 7}}},
            MarkCase{"case folding", "xAbCdx abcD", {"abcd"}, {{1, 4}, {7, 4}}},
            MarkCase{"several words, each in turn",
                     "one abc\ntwo abcd",
                     {"abc", "bcd", "ABCD"},
                     {{4, 3}, {12, 3}, {13, 3}, {12, 4}}},
            MarkCase{"empty and short words mark nothing", "abc ab a", {"", "ab", "a"}, {}},
            MarkCase{"no text", "", {"abc"}, {}},
            MarkCase{"a word longer than the text", "abc", {"abcd"}, {}})));

// Letters other than ASCII: each code page folds its own.
INSTANTIATE_TEST_SUITE_P(Cp1251, MarksIn,
                         ::testing::Combine(::testing::Values(1251),
                                            ::testing::Values(MarkCase{
                                                "Cyrillic capitals",
                                                "\xC6\xD3\xCA \xE6\xF3\xEA\xE6\xF3\xEA",
                                                {"\xE6\xF3\xEA"},
                                                {{0, 3}, {4, 3}, {7, 3}}})));
INSTANTIATE_TEST_SUITE_P(Cp1252, MarksIn,
                         ::testing::Combine(::testing::Values(1252),
                                            ::testing::Values(MarkCase{"accented capitals",
                                                                       "CAF\xC9 caf\xE9",
                                                                       {"caf\xE9"},
                                                                       {{0, 4}, {5, 4}}})));
INSTANTIATE_TEST_SUITE_P(
    Utf8, MarksIn,
    ::testing::Combine(
        ::testing::Values(65001),
        ::testing::Values(
            // The Kelvin sign takes three bytes and folds to one; the long s two to one;
            // capital sharp s three to two; "\u023A" two to three.
            MarkCase{"forms of other lengths",
                     "\u212Aelvin ma\u017F\u017F \u1E9Eab \u023Abc",
                     {"KELVIN", "mass", "\u00DFab", "\u2C65bc"},
                     {{0, 8}, {9, 6}, {16, 5}, {22, 4}}},
            MarkCase{"Cyrillic runs", "\u0416\u0416\u0416\u0436\u0436", {"\u0436\u0436"}, {}},
            MarkCase{"Cyrillic runs of three letters",
                     "\u0416\u0416\u0416\u0436\u0436\u0436\u0436",
                     {"\u0436\u0436\u0436"},
                     {{0, 6}, {6, 6}}},
            MarkCase{"words counted in characters",
                     "\u4E2D\u6587\u5B57 \u4E2D\u6587",
                     {"\u4E2D\u6587", "\u4E2D\u6587\u5B57"},
                     {{0, 9}}},
            // A byte that is not UTF-8 stays a character of its own, in the text and the word.
            MarkCase{"bytes that are not UTF-8",
                     "\xFF\xFF\xFFx \xC3\xA9\xFFx \xC3xx",
                     {"\xFF\xFFx", "\xC3xx"},
                     {{1, 3}, {10, 3}}})));

// Random texts over an alphabet that keeps the matcher falling back: one letter in both cases,
// a second letter, forms of other lengths, and bytes that are not UTF-8.
TEST(MarksIn, RandomTextsAreMarkedAsTheReferenceMarksThem) {
    const std::vector<std::string> utf8_pieces = {"a",      "A",      "b",      "k",      "\u212A",
                                                  "s",      "\u017F", "\u00DF", "\u1E9E", "\u0436",
                                                  "\u0416", "\xC3",   "\xA9",   " "};
    const std::vector<std::string> byte_pieces = {"a", "A", "b", "\xC6", "\xE6", " "};
    std::mt19937 rng(5);
    for (int code_page : {1251, 65001}) {
        const TextFolding& folding = folding_of(code_page);
        const auto& pieces = code_page == 65001 ? utf8_pieces : byte_pieces;
        const auto random_text = [&](std::size_t most) {
            std::string text;
            for (std::size_t n = rng() % most; n > 0; --n)
                text += pieces[rng() % pieces.size()];
            return text;
        };
        for (int round = 0; round < 20000; ++round) {
            const std::string text = random_text(80);
            std::vector<std::string> words(1 + rng() % 3);
            for (std::string& word : words)
                word = random_text(7);
            ASSERT_EQ(highlight_ranges(text, words, folding), reference_marks(text, words, folding))
                << code_page << " text '" << text << "' first word '" << words[0] << "'";
        }
    }
}

// A line of megabytes of one letter: every third letter begins a mark, in one pass.
TEST(MarksIn, ALongRunOfOneLetterIsMarkedWhole) {
    const std::string text(3'000'001, 'a');
    const std::vector<TextRange> marks = highlight_ranges(text, {"aaa"}, folding_of(1252));
    ASSERT_EQ(marks.size(), 1'000'000u);
    for (std::size_t n = 0; n < marks.size(); ++n)
        ASSERT_EQ(marks[n], (TextRange{3 * n, 3})) << n;
}

TEST(WordMatcher, FindsEachOccurrenceAfterThePreviousOne) {
    std::vector<std::size_t> starts;
    WordMatcher("aab", identity_table()).find_each("aaabaabaab", [&](std::size_t at) {
        starts.push_back(at);
    });
    EXPECT_EQ(starts, (std::vector<std::size_t>{1, 4, 7}));
    starts.clear();
    WordMatcher("", identity_table()).find_each("abc", [&](std::size_t at) {
        starts.push_back(at);
    });
    EXPECT_TRUE(starts.empty());
}

}  // namespace
}  // namespace pindrel
