#include "search/record_display.h"

#include <algorithm>

#include "search/word_matcher.h"
#include "store/header_line.h"
#include "text/utf8_text.h"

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

namespace {

// Where the character that holds the byte at `at` begins: `at` unless a well-formed sequence
// that begins up to three bytes before runs over it. A byte that begins no sequence (and is not
// inside one) is a character of its own, as everywhere in the program.
std::size_t character_start(std::string_view bytes, std::size_t at) {
    if (at >= bytes.size()) return at;
    for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
        if ((static_cast<unsigned char>(bytes[at - back]) & 0xC0) != 0x80)
            return utf8_sequence_length(bytes, at - back) > back ? at - back : at;
    }
    return at;
}

// A UTF-8 text folded for the marks, and where each folded byte came from in it. Most
// characters fold to as many bytes as they take, so the two mostly stand at the same offsets;
// where a character changes length ("\u212A" folds to "k"), the offsets shift, and only those
// shifts are kept: a text of megabytes needs no table as long as itself.
class FoldedText {
  public:
    FoldedText(std::string_view text, const TextFolding& folding) : text_size_(text.size()) {
        folded_.reserve(text.size());
        std::string piece;
        // A piece at a time, cut between characters: a piece whose characters all keep their
        // length is folded in one go, and only the others character by character.
        constexpr std::size_t kPiece = 1 << 16;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = character_start(text, std::min(text.size(), at + kPiece));
            if (end <= at) end = std::min(text.size(), at + kPiece);
            const std::string_view part = text.substr(at, end - at);
            if (folding.fold_keeping_offsets(piece, part)) {
                folded_ += piece;
            } else {
                fold_by_characters(part, at, folding);
            }
            at = end;
        }
    }

    const std::string& bytes() const { return folded_; }

    // The offset in the text of the character whose folded form holds the folded byte at `at`;
    // the text's end for the folded text's end.
    std::size_t origin(std::size_t at) const {
        if (at >= folded_.size()) return text_size_;
        at = character_start(folded_, at);
        auto shift =
            std::upper_bound(shifts_.begin(), shifts_.end(), at,
                             [](std::size_t x, const Shift& s) { return x < s.folded_at; });
        if (shift == shifts_.begin()) return at;
        --shift;
        return shift->text_at + (at - shift->folded_at);
    }

  private:
    void fold_by_characters(std::string_view part, std::size_t part_at,
                            const TextFolding& folding) {
        for (std::size_t i = 0; i < part.size();) {
            const std::size_t length = std::max<std::size_t>(1, utf8_sequence_length(part, i));
            const std::size_t before = folded_.size();
            folding.append_folded(folded_, part.substr(i, length));
            i += length;
            if (folded_.size() - before != length) shifts_.push_back({folded_.size(), part_at + i});
        }
    }

    // From folded_at on, the folded text stands at text_at plus what lies beyond folded_at.
    struct Shift {
        std::size_t folded_at;
        std::size_t text_at;
    };
    std::string folded_;
    std::vector<Shift> shifts_;
    std::size_t text_size_;
};

}  // namespace

std::vector<TextRange> highlight_ranges(std::string_view text,
                                        const std::vector<std::string>& words,
                                        const TextFolding& folding) {
    std::vector<TextRange> ranges;
    if (folding.is_utf8() && !is_ascii(text)) {
        // Folded words of whole characters match at the folded text's character starts.
        const FoldedText folded(text, folding);
        const LowerTable as_folded = identity_table();
        for (const std::string& word : words) {
            if (folding.characters(word) <= 2) continue;
            const std::string folded_word = folding.fold(word);
            WordMatcher(folded_word, as_folded).find_each(folded.bytes(), [&](std::size_t at) {
                const std::size_t start = folded.origin(at);
                ranges.push_back({start, folded.origin(at + folded_word.size()) - start});
            });
        }
        return ranges;
    }
    // Every byte folds to one byte: the table folds the text as it is read.
    for (const std::string& word : words) {
        if (folding.characters(word) <= 2) continue;
        const std::string folded_word = folding.fold(word);
        WordMatcher(folded_word, folding.table()).find_each(text, [&](std::size_t at) {
            ranges.push_back({at, folded_word.size()});
        });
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
