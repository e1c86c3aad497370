/*
 * Builds the A to Z table and applies such tables byte by byte, which keeps a text's length.
 */
#include "text/text_bytes.h"

namespace pindrel {

LowerTable ascii_lower_table() {
    LowerTable t{};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
    return t;
}

std::string lowered(std::string_view s, const LowerTable& lower) {
    std::string out(s);
    // The cast keeps bytes from 0x80 from becoming negative indexes where char is signed.
    for (char& c : out)
        c = static_cast<char>(lower[static_cast<unsigned char>(c)]);
    return out;
}

}  // namespace pindrel
