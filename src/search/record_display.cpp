#include "search/record_display.h"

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
                                        const LowerTable& lower) {
    std::vector<TextRange> ranges;
    const std::string lowered_text = lowered(text, lower);
    for (const std::string& word : words) {
        if (word.size() <= 2) continue;
        const std::string lowered_word = lowered(word, lower);
        for (std::size_t at = lowered_text.find(lowered_word); at != std::string::npos;
             at = lowered_text.find(lowered_word, at + lowered_word.size()))
            ranges.push_back({at, lowered_word.size()});
    }
    return ranges;
}

std::vector<TextRange> shown_ranges(std::string_view text, std::vector<TextRange> ranges,
                                    const CodePage& code_page) {
    std::size_t at_byte = 0, at_unit = 0;
    for (TextRange& range : ranges) {
        if (range.start < at_byte) at_byte = at_unit = 0;
        at_unit += code_page.text_length(text.substr(at_byte, range.start - at_byte));
        at_byte = range.start;
        range.length = code_page.text_length(text.substr(range.start, range.length));
        range.start = at_unit;
    }
    return ranges;
}

}  // namespace pindrel
