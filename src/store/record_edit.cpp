/*
 * Finds records by keyword text and checks, removes, renames or appends them. Lookups go through
 * the index to an entry and from there to a store line, except in record_version, which reads the
 * store alone. The index is only read here, so after an edit it has to be brought in line with the
 * store before the next lookup.
 */
#include "store/record_edit.h"

#include "store/header_line.h"
#include "store/plus_names.h"
#include "text/text_bytes.h"

namespace pindrel {

bool keyword_text_too_short(std::string_view keyword_text, const TextFolding& folding) {
    return folding.characters(trim(keyword_text)) < kMinKeywordChars;
}

std::optional<std::size_t> duplicate_entry(const RecordIndex& index, std::string_view keyword_text,
                                           std::optional<std::size_t> except) {
    const std::string_view wanted = trim(keyword_text);
    std::optional<std::size_t> found = index.find_keyword_text(wanted);
    // The search goes on just past the excepted entry. With the text at entries 3 and 7, leaving
    // out 3 gives 7, and leaving out 7 gives 3.
    if (found && found == except) found = index.find_keyword_text(wanted, *found + 1);
    return found;
}

std::optional<std::size_t> header_line_of_keys(const RecordIndex& index,
                                               std::string_view keyword_text) {
    // The first record wins, except that of twins with no other header between them the last
    // one does.
    const std::string_view target = trim(keyword_text);
    std::optional<std::size_t> first = index.find_keyword_text(target);
    if (!first) return std::nullopt;
    const std::uint32_t h = RecordIndex::hash_keyword_text(target);
    std::size_t i = *first;
    // Only directly following entries are twins: with the text at entries 4, 5 and 9, this stops
    // at 5.
    while (i + 1 < index.size() && index.has_keyword_text(i + 1, target, h))
        ++i;
    return static_cast<std::size_t>(index.line(i));
}

std::optional<LineRange> record_lines_by_keys(const Store& store, const RecordIndex& index,
                                              std::string_view keyword_text) {
    const std::optional<std::size_t> header_line = header_line_of_keys(index, keyword_text);
    if (!header_line || *header_line >= store.size()) return std::nullopt;
    std::size_t end = *header_line + 1;
    while (end < store.size() && !store[end].starts_with(kHeaderMarker))
        ++end;
    return LineRange{*header_line, end};
}

std::optional<LineRange> remove_record_by_keys(Store& store, const RecordIndex& index,
                                               std::string_view keyword_text) {
    const std::optional<LineRange> lines = record_lines_by_keys(store, index, keyword_text);
    // The range returned counts lines as they were before the erase, which is how change_of_edit
    // reads it against the earlier store.
    if (lines) store.erase(lines->first, lines->last);
    return lines;
}

std::optional<std::vector<std::string_view>> record_version(const Store& store,
                                                            std::string_view keyword_text) {
    const std::string_view target = trim(keyword_text);
    for (std::size_t at = 0; at < store.size(); ++at) {
        const auto keys = header_keyword_text(store[at]);
        // The first match wins even among twins, where header_line_of_keys would take the last.
        // The views returned point into the store and last only until it changes.
        if (!keys || *keys != target) continue;
        std::vector<std::string_view> lines{store[at]};
        for (++at; at < store.size() && !store[at].starts_with(kHeaderMarker); ++at)
            lines.push_back(store[at]);
        while (lines.size() > 1 && lines.back().empty())
            lines.pop_back();
        return lines;
    }
    return std::nullopt;
}

std::optional<std::string> rename_record(Store& store, const RecordIndex& index,
                                         std::string_view keyword_text, bool utf8) {
    const std::optional<std::size_t> at = header_line_of_keys(index, keyword_text);
    if (!at || *at >= store.size()) return std::nullopt;
    const std::string_view header = store[*at];
    // A header with options keeps them where the index reads them.
    const bool task = header.find(kOptionsMarker) != std::string_view::npos;
    // The new line is built as a string of its own while `header` still views the store; after the
    // replace that view must not be used. Names are tested against every entry of the index, with
    // none excepted.
    std::optional<std::string> line = free_plus_name(
        header, task, utf8, [&](std::string_view name) { return !duplicate_entry(index, name); });
    if (!line) return std::nullopt;
    store.replace(*at, *line);
    return std::string(*header_keyword_text(*line));
}

void append_record(Store& store, std::string_view header, const std::vector<std::string>& lines) {
    store.push_back(header);
    std::size_t count = lines.size();
    // Only the end is trimmed: "a", "", "b", "" appends the first three lines. A list of nothing
    // but empty lines leaves the header alone.
    while (count > 0 && lines[count - 1].empty())
        --count;
    for (std::size_t i = 0; i < count; ++i)
        store.push_back(lines[i]);
}

}  // namespace pindrel
