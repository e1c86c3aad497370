/*
 * Cleans the box's text and, as a separate step, unpacks a search text into words.
 */
#include "search/search_box.h"

#include "store/comma_text.h"
#include "text/text_bytes.h"

namespace pindrel {

SearchBoxText search_box_text(std::string_view box_text) {
    SearchBoxText result{std::string(trim(box_text))};
    // Later commas stay and still separate words: "a,b,c" becomes "ab,c".
    if (const std::size_t comma = result.text.find(','); comma != std::string::npos) {
        result.text.erase(comma, 1);
        result.comma_removed = true;
    }
    return result;
}

std::vector<std::string> in_keys_to_SFin_keys(std::string_view search_text) {
    return unpack_comma_text(search_text);
}

}  // namespace pindrel
