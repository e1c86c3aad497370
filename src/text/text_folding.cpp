/*
 * Sends each text down one of two paths: a byte table, which keeps every length, or Unicode
 * folding for UTF-8 texts with bytes from 0x80.
 */
#include "text/text_folding.h"

#include <cstring>

#include "text/case_folding.h"
#include "text/utf8_text.h"

namespace pindrel {

TextFolding TextFolding::utf8() {
    // The default constructor's A to Z table stays in use for texts that are pure ASCII.
    TextFolding folding;
    folding.utf8_ = true;
    return folding;
}

bool is_ascii(std::string_view text) {
    std::size_t i = 0;
    // Eight bytes at a time: most texts, even in other scripts, are mostly ASCII.
    for (; i + 8 <= text.size(); i += 8) {
        // Copied rather than read through a cast pointer, which could break alignment and aliasing
        // rules. The mask tests the top bit of each byte, so byte order does not matter.
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080ull) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

void TextFolding::append_folded(std::string& out, std::string_view text) const {
    if (utf8_ && !is_ascii(text)) {
        append_case_folded_utf8(out, text);
        return;
    }
    // The resize may move out's buffer, so text must not be a view into out.
    const std::size_t at = out.size();
    out.resize(at + text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        out[at + i] = static_cast<char>(table_[static_cast<unsigned char>(text[i])]);
}

std::string TextFolding::fold(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    append_folded(out, text);
    return out;
}

bool TextFolding::fold_keeping_offsets(std::string& out, std::string_view text) const {
    out.clear();
    if (!utf8_ || is_ascii(text)) {
        append_folded(out, text);
        return true;
    }
    return append_case_folded_utf8(out, text);
}

std::size_t TextFolding::characters(std::string_view text) const {
    if (!utf8_) return text.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        // A malformed byte reports length 0; stepping by 1 keeps the loop moving.
        const std::size_t length = utf8_sequence_length(text, i);
        i += length == 0 ? 1 : length;
    }
    return count;
}

}  // namespace pindrel
