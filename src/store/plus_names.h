// The names "+" signs give a record whose keyword text another record has, in the order they are
// tried: the signs go right after the keyword text, one more each time, while they stay within
// the significant characters after the header marker (those the index and every lookup compare).
// Past that the signs take the place of the significant part's last characters, which move
// after them: the line keeps every byte of its keyword text, and the name still differs where
// the index looks. A task keeps what the index reads of its options, so its names end with the
// signs that fit after its keyword text. A keyword text thus has at most one name per character
// of the significant part; past them it has none.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pindrel {

class PlusNames {
  public:
    // header: a line whose trimmed form begins with the header marker. tasks: it is a task
    // header, whose options stay where they are read. utf8: the signs never go between the
    // bytes of one character.
    PlusNames(std::string_view header, bool tasks, bool utf8);

    // The names are those of 1 to last_count() signs; a count may give none (below).
    std::size_t last_count() const { return last_count_; }
    // The keyword text, as the index reads it, of the header with `count` signs; nothing when
    // that count gives no name.
    std::optional<std::string> keyword_text(std::size_t count) const;
    // The header line with `count` signs, every other byte as it was.
    std::string line(std::size_t count) const;

    // The keyword text the names are made from, as the index reads it.
    std::string_view base() const {
        return std::string_view(header_).substr(base_at_, base_end_ - base_at_);
    }
    // What besides the base decides the names: two headers with the same base and layout have
    // the same names for the same counts.
    std::string layout() const;

  private:
    // Where the signs go, in the line.
    std::size_t place(std::size_t count) const;
    // The line with the signs, up to the end of its significant part.
    std::string significant_line(std::size_t count) const;

    std::string header_;
    std::size_t base_at_ = 0, base_end_ = 0;  // in the line
    std::size_t significant_end_ = 0;         // in the line; the line may end before it
    std::size_t appended_ = 0;                // counts up to this append the signs
    std::size_t moved_from_ = 0;              // counts from this move the end of the base
    std::size_t last_count_ = 0;
    bool utf8_ = false;
};

// The first name the header's signs give whose keyword text is free; nothing when none is. The
// header line with that name.
std::optional<std::string> free_plus_name(std::string_view header, bool tasks, bool utf8,
                                          const std::function<bool(std::string_view)>& is_free);

}  // namespace pindrel
