/*
 * Finds words in a line and decides which are links. clicked_word and link_spans both split at
 * U+0020 only; link_spans then trims each word and tests it with is_link, whose prefix list
 * link_address relies on as well. The views returned point into the caller's text, which must
 * outlive them.
 */
#include "edit/links.h"

#include <array>

namespace pindrel {
namespace {

constexpr char16_t kBlank = u' ';

bool is_control_or_blank(char16_t c) {
    return c <= 32;
}

// "https:" needs its own entry, since "http:" does not match it: the fifth character is an s.
constexpr std::array<std::u16string_view, 5> kLinkPrefixes = {u"www.", u"\\\\", u"http:", u"ftp:",
                                                              u"https:"};

}  // namespace

std::u16string_view clicked_word(std::u16string_view line, std::size_t column) {
    bool only_blanks = true;
    for (char16_t c : line)
        if (!is_control_or_blank(c)) only_blanks = false;
    if (only_blanks || column >= line.size() || line[column] == kBlank) return {};
    std::size_t begin = column;
    while (begin > 0 && line[begin - 1] != kBlank)
        --begin;
    std::size_t end = column;
    while (end < line.size() && line[end] != kBlank)
        ++end;
    return line.substr(begin, end - begin);
}

std::u16string_view trimmed_word(std::u16string_view word) {
    while (!word.empty() && is_control_or_blank(word.front()))
        word.remove_prefix(1);
    while (!word.empty() && is_control_or_blank(word.back()))
        word.remove_suffix(1);
    return word;
}

bool is_link(std::u16string_view word) {
    for (std::u16string_view prefix : kLinkPrefixes)
        if (word.starts_with(prefix)) return true;
    return false;
}

// In "see \twww.a" the second word begins at 4 with a tab; trimming drops the tab, so the span
// starts at 5 with length 5.
std::vector<LinkSpan> link_spans(std::u16string_view line) {
    std::vector<LinkSpan> spans;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == kBlank) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && line[end] != kBlank)
            ++end;
        const std::u16string_view word = line.substr(at, end - at);
        const std::u16string_view trimmed = trimmed_word(word);
        // trimmed is a view into word, so the distance between their data pointers is the number
        // of characters trimmed in front.
        if (is_link(trimmed))
            spans.push_back(
                {at + static_cast<std::size_t>(trimmed.data() - word.data()), trimmed.size()});
        at = end;
    }
    return spans;
}

std::optional<std::u16string> link_address(std::u16string_view word) {
    // The word must already be trimmed: a leading tab would hide the prefix.
    if (!is_link(word)) return std::nullopt;
    if (word.starts_with(u"www.")) return u"http://" + std::u16string(word);
    if (word.starts_with(u"\\\\")) {
        std::u16string address = u"smb://";
        for (char16_t c : word.substr(2))
            address += c == u'\\' ? u'/' : c;
        return address;
    }
    return std::u16string(word);
}

}  // namespace pindrel
