// The clipboard snapshot reader: any bytes read without harm; what reads as a snapshot, written
// again, reads back to the same entries (names included, whatever their bytes in the code page);
// and a snapshot written from any entries reads back to them.
#include "edit/clipboard_snapshot.h"
#include "fuzz_input.h"

namespace {

using namespace pindrel;
using fuzz::check;

const CodePage& code_page() {
    static const CodePage page = CodePage::load(1252).value_or(CodePage::latin1());
    return page;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SnapshotRead read = read_clipboard_snapshot(bytes, code_page());
    if (read.status) {
        // An entry without data is read but never written.
        std::vector<ClipboardEntry> entries;
        for (const ClipboardEntry& e : read.entries)
            if (!e.data.empty()) entries.push_back(e);
        const SnapshotRead again =
            read_clipboard_snapshot(write_clipboard_snapshot(entries, code_page()), code_page());
        check(again.status.is_ok(), "a snapshot written again reads");
        check(again.entries == entries, "a snapshot written again reads to the same entries");
    }

    // Entries made from the input: format, name and data as parts.
    fuzz::FuzzInput in(data, size);
    std::vector<ClipboardEntry> made;
    while (!in.rest().empty() && made.size() < 8) {
        ClipboardEntry e;
        e.format = static_cast<std::int64_t>(in.byte()) * 257 - 40000;
        e.name = std::string(in.part());
        e.data = std::string(in.part());
        if (!e.data.empty()) made.push_back(std::move(e));
    }
    // Integers beyond 32 bits cannot be read back; the program never writes such a format.
    const SnapshotRead back =
        read_clipboard_snapshot(write_clipboard_snapshot(made, code_page()), code_page());
    check(back.status.is_ok(), "a written snapshot reads");
    check(back.entries == made, "a written snapshot reads back to its entries");
    return 0;
}
