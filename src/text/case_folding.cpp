#include "text/case_folding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "text/utf8_text.h"

namespace pindrel {
namespace {

struct Folding {
    char32_t from;
    char32_t to;
};

constexpr Folding kFoldings[] = {
#include "text/case_folding_table.inc"
};

// The foldings of the BMP by blocks of 128 characters, for the look-up of every letter of every
// text the index folds: blocks without a folding share no memory, the others take 512 bytes.
struct BmpFoldings {
    std::array<std::uint16_t, 0x10000 / 128> page_of_block{};  // 0: nothing folds in it
    std::vector<std::array<char32_t, 128>> pages;

    BmpFoldings() {
        for (const Folding& f : kFoldings) {
            if (f.from >= 0x10000) break;
            std::uint16_t& page = page_of_block[f.from / 128];
            if (page == 0) {
                pages.emplace_back();
                page = static_cast<std::uint16_t>(pages.size());
                const char32_t first = f.from / 128 * 128;
                for (char32_t k = 0; k < 128; ++k)
                    pages.back()[k] = first + k;
            }
            pages[page - 1][f.from % 128] = f.to;
        }
    }
};

const BmpFoldings& bmp_foldings() {
    static const BmpFoldings foldings;
    return foldings;
}

}  // namespace

char32_t fold_case(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    if (c < 0x10000) {
        const BmpFoldings& bmp = bmp_foldings();
        const std::uint16_t page = bmp.page_of_block[c / 128];
        return page == 0 ? c : bmp.pages[page - 1][c % 128];
    }
    const auto it = std::lower_bound(std::begin(kFoldings), std::end(kFoldings), c,
                                     [](const Folding& f, char32_t v) { return f.from < v; });
    return it != std::end(kFoldings) && it->from == c ? it->to : c;
}

std::u32string case_forms(char32_t folded) {
    std::u32string forms(1, folded);
    for (const Folding& f : kFoldings)
        if (f.to == folded) forms.push_back(f.from);
    return forms;
}

bool append_case_folded_utf8(std::string& out, std::string_view text) {
    // Written through a pointer into room for the most a text can fold to: no character folds
    // to more than twice its bytes.
    const std::size_t start = out.size();
    out.resize(start + 2 * text.size());
    char* to = out.data() + start;
    bool kept = true;
    const BmpFoldings& bmp = bmp_foldings();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {  // most text: no look-up
            *to++ = static_cast<char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            // Two bytes: Latin, Greek, Cyrillic, Armenian, Hebrew, Arabic; folded in place.
            const char32_t c = (b & 0x1Fu) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            const std::uint16_t page = bmp.page_of_block[c / 128];
            const char32_t folded = page == 0 ? c : bmp.pages[page - 1][c % 128];
            if (folded >= 0x80 && folded < 0x800) {
                to[0] = static_cast<char>(0xC0 | (folded >> 6));
                to[1] = static_cast<char>(0x80 | (folded & 0x3F));
                to += 2;
            } else {
                to += encode_utf8(folded, to);
                kept = false;
            }
            i += 2;
            continue;
        }
        const std::size_t length = utf8_sequence_length(text, i);
        if (length == 0) {
            *to++ = text[i++];
            continue;
        }
        const char32_t c = utf8_character(text, i, length);
        const char32_t folded = fold_case(c);
        if (folded == c) {
            std::memcpy(to, text.data() + i, length);
            to += length;
        } else {
            const std::size_t written = encode_utf8(folded, to);
            kept = kept && written == length;
            to += written;
        }
        i += length;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return kept;
}

}  // namespace pindrel
