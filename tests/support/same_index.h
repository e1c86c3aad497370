// Whether two record indexes answer every question alike: what an index kept up to date through
// a store's edits must answer as one built afresh from the edited store does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "store/record_index.h"

namespace pindrel::test {

// Compares the sizes first, so that each later position exists in both, then walks the entries and
// stops at the first difference, naming the entry and the answer that differs. Most answers are
// asked of both indexes and compared; the lookups by keyword text and by line are put to got
// alone, with what want holds.
inline ::testing::AssertionResult same_index(const RecordIndex& got, const RecordIndex& want) {
    if (got.size() != want.size())
        return ::testing::AssertionFailure()
               << "size " << got.size() << ", built afresh " << want.size();
    for (std::size_t i = 0; i < want.size(); ++i) {
        const RecordIndex::Entry& g = got[i];
        const RecordIndex::Entry& w = want[i];
        const auto differs = [&](const char* what) {
            return ::testing::AssertionFailure()
                   << "entry " << i << " (" << want.entry_text(i) << "): " << what;
        };
        if (got.entry_text(i) != want.entry_text(i)) return differs("entry text");
        if (got.keyword_text(i) != want.keyword_text(i)) return differs("keyword text");
        const std::string_view keys = want.keyword_text(i);
        // The two texts are equal by now, so a failure here lies in the lookup by text and hash.
        if (!got.has_keyword_text(i, keys, RecordIndex::hash_keyword_text(keys)))
            return differs("keyword text lookup");
        if (got.options_text(i) != want.options_text(i)) return differs("options text");
        if (got.days_text(i) != want.days_text(i)) return differs("days text");
        if (got.line(i) != want.line(i)) return differs("line");
        if (g.has_options != w.has_options || g.status_value != w.status_value ||
            g.days_left_value != w.days_left_value)
            return differs("task values");
        if (g.order_rank != w.order_rank) return differs("order rank");
        // Here i is a rank, not an entry: over the whole loop each rank from 0 to size - 1 is
        // asked once.
        if (got.entry_by_rank(static_cast<std::uint32_t>(i)) !=
            want.entry_by_rank(static_cast<std::uint32_t>(i)))
            return differs("entry by rank");
        // Equal counts first, so that k below is in range for both.
        if (got.keyword_count(i) != want.keyword_count(i)) return differs("keyword count");
        for (std::size_t k = 0; k < want.keyword_count(i); ++k)
            if (got.lowered_keyword(i, k) != want.lowered_keyword(i, k))
                return differs("lowered keyword");
        // The way back: the line must lead to the same entry i.
        if (got.entry_at_line(want.line(i)) != static_cast<std::int64_t>(i))
            return differs("entry at line");
    }
    return ::testing::AssertionSuccess();
}

}  // namespace pindrel::test
