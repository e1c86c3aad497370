// Changing a store record by record: the checks a new keyword text must pass, taking a record out,
// and appending a record made of a header and the editor's lines. A record is never edited in
// place: saving removes its old lines and appends it at the end of the store.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/record_index.h"
#include "store/store.h"
#include "text/text_folding.h"

namespace pindrel {

// A keyword text needs this many characters once its blanks are trimmed.
inline constexpr std::size_t kMinKeywordChars = 2;

// Characters counted as the store's code page counts them: in UTF-8 one may take four bytes.
bool keyword_text_too_short(std::string_view keyword_text, const TextFolding& folding);

// The first entry, other than `except`, whose keyword text equals the trimmed keyword text byte
// for byte; nothing when the text is free.
std::optional<std::size_t> duplicate_entry(const RecordIndex& index, std::string_view keyword_text,
                                           std::optional<std::size_t> except = std::nullopt);

// The header line of the record whose keyword text equals the given one exactly (byte for byte,
// after trimming the given text): the first such record, except that of headers with that
// keyword text that follow one another without another header between them the last one.
std::optional<std::size_t> header_line_of_keys(const RecordIndex& index,
                                               std::string_view keyword_text);

// Store lines [first, last).
struct LineRange {
    std::size_t first = 0;
    std::size_t last = 0;
};

// The lines of the record whose keyword text this is (the lookup above, in the store's index):
// its header and the lines after it, up to the next line that begins with the header marker at
// its first character or the end of the store; nothing when no such record is found.
std::optional<LineRange> record_lines_by_keys(const Store& store, const RecordIndex& index,
                                              std::string_view keyword_text);

// Takes those lines out. Returns the lines taken out; nothing, with the store untouched, when no
// such record is found.
std::optional<LineRange> remove_record_by_keys(Store& store, const RecordIndex& index,
                                               std::string_view keyword_text);

// The lines of the first record whose keyword text this is, found by reading the headers (for a
// store with no index, such as another program's version of the file), without its trailing
// empty lines; nothing when the store has none.
std::optional<std::vector<std::string_view>> record_version(const Store& store,
                                                            std::string_view keyword_text);

// Gives the record whose keyword text this is (the lookup above) a keyword text no other record
// has, as an import names a clash: the first free name "+" signs give it (store/plus_names.h);
// a task keeps its options and every other byte of its header. Returns the new keyword text as
// the index reads it; nothing, with the store untouched, without such a record or a free name.
// utf8: the store is UTF-8, whose characters the signs do not split.
std::optional<std::string> rename_record(Store& store, const RecordIndex& index,
                                         std::string_view keyword_text, bool utf8 = false);

// Appends the header line, then the lines up to the last one that is not empty (a line of blanks
// counts as not empty).
void append_record(Store& store, std::string_view header, const std::vector<std::string>& lines);

}  // namespace pindrel
