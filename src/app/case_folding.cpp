/*
 * Folds case through one table of pairs, used in both directions: a binary search finds what a
 * character folds to, and a full scan finds what folds to it. Text is folded one UTF-8 character
 * at a time.
 */
#include "app/case_folding.h"

#include <algorithm>
#include <iterator>

#include "app/utf8_text.h"

namespace pindrel {
namespace {

struct Folding {
    char32_t from;
    char32_t to;
};

// Must stay sorted by from, or the binary search in fold_case misses entries.
constexpr Folding kFoldings[] = {
#include "app/case_folding_table.inc"
};

}  // namespace

char32_t fold_case(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    const auto it = std::lower_bound(std::begin(kFoldings), std::end(kFoldings), c,
                                     [](const Folding& f, char32_t v) { return f.from < v; });
    // The search stops at the first entry not below c, which may be another character, hence the
    // comparison.
    return it != std::end(kFoldings) && it->from == c ? it->to : c;
}

std::u32string case_forms(char32_t folded) {
    std::u32string forms(1, folded);
    for (const Folding& f : kFoldings)
        if (f.to == folded) forms.push_back(f.from);
    return forms;
}

void append_case_folded_utf8(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {  // most text: no look-up
            out.push_back(static_cast<char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b));
            ++i;
            continue;
        }
        const std::size_t length = utf8_sequence_length(text, i);
        // A byte that starts no valid sequence is kept as it is, and the loop still moves on.
        if (length == 0) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        put_utf8(out, fold_case(utf8_character(text, i, length)));
        i += length;
    }
}

}  // namespace pindrel
