// Comma text: the one rule for packing a list of text items into a line and unpacking it.
// Used for task options, headline rows, search words and the keywords of a keyword text.
//
//   unpack: items are separated by commas or runs of characters 1..32; a double-quoted item
//           may hold anything, a doubled "" inside standing for one quote; a NUL ends the text;
//           a comma that is the very last character adds one empty item.
//   pack:   an item holding a quote, a comma or a character 0..32 is quoted with inner quotes
//           doubled; items are joined with single commas; a lone empty item packs as "".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pindrel {

std::vector<std::string> unpack_comma_text(std::string_view text);

// Calls add(item) for each item, in order, without building a vector. The item may refer to a
// scratch buffer that the next call overwrites.
template <typename AddItem>
void for_each_comma_item(std::string_view text, AddItem&& add);

std::string pack_comma_text(const std::vector<std::string>& items);
std::string pack_comma_text(const std::vector<std::string_view>& items);

// ---- implementation of the template ----

namespace comma_text_detail {
constexpr bool at_end(std::string_view t, std::size_t i) {
    return i >= t.size() || t[i] == '\0';
}
constexpr bool skippable(char c) {
    return c != '\0' && static_cast<unsigned char>(c) <= 32;
}
}  // namespace comma_text_detail

template <typename AddItem>
void for_each_comma_item(std::string_view t, AddItem&& add) {
    using comma_text_detail::at_end;
    using comma_text_detail::skippable;
    std::string scratch;
    std::size_t i = 0;
    while (!at_end(t, i) && skippable(t[i]))
        ++i;
    while (!at_end(t, i)) {
        if (t[i] == '"') {
            ++i;
            scratch.clear();
            while (!at_end(t, i)) {
                if (t[i] == '"') {
                    if (i + 1 < t.size() && t[i + 1] == '"') {
                        scratch.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;  // the closing quote
                    break;
                }
                scratch.push_back(t[i++]);
            }
            add(std::string_view(scratch));
        } else {
            const std::size_t start = i;
            while (!at_end(t, i) && t[i] != ',' && static_cast<unsigned char>(t[i]) > 32)
                ++i;
            add(t.substr(start, i - start));
        }
        while (!at_end(t, i) && skippable(t[i]))
            ++i;
        if (!at_end(t, i) && t[i] == ',') {
            if (at_end(t, i + 1)) add(std::string_view());
            ++i;
            while (!at_end(t, i) && skippable(t[i]))
                ++i;
        }
    }
}

}  // namespace pindrel
