#include "store/copy_merge.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/header_line.h"
#include "store/record_merge.h"

namespace pindrel {
namespace {

// A record's lines [first, last) in its store.
struct Span {
    std::size_t first = 0;
    std::size_t last = 0;
};

// The records of a store by keyword text; a keyword text held by several records is left out,
// so that only records known for sure are ever dropped.
std::unordered_map<std::string_view, Span> unique_records(const Store& store) {
    std::unordered_map<std::string_view, Span> records;
    std::unordered_map<std::string_view, int> seen;
    for (std::size_t at = 0; at < store.size();) {
        const auto keys = store[at].starts_with(kHeaderMarker) ? header_keyword_text(store[at])
                                                               : std::nullopt;
        std::size_t end = at + 1;
        while (end < store.size() && !store[end].starts_with(kHeaderMarker))
            ++end;
        if (keys && ++seen[*keys] == 1) records[*keys] = {at, end};
        at = end;
    }
    for (const auto& [keys, count] : seen)
        if (count > 1) records.erase(keys);
    return records;
}

// Lines [first, last) without their trailing empty lines.
std::vector<std::string_view> lines_of(const Store& store, Span span) {
    std::vector<std::string_view> lines;
    for (std::size_t i = span.first; i < span.last; ++i)
        lines.push_back(store[i]);
    while (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    return lines;
}

}  // namespace

CopyMerge merge_conflict_copy(const Store& common, const Store& store, const Store& copy) {
    // The records the copy left as they were: the store's side has the newer version, or
    // deleted them. Taken out of the copy before the union.
    const auto in_common = unique_records(common);
    const auto in_copy = unique_records(copy);
    std::vector<bool> dropped(copy.size(), false);
    for (const auto& [keys, span] : in_copy) {
        const auto known = in_common.find(keys);
        if (known == in_common.end()) continue;
        if (lines_of(copy, span) != lines_of(common, known->second)) continue;
        for (std::size_t i = span.first; i < span.last; ++i)
            dropped[i] = true;
    }
    Store kept_copy;
    for (std::size_t i = 0; i < copy.size(); ++i)
        if (!dropped[i]) kept_copy.push_back(copy[i]);
    // With no version of its own, every record that differs is kept twice and none is lost.
    const Store none;
    MergeResult merged = merge_records(none, store, kept_copy, ConflictRule::keep_both);
    return {std::move(merged.merged), merged.added_from_theirs, merged.kept_twice};
}

}  // namespace pindrel
