// Links in a record's text: the word under a click, whether a word is a link, where the links of
// a line stand, and the address a link opens. Texts are UTF-16 code units, as the editor holds
// them; only blanks (U+0020) separate words, so a tab or a punctuation mark belongs to the word.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pindrel {

// The word of a line around the character at column (from 0), up to the blanks on either side;
// empty when the line holds only characters of codes 0 to 32, when column is at or beyond the
// line's end, or when that character is a blank.
std::u16string_view clicked_word(std::u16string_view line, std::size_t column);

// The word with characters of codes 0 to 32 trimmed from both ends.
std::u16string_view trimmed_word(std::u16string_view word);

// Whether a trimmed word is a link: it begins with "www.", two backslashes, "http:", "ftp:" or
// "https:", compared case-sensitively.
bool is_link(std::u16string_view word);

// Where the words of a line that are links stand, in line order.
struct LinkSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const LinkSpan&) const = default;
};
std::vector<LinkSpan> link_spans(std::u16string_view line);

// The address a link opens: "http:", "https:" and "ftp:" links as they stand, "www." with
// "http://" in front, a network path \\server\share\dir as smb://server/share/dir. Nothing for a
// word that is no link.
std::optional<std::u16string> link_address(std::u16string_view word);

}  // namespace pindrel
