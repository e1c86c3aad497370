// The import: the lines of another store file appended to the current store, in their order.
// An imported header whose key (the header marker and keyword text; a task header's up to its
// options marker) a header of the store or an earlier renamed one already has, compared
// ignoring case, gets "+" appended to its keyword text until its key is new; a task header keeps
// its options. A keyword text that goes on past the significant characters is renamed also when
// only those are another record's, and its pluses go inside them (renamed_header), since only
// they tell records apart. Task headers without the options marker, and lines that are no
// headers, are appended as read; lines before the file's first header become text of the store's
// last record.
#pragma once

#include "store/store.h"
#include "text/text_folding.h"

namespace pindrel {

void import_store_lines(Store& store, const Store& imported, bool tasks,
                        const TextFolding& folding);

}  // namespace pindrel
