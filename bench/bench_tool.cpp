// Whole-process measurements for bench/compare_with_tools.sh:
//   pindrel_bench_tool generate N notes|tasks|mixed FILE
//                                                     write a generated store (mixed: UTF-8
//                                                     notes in several scripts)
//   pindrel_bench_tool load FILE                      load and index; print entries and peak KB
//   pindrel_bench_tool search FILE WORD               load, index and search keywords and text
//   pindrel_bench_tool search-only FILE WORD          the same, timing only the search in memory
//   pindrel_bench_tool text-only FILE WORD            the text search alone in memory: median ms
//                                                     of 9 runs and the store's bytes per second
//   pindrel_bench_tool word [mixed]                   the 4-letter word the comparisons search
//   pindrel_bench_tool provider FILE WORD             the desktop's search over the store, kept
//                                                     loaded: median ms of an answer to a new term
//   pindrel_bench_tool rename-during-write FILE       a record saved on the writing thread while
//                                                     another program renames its new version
//                                                     onto the store: the bytes before and after
//   pindrel_bench_tool save FILE unchanged|changed    a record saved through the workspace, over
//                                                     the file as the program wrote it or after
//                                                     another program added a record: median ms
//   pindrel_bench_tool save-history FILE              a record saved through the workspace, with
//                                                     and without its entry appended to the
//                                                     store's history (filled beforehand), in
//                                                     turns: median ms of each
//   pindrel_bench_tool undo FILE                      a saved record's change taken back (the
//                                                     whole store passed once), and an import's
//                                                     change found by comparing the stores
//                                                     (changes_between): median ms of each
// A last argument "utf8" to load, search, search-only and text-only folds as a UTF-8 store.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/history_file.h"
#include "io/file_io.h"
#include "store/record_change.h"
#include "store/record_edit.h"
#include "store/undo_redo.h"
#include "workspace/desktop_search.h"
#include "workspace/workspace.h"
#include "search/rating.h"
#include "search/search_box.h"
#include "store/record_index.h"
#include "store/store_file.h"
#include "store_generator.h"

namespace {

using namespace pindrel;

long peak_kilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int usage() {
    std::fprintf(stderr,
                 "usage: pindrel_bench_tool generate N notes|tasks|mixed FILE\n"
                 "       pindrel_bench_tool load FILE [utf8]\n"
                 "       pindrel_bench_tool search FILE WORD [utf8]\n"
                 "       pindrel_bench_tool search-only FILE WORD [utf8]\n"
                 "       pindrel_bench_tool text-only FILE WORD [utf8]\n"
                 "       pindrel_bench_tool word [mixed]\n");
    return 2;
}

// The desktop's search as its process serves it: the store loaded by the first query and kept,
// then a new term typed letter by letter (each prefix is a new query, as GNOME Shell asks).
int time_provider(const std::string& store, const std::string& word) {
    char folder[] = "/tmp/pindrel-provider-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    const std::string dir = std::string(folder) + "/";
    (void)write_file_atomically(dir + "pdl.ini", "[Path]\r\npdln_path=" + store + "\r\n");
    Lookup::Setup setup;
    setup.files = locate_files(dir, true, "", "", "");
    setup.locale_name = "C";
    setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
    Lookup lookup(std::move(setup));
    DesktopSearch search(lookup);
    (void)search.search({"x"});  // the store is loaded once
    std::vector<double> times;
    std::size_t results = 0;
    for (int round = 0; round < 3; ++round)
        for (std::size_t n = 1; n <= word.size(); ++n) {
            const auto start = std::chrono::steady_clock::now();
            results = search.search({word.substr(0, n)}).size();
            times.push_back(std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - start)
                                .count());
        }
    std::sort(times.begin(), times.end());
    std::printf("%.2f ms median, %.2f ms worst, %zu results, %zu reads\n",
                times[times.size() / 2], times.back(), results, lookup.reads());
    ::unlink((dir + "pdl.ini").c_str());
    ::rmdir(folder);
    return 0;
}

}  // namespace

// A folder of its own with a copy of the store as its notes and the settings of notes mode, and
// the workspace's setup over it (a fixed day, the C locale).
struct CopiedStore {
    std::string dir;
    FileBytes bytes;
    Workspace::Setup setup;
};
std::optional<CopiedStore> copy_store(const std::string& store) {
    char folder[] = "/tmp/pindrel-bench-XXXXXX";
    if (!::mkdtemp(folder)) return std::nullopt;
    CopiedStore copied;
    copied.dir = std::string(folder) + "/";
    if (!read_whole_file(store, copied.bytes)) return std::nullopt;
    (void)write_file_atomically(copied.dir + "notes.pdln", copied.bytes.view());
    (void)write_file_atomically(copied.dir + "pdl.ini", "[Misc]\r\ntask_mode=0\r\n");
    copied.setup.files = locate_files(copied.dir, true, "", "", "");
    copied.setup.screen = {1920, 1080};
    copied.setup.locale_name = "C";
    copied.setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
    return copied;
}

// A record saved as the user saves it (the save writes the whole store, at once), five times:
// over the file as the program last wrote it, or after another program added a record to it by
// a rename, well before the save (so that the read does not wait for the file to settle).
int time_save(const std::string& store, bool changed) {
    std::optional<CopiedStore> copied = copy_store(store);
    if (!copied) return 1;
    const std::string& dir = copied->dir;
    Workspace::Setup setup = copied->setup;
    setup.background_write_from = SIZE_MAX;
    std::vector<double> times;
    {
        Workspace ws(std::move(setup));
        (void)ws.start();
        for (int round = 0; round < 5; ++round) {
            if (changed) {
                FileBytes now;
                (void)read_whole_file(dir + "notes.pdln", now);
                std::string theirs(now.view());
                theirs += "~^~^~^~added by another program " + std::to_string(round) + "\r\nX\r\n";
                (void)write_file_atomically(dir + "theirs.tmp", theirs);
                ::rename((dir + "theirs.tmp").c_str(), (dir + "notes.pdln").c_str());
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
            (void)ws.show_row(0, {});
            ws.mark_edited();
            Draft draft;
            draft.keys = ws.shown()->keys;
            draft.lines = {"saved in round " + std::to_string(round)};
            const auto start = std::chrono::steady_clock::now();
            const Reply r = ws.save(draft);
            times.push_back(std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - start)
                                .count());
            if (r.question || !r.completed) {
                std::fprintf(stderr, "the save did not complete unasked\n");
                return 1;
            }
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("%s file: %.0f ms median, %.0f ms worst, peak %ld KB\n",
                changed ? "changed" : "unchanged", times[times.size() / 2], times.back(),
                peak_kilobytes());
    std::filesystem::remove_all(dir);
    return 0;
}

// The store's last record, which a save has just appended.
RecordVersion last_record(const Store& store) {
    std::size_t at = store.size();
    while (at > 0 && !store[at - 1].starts_with("~^~^~^~"))
        --at;
    return record_at(store, at > 0 ? at - 1 : 0);
}

// The save of one changed record, as time_save makes it, in turns without and with the change's
// entry made and appended to the store's history: the entry copies the record's versions,
// encodes them and appends them with a flush to the disk. The history holds a thousand changes
// first, so that what it costs to append is seen to follow the entry, not the history.
int time_save_with_history(const std::string& store) {
    std::optional<CopiedStore> copied = copy_store(store);
    if (!copied) return 1;
    const std::string& dir = copied->dir;
    Workspace::Setup setup = copied->setup;
    setup.background_write_from = SIZE_MAX;
    constexpr std::int64_t kNow = 1715767200;
    const std::string store_path = dir + "notes.pdln";
    HistoryFile history(dir + "state/pindrel/", store_path);
    const std::size_t store_bytes = copied->bytes.size;
    (void)history.load(kNow, store_bytes);
    for (int n = 0; n < 1000; ++n) {
        ChangeEntry filler;
        filler.kind = ChangeKind::save;
        filler.time = kNow;
        filler.records.push_back({RecordVersion{7, {"~^~^~^~filler " + std::to_string(n), "old"}},
                                  RecordVersion{9, {"~^~^~^~filler " + std::to_string(n), "new"}}});
        if (!history.record(std::move(filler), kNow, store_bytes)) return 1;
    }
    std::vector<double> without, with, entry_alone;
    {
        Workspace ws(std::move(setup));
        (void)ws.start();
        for (int round = 0; round < 22; ++round) {
            const bool recording = round % 2 == 1;
            (void)ws.show_row(0, {});
            ws.mark_edited();
            Draft draft;
            draft.keys = ws.shown()->keys;
            draft.lines = {"saved in round " + std::to_string(round)};
            // The workspace has the version it saves over at hand (the one the editor shows).
            const auto over = record_version(ws.store(Mode::notes), draft.keys);
            if (!over) return 1;
            RecordVersion before{0, std::vector<std::string>(over->begin(), over->end())};
            const auto start = std::chrono::steady_clock::now();
            const Reply r = ws.save(draft);
            const auto saved = std::chrono::steady_clock::now();
            if (r.question || !r.completed) {
                std::fprintf(stderr, "the save did not complete unasked\n");
                return 1;
            }
            if (!recording) {
                without.push_back(std::chrono::duration<double, std::milli>(saved - start).count());
                continue;
            }
            ChangeEntry entry;
            entry.kind = ChangeKind::save;
            entry.time = kNow;
            entry.records.push_back({std::move(before), last_record(ws.store(Mode::notes))});
            if (!history.record(std::move(entry), kNow, store_bytes)) {
                std::fprintf(stderr, "the history entry was not written\n");
                return 1;
            }
            const auto recorded = std::chrono::steady_clock::now();
            with.push_back(std::chrono::duration<double, std::milli>(recorded - start).count());
            entry_alone.push_back(
                std::chrono::duration<double, std::milli>(recorded - saved).count());
        }
    }
    for (auto* times : {&without, &with, &entry_alone})
        std::sort(times->begin(), times->end());
    std::printf("without %.2f with %.2f entry %.3f ms median; history %zu bytes, %zu rewrites\n",
                without[without.size() / 2], with[with.size() / 2],
                entry_alone[entry_alone.size() / 2],
                static_cast<std::size_t>(std::filesystem::file_size(history.path())),
                history.rewrites());
    std::filesystem::remove_all(dir);
    return 0;
}

// Undo of a save in the middle of the store: the store passed once, its runs of lines shared.
int time_undo(const std::string& path) {
    Store store;
    if (!load_store(path, store)) return 1;
    add_trailing_empty_line(store);
    const RecordIndex index = RecordIndex::build(store, TextFolding());
    const std::string keys(index.keyword_text(index.size() / 2));
    const Store before = store;
    const auto removed = remove_record_by_keys(store, index, keys);
    const std::size_t from = store.size();
    append_record(store, "~^~^~^~" + keys, {"saved"});
    const std::vector<RecordChange> saved = {change_of_edit(before, removed, store, from)};
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const ChangeApplied undone = apply_record_changes(store, inverse_of(saved));
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (!undone.store || undone.store->size() != before.size()) return 1;
    }
    std::sort(times.begin(), times.end());
    Store imported = store;
    for (int n = 0; n < 100; ++n) {
        imported.push_back("~^~^~^~imported " + std::to_string(n));
        imported.push_back("text");
    }
    std::vector<double> compared;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::size_t found = changes_between(store, imported).size();
        compared.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (found != 100) return 1;
    }
    std::sort(compared.begin(), compared.end());
    std::printf("%.1f ms median undo of a save, %.1f ms an import of 100 records compared, %zu "
                "lines\n",
                times[2], compared[2], store.size());
    return 0;
}

// A large store's save runs on its own thread; while it writes, another program renames a new
// version (the store and one record more) onto the file. Prints what each held and what the
// file holds once the save has ended.
int rename_during_write(const std::string& store) {
    std::optional<CopiedStore> copied = copy_store(store);
    if (!copied) return 1;
    const std::string& dir = copied->dir;
    const FileBytes& bytes = copied->bytes;
    const std::string theirs =
        std::string(bytes.view()) + "~^~^~^~written by another program\r\nduring the save\r\n";
    std::atomic<int> finished{0};
    Workspace::Setup setup = copied->setup;
    setup.write_finished = [&] { ++finished; };
    Workspace ws(std::move(setup));
    (void)ws.start();
    (void)ws.show_row(0, {});
    ws.mark_edited();
    Draft draft;
    draft.keys = ws.shown()->keys;
    draft.lines = {"saved by Pindrel"};
    // The other program's version is ready beside the store before the save begins.
    (void)write_file_atomically(dir + "theirs.tmp", theirs);
    const auto saved_at = std::chrono::steady_clock::now();
    (void)ws.save(draft);
    // While the new version is being written beside the store.
    for (int i = 0; i < 2000 && finished == 0; ++i) {
        bool writing = false;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            writing = writing || entry.path().filename().string().find(".pdl-new-") != std::string::npos;
        if (writing) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::rename((dir + "theirs.tmp").c_str(), (dir + "notes.pdln").c_str());
    const double renamed_ms = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - saved_at)
                                  .count();
    const bool during = finished == 0;
    const Reply r = ws.finish_writes();
    FileBytes after;
    (void)read_whole_file(dir + "notes.pdln", after);
    const std::string_view file = after.view();
    std::printf("store %zu bytes; the other program's version %zu bytes, renamed %.0f ms into the "
                "save (%s); the file now %zu bytes: the other program's record %s, the saved "
                "record %s, %zu notices\n",
                bytes.size, theirs.size(), renamed_ms, during ? "while it wrote" : "after it ended",
                file.size(),
                file.find("~^~^~^~written by another program\r\nduring the save\r\n") !=
                        std::string_view::npos
                    ? "kept"
                    : "LOST",
                file.find("\r\nsaved by Pindrel\r\n") != std::string_view::npos ? "kept" : "LOST",
                r.notices.size());
    std::filesystem::remove_all(dir);
    return 0;
}

int main(int argc, char** argv) {
    if ((argc == 2 || argc == 3) && std::string(argv[1]) == "word") {
        const bool mixed = argc == 3 && std::string(argv[2]) == "mixed";
        std::printf("%s\n", (mixed ? bench::common_mixed_word() : bench::common_word()).c_str());
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "provider") return time_provider(argv[2], argv[3]);
    if (argc == 3 && std::string(argv[1]) == "rename-during-write")
        return rename_during_write(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "undo") return time_undo(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "save-history") return time_save_with_history(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "save")
        return time_save(argv[2], std::string(argv[3]) == "changed");
    if (argc < 3) return usage();
    const std::string command = argv[1];
    const bool utf8 = command != "generate" && std::string(argv[argc - 1]) == "utf8";
    if (utf8) --argc;
    const TextFolding lower = utf8 ? TextFolding::utf8() : TextFolding();

    if (command == "generate" && argc == 5) {
        const std::string kind_name = argv[3];
        const auto kind = kind_name == "tasks"   ? bench::StoreKind::tasks
                          : kind_name == "mixed" ? bench::StoreKind::mixed_notes
                                                 : bench::StoreKind::notes;
        const Status s = write_file_atomically(
            argv[4], bench::generate_store(kind, std::strtoull(argv[2], nullptr, 10)));
        if (!s) std::fprintf(stderr, "%s\n", s.message().c_str());
        return s ? 0 : 1;
    }

    Store store;
    if (const Status s = load_store(argv[2], store); !s) {
        std::fprintf(stderr, "%s\n", s.message().c_str());
        return 1;
    }
    add_trailing_empty_line(store);
    const RecordIndex index = RecordIndex::build(store, lower);

    if (command == "load" && argc == 3) {
        std::printf("entries %zu peak_kb %ld\n", index.size(), peak_kilobytes());
        return 0;
    }
    if ((command == "search" || command == "search-only") && argc == 4) {
        const std::vector<std::string> words = in_keys_to_SFin_keys(argv[3]);
        RatingRequest request;
        request.index = unowned_index(index);
        request.words = &words;
        request.search_text = true;
        request.store = &store;
        request.folding = &lower;
        const auto start = std::chrono::steady_clock::now();
        const std::size_t rows = rate_records(request).size();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (command == "search") {
            std::printf("rows %zu\n", rows);
        } else {
            std::printf("%.1f ms, %zu rows\n", took.count(), rows);
        }
        return 0;
    }
    if (command == "text-only" && argc == 4) {
        const std::vector<std::string> words = in_keys_to_SFin_keys(argv[3]);
        std::vector<double> times;
        std::size_t rows = 0;
        for (int run = 0; run < 9; ++run) {
            HeadlineRows found;
            const auto start = std::chrono::steady_clock::now();
            search_notes_tasks_add_lv(store, index, words, lower, found);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            rows = found.size();
        }
        std::sort(times.begin(), times.end());
        std::size_t bytes = 0;
        for (std::string_view line : store)
            bytes += line.size() + 2;
        std::printf("%.2f ms %.2f GB/s %zu rows\n", times[4],
                    static_cast<double>(bytes) / (times[4] * 1e6), rows);
        return 0;
    }
    return usage();
}
