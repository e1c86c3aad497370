// What showing a record needs from the store and the index, without a screen: the record's text
// lines as the editor shows them, the index entry of the shown keyword text, and the places of
// the search words to highlight in the shown text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_page.h"
#include "store/record_index.h"
#include "store/store.h"
#include "text/text_bytes.h"
#include "text/text_folding.h"

namespace pindrel {

// The lines after the header line, up to the next line that begins with the header marker (at
// its first character) or the end of the store; one trailing empty line is left out.
std::vector<std::string_view> record_text_lines(const Store& store, std::int64_t header_line);

// The lines joined by "\n", the way the editor counts a line break: one character.
std::string join_editor_lines(const std::vector<std::string_view>& lines);

struct TextRange {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const TextRange&) const = default;
};

// The occurrences to highlight: for each search word of more than two characters, in order, its
// case-insensitive occurrences left to right, each search going on after the previous hit.
// Positions are byte offsets of the text, which are character positions in a single-byte code
// page; in UTF-8 an occurrence may take other bytes than the word ("\u212A" for "k").
std::vector<TextRange> highlight_ranges(std::string_view text,
                                        const std::vector<std::string>& words,
                                        const TextFolding& folding);

// The same ranges counted in the UTF-16 units of the text as shown: in UTF-8 a character takes
// one to four bytes. Each word's ranges come left to right, so the count goes on from the range
// before.
std::vector<TextRange> shown_ranges(std::string_view text, std::vector<TextRange> ranges,
                                    const CodePage& code_page);

}  // namespace pindrel
