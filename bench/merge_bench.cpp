// Google Benchmark cases for the three-way merge of stores at 100k and 1M records: base as
// loaded, mine loaded and then saved into as the window leaves it, theirs written by another
// program and loaded afresh, with a few changes on each side and two records both changed.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "store/header_line.h"
#include "store/record_index.h"
#include "store/record_merge.h"
#include "store_generator.h"

namespace pindrel::bench {
namespace {

struct Fixture {
    Store base, mine, theirs;
    std::size_t bytes = 0;
};

// The header lines of a store, then its size.
std::vector<std::size_t> header_lines(const Store& store) {
    std::vector<std::size_t> headers;
    for (std::size_t line = 0; line < store.size(); ++line)
        if (is_header_line(store[line])) headers.push_back(line);
    headers.push_back(store.size());
    return headers;
}

// Saves as the window does: a changed record's old lines go, its new ones are appended; a
// removed one only goes.
void edit(Store& store, const std::vector<std::size_t>& changed,
          const std::vector<std::size_t>& removed, std::size_t added, const std::string& side) {
    const std::vector<std::size_t> headers = header_lines(store);
    std::map<std::size_t, bool> records;  // by record, whether it is changed; last first below
    for (std::size_t r : changed)
        records[r] = true;
    for (std::size_t r : removed)
        records[r] = false;
    std::vector<std::vector<std::string>> appended;
    for (auto at = records.rbegin(); at != records.rend(); ++at) {
        const std::size_t first = headers[at->first], last = headers[at->first + 1];
        if (at->second) {
            std::vector<std::string> lines(store.begin() + static_cast<std::ptrdiff_t>(first),
                                           store.begin() + static_cast<std::ptrdiff_t>(last));
            lines.push_back("changed by " + side);
            appended.push_back(std::move(lines));
        }
        store.erase(first, last);
    }
    for (std::size_t n = 0; n < added; ++n)
        appended.push_back({build_note_header("new from " + side + " " + std::to_string(n)),
                            "a line of the new record"});
    for (const auto& lines : appended)
        for (const std::string& line : lines)
            store.push_back(line);
}

const Fixture& fixture(std::size_t records) {
    static std::map<std::size_t, std::unique_ptr<Fixture>> cache;
    auto& slot = cache[records];
    if (!slot) {
        slot = std::make_unique<Fixture>();
        const std::string bytes = generate_store(StoreKind::notes, records);
        slot->bytes = bytes.size();
        slot->base = Store::from_bytes(bytes);
        const std::size_t step = records / 16;
        // Five changed, two removed and three added on each side; records 8 and 9 changed on
        // both.
        slot->mine = Store::from_bytes(bytes);
        edit(slot->mine, {1 * step, 2 * step, 3 * step, 8 * step, 9 * step}, {4 * step, 5 * step},
             3, "mine");
        add_trailing_empty_line(slot->mine);
        Store theirs = Store::from_bytes(bytes);
        edit(theirs, {10 * step, 11 * step, 12 * step, 8 * step, 9 * step}, {13 * step, 14 * step},
             3, "theirs");
        slot->theirs = Store::from_bytes(theirs.to_bytes());
    }
    return *slot;
}

void set_counters(benchmark::State& state, const Fixture& f, const MergeResult* result) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
    state.counters["MB"] = static_cast<double>(f.bytes) / 1e6;
    if (!result) return;
    state.counters["conflicts"] = static_cast<double>(result->conflicts.keyword_texts.size());
    state.counters["added"] = static_cast<double>(result->added_from_theirs);
    state.counters["changed"] = static_cast<double>(result->changed_from_theirs);
    state.counters["kept_twice"] = static_cast<double>(result->kept_twice);
    state.counters["removed"] = static_cast<double>(result->removed);
    state.counters["pieces"] = static_cast<double>(result->merged.snapshot().pieces.size());
}

// Matching and comparing: what the conflicts are known after.
void BM_MergeConflicts(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const RecordMerge merge(f.base, f.mine, f.theirs);
        benchmark::DoNotOptimize(merge.conflicts().keyword_texts.size());
    }
    set_counters(state, f, nullptr);
}

// The whole merge, keeping both versions of a conflict.
void BM_MergeKeepBoth(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<std::size_t>(state.range(0)));
    MergeResult result;
    for (auto _ : state) {
        result = merge_records(f.base, f.mine, f.theirs, ConflictRule::keep_both);
        benchmark::DoNotOptimize(result.merged.size());
    }
    set_counters(state, f, &result);
}

// Only the result, from records already matched.
void BM_MergeResultOnly(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<std::size_t>(state.range(0)));
    const RecordMerge merge(f.base, f.mine, f.theirs);
    MergeResult result;
    for (auto _ : state) {
        result = merge.merge(ConflictRule::keep_both);
        benchmark::DoNotOptimize(result.merged.size());
    }
    set_counters(state, f, &result);
}

#define PINDREL_SIZES ->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_MergeConflicts) PINDREL_SIZES;
BENCHMARK(BM_MergeKeepBoth) PINDREL_SIZES;
BENCHMARK(BM_MergeResultOnly) PINDREL_SIZES;

}  // namespace
}  // namespace pindrel::bench

BENCHMARK_MAIN();
