// Merging a sync tool's conflict copy of a store into the store. Nothing tells which of the two
// is the newer version of a record, nor whether the copy grew from the version the program knows,
// so no record is taken for another and none is dropped for the copy's sake: a record only the
// copy has is added, a record both have with different text is kept in both versions (the
// copy's renamed with "+", as an import names a clash), and a record the copy lacks stays. Only
// a record the store no longer has, which the copy holds exactly as the known common version
// did, stays deleted: the store's side deleted it on purpose.
#pragma once

#include <cstddef>

#include "store/store.h"

namespace pindrel {

struct CopyMerge {
    Store merged;
    std::size_t added = 0;       // records only the copy had
    std::size_t kept_twice = 0;  // records both had with different text
};

// `common` is a version both sides grew from as far as the program knows (a backup of the day,
// or the file as last read or written); an empty store when none is known.
CopyMerge merge_conflict_copy(const Store& common, const Store& store, const Store& copy);

}  // namespace pindrel
