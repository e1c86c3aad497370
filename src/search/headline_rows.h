// The rows behind the headline list (LV_rows): one per listed record, best first. A row names
// its record's index entry; its items come from the index when the list asks for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/big_buffer.h"
#include "store/record_index.h"

namespace pindrel {

struct HeadlineRow {
    std::uint32_t entry = 0;  // index into the RecordIndex the rows were built from
};

// In big-buffer memory: at 1M records a listing is 4 MB, made again on every keystroke.
using HeadlineRows = BigVector<HeadlineRow>;

inline std::string_view row_keywords(const RecordIndex& index, HeadlineRow row) {
    return index.keyword_text(row.entry);
}
inline std::string_view row_days_text(const RecordIndex& index, HeadlineRow row) {
    return index.days_text(row.entry);
}
inline std::string_view row_task_options(const RecordIndex& index, HeadlineRow row) {
    return index.options_text(row.entry);
}
inline std::int64_t row_header_line(const RecordIndex& index, HeadlineRow row) {
    return index.line(row.entry);
}

// The first row whose keyword text equals the given one exactly.
std::optional<std::size_t> row_of_keys(const HeadlineRows& rows, const RecordIndex& index,
                                       std::string_view keyword_text);

}  // namespace pindrel
