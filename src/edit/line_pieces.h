// Where the editor cuts a very long line into pieces. The editor lays a line out whole, in time
// and memory by its length, each time it comes into sight: a line of megabytes would stop the
// window for a minute and draw its glyphs over one another. Each piece is one block of the
// editor, and reading the text joins the pieces of a line back into it exactly.
#pragma once

#include <cstddef>
#include <string_view>

namespace pindrel {

// The longest piece, in UTF-16 units: longer lines are cut. A screen full of such pieces is
// still laid out between two frames.
inline constexpr std::size_t kLongestPiece = 500;

// The length of the piece that begins `rest`, the rest of a line: all of it when it has at most
// kLongestPiece units; else at most that, ending after the last blank or tab among its last
// fifth when there is one, so that words stay whole, and never between the two halves of a
// surrogate pair.
std::size_t piece_length(std::u16string_view rest);

}  // namespace pindrel
