/*
 * Looks up a listing's row by keyword text, hashing the text once and then testing rows from the
 * top until one matches.
 */
#include "search/headline_rows.h"

namespace pindrel {

std::optional<std::size_t> row_of_keys(const HeadlineRows& rows, const RecordIndex& index,
                                       std::string_view keyword_text) {
    const std::uint32_t h = RecordIndex::hash_keyword_text(keyword_text);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (index.has_keyword_text(rows[i].entry, keyword_text, h)) return i;
    return std::nullopt;
}

}  // namespace pindrel
