#include "search/headline_rows.h"

#include "store/comma_text.h"

namespace pindrel {

std::string pack_headline_row(const RecordIndex& index, HeadlineRow row) {
    const std::string line = std::to_string(row_header_line(index, row));
    const std::vector<std::string_view> items = {row_keywords(index, row),
                                                 row_days_text(index, row),
                                                 {},
                                                 {},
                                                 row_task_options(index, row),
                                                 line,
                                                 {},
                                                 {},
                                                 {}};
    return pack_comma_text(items);
}

std::optional<std::size_t> row_of_keys(const HeadlineRows& rows, const RecordIndex& index,
                                       std::string_view keyword_text) {
    const std::uint32_t h = RecordIndex::hash_keyword_text(keyword_text);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (index.has_keyword_text(rows[i].entry, keyword_text, h)) return i;
    return std::nullopt;
}

std::size_t SF_lv_ind_by_keys(const HeadlineRows& rows, const RecordIndex& index,
                              std::string_view keyword_text) {
    return row_of_keys(rows, index, keyword_text).value_or(0);
}

}  // namespace pindrel
