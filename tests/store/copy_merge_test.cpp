// A conflict copy merged into its store: what is added, kept twice, kept and left deleted.
#include "store/copy_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pindrel {
namespace {

// Flattens a store to one string per record, its lines joined by "|": the lines "~^~^~^~a", "A",
// "" give "~^~^~^~a|A". Empty lines after the first line are skipped, so the comparison says
// nothing about how many of them a merge writes. The first line starts a string even when it is no
// header, so back() is not called on an empty vector.
std::vector<std::string> records_of(const Store& store) {
    std::vector<std::string> records;
    for (std::string_view line : store) {
        if (line.starts_with("~^~^~^~") || records.empty())
            records.emplace_back(line);
        else if (!line.empty())
            records.back().append("|").append(line);
    }
    // Sorting takes the order of records out of the comparison, so each expected list has to be
    // written in byte order: "+" comes before "|", which puts "~^~^~^~a+|A3" ahead of
    // "~^~^~^~a|A2".
    std::sort(records.begin(), records.end());
    return records;
}

TEST(CopyMerge, AddsKeepsTwiceKeepsAndLeavesDeletedOnlyWhatTheStoreDeleted) {
    struct Case {
        const char* what;
        Store common, store, copy;
        std::vector<std::string> merged;
        std::size_t added, kept_twice;
    };
    const Case cases[] = {
        {"a record only the copy has is added",
         {"~^~^~^~a", "A"}, {"~^~^~^~a", "A"}, {"~^~^~^~a", "A", "~^~^~^~b", "B"},
         {"~^~^~^~a|A", "~^~^~^~b|B"}, 1, 0},
        {"the copy's change is kept twice, the copy's renamed",
         {"~^~^~^~c", "C"}, {"~^~^~^~c", "C"}, {"~^~^~^~c", "C3"}, {"~^~^~^~c+|C3", "~^~^~^~c|C"},
         0, 1},
        {"the store's change of what the copy left alone is the store's",
         {"~^~^~^~a", "A"}, {"~^~^~^~a", "A2"}, {"~^~^~^~a", "A"}, {"~^~^~^~a|A2"}, 0, 0},
        {"both changed: kept twice",
         {"~^~^~^~a", "A"}, {"~^~^~^~a", "A2"}, {"~^~^~^~a", "A3"}, {"~^~^~^~a+|A3", "~^~^~^~a|A2"},
         0, 1},
        {"a record the copy lacks stays",
         {"~^~^~^~a", "A", "~^~^~^~b", "B"}, {"~^~^~^~a", "A", "~^~^~^~b", "B"}, {"~^~^~^~a", "A"},
         {"~^~^~^~a|A", "~^~^~^~b|B"}, 0, 0},
        {"a record the store deleted and the copy left alone stays deleted",
         {"~^~^~^~a", "A", "~^~^~^~b", "B"}, {"~^~^~^~a", "A"}, {"~^~^~^~a", "A", "~^~^~^~b", "B"},
         {"~^~^~^~a|A"}, 0, 0},
        {"one the store deleted and the copy changed comes back",
         {"~^~^~^~a", "A", "~^~^~^~b", "B"}, {"~^~^~^~a", "A"}, {"~^~^~^~a", "A", "~^~^~^~b", "B2"},
         {"~^~^~^~a|A", "~^~^~^~b|B2"}, 1, 0},
        {"with no common version nothing stays deleted and every difference is kept twice",
         {}, {"~^~^~^~a", "A2"}, {"~^~^~^~a", "A", "~^~^~^~b", "B"},
         {"~^~^~^~a+|A", "~^~^~^~a|A2", "~^~^~^~b|B"}, 1, 1},
        {"trailing empty lines make no difference",
         {"~^~^~^~a", "A"}, {"~^~^~^~a", "A", ""}, {"~^~^~^~a", "A", "", ""},
         {"~^~^~^~a|A"}, 0, 0},
    };
    for (const Case& c : cases) {
        // The common version tells a deletion in the store from an addition in the copy. A record
        // b that only the copy holds stays out when the common version has the same b, and is
        // added when that version lacks it or has another text for it (B against B2).
        const CopyMerge merged = merge_conflict_copy(c.common, c.store, c.copy);
        EXPECT_EQ(records_of(merged.merged), c.merged) << c.what;
        EXPECT_EQ(merged.added, c.added) << c.what;
        EXPECT_EQ(merged.kept_twice, c.kept_twice) << c.what;
    }
}

}  // namespace
}  // namespace pindrel
