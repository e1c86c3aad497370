// Two stores' listings as one list, best first, as the desktop's search gives the notes and the
// tasks together: the best match comes first whatever its store.
#pragma once

#include <cstddef>
#include <vector>

namespace pindrel {

// A row of the merged list: which listing it comes from, and its place there.
struct MergedRow {
    bool task = false;
    std::size_t row = 0;
    bool operator==(const MergedRow&) const = default;
};

// The ratings (RowRating) of each listing's rows, in that listing's order, which the window
// gives best first. The higher rating comes first; at equal ratings a note comes before a task,
// and within one store its rows keep the window's order. At most limit rows.
std::vector<MergedRow> merge_by_rating(const std::vector<int>& note_ratings,
                                       const std::vector<int>& task_ratings, std::size_t limit);

}  // namespace pindrel
