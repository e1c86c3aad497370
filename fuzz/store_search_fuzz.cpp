// Store bytes through everything a store meets after loading: line splitting and writing back,
// the index, the rating with and without the text search, the recurrence pass, and the
// case-insensitive finder, which is checked against a plain byte-by-byte search of the folded
// texts. One bit of the first byte reads the store as UTF-8.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "search/rating.h"
#include "search/search_box.h"
#include "search/text_finder.h"
#include "store/record_index.h"
#include "store/store.h"
#include "tasks/recurrence.h"

namespace {

using namespace pindrel;

bool plain_find(std::string_view text, std::string_view word, const TextFolding& folding) {
    const std::string t = folding.fold(text);
    const std::string w = folding.fold(word);
    if (w.empty()) return true;
    if (t.size() < w.size()) return false;
    for (std::size_t at = 0; at + w.size() <= t.size(); ++at) {
        std::size_t n = 0;
        while (n < w.size() && t[at + n] == w[n])
            ++n;
        if (n == w.size()) return true;
    }
    return false;
}

using fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const std::uint8_t choices = in.byte();
    const std::string_view search_text = in.part();
    const std::string_view file = in.rest();

    FileBytes bytes;
    bytes.data = make_big_bytes(file.size() + 1);
    std::memcpy(bytes.data.get(), file.data(), file.size());
    bytes.size = file.size();
    std::optional<std::size_t> nul_at;
    Store store = Store::from_file_bytes(std::move(bytes), &nul_at);
    check(!nul_at || (*nul_at < file.size() && file[*nul_at] == '\0'), "NUL offset");

    // Writing back and reading again gives the same lines.
    const std::string written = store.to_bytes();
    const Store again = Store::from_bytes(written);
    check(again.to_bytes() == written, "store round trip");
    check(again.size() == store.size(), "store line count");

    const TextFolding lower = choices & 0x20 ? TextFolding::utf8() : TextFolding();
    const bool tasks = choices & 1;
    if (tasks) weekly_monthly_shift_SFdb_tasks(store, Now{make_date(2026, 12, 15)});
    add_trailing_empty_line(store);
    const RecordIndex index = RecordIndex::build(store, lower);

    const std::vector<std::string> words = in_keys_to_SFin_keys(search_text);
    RatingRequest request;
    request.index = unowned_index(index);
    request.words = &words;
    request.task_mode = tasks;
    request.filter_color = (choices >> 1) % 5;
    request.search_text = (choices & 0x10) != 0;
    request.store = &store;
    request.folding = &lower;
    const HeadlineRows rows = rate_records(request);
    check(rows.size() <= index.size(), "more rows than records");

    for (const std::string& word : words) {
        const CaseInsensitiveFinder finder(word, lower);
        for (std::string_view line : store)
            check(finder.found_in(line) == plain_find(line, word, lower), "finder");
    }
    return 0;
}
