// Store bytes through everything a store meets after loading: line splitting and writing back,
// the index, the rating with and without the text search, the recurrence pass, and the
// case-insensitive finder, which is checked against a plain byte-by-byte search.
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

bool plain_find(std::string_view text, std::string_view word, const LowerTable& lower) {
    const std::string w = lowered(word, lower);
    if (w.empty()) return true;
    if (text.size() < w.size()) return false;
    for (std::size_t at = 0; at + w.size() <= text.size(); ++at) {
        std::size_t n = 0;
        while (n < w.size() &&
               lower[static_cast<unsigned char>(text[at + n])] == static_cast<unsigned char>(w[n]))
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

    const LowerTable lower = ascii_lower_table();
    const bool tasks = choices & 1;
    if (tasks) weekly_monthly_shift_SFdb_tasks(store, Now{make_date(2026, 12, 15)});
    add_trailing_empty_line(store);
    const RecordIndex index = RecordIndex::build(store, lower);

    const std::vector<std::string> words = in_keys_to_SFin_keys(search_text);
    RatingRequest request;
    request.index = &index;
    request.words = &words;
    request.task_mode = tasks;
    request.filter_color = (choices >> 1) % 5;
    request.search_text = (choices & 0x10) != 0;
    request.store = &store;
    request.lower = &lower;
    const HeadlineRows rows = rate_records(request);
    check(rows.size() <= index.size(), "more rows than records");

    for (const std::string& word : words) {
        const CaseInsensitiveFinder finder(word, lower);
        for (std::string_view line : store)
            check(finder.found_in(line) == plain_find(line, word, lower), "finder");
    }
    return 0;
}
