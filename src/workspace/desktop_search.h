// The answers Pindrel gives the desktop's search (GNOME Shell's overview, KDE's KRunner): the
// best notes and tasks together, best first, each rated as the window rates its list, so that
// the best match comes first whatever its store (a note before a task of the same rating). A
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

// How many results the desktop is given, of both stores together.
inline constexpr std::size_t kDesktopResults = 10;

struct DesktopResult {
    std::string id;
    std::string name;         // the keywords, in UTF-8 as the window shows them
    std::string description;  // a note's first line
    // A task's days left, counted from today ("-2" once its date has passed, "completed", empty
    // without a date) and colour, which the desktop is told in words.
    bool task = false;
    std::string days_left;
    StatusColour colour = StatusColour::window;
    double relevance = 1;  // 1 for the first, falling along the list
};

class DesktopSearch {
  public:
    explicit DesktopSearch(Lookup& lookup) : lookup_(lookup) {}
    // The best results for the terms (the words typed into the desktop's search box), of both
    // stores by their rating; none for no terms.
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
