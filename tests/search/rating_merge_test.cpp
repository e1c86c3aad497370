// Two listings merged by their rows' ratings: the higher rating first whatever the store, a note
// before a task at equal ratings, each store's rows in its own order, and no more than asked.
#include "search/rating_merge.h"

#include <gtest/gtest.h>

#include <string>

namespace pindrel {
namespace {

// A merged list written short: "n0 t0 n1" for the first note, the first task, the second note.
std::string spelled(const std::vector<MergedRow>& rows) {
    std::string out;
    for (const MergedRow& r : rows)
        out += (out.empty() ? "" : " ") + std::string(r.task ? "t" : "n") + std::to_string(r.row);
    return out;
}

TEST(RatingMerge, TheBestRatingComesFirstWhateverItsStore) {
    struct Case {
        const char* what;
        std::vector<int> notes, tasks;
        std::size_t limit;
        const char* merged;
    };
    const Case cases[] = {
        {"a task rated above every note", {48}, {95}, 10, "t0 n0"},
        {"interleaved", {97, 60, 48, 2}, {95, 60, 47, 1}, 10, "n0 t0 n1 t1 n2 t2 n3 t3"},
        {"equal ratings: the note first, then each store's order",
         {49, 49},
         {49, 49},
         10,
         "n0 n1 t0 t1"},
        {"a run of one store before the other's", {10, 9}, {50, 40, 30}, 10, "t0 t1 t2 n0 n1"},
        {"more than the limit: the best ten",
         {99, 70, 50, 30, 10, 5},
         {98, 97, 96, 60, 55, 40, 20},
         10,
         "n0 t0 t1 t2 n1 t3 t4 n2 t5 n3"},
        {"eleven tasks, no note",
         {},
         {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         10,
         "t0 t1 t2 t3 t4 t5 t6 t7 t8 t9"},
        {"notes only", {3, 2, 1}, {}, 10, "n0 n1 n2"},
        {"nothing", {}, {}, 10, ""},
        {"no room", {5}, {6}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(spelled(merge_by_rating(c.notes, c.tasks, c.limit)), c.merged);
    }
}

}  // namespace
}  // namespace pindrel
