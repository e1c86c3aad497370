#include "workspace/desktop_search.h"

#include "search/rating_merge.h"

namespace pindrel {

// Empty terms are skipped, so "", "buy", "milk" give "buy milk" with no leading space.
std::string DesktopSearch::search_text(const std::vector<std::string>& terms) {
    std::string text;
    for (const std::string& t : terms) {
        if (t.empty()) continue;
        if (!text.empty()) text += ' ';
        text += t;
    }
    return text;
}

DesktopResult DesktopSearch::result_of(Mode mode, const FoundRow& row) const {
    DesktopResult r;
    // The id names the record by the keyword bytes the listing knows it by; the name shows them
    // whole.
    r.id = result_id(mode, row.key_bytes);
    r.name = row.keys;
    if (mode == Mode::tasks) {
        r.task = true;
        r.days_left = row.days_left;
        r.colour = row.colour;
    } else {
        r.description = row.first_line;
    }
    return r;
}

namespace {

std::vector<int> ratings_of(const std::vector<FoundRow>& rows) {
    std::vector<int> ratings;
    for (const FoundRow& row : rows)
        ratings.push_back(row.rating);
    return ratings;
}

}  // namespace

std::vector<DesktopResult> DesktopSearch::search(const std::vector<std::string>& terms) {
    std::vector<DesktopResult> results;
    const std::string text = search_text(terms);
    if (text.empty()) return results;
    std::vector<std::string> problems;  // a store that cannot be read gives no results
    const auto best_of = [&](Mode mode) {
        LookupQuery q;
        q.mode = mode;
        q.search_text = text;
        q.limit = kDesktopResults;  // the merged list takes no more of either store
        return lookup_.find(q, problems);
    };
    const std::vector<FoundRow> notes = best_of(Mode::notes);
    const std::vector<FoundRow> tasks = best_of(Mode::tasks);
    for (const MergedRow& m :
         merge_by_rating(ratings_of(notes), ratings_of(tasks), kDesktopResults))
        results.push_back(m.task ? result_of(Mode::tasks, tasks[m.row])
                                 : result_of(Mode::notes, notes[m.row]));
    // KRunner orders by relevance: it falls along the list.
    for (std::size_t i = 0; i < results.size(); ++i)
        results[i].relevance = 1.0 / static_cast<double>(i + 1);
    return results;
}

std::vector<DesktopResult> DesktopSearch::describe(const std::vector<std::string>& ids) {
    std::vector<DesktopResult> results;
    std::vector<std::string> problems;
    for (const std::string& id : ids) {
        const std::optional<ResultTarget> target = result_target(id);
        if (!target) continue;
        const std::optional<FoundRow> row = lookup_.row_of(*target, problems);
        if (row) results.push_back(result_of(target->mode, *row));
    }
    return results;
}

}  // namespace pindrel
