// Merging a sync tool's conflict copy of a store into the store. The store grew from the common
// version the program knows (a backup of the day, or the file as last read or written), but
// nothing tells whether the copy did: it may be older. So the copy's version of a record never
// replaces the store's, and a record the copy lacks stays: a record only the copy has is added,
// and a record both have with different text is kept in both versions (the copy's renamed with
// "+", as an import names a clash). Only where the copy holds a record exactly as the common
// version did is the store's side followed: its newer version is the one kept, and a record it
// deleted stays deleted.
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
