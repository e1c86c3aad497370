#include "store/record_change.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "store/header_line.h"

namespace pindrel {
namespace {

constexpr std::array<std::string_view, 8> kKindWords = {"delete",    "save",  "add",  "import",
                                                        "task-move", "merge", "undo", "redo"};

}  // namespace

std::string_view change_kind_word(ChangeKind kind) {
    return kKindWords[static_cast<std::size_t>(kind)];
}

std::optional<ChangeKind> change_kind_of_word(std::string_view word) {
    for (std::size_t i = 0; i < kKindWords.size(); ++i)
        if (kKindWords[i] == word) return static_cast<ChangeKind>(i);
    return std::nullopt;
}

bool RecordVersion::is_record() const {
    return !lines.empty() && lines.front().starts_with(kHeaderMarker);
}

std::string_view RecordVersion::keys() const {
    if (!is_record()) return {};
    return header_keyword_text(lines.front()).value_or(std::string_view());
}

std::string_view keys_named_by(const ChangeEntry& entry) {
    for (const RecordChange& change : entry.records) {
        if (change.after && change.after->is_record()) return change.after->keys();
        if (change.before && change.before->is_record()) return change.before->keys();
    }
    return {};
}

bool RecordVersion::same_record_as(const RecordVersion& other) const {
    return same_record_lines(lines, other.lines);
}

namespace {

// Header lines of the store, then its size: record r is lines [at[r], at[r + 1]).
std::vector<std::size_t> record_starts(const Store& store) {
    std::vector<std::size_t> at;
    for (std::size_t line = 0; line < store.size(); ++line)
        if (store[line].starts_with(kHeaderMarker)) at.push_back(line);
    at.push_back(store.size());
    return at;
}

bool same_lines(const Store& a, LineRange x, const Store& b, LineRange y) {
    if (x.last - x.first != y.last - y.first) return false;
    for (std::size_t i = 0; i < x.last - x.first; ++i) {
        const std::string_view p = a[x.first + i], q = b[y.first + i];
        if (p.size() != q.size() || (p.data() != q.data() && p != q)) return false;
    }
    return true;
}

}  // namespace

RecordVersion record_at(const Store& store, std::size_t header_line) {
    std::size_t end = header_line + 1;
    while (end < store.size() && !store[end].starts_with(kHeaderMarker))
        ++end;
    return record_of_lines(store, {header_line, end});
}

RecordVersion record_of_lines(const Store& store, LineRange lines) {
    RecordVersion version;
    version.line = lines.first;
    version.lines.reserve(lines.last - lines.first);
    for (std::size_t i = lines.first; i < lines.last && i < store.size(); ++i)
        version.lines.emplace_back(store[i]);
    return version;
}

RecordChange change_of_edit(const Store& before, std::optional<LineRange> removed,
                            const Store& after, std::optional<std::size_t> appended_from) {
    RecordChange change;
    if (removed) change.before = record_of_lines(before, *removed);
    if (appended_from) change.after = record_of_lines(after, {*appended_from, after.size()});
    return change;
}

std::vector<RecordChange> changes_between(const Store& before, const Store& after) {
    const std::vector<std::size_t> b = record_starts(before), a = record_starts(after);
    const std::size_t nb = b.size() - 1, na = a.size() - 1;
    const auto keys = [](const Store& store, std::size_t line) {
        return header_keyword_text(store[line]).value_or(std::string_view());
    };
    const auto before_record = [&](std::size_t r) { return LineRange{b[r], b[r + 1]}; };
    const auto after_record = [&](std::size_t r) { return LineRange{a[r], a[r + 1]}; };
    std::vector<RecordChange> changes;
    // The lines before the first header.
    if (!same_lines(before, {0, b.front()}, after, {0, a.front()})) {
        RecordChange change;
        if (b.front() > 0) change.before = record_of_lines(before, {0, b.front()});
        if (a.front() > 0) change.after = record_of_lines(after, {0, a.front()});
        changes.push_back(std::move(change));
    }

    // Records at the same place from either end with the same keyword text are one record, kept
    // or changed where it stands. Most of a store stays so (an import appends, the recurrence
    // step rewrites headers in place): it is passed over without a table of keyword texts.
    const auto same_keys = [&](std::size_t rb, std::size_t ra) {
        const std::string_view hb = before[b[rb]], ha = after[a[ra]];
        return hb == ha || keys(before, b[rb]) == keys(after, a[ra]);
    };
    const auto pair_in_place = [&](std::size_t rb, std::size_t ra) {
        if (!same_lines(before, before_record(rb), after, after_record(ra)))
            changes.push_back({record_of_lines(before, before_record(rb)),
                               record_of_lines(after, after_record(ra))});
    };
    const std::size_t common = std::min(nb, na);
    std::size_t head = 0;
    while (head < common && same_keys(head, head)) {
        pair_in_place(head, head);
        ++head;
    }
    std::size_t tail = 0;
    while (tail < common - head && same_keys(nb - 1 - tail, na - 1 - tail)) {
        pair_in_place(nb - 1 - tail, na - 1 - tail);
        ++tail;
    }
    const std::size_t b_end = nb - tail, a_end = na - tail;

    // The rest: records of one keyword text matched by their place among those of that keyword
    // text; each matched at most once.
    std::unordered_map<std::string_view, std::vector<std::size_t>> by_keys;
    for (std::size_t r = head; r < b_end; ++r)
        by_keys[keys(before, b[r])].push_back(r);
    // Records equal on both sides, in after's order, with their place in before.
    std::unordered_map<std::string_view, std::size_t> taken;
    std::vector<std::pair<std::size_t, std::size_t>> equal;  // (after, before)
    for (std::size_t r = head; r < a_end; ++r) {
        const std::string_view k = keys(after, a[r]);
        const auto group = by_keys.find(k);
        if (group == by_keys.end()) continue;
        std::size_t& next = taken[k];
        if (next >= group->second.size()) continue;
        const std::size_t match = group->second[next++];
        if (same_lines(before, before_record(match), after, after_record(r)))
            equal.emplace_back(r, match);
    }
    // Those kept must stay in the order they had: the longest run of them rising in before's
    // order is kept, and one that moved out of it is taken out and put in again, so that taking
    // the change back puts it where it was.
    std::vector<std::size_t> tails;  // of the rising runs found, by length: index into equal
    std::vector<std::size_t> previous(equal.size(), SIZE_MAX);
    for (std::size_t i = 0; i < equal.size(); ++i) {
        const auto at = std::lower_bound(
            tails.begin(), tails.end(), equal[i].second,
            [&](std::size_t t, std::size_t value) { return equal[t].second < value; });
        if (at != tails.begin()) previous[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> before_kept(nb, false), after_kept(na, false);
    for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = previous[i]) {
        after_kept[equal[i].first] = true;
        before_kept[equal[i].second] = true;
    }
    // Changed ones as one change each, the rest taken out or added alone.
    std::unordered_map<std::string_view, std::vector<std::size_t>> gone;
    for (std::size_t r = head; r < b_end; ++r)
        if (!before_kept[r]) gone[keys(before, b[r])].push_back(r);
    std::unordered_map<std::string_view, std::size_t> paired;
    std::vector<bool> before_paired(nb, false);
    for (std::size_t r = head; r < a_end; ++r) {
        if (after_kept[r]) continue;
        RecordChange change;
        const std::string_view k = keys(after, a[r]);
        if (const auto group = gone.find(k); group != gone.end()) {
            std::size_t& next = paired[k];
            if (next < group->second.size()) {
                const std::size_t match = group->second[next++];
                before_paired[match] = true;
                change.before = record_of_lines(before, before_record(match));
            }
        }
        change.after = record_of_lines(after, after_record(r));
        changes.push_back(std::move(change));
    }
    for (std::size_t r = head; r < b_end; ++r)
        if (!before_kept[r] && !before_paired[r])
            changes.push_back({record_of_lines(before, before_record(r)), std::nullopt});
    return changes;
}

}  // namespace pindrel
