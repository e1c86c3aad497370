// Comma text: the one rule for packing a list of text items into a line and unpacking it, used
// for task options, headline rows, search words and the keywords of a keyword text. The rule is
// described in doc/store-format.md.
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

// Bytes that end an unquoted item: a comma and the characters 0 to 32.
struct ItemEnds {
    bool table[256] = {};
    constexpr ItemEnds() {
        for (int c = 0; c <= 32; ++c)
            table[c] = true;
        table[static_cast<unsigned char>(',')] = true;
    }
};
inline constexpr ItemEnds kItemEnds{};

inline bool ends_item(char c) {
    return kItemEnds.table[static_cast<unsigned char>(c)];
}
// Characters 1 to 32 (a NUL never gets here: the text is cut at its first one).
inline bool skippable(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

}  // namespace comma_text_detail

template <typename AddItem>
void for_each_comma_item(std::string_view t, AddItem&& add) {
    using comma_text_detail::ends_item;
    using comma_text_detail::skippable;
    if (const auto nul = t.find('\0'); nul != std::string_view::npos) t = t.substr(0, nul);
    const std::size_t n = t.size();
    std::string scratch;  // only for quoted items with doubled quotes inside
    std::size_t i = 0;
    while (i < n && skippable(t[i]))
        ++i;
    while (i < n) {
        if (t[i] == '"') {
            const std::size_t start = ++i;
            bool doubled = false;
            std::size_t end = n;  // an item without its closing quote runs to the end
            while (i < n) {
                const std::size_t quote = t.find('"', i);
                if (quote == std::string_view::npos) {
                    if (doubled) scratch.append(t.substr(i));
                    i = n;
                    break;
                }
                if (quote + 1 < n && t[quote + 1] == '"') {
                    if (!doubled)
                        scratch.assign(t.substr(start, quote - start));
                    else
                        scratch.append(t.substr(i, quote - i));
                    scratch.push_back('"');
                    doubled = true;
                    i = quote + 2;
                    continue;
                }
                if (doubled) scratch.append(t.substr(i, quote - i));
                end = quote;
                i = quote + 1;  // past the closing quote
                break;
            }
            if (doubled) {
                add(std::string_view(scratch));
            } else {
                add(t.substr(start, end - start));
            }
        } else {
            const std::size_t start = i;
            while (i < n && !ends_item(t[i]))
                ++i;
            add(t.substr(start, i - start));
        }
        while (i < n && skippable(t[i]))
            ++i;
        if (i < n && t[i] == ',') {
            if (i + 1 == n) add(std::string_view());
            ++i;
            while (i < n && skippable(t[i]))
                ++i;
        }
    }
}

}  // namespace pindrel
