// File > Import through the workspace, as the window runs it (from the chosen file to the end of
// the import, the write and the new listing included).
// - The tester's recipe: files whose records all have one keyword text, 1k, 2k and 4k records
//   into a fresh store, then 20k more into the result of 4k. A keyword text has names for about
//   a thousand copies ("+" signs within its first 999 characters); the rest is left out, and
//   told.
// - Many clashes that all find names: records over a few hundred keyword texts, each text many
//   times, 20k and 100k of them.
// - A large generated store imported into a copy of itself: every record clashes once.
// Each is printed next to its yardstick, measured in the same run: as many records with keyword
// texts of their own, which nothing has to rename. An import that grows with the records imported
// keeps the ratio flat as the counts grow. "longest step" is the longest the import kept the
// window from its events: between two of its pauses, or before the first and after the last.
//   pindrel_import_bench [RECORDS]     the generated store's size (100000 when not given)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/file_io.h"
#include "store_generator.h"
#include "workspace/workspace.h"

namespace {

using namespace pindrel;

long peak_kilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A file of `count` records, each with two lines of text, over `texts` keyword texts (record n
// has text n % texts): 1 gives records that all have "same keywords", `count` records that all
// have their own.
std::string import_file(std::size_t count, std::size_t texts) {
    std::string bytes;
    for (std::size_t n = 0; n < count; ++n) {
        bytes += "~^~^~^~";
        bytes += texts == 1 ? std::string("same keywords")
                            : "keywords of record " + std::to_string(n % texts);
        bytes += "\r\nthe text of record " + std::to_string(n) + "\r\na second line\r\n";
    }
    return bytes;
}

class Folder {
  public:
    Folder() {
        char name[] = "/tmp/pindrel-import-bench-XXXXXX";
        if (::mkdtemp(name)) dir_ = std::string(name) + "/";
    }
    ~Folder() {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    const std::string& dir() const { return dir_; }

  private:
    std::string dir_;
};

struct Measured {
    double seconds = 0;
    double longest_step = 0;  // seconds
    std::size_t pauses = 0;
    std::size_t left_out = 0;
    std::size_t store_bytes = 0;
    bool completed = false;
};

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A workspace over a notes store of its own (its default record, or the bytes given); imports
// files one after the other and measures each.
class ImportRun {
  public:
    explicit ImportRun(const std::string& store = {}) {
        (void)write_file_atomically(folder_.dir() + "pdl.ini", "[Misc]\r\ntask_mode=0\r\n");
        if (!store.empty()) (void)write_file_atomically(folder_.dir() + "notes.pdln", store);
        Workspace::Setup setup;
        setup.files = locate_files(folder_.dir(), true, "", "", folder_.dir() + "state");
        setup.screen = {1920, 1080};
        setup.locale_name = "C";
        setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        // As in the window, a large store is written on a thread of its own: the import is timed
        // until the file has it, its steps without the write.
        ws_.emplace(std::move(setup));
        (void)ws_->start();
    }

    Measured import(const std::string& bytes) {
        const std::string path = folder_.dir() + "imported.pdln";
        (void)write_file_atomically(path, bytes);
        Measured m;
        Reply r = ws_->import_store({});
        if (!r.file_question) return m;
        const auto start = std::chrono::steady_clock::now();
        auto step_start = start;
        r = ws_->answer_file(path);
        for (;;) {
            m.longest_step = std::max(m.longest_step, seconds_since(step_start));
            for (const Notice& n : r.notices)
                if (n.kind == Notice::Kind::records_left_out) m.left_out += n.left_out;
            if (!r.working) break;
            ++m.pauses;
            step_start = std::chrono::steady_clock::now();
            r = ws_->go_on();
        }
        (void)ws_->finish_writes();
        m.seconds = seconds_since(start);
        m.completed = r.completed && !r.question;
        std::error_code ec;
        m.store_bytes = std::filesystem::file_size(folder_.dir() + "notes.pdln", ec);
        return m;
    }

  private:
    Folder folder_;
    std::optional<Workspace> ws_;
};

void print(const std::string& what, std::size_t count, const Measured& clash, const Measured& own) {
    std::printf(
        "%-44s %7zu records: %8.3f s, yardstick %7.3f s (%5.1fx); longest step %6.1f ms "
        "(%zu pauses); left out %6zu; store %10zu bytes%s\n",
        what.c_str(), count, clash.seconds, own.seconds,
        own.seconds > 0 ? clash.seconds / own.seconds : 0.0, clash.longest_step * 1000,
        clash.pauses, clash.left_out, clash.store_bytes,
        clash.completed && own.completed ? "" : "   NOT COMPLETED");
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t generated =
        argc > 1 ? static_cast<std::size_t>(std::strtoull(argv[1], nullptr, 10)) : 100000;
    // The files are read as soon as they are written: no waiting for them to be left alone.
    set_default_settling({std::chrono::milliseconds(0), std::chrono::milliseconds(5000)});
    std::printf("Import, against as many records with keyword texts of their own (yardstick)\n");

    // The tester's recipe; the last runs go on with the next import.
    std::unique_ptr<ImportRun> clash_run, own_run;
    for (std::size_t count : {1000, 2000, 4000}) {
        clash_run = std::make_unique<ImportRun>();
        own_run = std::make_unique<ImportRun>();
        const Measured clash = clash_run->import(import_file(count, 1));
        const Measured own = own_run->import(import_file(count, count));
        print("one keyword text, into a fresh store", count, clash, own);
    }
    print("one keyword text, into the result of 4000", 20000,
          clash_run->import(import_file(20000, 1)), own_run->import(import_file(20000, 20000)));

    for (std::size_t count : {20000, 100000}) {
        const std::size_t texts = 200;
        print("200 keyword texts, " + std::to_string(count / texts) + " times each", count,
              ImportRun().import(import_file(count, texts)),
              ImportRun().import(import_file(count, count)));
    }

    {
        const std::string store = bench::generate_store(bench::StoreKind::notes, generated);
        const std::string other = bench::generate_store(bench::StoreKind::notes, generated, 2);
        print("a generated store into itself (" + std::to_string(store.size() >> 20) + " MB)",
              generated, ImportRun(store).import(store), ImportRun(store).import(other));
    }
    std::printf("peak memory %ld KB\n", peak_kilobytes());
    return 0;
}
