// The clipboard snapshot file: every format the clipboard held, written before a plain-text paste
// and read back to restore the clipboard after it. The layout is a list of tagged values with no
// header (doc/clipboard-snapshot.md):
//   0x01, then per entry: format number (integer), format name (text), data size n (integer),
//   n raw bytes; then 0x00.
// Integers are tagged 0x02/0x03/0x04 (1, 2, 4 bytes, signed, little-endian) or 0x13 (8 bytes,
// written only for values beyond 32 bits and never accepted when reading); texts 0x06 (1-byte
// length), 0x0C (4-byte length) or 0x14 (UTF-8, for a text with a character beyond 7-bit ASCII),
// and 0x12 (UTF-16) is accepted when reading.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/code_page.h"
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
