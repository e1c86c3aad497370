#include "store/plus_names.h"

#include <algorithm>

#include "store/header_line.h"
#include "text/text_bytes.h"

namespace pindrel {

PlusNames::PlusNames(std::string_view header, bool tasks, bool utf8)
    : header_(header), utf8_(utf8) {
    const std::optional<std::string_view> entry = header_entry_text(header);
    if (!entry) return;
    const auto offset = [&](const char* at) {
        return static_cast<std::size_t>(at - header.data());
    };
    const EntryParts parts = split_entry_text(*entry);
    base_at_ = offset(parts.keyword_text.data());
    base_end_ = base_at_ + parts.keyword_text.size();
    std::size_t lead = 0;
    while (lead < header.size() && is_blank_byte(header[lead]))
        ++lead;
    significant_end_ = lead + kHeaderMarker.size() + kSignificantHeaderChars;

    // What has to stay within the significant part behind the signs: the keyword text; an
    // options marker the index finds there, which ends it; and a task's options, as far as the
    // index reads them now.
    std::size_t kept_end = base_end_;
    bool may_move_base = true;
    if (parts.has_options) {
        kept_end = offset(parts.options_text.data());  // just after the marker
        if (tasks) {
            // Moved out of the significant part, the options would be lost to the index.
            may_move_base = false;
            const std::size_t entry_end = offset(entry->data()) + entry->size();
            const std::size_t line_end = offset(trim(header).data()) + trim(header).size();
            if (entry_end == line_end) kept_end = entry_end;
        }
    }
    appended_ = significant_end_ > kept_end ? significant_end_ - kept_end : 0;
    // Signs that end where the significant part ends, each count one more, from the one that
    // puts the last byte of the base after them.
    moved_from_ = std::max(appended_, significant_end_ - base_end_) + 1;
    last_count_ = appended_;
    if (may_move_base && significant_end_ - base_at_ >= moved_from_)
        last_count_ = significant_end_ - base_at_;
}

std::size_t PlusNames::place(std::size_t count) const {
    if (count <= appended_) return base_end_;
    std::size_t at = significant_end_ - count;
    // A character's bytes stay together: the signs go before it.
    while (utf8_ && at > base_at_ && (static_cast<unsigned char>(header_[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

std::string PlusNames::significant_line(std::size_t count) const {
    const std::string_view head =
        std::string_view(header_).substr(0, std::min(header_.size(), significant_end_));
    const std::size_t at = place(count);
    std::string line;
    line.reserve(head.size() + count);
    line.append(head.substr(0, at)).append(count, '+').append(head.substr(at));
    return line;
}

std::optional<std::string> PlusNames::keyword_text(std::size_t count) const {
    if (count == 0 || count > last_count_ || (count > appended_ && count < moved_from_))
        return std::nullopt;
    const std::string line = significant_line(count);
    const std::optional<std::string_view> text = header_keyword_text(line);
    if (!text) return std::nullopt;
    return std::string(*text);
}

std::string PlusNames::line(std::size_t count) const {
    const std::size_t at = place(count);
    std::string line;
    const std::string_view header = header_;
    line.reserve(header.size() + count);
    line.append(header.substr(0, at)).append(count, '+').append(header.substr(at));
    return line;
}

std::string PlusNames::layout() const {
    return std::to_string(significant_end_ - base_at_) + ',' +
           std::to_string(base_end_ - base_at_) + ',' + std::to_string(appended_) + ',' +
           std::to_string(last_count_);
}

std::optional<std::string> free_plus_name(std::string_view header, bool tasks, bool utf8,
                                          const std::function<bool(std::string_view)>& is_free) {
    const PlusNames names(header, tasks, utf8);
    for (std::size_t count = 1; count <= names.last_count(); ++count)
        if (const std::optional<std::string> text = names.keyword_text(count);
            text && is_free(*text))
            return names.line(count);
    return std::nullopt;
}

}  // namespace pindrel
