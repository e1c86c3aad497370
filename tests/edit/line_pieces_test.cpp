/*
 * Checks where piece_length cuts a long line. A table of cases sets a blank or a two-unit
 * character at chosen places around kLongestPiece and compares the length returned. A last test
 * cuts a mixed line in a loop and joins the pieces again, so that no unit is lost or doubled.
 */
#include "edit/line_pieces.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace pindrel {
namespace {

struct PieceCase {
    const char* what;
    std::u16string rest;
    std::size_t length;
};

class PieceLength : public ::testing::TestWithParam<PieceCase> {};

TEST_P(PieceLength, CutsOnlyLongLinesAndKeepsWordsAndPairsWhole) {
    EXPECT_EQ(piece_length(GetParam().rest), GetParam().length);
}

const std::u16string kLetters(3 * kLongestPiece, u'a');
// A blank among the last fifth of the longest piece, and one before it.
std::u16string with_blank_at(std::size_t at) {
    std::u16string text = kLetters;
    text[at] = u' ';
    return text;
}
// A character of two units across the longest piece's end.
std::u16string with_pair_at(std::size_t at) {
    std::u16string text = kLetters;
    text[at] = 0xD83D;
    text[at + 1] = 0xDE00;
    return text;
}

// A blank at kLongestPiece - 10 stays in the piece it ends, hence kLongestPiece - 9 units. A pair
// whose first half is the last unit moves whole to the next piece, one unit less.
INSTANTIATE_TEST_SUITE_P(
    LinePieces, PieceLength,
    ::testing::Values(
        PieceCase{"empty", u"", 0}, PieceCase{"short", u"one line", 8},
        PieceCase{"as long as a piece", kLetters.substr(0, kLongestPiece), kLongestPiece},
        PieceCase{"one unit more", kLetters.substr(0, kLongestPiece + 1), kLongestPiece},
        PieceCase{"no blank", kLetters, kLongestPiece},
        PieceCase{"a blank near the end", with_blank_at(kLongestPiece - 10), kLongestPiece - 9},
        PieceCase{"a blank as the last unit", with_blank_at(kLongestPiece - 1), kLongestPiece},
        PieceCase{"a blank too far back", with_blank_at(kLongestPiece / 2), kLongestPiece},
        PieceCase{"a blank just after the end", with_blank_at(kLongestPiece), kLongestPiece},
        PieceCase{"a pair across the end", with_pair_at(kLongestPiece - 1), kLongestPiece - 1},
        PieceCase{"a pair that ends the piece", with_pair_at(kLongestPiece - 2), kLongestPiece}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a name, so blanks are dropped:
        // "no blank" becomes "noblank". Two cases must not come out alike.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

// Cut piece by piece, a line comes back whole from its pieces, none of them too long.
TEST(LinePieces, PiecesJoinBackToTheLine) {
    std::u16string line;
    for (int n = 0; line.size() < 20 * kLongestPiece; ++n)
        line += n % 7 == 0 ? u"\U0001F600 " : n % 5 == 0 ? u"x\t" : u"word";
    std::u16string joined;
    for (std::u16string_view rest = line; !rest.empty();) {
        const std::size_t length = piece_length(rest);
        // A length of zero would keep the loop from ever ending, so it stops the test here.
        ASSERT_GT(length, 0u);
        ASSERT_LE(length, kLongestPiece);
        joined += rest.substr(0, length);
        rest.remove_prefix(length);
    }
    EXPECT_EQ(joined, line);
}

}  // namespace
}  // namespace pindrel
