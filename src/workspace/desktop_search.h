// The answers Pindrel gives the desktop's search (GNOME Shell's overview, KDE's KRunner): a
// handful of the best notes, then of the best tasks, each ranked as the window ranks them. A
// result is named by an id that says which store and which record (workspace/result_id.h), for
// the window to show it when the result is chosen.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "workspace/lookup.h"
#include "workspace/result_id.h"

namespace pindrel {

// How many results of each store the desktop is given.
inline constexpr std::size_t kDesktopResultsPerStore = 5;

struct DesktopResult {
    std::string id;
    std::string name;         // the keywords, in UTF-8 as the window shows them
    std::string description;  // a note's first line
    // A task's days left ("-2", "completed") and colour, which the desktop is told in words.
    bool task = false;
    std::string days_left;
    StatusColour colour = StatusColour::window;
    double relevance = 1;  // 1 for the first, falling along the list
};

class DesktopSearch {
  public:
    explicit DesktopSearch(Lookup& lookup) : lookup_(lookup) {}
    // The best results for the terms (the words typed into the desktop's search box), notes
    // first; none for no terms.
    std::vector<DesktopResult> search(const std::vector<std::string>& terms);
    // The results of these ids, as far as their records are still there.
    std::vector<DesktopResult> describe(const std::vector<std::string>& ids);
    // The terms as the window's search box would hold them.
    static std::string search_text(const std::vector<std::string>& terms);

  private:
    DesktopResult result_of(Mode mode, const FoundRow& row) const;
    Lookup& lookup_;
};

}  // namespace pindrel
