/*
 * Converts between UTF-8, UTF-16 and UTF-32. Decoding rests on utf8_sequence_length, which
 * validates a sequence before utf8_character assembles it, and encoding on encode_utf8. The
 * keeping_bytes pair carries malformed bytes through UTF-16 as lone low surrogates so that they
 * can be written back, while from_utf8 and from_utf16 replace what is malformed with U+FFFD and
 * cannot be undone.
 */
#include "text/utf8_text.h"

namespace pindrel {
namespace {

constexpr char16_t kByteMarks = 0xDC00;  // byte b of a malformed sequence: U+DC00 + b

bool is_continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

// Length of the well-formed sequence starting at this offset, or 0, on which callers treat the one
// byte as malformed and move on by 1. The offset must lie inside the text, since the first byte is
// read unchecked.
std::size_t utf8_sequence_length(std::string_view bytes, std::size_t at) {
    const auto b0 = static_cast<unsigned char>(bytes[at]);
    if (b0 < 0x80) return 1;
    const std::size_t left = bytes.size() - at;
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) return left >= 2 && is_continuation(byte(1)) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (left < 3 || !is_continuation(byte(1)) || !is_continuation(byte(2))) return 0;
        if (b0 == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
        if (b0 == 0xED && byte(1) >= 0xA0) return 0;  // a surrogate
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (left < 4 || !is_continuation(byte(1)) || !is_continuation(byte(2)) ||
            !is_continuation(byte(3)))
            return 0;
        if (b0 == 0xF0 && byte(1) < 0x90) return 0;   // overlong
        if (b0 == 0xF4 && byte(1) >= 0x90) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;  // a continuation byte alone, C0, C1, F5 to FF
}

// Does no checks of its own: length must be the non-zero result of utf8_sequence_length for the
// same offset.
char32_t utf8_character(std::string_view bytes, std::size_t at, std::size_t length) {
    const auto b0 = static_cast<unsigned char>(bytes[at]);
    if (length == 1) return b0;
    // The mask strips the length bits of the first byte: 1F, 0F or 07 for 2, 3 or 4 bytes. E2 84
    // AA gives 2, then 84, then 212A in hex, the Kelvin sign.
    char32_t c = b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(bytes[at + k]) & 0x3F);
    return c;
}

// Writes without a bound, so the target needs room for up to four bytes. Surrogates and values
// above U+10FFFF are not refused; a caller that may meet them must test first, as CodePage::append
// does through holds.
std::size_t encode_utf8(char32_t c, char* to) {
    if (c < 0x80) {
        to[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        to[0] = static_cast<char>(0xC0 | (c >> 6));
        to[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        to[0] = static_cast<char>(0xE0 | (c >> 12));
        to[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        to[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    to[0] = static_cast<char>(0xF0 | (c >> 18));
    to[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    to[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    to[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

void put_utf8(std::string& out, char32_t c) {
    char bytes[4];
    out.append(bytes, encode_utf8(c, bytes));
}

// The limits must stay equal to those in encode_utf8.
std::size_t utf8_length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

std::u16string utf8_to_utf16_keeping_bytes(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8_sequence_length(bytes, i);
        if (length == 0) {
            // Byte FF becomes U+DCFF. Encoded surrogates count as malformed, so a well-formed
            // sequence cannot produce a lone low surrogate that would be mistaken for such a mark.
            out.push_back(static_cast<char16_t>(kByteMarks + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        const char32_t c = utf8_character(bytes, i, length);
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // U+1F600 less 0x10000 is F600 in hex: the top ten bits, 3D, give U+D83D and the low
            // ten, 200, give U+DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
        i += length;
    }
    return out;
}

std::string utf16_to_utf8_keeping_bytes(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // Pairs are tested before byte marks because the low half of a real pair may itself lie in
        // U+DC80 to U+DCFF.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            put_utf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= kByteMarks + 0x80 && u <= kByteMarks + 0xFF) {
            // Undoes the mark of utf8_to_utf16_keeping_bytes: U+DCFF goes back to the single byte
            // FF.
            out.push_back(static_cast<char>(u - kByteMarks));
        } else if (u >= 0xD800 && u < 0xE000) {
            // Other lone surrogates have no UTF-8 form and stand for no byte.
            out.push_back('?');
        } else {
            put_utf8(out, u);
        }
    }
    return out;
}

std::u32string from_utf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_sequence_length(text, i);
        if (length == 0) {
            // One U+FFFD for each malformed byte, not one for a whole run.
            out.push_back(U'\uFFFD');
            ++i;
        } else {
            out.push_back(utf8_character(text, i, length));
            i += length;
        }
    }
    return out;
}

std::u32string from_utf16(std::u16string_view units) {
    std::u32string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            // The reverse of the split above: D83D and DE00 give 10000 + F400 + 200 in hex, which
            // is U+1F600.
            out.push_back(0x10000 + ((char32_t{u} - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // Steps over the low half, which would otherwise be read again as a lone surrogate.
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            // Byte marks end up here too, so a text that must keep its malformed bytes has to go
            // through utf16_to_utf8_keeping_bytes instead.
            out.push_back(U'\uFFFD');
        } else {
            out.push_back(u);
        }
    }
    return out;
}

}  // namespace pindrel
