// The records one version of a store changed against the version it came from, as two small
// stores: all a three-way merge (record_merge.h) needs to make the same changes to a later
// version of the file, and nothing of the records left as they were. What a store could not
// write is kept so, in a file much smaller than the store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/store.h"

namespace pindrel {

struct RecordChanges {
    // The changed records as the older version has them (none for a record added since), in its
    // order, and as the newer version has them (none for one taken out), in its order. Records
    // are known by keyword text, as the merge knows them; when one record of a keyword text
    // changed, every record of that text comes, so that the merge matches them as it would in
    // the whole stores. The lines before the first header are no record and never come.
    Store before;
    Store after;

    bool empty() const { return before.empty() && after.empty(); }
};

RecordChanges record_changes(const Store& older, const Store& newer);

// The keyword texts the changes touch, each once: those of `after` in its order, then those
// only `before` has (the records taken out).
std::vector<std::string> changed_keyword_texts(const RecordChanges& changes);

// The changes without those of one keyword text: its records stay as the file has them.
void drop_changes_of(RecordChanges& changes, std::string_view keyword_text);

// Changes kept earlier and not made since, with the changes of a later run over the file as
// that run found it: each record as the later run left it, a record the earlier changes left
// otherwise kept beside it with "+" added to its keyword text (nothing of either is lost).
RecordChanges combined_changes(const RecordChanges& earlier, const RecordChanges& later);

}  // namespace pindrel
