/*
 * Turns a stored record into what the editor shows and marks. The lines after a header are
 * gathered as views and joined with single line breaks; the search words are then looked for in a
 * folded copy of a text, and each hit is mapped back to byte offsets of the unfolded text. A last
 * step recounts those offsets in shown units, so it needs the same text and the ranges still in
 * bytes.
 */
#include "search/record_display.h"

#include <algorithm>

#include "text/utf8_text.h"
#include "store/header_line.h"

namespace pindrel {

std::vector<std::string_view> record_text_lines(const Store& store, std::int64_t header_line) {
    std::vector<std::string_view> lines;
    if (header_line < 0) header_line = 0;
    for (std::size_t n = static_cast<std::size_t>(header_line) + 1; n < store.size(); ++n) {
        const std::string_view line = store[n];
        if (line.starts_with(kHeaderMarker)) break;
        lines.push_back(line);
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string join_editor_lines(const std::vector<std::string_view>& lines) {
    // One separator fewer than lines; the empty list is handled apart because 0 - 1 would wrap to
    // a huge size.
    std::size_t size = lines.empty() ? 0 : lines.size() - 1;
    for (std::string_view line : lines)
        size += line.size();
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += '\n';
        text += lines[i];
    }
    return text;
}

std::vector<TextRange> highlight_ranges(std::string_view text,
                                        const std::vector<std::string>& words,
                                        const TextFolding& folding) {
    std::vector<TextRange> ranges;
    // The folded text, and where each of its characters began in the text: folding may change
    // lengths. Folded words of whole characters match at the folded text's character starts.
    std::string folded;
    std::vector<std::size_t> origin;
    if (folding.is_utf8() && !is_ascii(text)) {
        folded.reserve(text.size());
        origin.reserve(text.size() + 1);
        for (std::size_t i = 0; i < text.size();) {
            // A byte that starts no valid sequence has length 0; taking at least 1 keeps the loop
            // moving.
            const std::size_t length = std::max<std::size_t>(1, utf8_sequence_length(text, i));
            folding.append_folded(folded, text.substr(i, length));
            origin.resize(folded.size(), i);
            i += length;
        }
        // A hit at the very end of the folded text looks up the offset one past its last byte.
        origin.push_back(text.size());
    } else {
        folded = folding.fold(text);
    }
    const auto at_text = [&](std::size_t at) { return origin.empty() ? at : origin[at]; };
    for (const std::string& word : words) {
        if (folding.characters(word) <= 2) continue;
        const std::string folded_word = folding.fold(word);
        for (std::size_t at = folded.find(folded_word); at != std::string::npos;
             at = folded.find(folded_word, at + folded_word.size())) {
            const std::size_t start = at_text(at);
            ranges.push_back({start, at_text(at + folded_word.size()) - start});
        }
    }
    return ranges;
}

std::vector<TextRange> shown_ranges(std::string_view text, std::vector<TextRange> ranges,
                                    const CodePage& code_page) {
    std::size_t at_byte = 0, at_unit = 0;
    for (TextRange& range : ranges) {
        // The next word's ranges may start further left, so the count begins again from the start
        // of the text.
        if (range.start < at_byte) at_byte = at_unit = 0;
        at_unit += code_page.text_length(text.substr(at_byte, range.start - at_byte));
        at_byte = range.start;
        range.length = code_page.text_length(text.substr(range.start, range.length));
        range.start = at_unit;
    }
    return ranges;
}

}  // namespace pindrel
