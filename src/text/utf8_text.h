// UTF-8 and UTF-16 conversions: for stores kept in UTF-8 and for the clipboard's texts.
//
// A UTF-8 store may hold bytes that are not UTF-8 (a file written in another code page, a broken
// file). Every byte still comes back unchanged: such a byte b is read as the lone surrogate
// U+DC00 + b (U+DC80 to U+DCFF), which the window shows as a replacement mark, and that
// character is written back as the byte b.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pindrel {

// The length of the well-formed UTF-8 sequence at bytes[at]: 1 to 4, or 0 when the bytes there
// do not begin one (a lone continuation byte, an overlong form, a surrogate, a code point above
// U+10FFFF, a sequence cut short).
std::size_t utf8_sequence_length(std::string_view bytes, std::size_t at);

// The character of a well-formed sequence of that length at bytes[at].
char32_t utf8_character(std::string_view bytes, std::size_t at, std::size_t length);

// A character's UTF-8 bytes at `to`, which has room for four: how many were written.
std::size_t encode_utf8(char32_t c, char* to);
void put_utf8(std::string& out, char32_t c);
// How many bytes UTF-8 takes for a character: 1 to 4.
std::size_t utf8_length(char32_t c);

// The bytes as UTF-16, with the bytes of malformed sequences as U+DC80 to U+DCFF.
std::u16string utf8_to_utf16_keeping_bytes(std::string_view bytes);
// The other way: U+DC80 to U+DCFF alone give their bytes back; any other lone surrogate gives
// "?", since UTF-8 cannot hold it.
std::string utf16_to_utf8_keeping_bytes(std::u16string_view text);

// Characters of a UTF-8 text; each byte of a malformed sequence gives U+FFFD.
std::u32string from_utf8(std::string_view text);
// Characters of UTF-16 code units; an unpaired surrogate gives U+FFFD.
std::u32string from_utf16(std::u16string_view units);

}  // namespace pindrel
