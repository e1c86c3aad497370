// The clipboard snapshot file: every format the clipboard held, written before a plain-text paste
// and read back to restore the clipboard after it. Its layout: doc/clipboard-snapshot.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_page.h"
#include "io/status.h"

namespace pindrel {

struct ClipboardEntry {
    std::int64_t format = 0;
    std::string name;  // 8-bit text in the code page; empty for the predefined formats
    std::string data;  // at least one byte
    bool operator==(const ClipboardEntry&) const = default;
};

// The snapshot's bytes. Entries with no data are left out. Names are written from the code page.
std::string write_clipboard_snapshot(const std::vector<ClipboardEntry>& entries,
                                     const CodePage& code_page);

// The entries of a snapshot, names converted to the code page; an error names the offset of the
// first value that breaks the layout.
struct SnapshotRead {
    Status status;
    std::vector<ClipboardEntry> entries;
};
SnapshotRead read_clipboard_snapshot(std::string_view bytes, const CodePage& code_page);

// The tagged values themselves, for the tests of their forms.
void write_snapshot_integer(std::string& out, std::int64_t value);
void write_snapshot_text(std::string& out, std::string_view text, const CodePage& code_page);

}  // namespace pindrel
