// A deterministic generator of realistic notes and tasks stores for the benchmarks: the same
// seed and size give the same bytes on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pindrel::bench {

// mixed_notes: notes in UTF-8, each word in one of several scripts (Latin with diacritics,
// Cyrillic, Greek, Armenian, Chinese), some capitalised or in capitals.
enum class StoreKind { notes, tasks, mixed_notes };

// The file bytes of a store of `records` records (CR LF line ends). Each record has 3 to 8
// keywords drawn from a vocabulary where a few words are very common (so short prefixes match
// many records), some keywords being double-quoted phrases, and 0 to 40 text lines of 20 to 120
// characters, most records having few. Tasks carry sixteen valid option fields with a spread of
// dates and statuses.
std::string generate_store(StoreKind kind, std::size_t records, std::uint64_t seed = 1);

// A word of the vocabulary that is common enough to match in many records' text lines.
std::string common_word();
// The same for mixed_notes: four Cyrillic letters, in capitals where the store has them in
// small letters mostly, so that only folding finds them.
std::string common_mixed_word();

}  // namespace pindrel::bench
