// The search box's rule for a changed text: it is trimmed and loses its first comma. When a comma
// went, the box is given the result, so typing a comma has no visible effect and a comma pasted
// between two words joins them.
#pragma once

#include <string>
#include <string_view>

namespace pindrel {

struct SearchBoxText {
    std::string text;  // what the search uses
    bool comma_removed = false;
};

SearchBoxText search_box_text(std::string_view box_text);

}  // namespace pindrel
