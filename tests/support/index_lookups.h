// Lookups in a store, its index and a listing that only the tests make: the program finds records
// through the workspace. Some read the store's lines plainly, to check what the index answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/headline_rows.h"
#include "search/rating.h"
#include "store/comma_text.h"
#include "store/header_line.h"
#include "store/record_index.h"
#include "text/text_bytes.h"

namespace pindrel::test {

// The first entry whose keyword text equals keys exactly, or 0.
inline std::size_t entry_index_of_keys(const RecordIndex& index, std::string_view keys) {
    return index.find_keyword_text(keys).value_or(0);
}

// A record's lines in the store, header included: [record_begin, record_end], or -1 and -1.
struct RecordRange {
    std::int64_t record_begin = -1;
    std::int64_t record_end = -1;
    bool found() const { return record_begin >= 0; }
};

// The record whose keyword text equals the given one exactly (byte for byte, after trimming the
// given text), read from the store's lines. The first such record wins, except that among headers
// with that keyword text that follow one another without another header between them the last
// one wins.
inline RecordRange find_keys_db_beg_end_ind_by_keys(const Store& store,
                                                    std::string_view keyword_text) {
    RecordRange range;
    const std::string_view target = trim(keyword_text);
    for (std::size_t n = 0; n < store.size(); ++n) {
        const auto keywords = header_keyword_text(store[n]);
        if (!keywords) continue;
        if (*keywords == target) {
            range.record_begin = static_cast<std::int64_t>(n);
        } else if (range.record_begin >= 0) {
            range.record_end = static_cast<std::int64_t>(n) - 1;
            return range;
        }
    }
    if (range.record_begin >= 0) range.record_end = static_cast<std::int64_t>(store.size()) - 1;
    return range;
}

// The first row whose keyword text equals the given one exactly, or 0 when no row has it.
inline std::size_t SF_lv_ind_by_keys(const HeadlineRows& rows, const RecordIndex& index,
                                     std::string_view keyword_text) {
    return row_of_keys(rows, index, keyword_text).value_or(0);
}

// A row in its nine-item comma text form (doc/store-format.md):
//   0 keywords, 1 days_text, 2 and 3 empty, 4 task_options, 5 header_line, 6 to 8 empty.
inline std::string pack_headline_row(const RecordIndex& index, HeadlineRow row) {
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

// One record's keyword score, by a scorer of its own; the words are lower-cased already.
inline int keyword_score(const std::vector<std::string>& lowered_words, const RecordIndex& index,
                         std::size_t entry) {
    return KeywordScorer(lowered_words).score(index, entry);
}

}  // namespace pindrel::test
