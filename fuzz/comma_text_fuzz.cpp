// Comma text and task headers: unpacking anything is safe, packing then unpacking gives the
// items back, and a task header built from options splits into the same options again.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "store/comma_text.h"
#include "store/header_line.h"
#include "tasks/recurrence.h"

namespace {

using namespace pindrel;

using fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const std::string_view text = in.part();

    const std::vector<std::string> unpacked = unpack_comma_text(text);
    check(unpack_comma_text(pack_comma_text(unpacked)) == unpacked, "unpack, pack, unpack");

    // Items as the program makes them: any bytes but NUL, which ends every text it reads.
    std::vector<std::string> items;
    while (!in.rest().empty()) {
        std::string item(in.part());
        std::erase(item, '\0');
        items.push_back(std::move(item));
    }
    check(unpack_comma_text(pack_comma_text(items)) == items, "pack, unpack");

    // A task header: sixteen option fields after the keyword text, joined as they stand (the
    // program's own fields are dates and numbers, which need no quotes).
    std::vector<std::string> options = items;
    options.resize(kTaskOptionCount);
    for (std::string& field : options)
        std::erase_if(field, [](char c) { return c == ',' || c == '"' || (c >= 0 && c <= 32); });
    std::string keys(text.substr(0, 40));
    std::erase(keys, '\0');
    std::erase(keys, '~');  // no marker of its own
    keys.insert(0, "k_");   // keyword texts have at least two characters
    const std::string header = build_task_header(keys, options);
    const TaskHeaderSplit split = split_task_header(header);
    check(split.has_options, "options marker");
    const std::string packed = pack_comma_text(options);
    check(header.ends_with(packed), "options joined as packed");
    if (packed.size() <= kSignificantHeaderChars) {
        const auto back = unpack_task_options(split.options_text);
        check(back && *back == options, "task options round trip");
    }
    (void)header_entry_text(header);
    (void)weekly_monthly_shift_one_task(text, Now{make_date(2026, 12, 15)});
    return 0;
}
