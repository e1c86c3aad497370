#include "store/record_index.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <iterator>
#include <thread>

#include "store/comma_text.h"
#include "store/header_line.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pindrel {
namespace {

std::int32_t saturated_int32(std::string_view digits) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(digits_value(digits), INT32_MAX));
}

// FNV-1a, one byte at a time.
constexpr std::uint32_t kHashStart = 2166136261u;
std::uint32_t hash_step(std::uint32_t h, char byte) {
    return (h ^ static_cast<unsigned char>(byte)) * 16777619u;
}

struct HeaderAt {
    std::size_t line;
    std::string_view entry_text;
};

#if defined(__SSE2__)
// The bits set in a 16-bit mask, in a few instructions: without a processor's popcount built in,
// __builtin_popcount is a call.
std::size_t bits_set(unsigned mask) {
    mask -= (mask >> 1) & 0x5555u;
    mask = (mask & 0x3333u) + ((mask >> 2) & 0x3333u);
    mask = (mask + (mask >> 4)) & 0x0f0fu;
    return (mask + (mask >> 8)) & 0x1fu;
}
#endif

// What the room of an entry depends on: how many bytes can end or begin a keyword before its
// options, whether quotes are doubled in it, whether all its bytes are ASCII. Sixteen bytes at a
// time: every header is looked at before it is indexed.
struct EntrySurvey {
    std::size_t item_ends = 0;
    bool doubled_quotes = false, ascii = true;

    explicit EntrySurvey(std::string_view text) {
        const std::size_t keyword_end = std::min(text.find(kOptionsMarker), text.size());
        bool quote_before = false;
        std::size_t i = 0;
#if defined(__SSE2__)
        for (; i + 16 <= text.size(); i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            const auto mask = [](__m128i hits) {
                return static_cast<unsigned>(_mm_movemask_epi8(hits));
            };
            const unsigned quotes = mask(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')));
            unsigned ends = quotes | mask(_mm_cmpeq_epi8(v, _mm_set1_epi8(','))) |
                            mask(_mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(32)), v));  // <= 32
            if (i + 16 > keyword_end) ends &= keyword_end > i ? (1u << (keyword_end - i)) - 1 : 0;
            item_ends += bits_set(ends);
            doubled_quotes |= (quotes & (quotes >> 1)) != 0 || (quote_before && (quotes & 1));
            quote_before = (quotes >> 15) != 0;
            ascii &= mask(v) == 0;
        }
#endif
        for (; i < text.size(); ++i) {
            const char c = text[i];
            const bool quote = c == '"';
            if (i < keyword_end) item_ends += comma_text_detail::ends_item(c) || quote;
            doubled_quotes |= quote && quote_before;
            ascii &= static_cast<unsigned char>(c) < 0x80;
            quote_before = quote;
        }
    }
};

// The most one entry writes, found without parsing it: its text; a copy of its days item only
// when quotes are doubled in it ("" stands for " inside a quoted item, which then is no piece
// of the text); its sort text, folded (in UTF-8 folding at most doubles a text), and folded
// keywords that are not pieces of it; a keyword for each byte before the options that can end
// or begin one.
struct EntryRoom {
    std::size_t bytes = 0, lowered = 0, spans = 0;

    void add(std::string_view entry_text, bool utf8) {
        const EntrySurvey survey(entry_text);
        const std::size_t size = entry_text.size();
        const std::size_t folded = utf8 && !survey.ascii ? 2 * size : size;
        bytes += size + (survey.doubled_quotes ? size : 0);
        lowered += folded + 1 + (survey.doubled_quotes || folded != size ? folded : 0);
        spans += 1 + survey.item_ends;
    }
};

// Where entries' texts are written: at the ends of the index's arrays, or in one half's stretch
// of them while build() fills both halves at once. The room is made beforehand (EntryRoom).
struct EntryWriter {
    // Writes each array from where `before` of it ends.
    EntryWriter(char* bytes_data, char* lowered_data, RecordIndex::Span* spans_data,
                const EntryRoom& before)
        : bytes(bytes_data),
          bytes_at(before.bytes),
          lowered(lowered_data),
          lowered_at(before.lowered),
          spans(spans_data),
          spans_at(before.spans) {}

    char* bytes;
    std::size_t bytes_at;
    char* lowered;
    std::size_t lowered_at;
    RecordIndex::Span* spans;
    std::size_t spans_at;
    std::string fold_scratch, keyword_scratch;  // texts that fold to other lengths
};

void copy_bytes(char* to, std::string_view from) {
    if (!from.empty()) std::memcpy(to, from.data(), from.size());
}

RecordIndex::Entry write_entry(std::string_view entry_text, std::int64_t line,
                               const TextFolding& folding, EntryWriter& w,
                               std::uint32_t& keyword_hash) {
    RecordIndex::Entry e;
    e.line = line;
    e.text_at = w.bytes_at;
    e.text_size = static_cast<std::uint16_t>(entry_text.size());
    char* const stored_at = w.bytes + w.bytes_at;
    copy_bytes(stored_at, entry_text);
    w.bytes_at += entry_text.size();
    const std::string_view stored(stored_at, e.text_size);
    const auto offset_in_entry = [&](std::string_view part) {
        return static_cast<std::uint16_t>(part.data() - stored.data());
    };

    const EntryParts parts = split_entry_text(stored);
    e.keywords_off = offset_in_entry(parts.keyword_text);
    e.keywords_size = static_cast<std::uint16_t>(parts.keyword_text.size());
    e.has_options = parts.has_options;
    e.days_off = e.text_size;  // no days text
    if (parts.has_options) {
        const std::string_view options = parts.options_text;
        e.options_off = offset_in_entry(options);
        e.options_size = static_cast<std::uint16_t>(options.size());
        // An item is a piece of the options, or, with quotes doubled inside, a copy.
        std::string status_copy, days_copy;
        const auto kept = [&](std::string_view item, std::string& copy) {
            if (item.data() >= options.data() &&
                item.data() + item.size() <= options.data() + options.size())
                return item;
            copy.assign(item);
            return std::string_view(copy);
        };
        std::string_view status_item, days_item;
        std::size_t count = 0;
        for_each_comma_item(options, [&](std::string_view item) {
            if (count == TaskField::status) status_item = kept(item, status_copy);
            if (count == TaskField::days_left) days_item = kept(item, days_copy);
            ++count;
        });
        if (count == kTaskOptionCount) {
            if (is_digits(status_item)) e.status_value = saturated_int32(status_item);
            if (is_digits(days_item)) e.days_left_value = saturated_int32(days_item);
            e.days_size = static_cast<std::uint16_t>(days_item.size());
            if (status_item == status_text(TaskStatus::green)) {
                e.days_off = RecordIndex::kCompletedDays;
                e.days_size = static_cast<std::uint16_t>(kCompletedDaysText.size());
            } else if (days_item.data() == days_copy.data()) {
                copy_bytes(w.bytes + w.bytes_at, days_item);
                w.bytes_at += days_item.size();
            } else {
                e.days_off = offset_in_entry(days_item);
            }
        }
    }

    e.lowered_at = w.lowered_at;
    // A byte table folds in place; Unicode's folding may change lengths, and then the keywords
    // are no longer pieces of the folded entry text at their offsets in the entry text.
    bool offsets_kept = true;
    std::string_view folded_text = entry_text;
    const LowerTable& table = folding.table();
    if (folding.is_utf8() && !is_ascii(entry_text)) {
        offsets_kept = folding.fold_keeping_offsets(w.fold_scratch, entry_text);
        folded_text = w.fold_scratch;
    }
    e.sort_size = static_cast<std::uint16_t>(folded_text.size() + 1);
    char* low = w.lowered + w.lowered_at;
    w.lowered_at += e.sort_size;
    std::uint32_t sort_hash = kHashStart;
    for (std::size_t i = 0; i < folded_text.size(); ++i) {
        low[i] = static_cast<char>(table[static_cast<unsigned char>(folded_text[i])]);
        sort_hash = hash_step(sort_hash, low[i]);
        if (low[i] == '#') e.sort_text_holds_mark = true;
    }
    low[folded_text.size()] = '#';
    e.sort_hash = sort_hash;

    e.first_keyword = static_cast<std::uint32_t>(w.spans_at);
    const std::string_view keyword_text = parts.keyword_text;
    for_each_comma_item(keyword_text, [&](std::string_view keyword) {
        const char* begin = keyword_text.data();
        const bool inside = keyword.data() >= begin &&
                            keyword.data() + keyword.size() <= begin + keyword_text.size();
        if (inside && offsets_kept) {  // most keywords: a piece of the entry text, folded
            w.spans[w.spans_at++] = {offset_in_entry(keyword),
                                     static_cast<std::uint16_t>(keyword.size())};
            return;
        }
        w.keyword_scratch.clear();
        folding.append_folded(w.keyword_scratch, keyword);
        w.spans[w.spans_at++] = {static_cast<std::uint16_t>(w.lowered_at - e.lowered_at),
                                 static_cast<std::uint16_t>(w.keyword_scratch.size())};
        copy_bytes(w.lowered + w.lowered_at, w.keyword_scratch);
        w.lowered_at += w.keyword_scratch.size();
    });
    e.keyword_count = static_cast<std::uint16_t>(w.spans_at - e.first_keyword);
    keyword_hash = RecordIndex::hash_keyword_text(parts.keyword_text);
    return e;
}

// Fewer entries are indexed on one thread: starting a second costs more than it saves.
constexpr std::size_t kTwoThreadsFromEntries = 4096;

// Runs both, the second on a thread of its own when asked; what either throws is thrown here.
template <typename First, typename Second>
void run_side_by_side(bool two_threads, First&& first, Second&& second) {
    if (!two_threads) {
        first();
        second();
        return;
    }
    std::exception_ptr failed;
    std::thread other([&] {
        try {
            second();
        } catch (...) {
            failed = std::current_exception();
        }
    });
    try {
        first();
    } catch (...) {
        other.join();
        throw;
    }
    other.join();
    if (failed) std::rethrow_exception(failed);
}

}  // namespace

void RecordIndex::add_entry(std::string_view entry_text, std::int64_t line,
                            const TextFolding& folding) {
    EntryRoom room;
    room.add(entry_text, folding.is_utf8());
    bytes_.reserve_more(room.bytes);
    lowered_.reserve_more(room.lowered);
    keyword_spans_.reserve_more(room.spans);
    EntryWriter w(bytes_.data(), lowered_.data(), keyword_spans_.data(),
                  {bytes_.size(), lowered_.size(), keyword_spans_.size()});
    std::uint32_t keyword_hash = 0;
    entries_.push_back(write_entry(entry_text, line, folding, w, keyword_hash));
    keyword_hashes_.push_back(keyword_hash);
    bytes_.set_size(w.bytes_at);
    lowered_.set_size(w.lowered_at);
    keyword_spans_.set_size(w.spans_at);
}

std::uint32_t RecordIndex::hash_keyword_text(std::string_view text) {
    std::uint32_t h = kHashStart;
    for (char c : text)
        h = hash_step(h, c);
    return h;
}

std::optional<std::size_t> RecordIndex::find_keyword_text(std::string_view text,
                                                          std::size_t from) const {
    const std::uint32_t h = hash_keyword_text(text);
    for (std::size_t i = from; i < entries_.size(); ++i)
        if (has_keyword_text(i, text, h)) return i;
    return std::nullopt;
}

// Three-way radix quicksort (multikey quicksort) of entries by their sort texts, eight bytes at
// a time: it never compares a common prefix twice, which matters when many keyword texts begin
// alike, and it partitions on keys held beside the entry numbers rather than behind pointers.
// Sort texts hold no NUL, so zero bytes past the end order a shorter text first.
class RecordIndex::SortTextSorter {
  public:
    using Item = SortItem;  // its key: eight bytes of the sort text from the current depth

    SortTextSorter(const RecordIndex::Entry* entries, const char* lowered)
        : entries_(entries), lowered_(lowered) {}

    std::uint64_t key(std::uint32_t entry, std::size_t depth) const {
        return key(entries_[entry], lowered_, depth);
    }
    static std::uint64_t key(const Entry& e, const char* lowered, std::size_t depth) {
        const char* text = lowered + e.lowered_at;
        if (depth + 8 <= e.sort_size) {
            std::uint64_t k;
            std::memcpy(&k, text + depth, 8);
            return __builtin_bswap64(k);  // big-endian: byte order is number order
        }
        // The end of the text, then the line number's digits, then zeros.
        char digits[24];
        const std::size_t digit_count = static_cast<std::size_t>(
            std::to_chars(digits, digits + sizeof digits, e.line).ptr - digits);
        std::uint64_t k = 0;
        for (std::size_t i = depth; i < depth + 8; ++i) {
            unsigned byte = 0;
            if (i < e.sort_size) {
                byte = static_cast<unsigned char>(text[i]);
            } else if (i < e.sort_size + digit_count) {
                byte = static_cast<unsigned char>(digits[i - e.sort_size]);
            }
            k = (k << 8) | byte;
        }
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

    // Large arrays: one partition around the median of a sample, the part below it sorted on a
    // second thread. The result is the same as sort()'s: sort texts are unique.
    void sort_on_two_threads(Item* a, std::size_t n) {
        if (n < kTwoThreadsFrom) return sort(a, n, 0);
        std::uint64_t sample[63];
        for (std::size_t k = 0; k < std::size(sample); ++k)
            sample[k] = a[k * (n / std::size(sample))].key;
        std::nth_element(sample, sample + std::size(sample) / 2, std::end(sample));
        const std::uint64_t pivot = sample[std::size(sample) / 2];
        const auto below_end =
            std::partition(a, a + n, [&](const Item& x) { return x.key < pivot; });
        const auto equal_end =
            std::partition(below_end, a + n, [&](const Item& x) { return x.key == pivot; });
        std::thread below([&] { sort(a, static_cast<std::size_t>(below_end - a), 0); });
        // Equal in their first eight bytes: on from the next eight, unless they ended there.
        const auto equal = static_cast<std::size_t>(equal_end - below_end);
        if (equal > 1 && (pivot & 0xff) != 0) {
            for (Item* x = below_end; x < equal_end; ++x)
                x->key = key(x->entry, 8);
            sort(below_end, equal, 8);
        }
        sort(equal_end, static_cast<std::size_t>(a + n - equal_end), 0);
        below.join();
    }

  private:
    static constexpr std::size_t kTwoThreadsFrom = 20000;  // measured at 100k: 3 ms saved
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

void RecordIndex::compute_order_ranks(BigVector<SortItem>& items) {
    SortTextSorter sorter(entries_.data(), lowered_.data());
    sorter.sort_on_two_threads(items.data(), items.size());
    const std::size_t n = items.size();
    entry_by_rank_.resize(n);
    line_tie_with_next_.assign(n, 0);
    const auto give_ranks = [&](std::size_t first, std::size_t end) {
        for (std::size_t r = first; r < end; ++r) {
            entry_by_rank_[r] = items[r].entry;
            entries_[items[r].entry].order_rank = static_cast<std::uint32_t>(r);
            if (r > 0)
                line_tie_with_next_[r - 1] =
                    order_depends_on_lines_quick(items[r - 1].entry, items[r].entry);
        }
    };
    run_side_by_side(
        n >= kTwoThreadsFromEntries, [&] { give_ranks(0, n / 2); }, [&] { give_ranks(n / 2, n); });
    BigVector<SortItem>().swap(items);
}

namespace {

// Stores of fewer lines are indexed on one thread, as are fewer entries.
constexpr std::size_t kTwoThreadsFromLines = 16384;

// The headers of one half of the store's lines, and the room their entries need.
struct StoreHalf {
    std::size_t first_line = 0, end_line = 0;
    BigVector<HeaderAt> headers;
    std::vector<std::size_t> to_shift;  // headers whose line is the one to rewrite
    EntryRoom room;
};

void find_headers(const Store& store, StoreHalf& half, std::string_view shift_header, bool utf8) {
    half.headers.reserve((half.end_line - half.first_line) / 2 + 1);  // untouched room is free
    for (std::size_t n = half.first_line; n < half.end_line; ++n) {
        const std::optional<std::string_view> entry = header_entry_text(store[n]);
        if (!entry) continue;
        if (!shift_header.empty() && trim(store[n]) == shift_header)
            half.to_shift.push_back(half.headers.size());
        half.headers.push_back({n, *entry});
        half.room.add(*entry, utf8);
    }
}

}  // namespace

RecordIndex RecordIndex::build(const Store& store, const TextFolding& folding,
                               std::string_view shift_header, const ShiftOneTask& shift_one_task) {
    // The two halves of the store are indexed side by side, each into its own stretch of the
    // arrays. First their headers are found, so that every array is allocated once.
    const bool two_threads = store.size() >= kTwoThreadsFromLines;
    const bool utf8 = folding.is_utf8();
    StoreHalf halves[2];
    halves[0].end_line = halves[1].first_line = store.size() / 2;
    halves[1].end_line = store.size();
    run_side_by_side(
        two_threads, [&] { find_headers(store, halves[0], shift_header, utf8); },
        [&] { find_headers(store, halves[1], shift_header, utf8); });
    std::deque<std::string> shifted;  // owns rewritten headers; a deque never moves them
    if (shift_one_task)
        for (StoreHalf& half : halves)
            for (const std::size_t k : half.to_shift) {
                HeaderAt& header = half.headers[k];
                shifted.push_back(shift_one_task(trim(store[header.line])));
                if (auto entry = header_entry_text(shifted.back())) {
                    header.entry_text = *entry;
                    half.room.add(*entry, utf8);  // the old text's room stays: still enough
                }
            }

    RecordIndex index;
    index.holds_shifted_ = !shifted.empty();
    const std::size_t count = halves[0].headers.size() + halves[1].headers.size();
    // Room for records saved later beyond what the store holds now: untouched, it costs no
    // memory, and a save then never copies a whole array to grow it.
    const std::size_t extra = count / 64 + 64;
    index.entries_.reserve(count + extra);
    index.entries_.resize(count);
    index.keyword_hashes_.reserve(count + extra);
    index.keyword_hashes_.resize(count);
    BigVector<SortItem> items(count);
    const EntryRoom& first = halves[0].room;
    const EntryRoom& second = halves[1].room;
    index.bytes_.reserve(first.bytes + second.bytes + extra * 128);
    index.lowered_.reserve(first.lowered + second.lowered + extra * 256);
    index.keyword_spans_.reserve(first.spans + second.spans + extra * 16);
    // The second half's stretch begins where the first one's room ends.
    EntryWriter writers[2] = {
        {index.bytes_.data(), index.lowered_.data(), index.keyword_spans_.data(), {}},
        {index.bytes_.data(), index.lowered_.data(), index.keyword_spans_.data(), first}};
    const auto fill = [&](int h) {
        std::size_t i = h == 0 ? 0 : halves[0].headers.size();
        for (const HeaderAt& header : halves[h].headers) {
            const Entry& e = index.entries_[i] =
                write_entry(header.entry_text, static_cast<std::int64_t>(header.line), folding,
                            writers[h], index.keyword_hashes_[i]);
            // The sort's first keys while the sort text is at hand.
            items[i] = {SortTextSorter::key(e, writers[h].lowered, 0),
                        static_cast<std::uint32_t>(i)};
            ++i;
        }
    };
    run_side_by_side(
        two_threads, [&] { fill(0); }, [&] { fill(1); });
    // Each half's room is a bound worked out above; past it, one half would have written over
    // the other's texts. Better to stop here than to go on with them.
    const auto within = [](const EntryWriter& w, std::size_t bytes, std::size_t lowered,
                           std::size_t spans) {
        return w.bytes_at <= bytes && w.lowered_at <= lowered && w.spans_at <= spans;
    };
    if (!within(writers[0], first.bytes, first.lowered, first.spans) ||
        !within(writers[1], first.bytes + second.bytes, first.lowered + second.lowered,
                first.spans + second.spans))
        std::abort();
    // Between the halves lies what the first one's room held beyond its texts: never read.
    index.bytes_.set_size(writers[1].bytes_at);
    index.bytes_.release_range(writers[0].bytes_at, first.bytes);
    index.lowered_.set_size(writers[1].lowered_at);
    index.lowered_.release_range(writers[0].lowered_at, first.lowered);
    index.keyword_spans_.set_size(writers[1].spans_at);
    index.keyword_spans_.release_range(writers[0].spans_at, first.spans);
    // Given back before the sort takes its own working space: 24 MB at 1M records.
    for (StoreHalf& half : halves)
        BigVector<HeaderAt>().swap(half.headers);
    index.compute_order_ranks(items);
    // The room kept for later records costs nothing until it is written, but the last huge
    // page of each array is resident whole: a few megabytes for no record. (Given back after
    // the sort, which reads these arrays at random and is faster on whole huge pages.)
    index.bytes_.release_unused_capacity();
    index.lowered_.release_unused_capacity();
    index.keyword_spans_.release_unused_capacity();
    release_unused_capacity(index.entries_);
    release_unused_capacity(index.keyword_hashes_);
    release_unused_capacity(index.entry_by_rank_);
    release_unused_capacity(index.line_tie_with_next_);
    return index;
}

std::string RecordIndex::sort_text(std::uint32_t i) const {
    const Entry& e = entries_[i];
    std::string text(lowered_.data() + e.lowered_at, e.sort_size);
    text += std::to_string(e.line);
    return text;
}

bool RecordIndex::sorts_before(std::uint32_t a, std::uint32_t b) const {
    const std::string x = sort_text(a), y = sort_text(b);
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
        return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
    });
}

bool RecordIndex::order_depends_on_lines(std::uint32_t a, std::uint32_t b) const {
    const Entry& x = entries_[a];
    const Entry& y = entries_[b];
    return std::memcmp(lowered_.data() + x.lowered_at, lowered_.data() + y.lowered_at,
                       std::min(x.sort_size, y.sort_size)) == 0;
}

bool RecordIndex::order_depends_on_lines_quick(std::uint32_t a, std::uint32_t b) const {
    const Entry& x = entries_[a];
    const Entry& y = entries_[b];
    // Of equal length, the texts must be equal; else the longer one holds the shorter one's
    // closing "#" inside.
    if (x.sort_size == y.sort_size)
        return x.sort_hash == y.sort_hash && order_depends_on_lines(a, b);
    const Entry& longer = x.sort_size > y.sort_size ? x : y;
    return longer.sort_text_holds_mark && order_depends_on_lines(a, b);
}

void RecordIndex::erase_lines(std::size_t first, std::size_t last) {
    if (first >= last) return;
    const auto line_less = [](const Entry& e, std::int64_t l) { return e.line < l; };
    const auto a =
        static_cast<std::uint32_t>(std::lower_bound(entries_.begin(), entries_.end(),
                                                    static_cast<std::int64_t>(first), line_less) -
                                   entries_.begin());
    const auto b =
        static_cast<std::uint32_t>(std::lower_bound(entries_.begin(), entries_.end(),
                                                    static_cast<std::int64_t>(last), line_less) -
                                   entries_.begin());
    const std::uint32_t gone = b - a;
    if (gone > 0) {
        // Drop the erased entries from the order in place; where one left a gap, the entries
        // now side by side are compared anew.
        std::vector<std::uint32_t> erased_ranks;
        std::size_t kept = 0;
        bool gap = false;
        for (std::size_t r = 0; r < entry_by_rank_.size(); ++r) {
            const std::uint32_t e = entry_by_rank_[r];
            if (e >= a && e < b) {
                erased_ranks.push_back(static_cast<std::uint32_t>(r));
                gap = true;
                continue;
            }
            if (kept > 0)
                line_tie_with_next_[kept - 1] =
                    gap ? order_depends_on_lines(entry_by_rank_[kept - 1], e)
                        : line_tie_with_next_[r - 1];
            entry_by_rank_[kept++] = e;
            gap = false;
        }
        entry_by_rank_.resize(kept);
        line_tie_with_next_.resize(kept);
        if (kept > 0) line_tie_with_next_[kept - 1] = 0;
        for (std::uint32_t& e : entry_by_rank_)
            if (e >= b) e -= gone;
        entries_.erase(entries_.begin() + a, entries_.begin() + b);
        keyword_hashes_.erase(keyword_hashes_.begin() + a, keyword_hashes_.begin() + b);
        for (Entry& e : entries_)
            e.order_rank -= static_cast<std::uint32_t>(
                std::lower_bound(erased_ranks.begin(), erased_ranks.end(), e.order_rank) -
                erased_ranks.begin());
    }
    const auto moved_up = static_cast<std::int64_t>(last - first);
    for (std::size_t i = a; i < entries_.size(); ++i)
        entries_[i].line -= moved_up;
    sort_ties_again(a);
}

void RecordIndex::sort_ties_again(std::size_t first_moved) {
    // Texts that differ before one's "#" keep their order whatever their line numbers; only
    // runs of ties can change, and only where a moved entry is one of them.
    const std::size_t n = entry_by_rank_.size();
    for (std::size_t r0 = 0; r0 < n; ++r0) {
        if (!line_tie_with_next_[r0]) continue;
        std::size_t r1 = r0 + 1;
        while (r1 < n && line_tie_with_next_[r1])
            ++r1;
        // The run is [r0, r1].
        const auto begin = entry_by_rank_.begin() + static_cast<std::ptrdiff_t>(r0);
        const auto end = entry_by_rank_.begin() + static_cast<std::ptrdiff_t>(r1 + 1);
        if (std::any_of(begin, end, [&](std::uint32_t e) { return e >= first_moved; })) {
            std::sort(begin, end,
                      [this](std::uint32_t x, std::uint32_t y) { return sorts_before(x, y); });
            for (std::size_t r = r0; r <= r1; ++r) {
                entries_[entry_by_rank_[r]].order_rank = static_cast<std::uint32_t>(r);
                if (r < r1)
                    line_tie_with_next_[r] =
                        order_depends_on_lines(entry_by_rank_[r], entry_by_rank_[r + 1]);
            }
        }
        r0 = r1;
    }
}

void RecordIndex::insert_rank(std::uint32_t i) {
    const auto at = std::partition_point(entry_by_rank_.begin(), entry_by_rank_.end(),
                                         [&](std::uint32_t e) { return sorts_before(e, i); });
    const auto rank = static_cast<std::uint32_t>(at - entry_by_rank_.begin());
    for (Entry& e : entries_)
        if (e.order_rank >= rank) ++e.order_rank;
    entries_[i].order_rank = rank;
    entry_by_rank_.insert(at, i);
    line_tie_with_next_.insert(line_tie_with_next_.begin() + rank, 0);
    if (rank > 0)
        line_tie_with_next_[rank - 1] = order_depends_on_lines(entry_by_rank_[rank - 1], i);
    if (rank + 1 < entry_by_rank_.size())
        line_tie_with_next_[rank] = order_depends_on_lines(i, entry_by_rank_[rank + 1]);
}

void RecordIndex::index_appended_lines(const Store& store, std::size_t from,
                                       const TextFolding& folding) {
    for (std::size_t n = from; n < store.size(); ++n) {
        const std::optional<std::string_view> entry = header_entry_text(store[n]);
        if (!entry) continue;
        add_entry(*entry, static_cast<std::int64_t>(n), folding);
        insert_rank(static_cast<std::uint32_t>(entries_.size() - 1));
    }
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

}  // namespace pindrel
