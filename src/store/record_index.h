// The record index of the current store (SFdb_keys): one entry per header line, in store order,
// with its entry text and header line number. Building the index also does the parsing every
// keystroke's rating would otherwise repeat: the keyword text, the options text, the status and
// days-left values, the days text, the keywords lower-cased by the code page, and each entry's
// rank in the case-insensitive order of its sort text. The index owns copies of its texts, so
// it stays valid when the store changes (until the next reload rebuilds it, or the store's edit
// is passed on to it).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/big_buffer.h"
#include "store/store.h"
#include "text/text_bytes.h"
#include "text/text_folding.h"

namespace pindrel {

// The days text of a completed task, in place of a count.
inline constexpr std::string_view kCompletedDaysText = "completed";

// Rewrites one task header line to its next occurrence (the recurrence step).
using ShiftOneTask = std::function<std::string(std::string_view header_line)>;

class RecordIndex {
  public:
    // Texts live in the index's arena: the entry text at text_at, the other texts at offsets
    // from it. The days text is a piece of the options, or stored right after the entry text
    // when it is not (quotes doubled in it), or kCompletedDays.
    struct Entry {
        std::size_t text_at = 0;
        std::size_t lowered_at = 0;  // the sort text, in the lowered arena
        std::int64_t line = 0;       // header line in the store
        std::int32_t status_value = 1;
        std::int32_t days_left_value = 0;
        std::uint32_t first_keyword = 0;
        // Rank of the sort text: the entry text lower-cased, "#", the line number in decimal,
        // compared as bytes (the line number orders equal texts).
        std::uint32_t order_rank = 0;
        std::uint16_t text_size = 0;
        std::uint16_t keywords_off = 0, keywords_size = 0;  // keyword text, trimmed
        std::uint16_t options_off = 0, options_size = 0;    // options text after the marker
        std::uint16_t days_off = 0, days_size = 0;          // days text
        std::uint16_t keyword_count = 0;
        std::uint16_t sort_size = 0;  // the sort text up to its "#"; the digits follow the line
        bool has_options = false;
        bool sort_text_holds_mark = false;  // a "#" before the one that ends the text part
        std::uint32_t sort_hash = 0;        // of the sort text up to its "#"
    };
    static_assert(sizeof(Entry) == 64, "an entry fills one cache line");
    // The days_off of a completed task: its days text is kCompletedDaysText.
    static constexpr std::uint16_t kCompletedDays = 0xffff;  // entry texts are far shorter

    RecordIndex() = default;

    // Indexes every line whose trimmed form begins with the header marker. When shift_header
    // is not empty, a line whose trimmed form equals it is indexed as shift_one_task rewrites it
    // (the store line itself stays as it is).
    static RecordIndex build(const Store& store, const TextFolding& folding,
                             std::string_view shift_header = {},
                             const ShiftOneTask& shift_one_task = {});

    // A save's edit of the store, passed on without reading the rest of it: afterwards the index
    // is what build() would make of the edited store. Not for an index built with a
    // shift_header, whose rewritten line the store does not hold.
    // The store lost its lines [first, last).
    void erase_lines(std::size_t first, std::size_t last);
    // The store gained lines [from, store.size()), all after every indexed line.
    void index_appended_lines(const Store& store, std::size_t from, const TextFolding& folding);
    bool holds_shifted_entry() const { return holds_shifted_; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t i) const { return entries_[i]; }

    std::string_view entry_text(std::size_t i) const {
        const Entry& e = entries_[i];
        return text(e.text_at, e.text_size);
    }
    std::string_view keyword_text(std::size_t i) const {
        const Entry& e = entries_[i];
        return text(e.text_at + e.keywords_off, e.keywords_size);
    }
    std::string_view options_text(std::size_t i) const {
        const Entry& e = entries_[i];
        return text(e.text_at + e.options_off, e.options_size);
    }
    std::string_view days_text(std::size_t i) const {
        const Entry& e = entries_[i];
        if (e.days_off == kCompletedDays) return kCompletedDaysText;
        return text(e.text_at + e.days_off, e.days_size);
    }
    std::int64_t line(std::size_t i) const { return entries_[i].line; }

    // A keyword lower-cased, at an offset from its entry's lowered text.
    struct Span {
        std::uint16_t off;
        std::uint16_t size;
    };
    // One record's keywords, lower-cased, in keyword order: for loops over them, which then
    // need not look the entry up again for each.
    struct LoweredKeywords {
        const Span* spans;
        std::size_t count;
        const char* base;
        std::string_view operator[](std::size_t k) const {
            return {base + spans[k].off, spans[k].size};
        }
    };
    LoweredKeywords lowered_keywords(std::size_t i) const {
        const Entry& e = entries_[i];
        return {keyword_spans_.data() + e.first_keyword, e.keyword_count,
                lowered_.data() + e.lowered_at};
    }

    // The record's keywords, lower-cased, in keyword order.
    std::size_t keyword_count(std::size_t i) const { return entries_[i].keyword_count; }
    std::string_view lowered_keyword(std::size_t i, std::size_t k) const {
        return lowered_keywords(i)[k];
    }

    // Asks the processor for what scoring entry i reads, ahead of the reads: an entry first, its
    // keywords once the entry is at hand. For passes over scattered entries.
    void prefetch_entry(std::size_t i) const { __builtin_prefetch(&entries_[i]); }
    void prefetch_keywords(std::size_t i) const {
        const LoweredKeywords keywords = lowered_keywords(i);
        __builtin_prefetch(keywords.spans);
        __builtin_prefetch(keywords.base);
    }

    // The entry that stands at this place in the case-insensitive order of sort texts.
    std::uint32_t entry_by_rank(std::uint32_t rank) const { return entry_by_rank_[rank]; }

    // The entry whose header stands at this store line, or -1.
    std::int64_t entry_at_line(std::int64_t line) const;

    // Whether entry i's keyword text is this one, byte for byte; through a hash of each
    // entry's keyword text, so that looking one up passes over the others without their texts.
    bool has_keyword_text(std::size_t i, std::string_view text, std::uint32_t text_hash) const {
        return keyword_hashes_[i] == text_hash && keyword_text(i) == text;
    }
    static std::uint32_t hash_keyword_text(std::string_view text);
    std::uint32_t keyword_hash(std::size_t i) const { return keyword_hashes_[i]; }
    // The first entry from `from` on whose keyword text is this one.
    std::optional<std::size_t> find_keyword_text(std::string_view text, std::size_t from = 0) const;

  private:
    std::string_view text(std::size_t at, std::size_t size) const {
        return {bytes_.data() + at, size};
    }
    // Indexes one more header line, after every indexed one.
    void add_entry(std::string_view entry_text, std::int64_t line, const TextFolding& folding);
    // The sort's working item: an entry and eight bytes of its sort text, big-endian.
    struct SortItem {
        std::uint64_t key;
        std::uint32_t entry;
    };
    class SortTextSorter;
    // Given the first eight bytes of each entry's sort text, in entry order.
    void compute_order_ranks(BigVector<SortItem>& items);

    // The whole sort text of entry i, digits included.
    std::string sort_text(std::uint32_t i) const;
    bool sorts_before(std::uint32_t a, std::uint32_t b) const;
    // Whether the order of a and b depends on their line numbers: one's sort text up to its "#"
    // begins the other's.
    bool order_depends_on_lines(std::uint32_t a, std::uint32_t b) const;
    // Ties found as the ranks are given out, in rank order, mostly without reading the texts.
    bool order_depends_on_lines_quick(std::uint32_t a, std::uint32_t b) const;
    void insert_rank(std::uint32_t i);
    void sort_ties_again(std::size_t first_moved);

    BigVector<Entry> entries_;
    ByteArena bytes_;
    // Per entry: its sort text (the entry text folded, "#", the line number: what orders equal
    // scores), then those of its keywords whose folded form is not a piece of the folded entry
    // text (quoted ones with doubled quotes inside; all of them when folding moved offsets).
    ByteArena lowered_;
    BigArena<Span> keyword_spans_;
    BigVector<std::uint32_t> entry_by_rank_;
    BigVector<std::uint32_t> keyword_hashes_;  // by entry
    // By rank: whether this entry's order and the next one's depend on their line numbers.
    // Only such runs can change order when lines move.
    BigVector<std::uint8_t> line_tie_with_next_;
    bool holds_shifted_ = false;
};

// Reload step: a store whose last line is not empty gains one empty line in memory, which ends
// the last record for the text search.
void add_trailing_empty_line(Store& store);

}  // namespace pindrel
