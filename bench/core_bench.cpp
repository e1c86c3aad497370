// Google Benchmark cases for the store and search core at 10k, 100k and 1M records, and for
// the marks of Search Text in a long run of one letter beside a memchr pass over it.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "search/rating.h"
#include "search/record_display.h"
#include "store/record_index.h"
#include "store/store_file.h"
#include "store_generator.h"

namespace pindrel::bench {
namespace {

// Both foldings live for the whole run because folding_of hands out references to them and rate
// stores such an address in its request.
const TextFolding kLower;
const TextFolding kUtf8 = TextFolding::utf8();

// The folding a store of this kind is read with: mixed notes are UTF-8.
const TextFolding& folding_of(StoreKind kind) {
    return kind == StoreKind::mixed_notes ? kUtf8 : kLower;
}

// One generated store per kind and size, kept for all cases, with its file and index.
struct Fixture {
    std::string bytes;
    std::string path;
    Store store;
    RecordIndex index;
};

// Builds a store on the first request for its kind and size; later cases get the same one. Cases
// call this before their timed loop, so generating, saving and indexing are not measured. Entries
// are never removed, so the returned reference stays valid.
const Fixture& fixture(StoreKind kind, std::size_t records) {
    static std::map<std::pair<int, std::size_t>, std::unique_ptr<Fixture>> cache;
    auto& slot = cache[{static_cast<int>(kind), records}];
    if (!slot) {
        slot = std::make_unique<Fixture>();
        slot->bytes = generate_store(kind, records);
        // The process id keeps two runs at once from sharing a file; kind and count separate the
        // stores within one run, so notes with 10,000 records end in "-0-10000".
        slot->path = "/tmp/pindrel-bench-" + std::to_string(::getpid()) + "-" +
                     std::to_string(static_cast<int>(kind)) + "-" + std::to_string(records);
        // The save must succeed before the load reads the file back; if either fails the process
        // ends, since no case could be measured.
        if (!save_store(slot->path, Store::from_bytes(slot->bytes)) ||
            !load_store(slot->path, slot->store)) {
            std::fprintf(stderr, "cannot write the benchmark store %s\n", slot->path.c_str());
            std::exit(1);
        }
        // The line goes in before the index is built, so that the index describes the store in its
        // final state.
        add_trailing_empty_line(slot->store);
        slot->index = RecordIndex::build(slot->store, folding_of(kind));
    }
    return *slot;
}

// Call this after the timed loop, when iterations() gives the passes done. The byte rate rests on
// the generated size, and MB counts millions of bytes.
void set_counters(benchmark::State& state, const Fixture& f) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
    state.counters["MB"] = static_cast<double>(f.bytes.size()) / 1e6;
}

void BM_Load(benchmark::State& state) {
    const Fixture& f = fixture(StoreKind::notes, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Store store;
        benchmark::DoNotOptimize(load_store(f.path, store).is_ok());
        benchmark::DoNotOptimize(store.size());
    }
    set_counters(state, f);
}

void BM_Write(benchmark::State& state) {
    const Fixture& f = fixture(StoreKind::notes, static_cast<std::size_t>(state.range(0)));
    // Writing to a second name leaves the fixture's own file intact for BM_Load, whatever order
    // the cases run in.
    const std::string out = f.path + ".out";
    for (auto _ : state)
        benchmark::DoNotOptimize(save_store(out, f.store).is_ok());
    std::remove(out.c_str());
    set_counters(state, f);
}

void BM_IndexRebuild(benchmark::State& state) {
    const Fixture& f = fixture(StoreKind::notes, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordIndex::build(f.store, kLower).size());
    set_counters(state, f);
}

// Takes the words by value so that the address kept in the request stays good through the loop.
// The request is set up once; only rating and freeing its result are timed.
void rate(benchmark::State& state, StoreKind kind, std::vector<std::string> words, bool tasks,
          bool search_text) {
    const Fixture& f = fixture(kind, static_cast<std::size_t>(state.range(0)));
    RatingRequest request;
    request.index = unowned_index(f.index);
    request.words = &words;
    request.task_mode = tasks;
    request.search_text = search_text;
    request.store = &f.store;
    request.folding = &folding_of(kind);
    std::size_t rows = 0;
    for (auto _ : state)
        rows = rate_records(request).size();
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_RateOneWord(benchmark::State& state) {
    rate(state, StoreKind::notes, {"ka"}, false, false);
}
void BM_RateThreeWords(benchmark::State& state) {
    rate(state, StoreKind::notes, {"ka", "mer", "ti"}, false, false);
}
void BM_RateTasksEmptySearch(benchmark::State& state) {
    rate(state, StoreKind::tasks, {}, true, false);
}
void BM_TextSearchFourLetters(benchmark::State& state) {
    rate(state, StoreKind::notes, {common_word()}, false, true);
}
// A UTF-8 store of mixed scripts: the index folded by Unicode's rules, a word in capitals.
void BM_IndexRebuildUtf8(benchmark::State& state) {
    const Fixture& f = fixture(StoreKind::mixed_notes, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordIndex::build(f.store, kUtf8).size());
    set_counters(state, f);
}
void BM_RateOneWordUtf8(benchmark::State& state) {
    rate(state, StoreKind::mixed_notes, {common_mixed_word().substr(0, 4)}, false, false);
}
void BM_TextSearchFourLettersUtf8(benchmark::State& state) {
    rate(state, StoreKind::mixed_notes, {common_mixed_word()}, false, true);
}

// Search Text's marks of "aaa" in a line of n letters a: every third letter begins one. Beside
// it, the yardstick of one pass over the same bytes, memchr for a byte they lack.
const std::string& letters_a(std::size_t n) {
    static std::map<std::size_t, std::string> lines;
    std::string& line = lines[n];
    if (line.empty()) line.assign(n, 'a');
    return line;
}
void BM_MarksInARunOfOneLetter(benchmark::State& state) {
    const std::string& line = letters_a(static_cast<std::size_t>(state.range(0)));
    const std::vector<std::string> words = {"aaa"};
    std::size_t marks = 0;
    for (auto _ : state)
        marks = highlight_ranges(line, words, kLower).size();
    state.counters["marks"] = static_cast<double>(marks);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
void BM_MarksInARunOfOneLetterUtf8(benchmark::State& state) {
    // The same letters after a Cyrillic one: the UTF-8 text is folded first.
    std::string line = "\u0416" + letters_a(static_cast<std::size_t>(state.range(0)));
    const std::vector<std::string> words = {"aaa"};
    std::size_t marks = 0;
    for (auto _ : state)
        marks = highlight_ranges(line, words, kUtf8).size();
    state.counters["marks"] = static_cast<double>(marks);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
void BM_MemchrOverTheRun(benchmark::State& state) {
    const std::string& line = letters_a(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(std::memchr(line.data(), 'b', line.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

#define PINDREL_SIZES ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Load) PINDREL_SIZES;
BENCHMARK(BM_Write) PINDREL_SIZES;
BENCHMARK(BM_IndexRebuild) PINDREL_SIZES;
BENCHMARK(BM_RateOneWord) PINDREL_SIZES;
BENCHMARK(BM_RateThreeWords) PINDREL_SIZES;
BENCHMARK(BM_RateTasksEmptySearch) PINDREL_SIZES;
BENCHMARK(BM_TextSearchFourLetters) PINDREL_SIZES;
BENCHMARK(BM_IndexRebuildUtf8)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RateOneWordUtf8)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextSearchFourLettersUtf8)->Arg(100'000)->Unit(benchmark::kMillisecond);
#define PINDREL_RUNS \
    ->Arg(20'000)->Arg(80'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_MarksInARunOfOneLetter) PINDREL_RUNS;
BENCHMARK(BM_MarksInARunOfOneLetterUtf8) PINDREL_RUNS;
BENCHMARK(BM_MemchrOverTheRun) PINDREL_RUNS;

}  // namespace
}  // namespace pindrel::bench

// This defines main, which must be at global scope, so it stands after the namespaces close.
BENCHMARK_MAIN();
