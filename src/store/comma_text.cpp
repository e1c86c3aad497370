/*
 * Packs items into one line and unpacks them again; both pack overloads share one template, and
 * unpacking collects what for_each_comma_item yields.
 */
#include "store/comma_text.h"

#include "text/text_bytes.h"

namespace pindrel {
namespace {

bool needs_quotes(std::string_view item) {
    for (char c : item)
        if (c == '"' || c == ',' || is_blank_byte(c)) return true;
    return false;
}

template <typename Items>
std::string pack(const Items& items) {
    // An empty line unpacks to no items, so a lone empty item is written as a quoted pair. Two
    // empty items need no such care: "," unpacks to both.
    if (items.size() == 1 && items[0].empty()) return "\"\"";
    std::string out;
    for (std::size_t n = 0; n < items.size(); ++n) {
        if (n > 0) out.push_back(',');
        const std::string_view item = items[n];
        if (!needs_quotes(item)) {
            out.append(item);
            continue;
        }
        out.push_back('"');
        for (char c : item) {
            // A quote inside an item is doubled: a"b is written as "a""b".
            if (c == '"') out.push_back('"');
            out.push_back(c);
        }
        out.push_back('"');
    }
    return out;
}

}  // namespace

std::vector<std::string> unpack_comma_text(std::string_view text) {
    std::vector<std::string> items;
    // Copied at once, since the view may point into a scratch buffer that the next item
    // overwrites.
    for_each_comma_item(text, [&](std::string_view item) { items.emplace_back(item); });
    return items;
}

std::string pack_comma_text(const std::vector<std::string>& items) {
    return pack(items);
}
std::string pack_comma_text(const std::vector<std::string_view>& items) {
    return pack(items);
}

}  // namespace pindrel
