#include "store/record_index.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <deque>

#include "store/comma_text.h"
#include "store/header_line.h"

namespace pindrel {
namespace {

constexpr std::string_view kCompletedDaysText = "completed";

std::int32_t saturated_int32(std::string_view digits) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(digits_value(digits), INT32_MAX));
}

struct HeaderAt {
    std::size_t line;
    std::string_view entry_text;
};

}  // namespace

void RecordIndex::add_entry(std::string_view entry_text, std::int64_t line,
                            const LowerTable& lower) {
    Entry e;
    e.line = line;
    e.text_at = bytes_.size();
    e.text_size = static_cast<std::uint16_t>(entry_text.size());
    bytes_.append(entry_text);
    const std::string_view stored(bytes_.data() + e.text_at, e.text_size);
    const auto offset_in_entry = [&](std::string_view part) {
        return static_cast<std::uint16_t>(part.data() - stored.data());
    };

    const EntryParts parts = split_entry_text(stored);
    std::string days_text;
    e.keywords_off = offset_in_entry(parts.keyword_text);
    e.keywords_size = static_cast<std::uint16_t>(parts.keyword_text.size());
    e.has_options = parts.has_options;
    if (parts.has_options) {
        e.options_off = offset_in_entry(parts.options_text);
        e.options_size = static_cast<std::uint16_t>(parts.options_text.size());
        std::string status_item, days_item;
        std::size_t count = 0;
        for_each_comma_item(parts.options_text, [&](std::string_view item) {
            if (count == TaskField::status) status_item = item;
            if (count == TaskField::days_left) days_item = item;
            ++count;
        });
        if (count == kTaskOptionCount) {
            if (is_digits(status_item)) e.status_value = saturated_int32(status_item);
            if (is_digits(days_item)) e.days_left_value = saturated_int32(days_item);
            days_text = status_item == status_text(TaskStatus::green)
                            ? std::string(kCompletedDaysText)
                            : days_item;
        }
    }

    char digits[24];
    const std::size_t digit_count =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, line).ptr - digits);
    e.lowered_at = lowered_.size();
    e.sort_size = static_cast<std::uint16_t>(entry_text.size() + 1 + digit_count);
    char* low = lowered_.grow(e.sort_size);
    for (std::size_t i = 0; i < entry_text.size(); ++i)
        low[i] = static_cast<char>(lower[static_cast<unsigned char>(entry_text[i])]);
    low[entry_text.size()] = '#';
    std::memcpy(low + entry_text.size() + 1, digits, digit_count);

    e.first_keyword = static_cast<std::uint32_t>(keyword_spans_.size());
    const std::string_view keyword_text = parts.keyword_text;
    for_each_comma_item(keyword_text, [&](std::string_view keyword) {
        const char* begin = keyword_text.data();
        const bool inside = keyword.data() >= begin &&
                            keyword.data() + keyword.size() <= begin + keyword_text.size();
        if (inside) {  // most keywords: a piece of the entry text, already lower-cased
            keyword_spans_.push_back(
                {offset_in_entry(keyword), static_cast<std::uint16_t>(keyword.size())});
            return;
        }
        const std::size_t off = lowered_.size() - e.lowered_at;
        for (char c : keyword)
            lowered_.push_back(static_cast<char>(lower[static_cast<unsigned char>(c)]));
        keyword_spans_.push_back(
            {static_cast<std::uint16_t>(off), static_cast<std::uint16_t>(keyword.size())});
    });
    e.keyword_count = static_cast<std::uint16_t>(keyword_spans_.size() - e.first_keyword);

    // Last, as it may move bytes_ and with it every view into the entry text above.
    e.days_off = e.text_size;
    e.days_size = static_cast<std::uint16_t>(days_text.size());
    bytes_.append(days_text);
    entries_.push_back(e);
}

namespace {

// Three-way radix quicksort (multikey quicksort) of entries by their sort texts, eight bytes at
// a time: it never compares a common prefix twice, which matters when many keyword texts begin
// alike, and it partitions on keys held beside the entry numbers rather than behind pointers.
// Sort texts hold no NUL, so zero bytes past the end order a shorter text first.
class SortTextSorter {
  public:
    struct Item {
        std::uint64_t key;  // eight bytes of the sort text from the current depth, big-endian
        std::uint32_t entry;
    };

    SortTextSorter(const RecordIndex::Entry* entries, const char* lowered)
        : entries_(entries), lowered_(lowered) {}

    std::uint64_t key(std::uint32_t entry, std::size_t depth) const {
        const RecordIndex::Entry& e = entries_[entry];
        const char* text = lowered_ + e.lowered_at + depth;
        if (depth + 8 <= e.sort_size) {
            std::uint64_t k;
            std::memcpy(&k, text, 8);
            return __builtin_bswap64(k);  // big-endian: byte order is number order
        }
        std::uint64_t k = 0;
        for (std::size_t i = 0; i < 8; ++i)
            k = (k << 8) | (depth + i < e.sort_size ? static_cast<unsigned char>(text[i]) : 0u);
        return k;
    }

    void sort(Item* a, std::size_t n, std::size_t depth) {
        while (n > 1) {
            if (n < 12) {
                insertion_sort(a, n, depth);
                return;
            }
            const std::uint64_t pivot = median_of_three(a[0].key, a[n / 2].key, a[n - 1].key);
            // [0, lt) below the pivot, [lt, gt) equal to it, [gt, n) above it.
            std::size_t lt = 0, i = 0, gt = n;
            while (i < gt) {
                if (a[i].key < pivot) {
                    std::swap(a[lt++], a[i++]);
                } else if (a[i].key > pivot) {
                    std::swap(a[i], a[--gt]);
                } else {
                    ++i;
                }
            }
            // Texts equal in these eight bytes go on with the next eight, unless there is only
            // one of them, or the texts ended here (a zero last byte; sort texts are unique, so
            // that part has one entry).
            const bool ended = (pivot & 0xff) == 0 || gt - lt < 2;
            if (!ended)
                for (std::size_t k = lt; k < gt; ++k)
                    a[k].key = key(a[k].entry, depth + 8);
            struct Part {
                Item* a;
                std::size_t n, depth;
            };
            const Part parts[3] = {
                {a, lt, depth}, {a + lt, ended ? 0 : gt - lt, depth + 8}, {a + gt, n - gt, depth}};
            // Recurse into the two smaller parts and go on with the largest: a shallow stack.
            std::size_t largest = 0;
            for (std::size_t k = 1; k < 3; ++k)
                if (parts[k].n > parts[largest].n) largest = k;
            for (std::size_t k = 0; k < 3; ++k)
                if (k != largest) sort(parts[k].a, parts[k].n, parts[k].depth);
            a = parts[largest].a;
            n = parts[largest].n;
            depth = parts[largest].depth;
        }
    }

  private:
    static std::uint64_t median_of_three(std::uint64_t x, std::uint64_t y, std::uint64_t z) {
        return std::max(std::min(x, y), std::min(std::max(x, y), z));
    }
    bool less(const Item& x, const Item& y, std::size_t depth) const {
        if (x.key != y.key) return x.key < y.key;
        for (depth += 8;; depth += 8) {
            const std::uint64_t kx = key(x.entry, depth), ky = key(y.entry, depth);
            if (kx != ky) return kx < ky;
            if ((kx & 0xff) == 0) return false;
        }
    }
    void insertion_sort(Item* a, std::size_t n, std::size_t depth) const {
        for (std::size_t i = 1; i < n; ++i)
            for (std::size_t j = i; j > 0 && less(a[j], a[j - 1], depth); --j)
                std::swap(a[j], a[j - 1]);
    }

    const RecordIndex::Entry* entries_;
    const char* lowered_;
};

}  // namespace

void RecordIndex::compute_order_ranks() {
    SortTextSorter sorter(entries_.data(), lowered_.data());
    BigVector<SortTextSorter::Item> items(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto entry = static_cast<std::uint32_t>(i);
        items[i] = {sorter.key(entry, 0), entry};
    }
    sorter.sort(items.data(), items.size(), 0);
    entry_by_rank_.resize(items.size());
    for (std::size_t r = 0; r < items.size(); ++r) {
        entry_by_rank_[r] = items[r].entry;
        entries_[items[r].entry].order_rank = static_cast<std::uint32_t>(r);
    }
}

RecordIndex RecordIndex::build(const Store& store, const LowerTable& lower,
                               std::string_view shift_header, const ShiftOneTask& shift_one_task) {
    // First find the headers, so that every array is allocated once at its final size.
    BigVector<HeaderAt> headers;
    headers.reserve(store.size() / 2 + 1);  // untouched capacity costs no memory
    std::deque<std::string> shifted;        // owns rewritten headers; a deque never moves them
    std::size_t text_bytes = 0;
    for (std::size_t n = 0; n < store.size(); ++n) {
        std::optional<std::string_view> entry = header_entry_text(store[n]);
        if (!entry) continue;
        if (!shift_header.empty() && shift_one_task && trim(store[n]) == shift_header) {
            shifted.push_back(shift_one_task(trim(store[n])));
            if (auto shifted_entry = header_entry_text(shifted.back())) entry = shifted_entry;
        }
        headers.push_back({n, *entry});
        text_bytes += entry->size();
    }

    RecordIndex index;
    index.entries_.reserve(headers.size());
    index.bytes_.reserve(text_bytes + headers.size() * kCompletedDaysText.size());
    // Sort texts add "#" and the line number; quoted keywords may add up to their entry text.
    index.lowered_.reserve(2 * text_bytes + headers.size() * 24);
    index.keyword_spans_.reserve(headers.size() * 6);
    for (const HeaderAt& h : headers)
        index.add_entry(h.entry_text, static_cast<std::int64_t>(h.line), lower);
    index.compute_order_ranks();
    return index;
}

std::int64_t RecordIndex::entry_at_line(std::int64_t line) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), line,
                                     [](const Entry& e, std::int64_t l) { return e.line < l; });
    if (it == entries_.end() || it->line != line) return -1;
    return it - entries_.begin();
}

void add_trailing_empty_line(Store& store) {
    if (!store.empty() && !store.back().empty()) store.push_back({});
}

std::size_t entry_index_of_keys(const RecordIndex& index, std::string_view keys) {
    for (std::size_t i = 0; i < index.size(); ++i)
        if (index.keyword_text(i) == keys) return i;
    return 0;
}

RecordRange find_keys_db_beg_end_ind_by_keys(const Store& store, std::string_view keyword_text) {
    RecordRange range;
    const std::string_view target = trim(keyword_text);
    for (std::size_t n = 0; n < store.size(); ++n) {
        const auto keywords = header_keyword_text(store[n]);
        if (!keywords) continue;
        if (*keywords == target) {
            range.record_begin = static_cast<std::int64_t>(n);
        } else if (range.record_begin >= 0) {
            range.record_end = static_cast<std::int64_t>(n) - 1;
            return range;
        }
    }
    if (range.record_begin >= 0) range.record_end = static_cast<std::int64_t>(store.size()) - 1;
    return range;
}

}  // namespace pindrel
