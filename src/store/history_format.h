// The history file's bytes (doc/history-format.md): a first line that marks the file and names
// its store, then one entry per change of records, each framed by its length and checksum so
// that a reader takes every entry written whole and passes over one a crash cut short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/record_change.h"

namespace pindrel {

inline constexpr std::string_view kHistoryMark = "Pindrel change history 1";

// The lines every history file begins with: the mark, and the store it belongs to.
std::string history_file_start(std::string_view store_path);

// One entry as the file holds it, frame included. A line of a version that holds a CR LF is
// written as the store's file would hold it: as two lines.
std::string encode_entry(const ChangeEntry& entry);

struct DecodedHistory {
    std::string store_path;
    std::vector<ChangeEntry> entries;
    std::vector<std::size_t> entry_bytes;  // each one's, frame included
    // Where the last entry read whole ends. Bytes after it are the tail of an entry a crash cut
    // short, or one damaged: they and any entry behind them are left out.
    std::size_t whole_end = 0;
};

// The entries of a history file. Nothing when the bytes are not one (another format, or another
// version of this one); an empty file holds no entries and names no store.
std::optional<DecodedHistory> decode_history(std::string_view bytes);

// The time as the file writes it ("2024-05-01T10:00:00Z") and back.
std::string history_time_text(std::int64_t seconds_since_1970);
std::optional<std::int64_t> history_time_of_text(std::string_view text);

// CRC-32 (the one of zip and PNG).
std::uint32_t crc32_of(std::string_view bytes);

}  // namespace pindrel
