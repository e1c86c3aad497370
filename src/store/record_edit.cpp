#include "store/record_edit.h"

#include "store/header_line.h"
#include "store/text_bytes.h"

namespace pindrel {

bool keyword_text_too_short(std::string_view keyword_text) {
    return trim(keyword_text).size() < kMinKeywordChars;
}

std::optional<std::size_t> duplicate_entry(const RecordIndex& index, std::string_view keyword_text,
                                           std::optional<std::size_t> except) {
    const std::string_view wanted = trim(keyword_text);
    for (std::size_t i = 0; i < index.size(); ++i)
        if (i != except && index.keyword_text(i) == wanted) return i;
    return std::nullopt;
}

bool remove_record_by_keys(Store& store, std::string_view keyword_text) {
    const RecordRange range = find_keys_db_beg_end_ind_by_keys(store, keyword_text);
    if (range.record_begin < 0 || range.record_end < 0 ||
        static_cast<std::size_t>(range.record_begin) >= store.size())
        return false;
    const auto header_line = static_cast<std::size_t>(range.record_begin);
    std::size_t end = header_line + 1;
    while (end < store.size() && !store[end].starts_with(kHeaderMarker))
        ++end;
    store.erase(header_line, end);
    return true;
}

void append_record(Store& store, std::string_view header, const std::vector<std::string>& lines) {
    store.push_back(header);
    std::size_t count = lines.size();
    while (count > 0 && lines[count - 1].empty())
        --count;
    for (std::size_t i = 0; i < count; ++i)
        store.push_back(lines[i]);
}

}  // namespace pindrel
