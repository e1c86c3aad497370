/*
 * Finds where to cut by searching backwards from the limit, trying ends 500 down to 401.
 */
#include "edit/line_pieces.h"

namespace pindrel {

std::size_t piece_length(std::u16string_view rest) {
    if (rest.size() <= kLongestPiece) return rest.size();
    for (std::size_t end = kLongestPiece; end > kLongestPiece - kLongestPiece / 5; --end)
        if (rest[end - 1] == u' ' || rest[end - 1] == u'\t') return end;
    // The size check above guarantees that rest[kLongestPiece] exists. A split pair moves the cut
    // to 499.
    const bool in_pair = rest[kLongestPiece - 1] >= 0xD800 && rest[kLongestPiece - 1] < 0xDC00 &&
                         rest[kLongestPiece] >= 0xDC00 && rest[kLongestPiece] < 0xE000;
    return in_pair ? kLongestPiece - 1 : kLongestPiece;
}

}  // namespace pindrel
