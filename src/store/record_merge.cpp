#include "store/record_merge.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "store/header_line.h"
#include "text/text_bytes.h"

namespace pindrel {
namespace {

constexpr std::uint32_t kNone = UINT32_MAX;
// A match's number: a keyword text's first occurrence is its group's, a later one has this bit
// set over its place among the later ones.
constexpr std::uint32_t kLater = 0x80000000u;

enum Side : int { kBase = 0, kMine = 1, kTheirs = 2 };

// Store lines [first, last).
struct Span {
    std::size_t first = 0;
    std::size_t last = 0;
};

Span without_trailing_empty_lines(const Store& store, Span span) {
    while (span.last > span.first && store[span.last - 1].empty())
        --span.last;
    return span;
}

bool same_version(const Store& a, Span x, const Store& b, Span y) {
    x = without_trailing_empty_lines(a, x);
    y = without_trailing_empty_lines(b, y);
    if (x.last - x.first != y.last - y.first) return false;
    for (std::size_t i = 0; i < x.last - x.first; ++i) {
        const std::string_view p = a[x.first + i], q = b[y.first + i];
        if (p.size() != q.size() || (p.data() != q.data() && p != q)) return false;
    }
    return true;
}

// The records of one store.
struct StoreRecords {
    const Store* store = nullptr;
    // Header lines, then the store's size: record r is lines [headers[r], headers[r + 1]).
    // The lines before headers[0] are those before the first header.
    std::vector<std::size_t> headers;
    std::vector<std::uint32_t> match;  // of each record; kNone for a record of base alone
    // Lines of a record (kNone: before the first header) with bytes before the header marker:
    // text to the records, but headers to the index, so a renamed copy must not take their
    // keyword texts.
    std::vector<std::pair<std::uint32_t, std::string_view>> inner_headers;

    std::uint32_t count() const { return static_cast<std::uint32_t>(headers.size() - 1); }
    Span record(std::uint32_t r) const { return {headers[r], headers[r + 1]}; }
    Span before_first_header() const { return {0, headers[0]}; }
    std::string_view header(std::uint32_t r) const { return (*store)[headers[r]]; }
};

// Finds the records of a store, handing each header's keyword text on while the line is at
// hand: on_record(r, keyword_text).
template <typename OnRecord>
void split_records(const Store& store, bool with_inner_headers, StoreRecords& records,
                   const OnRecord& on_record) {
    records.store = &store;
    std::uint32_t current = kNone;
    for (std::size_t line = 0; line < store.size(); ++line) {
        const std::string_view text = store[line];
        if (text.starts_with(kHeaderMarker)) {  // is_header_line, without a call per line
            if (records.headers.size() >= kLater)
                throw std::length_error("too many records to merge");
            current = static_cast<std::uint32_t>(records.headers.size());
            records.headers.push_back(line);
            records.match.push_back(kNone);
            on_record(current, *header_keyword_text(text));
        } else if (with_inner_headers && !text.empty() && is_blank_byte(text[0])) {
            if (const auto entry = header_entry_text(text))
                records.inner_headers.emplace_back(current, split_entry_text(*entry).keyword_text);
        }
    }
    records.headers.push_back(store.size());
}

enum class Verdict : std::uint8_t { theirs, mine, conflict };

// One record as the three stores have it: the same keyword text, the same occurrence.
struct Match {
    std::uint32_t group = 0;
    std::uint32_t record[3] = {kNone, kNone, kNone};
    Verdict verdict = Verdict::theirs;
    bool mine_is_theirs = false;  // both have it, the same

    bool has(Side side) const { return record[side] != kNone; }
};

// The records of one keyword text.
struct Group {
    std::string_view keyword_text;
    std::uint32_t seen[3] = {0, 0, 0};  // occurrences met so far, by store
};

std::uint64_t hash_text(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

// Keyword texts to their groups: open addressing over views into the stores, with each slot's
// hash kept beside its group, so that a probe reads another text only when the hashes agree.
class KeywordTable {
  public:
    KeywordTable(std::vector<Group>& groups, std::size_t expected) : groups_(groups) {
        std::size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        slots_.assign(capacity, 0);
    }

    void prefetch(std::uint64_t h) const { __builtin_prefetch(&slots_[h & mask()]); }

    std::uint32_t find(std::string_view text, std::uint64_t h) const {
        for (std::size_t i = h & mask();; i = (i + 1) & mask()) {
            const std::uint64_t slot = slots_[i];
            if (slot == 0) return kNone;
            if (holds(slot, h, text)) return group_of(slot);
        }
    }

    // The group, and whether it is new.
    std::pair<std::uint32_t, bool> find_or_add(std::string_view text, std::uint64_t h) {
        std::size_t i = h & mask();
        for (;; i = (i + 1) & mask()) {
            const std::uint64_t slot = slots_[i];
            if (slot == 0) break;
            if (holds(slot, h, text)) return {group_of(slot), false};
        }
        const auto group = static_cast<std::uint32_t>(groups_.size());
        groups_.push_back(Group{text});
        slots_[i] = (h & kTagMask) | (group + 1);
        if (++used_ * 2 > slots_.size()) grow();
        return {group, true};
    }

  private:
    static constexpr std::uint64_t kTagMask = 0xffffffff00000000u;

    std::size_t mask() const { return slots_.size() - 1; }
    static std::uint32_t group_of(std::uint64_t slot) {
        return static_cast<std::uint32_t>(slot) - 1;
    }
    bool holds(std::uint64_t slot, std::uint64_t h, std::string_view text) const {
        return (slot & kTagMask) == (h & kTagMask) && groups_[group_of(slot)].keyword_text == text;
    }
    void grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        for (const std::uint64_t slot : old) {
            if (slot == 0) continue;
            std::size_t i = hash_text(groups_[group_of(slot)].keyword_text) & mask();
            while (slots_[i] != 0)
                i = (i + 1) & mask();
            slots_[i] = slot;
        }
    }

    std::vector<Group>& groups_;
    std::vector<std::uint64_t> slots_;  // hash's upper half, group + 1; 0 when free
    std::size_t used_ = 0;
};

// The rules, given whether two sides have the same version (or both none).
template <typename Same>
Verdict judge(const Same& same) {
    if (same(kMine, kBase)) return Verdict::theirs;
    if (same(kTheirs, kBase)) return Verdict::mine;
    if (same(kMine, kTheirs)) return Verdict::theirs;
    return Verdict::conflict;
}

// Which versions of a record the result holds.
struct Take {
    bool mine = false;
    bool theirs = false;
    bool renamed = false;  // theirs' under a keyword text of its own
};

Take take(Verdict verdict, bool has_mine, bool has_theirs, ConflictRule rule) {
    switch (verdict) {
        case Verdict::theirs:
            return {false, has_theirs, false};
        case Verdict::mine:
            return {has_mine, false, false};
        case Verdict::conflict:
            break;
    }
    switch (rule) {
        case ConflictRule::take_mine:
            return {has_mine, false, false};
        case ConflictRule::take_theirs:
            return {false, has_theirs, false};
        case ConflictRule::keep_both:
            break;
    }
    return {has_mine, has_theirs, has_mine && has_theirs};
}

}  // namespace

struct RecordMerge::Matching {
    StoreRecords records[3];
    std::vector<Group> groups;
    std::vector<Match> first;  // by group
    std::vector<Match> later;
    // (group << 32 | occurrence) to the place in `later`.
    std::unordered_map<std::uint64_t, std::uint32_t> later_places;
    std::optional<KeywordTable> table;
    Verdict before_first_header = Verdict::theirs;
    MergeConflicts conflicts;

    Match& match(std::uint32_t id) { return id & kLater ? later[id & ~kLater] : first[id]; }
    const Match& match(std::uint32_t id) const {
        return id & kLater ? later[id & ~kLater] : first[id];
    }
    std::uint32_t next_group[3] = {0, 0, 0};  // by store, the group tried first

    void read_store(Side side, const Store& store);
    void match_record(Side side, std::uint32_t r, std::string_view text,
                      std::optional<std::uint64_t> hash);
    bool same(const Match& m, Side a, Side b) const;
    void judge_all();
    MergeResult merge(ConflictRule rule) const;
};

void RecordMerge::Matching::read_store(Side side, const Store& store) {
    // Mine makes the groups, each at a random place in the table: a record waits there until
    // its place, asked for early, has been read, while the next ones are found.
    constexpr std::uint32_t kAhead = 16;
    struct Waiting {
        std::uint32_t record;
        std::string_view text;
        std::uint64_t hash;
    };
    Waiting waiting[kAhead];
    std::uint32_t queued = 0, done = 0;
    const auto wait = [&](std::uint32_t r, std::string_view text) {
        const std::uint64_t h = hash_text(text);
        table->prefetch(h);
        waiting[queued++ % kAhead] = {r, text, h};
        if (queued - done == kAhead) {
            const Waiting& w = waiting[done++ % kAhead];
            match_record(side, w.record, w.text, w.hash);
        }
    };
    if (side == kMine) {
        split_records(store, true, records[side], wait);
    } else {
        split_records(store, side == kTheirs, records[side],
                      [&](std::uint32_t r, std::string_view text) {
                          match_record(side, r, text, std::nullopt);
                      });
    }
    for (; done < queued; ++done) {
        const Waiting& w = waiting[done % kAhead];
        match_record(side, w.record, w.text, w.hash);
    }
}

void RecordMerge::Matching::match_record(Side side, std::uint32_t r, std::string_view text,
                                         std::optional<std::uint64_t> hash) {
    const bool adds = side != kBase;
    // Stores mostly list their records in one order: the group after the last one is tried
    // first, which reads the groups one after the other instead of the table at random.
    std::uint32_t g = kNone;
    std::uint32_t& next = next_group[side];
    if (next < groups.size() && groups[next].keyword_text == text) {
        g = next;
    } else {
        const std::uint64_t h = hash ? *hash : hash_text(text);
        if (adds) {
            bool added = false;
            std::tie(g, added) = table->find_or_add(text, h);
            if (added) first.push_back(Match{g});
        } else {
            g = table->find(text, h);
        }
        if (g == kNone) return;
    }
    next = g + 1;
    const std::uint32_t occurrence = groups[g].seen[side]++;
    std::uint32_t id = g;
    if (occurrence > 0) {
        const std::uint64_t key = (std::uint64_t{g} << 32) | occurrence;
        if (adds) {
            const auto [at, added] =
                later_places.try_emplace(key, static_cast<std::uint32_t>(later.size()));
            if (added) later.push_back(Match{g});
            id = kLater | at->second;
        } else if (const auto at = later_places.find(key); at != later_places.end()) {
            id = kLater | at->second;
        } else {
            return;
        }
    }
    match(id).record[side] = r;
    records[side].match[r] = id;
}

bool RecordMerge::Matching::same(const Match& m, Side a, Side b) const {
    if (!m.has(a) || !m.has(b)) return m.has(a) == m.has(b);
    return same_version(*records[a].store, records[a].record(m.record[a]), *records[b].store,
                        records[b].record(m.record[b]));
}

void RecordMerge::Matching::judge_all() {
    for (auto* matches : {&first, &later})
        for (Match& m : *matches) {
            m.verdict = judge([&](Side a, Side b) { return same(m, a, b); });
            m.mine_is_theirs = m.verdict == Verdict::theirs && m.has(kMine) && m.has(kTheirs) &&
                               same(m, kMine, kTheirs);
        }
    before_first_header = judge([&](Side a, Side b) {
        return same_version(*records[a].store, records[a].before_first_header(), *records[b].store,
                            records[b].before_first_header());
    });
    conflicts.before_first_header = before_first_header == Verdict::conflict;
    // Mine's in its order, then those mine does not have in theirs' order.
    std::vector<bool> listed(groups.size(), false);
    for (const Side side : {kMine, kTheirs})
        for (const std::uint32_t id : records[side].match) {
            const Match& m = match(id);
            if (m.verdict != Verdict::conflict || listed[m.group]) continue;
            if (side == kTheirs && m.has(kMine)) continue;
            listed[m.group] = true;
            conflicts.keyword_texts.emplace_back(groups[m.group].keyword_text);
        }
}

RecordMerge::RecordMerge(const Store& base, const Store& mine, const Store& theirs)
    : matching_(std::make_unique<Matching>()) {
    Matching& m = *matching_;
    // Room for a record in four lines; the groups and the table grow past it.
    const std::size_t expected = std::max(mine.size(), theirs.size()) / 4 + std::size_t{16};
    m.groups.reserve(expected);
    m.first.reserve(expected);
    m.table.emplace(m.groups, expected);
    m.read_store(kMine, mine);
    m.read_store(kTheirs, theirs);
    m.read_store(kBase, base);
    m.judge_all();
}

RecordMerge::~RecordMerge() = default;
RecordMerge::RecordMerge(RecordMerge&&) noexcept = default;
RecordMerge& RecordMerge::operator=(RecordMerge&&) noexcept = default;

const MergeConflicts& RecordMerge::conflicts() const {
    return matching_->conflicts;
}

MergeResult RecordMerge::merge(ConflictRule rule) const {
    return matching_->merge(rule);
}

MergeResult RecordMerge::Matching::merge(ConflictRule rule) const {
    MergeResult result;
    result.conflicts = conflicts;
    const StoreRecords& mine = records[kMine];
    const StoreRecords& theirs = records[kTheirs];
    const auto take_of = [&](const Match& m) {
        return take(m.verdict, m.has(kMine), m.has(kTheirs), rule);
    };

    // The keyword texts the result holds under their own names, and the counts.
    std::vector<bool> in_result(groups.size(), false);
    for (const auto* matches : {&first, &later})
        for (const Match& m : *matches) {
            const Take t = take_of(m);
            if (t.mine || (t.theirs && !t.renamed)) in_result[m.group] = true;
            if (t.renamed) {
                ++result.kept_twice;
            } else if (t.theirs) {
                if (!m.has(kMine))
                    ++result.added_from_theirs;
                else if (!m.mine_is_theirs)
                    ++result.changed_from_theirs;
            }
            if (m.has(kMine) && !t.mine && !t.theirs) ++result.removed;
        }
    const Take first_lines =
        take(before_first_header, mine.headers[0] > 0, theirs.headers[0] > 0, rule);

    // The pieces of the result, in order: runs of lines of one side, the first line of a
    // renamed one replaced.
    struct Piece {
        Side side;
        Span span;
        std::uint32_t renamed = kNone;  // index in `names`: the header in place of span.first
    };
    std::vector<Piece> pieces;
    std::vector<std::string> names;
    const auto add = [&](Side side, Span span) {
        if (span.first == span.last) return;
        if (!pieces.empty() && pieces.back().side == side && pieces.back().span.last == span.first)
            pieces.back().span.last = span.last;
        else
            pieces.push_back({side, span});
    };
    if (first_lines.theirs) add(kTheirs, theirs.before_first_header());
    if (first_lines.mine) add(kMine, mine.before_first_header());

    std::unordered_set<std::string> taken;  // keyword texts the groups do not show
    const auto taken_inside = [&](const StoreRecords& store, Side side, bool first_lines_taken) {
        for (const auto& header : store.inner_headers) {
            const auto r = header.first;
            const bool kept = r == kNone ? first_lines_taken : [&] {
                const Take t = take_of(match(store.match[r]));
                return side == kMine ? t.mine : t.theirs;
            }();
            if (kept) taken.emplace(header.second);
        }
    };
    bool names_known = false;
    const auto is_free = [&](std::string_view text) {
        const std::uint32_t g = table->find(text, hash_text(text));
        return (g == kNone || !in_result[g]) && !taken.contains(std::string(text));
    };

    for (std::uint32_t r = 0; r < theirs.count(); ++r) {
        const Take t = take_of(match(theirs.match[r]));
        if (!t.theirs) continue;
        if (!t.renamed) {
            add(kTheirs, theirs.record(r));
            continue;
        }
        if (!names_known) {
            taken_inside(mine, kMine, first_lines.mine);
            taken_inside(theirs, kTheirs, first_lines.theirs);
            names_known = true;
        }
        names.push_back(renamed_header(theirs.header(r), is_free));
        taken.emplace(*header_keyword_text(names.back()));
        pieces.push_back({kTheirs, theirs.record(r), static_cast<std::uint32_t>(names.size() - 1)});
    }
    for (std::uint32_t r = 0; r < mine.count(); ++r)
        if (take_of(match(mine.match[r])).mine) add(kMine, mine.record(r));

    // A side the result takes most of is shared, so its loaded file stays one piece to write
    // and search; of the other, the few lines taken are copied, and its memory may go.
    std::size_t lines[3] = {0, 0, 0};
    for (const Piece& p : pieces)
        lines[p.side] += p.span.last - p.span.first;
    bool shared[3] = {false, false, false};
    for (const Side side : {kTheirs, kMine}) {
        shared[side] = lines[side] > 0 && lines[side] * 2 >= records[side].store->size();
        if (shared[side]) result.merged.share_memory_of(*records[side].store);
    }
    for (const Piece& p : pieces) {
        const Store& from = *records[p.side].store;
        std::size_t from_line = p.span.first;
        if (p.renamed != kNone) {
            result.merged.push_back(names[p.renamed]);
            ++from_line;
        }
        if (shared[p.side]) {
            result.merged.append_shared(from, from_line, p.span.last);
        } else {
            for (std::size_t line = from_line; line < p.span.last; ++line)
                result.merged.push_back(from[line]);
        }
    }
    return result;
}

MergeResult merge_records(const Store& base, const Store& mine, const Store& theirs,
                          ConflictRule rule) {
    return RecordMerge(base, mine, theirs).merge(rule);
}

}  // namespace pindrel
