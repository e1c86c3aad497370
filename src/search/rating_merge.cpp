/*
 * Merges two rating lists in one pass, comparing only their front elements, so neither list is
 * ever reordered.
 */
#include "search/rating_merge.h"

namespace pindrel {

std::vector<MergedRow> merge_by_rating(const std::vector<int>& note_ratings,
                                       const std::vector<int>& task_ratings, std::size_t limit) {
    std::vector<MergedRow> merged;
    std::size_t note = 0, task = 0;
    while (merged.size() < limit && (note < note_ratings.size() || task < task_ratings.size())) {
        // Testing for used-up tasks first keeps task_ratings[task] in range; notes {50, 20} and
        // tasks {50, 30} give note 50, task 50, task 30, note 20.
        const bool take_note =
            task == task_ratings.size() ||
            (note < note_ratings.size() && note_ratings[note] >= task_ratings[task]);
        merged.push_back(take_note ? MergedRow{false, note++} : MergedRow{true, task++});
    }
    return merged;
}

}  // namespace pindrel
