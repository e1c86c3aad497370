// The search box's rule for a changed text, and the search words it gives: it is trimmed and loses
// its first comma. When a comma went, the box is given the result, so typing a comma has no visible
// effect and a comma pasted between two words joins them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pindrel {

struct SearchBoxText {
    std::string text;  // what the search uses
    bool comma_removed = false;
};

SearchBoxText search_box_text(std::string_view box_text);

// The search words (SFin_keys) of a search text: its items as comma text.
std::vector<std::string> in_keys_to_SFin_keys(std::string_view search_text);

}  // namespace pindrel
