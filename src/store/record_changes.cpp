/*
 * Cuts stores into records and groups them by keyword text to find the texts whose records differ
 * between two versions, then copies those records into a small before and after pair. Such a pair
 * can be listed, thinned by one text or joined with a later pair through merge_records. Spans are
 * views and line numbers into the store they were read from, so they serve only while that store
 * stands unchanged.
 */
#include "store/record_changes.h"

#include <set>
#include <unordered_map>

#include "store/header_line.h"
#include "store/record_merge.h"

namespace pindrel {
namespace {

// A record of a store: its keyword text and its lines [first, last).
struct Span {
    std::string_view keys;
    std::size_t first = 0;
    std::size_t last = 0;
};

std::vector<Span> records_of(const Store& store) {
    std::vector<Span> records;
    for (std::size_t line = 0; line < store.size(); ++line) {
        const std::string_view text = store[line];
        if (text.starts_with(kHeaderMarker)) {
            if (!records.empty()) records.back().last = line;
            records.push_back({*header_keyword_text(text), line, store.size()});
        }
    }
    return records;
}

// The same version, trailing empty lines aside (as the merge compares records).
bool same_version(const Store& a, Span x, const Store& b, Span y) {
    // Stops at first + 1, so the header line always stays in the comparison.
    while (x.last > x.first + 1 && a[x.last - 1].empty())
        --x.last;
    while (y.last > y.first + 1 && b[y.last - 1].empty())
        --y.last;
    if (x.last - x.first != y.last - y.first) return false;
    for (std::size_t i = 0; i < x.last - x.first; ++i)
        if (a[x.first + i] != b[y.first + i]) return false;
    return true;
}

void append(Store& to, const Store& from, Span record) {
    for (std::size_t line = record.first; line < record.last; ++line)
        to.push_back(from[line]);
}

// The records of the store whose keyword text is (or is not) one of `keys`.
Store records_with(const Store& store, const std::set<std::string, std::less<>>& keys, bool with) {
    Store out;
    // Walks the store rather than the set, so the copies keep the store's order; lines before the
    // first header drop out whichever way `with` is set.
    for (const Span& r : records_of(store))
        if ((keys.find(r.keys) != keys.end()) == with) append(out, store, r);
    return out;
}

std::set<std::string, std::less<>> keys_of(const Store& store) {
    std::set<std::string, std::less<>> keys;
    for (const Span& r : records_of(store))
        keys.emplace(r.keys);
    return keys;
}

void append_store(Store& to, const Store& from) {
    for (const std::string_view line : from)
        to.push_back(line);
}

}  // namespace

RecordChanges record_changes(const Store& older, const Store& newer) {
    const std::vector<Span> old_records = records_of(older);
    const std::vector<Span> new_records = records_of(newer);
    // Each keyword text's records, in order, on both sides.
    std::unordered_map<std::string_view, std::pair<std::vector<Span>, std::vector<Span>>> by_keys;
    by_keys.reserve(new_records.size());
    for (const Span& r : old_records)
        by_keys[r.keys].first.push_back(r);
    for (const Span& r : new_records)
        by_keys[r.keys].second.push_back(r);
    std::set<std::string, std::less<>> changed;
    for (const auto& [keys, sides] : by_keys) {
        const auto& [was, is] = sides;
        // Records of one text are compared place by place: two that swapped places count as
        // changed, while a record that only moved among other texts does not.
        bool same = was.size() == is.size();
        for (std::size_t i = 0; same && i < was.size(); ++i)
            same = same_version(older, was[i], newer, is[i]);
        if (!same) changed.emplace(keys);
    }
    RecordChanges changes;
    if (changed.empty()) return changes;
    changes.before = records_with(older, changed, true);
    changes.after = records_with(newer, changed, true);
    return changes;
}

std::vector<std::string> changed_keyword_texts(const RecordChanges& changes) {
    std::vector<std::string> texts;
    std::set<std::string_view> listed;
    for (const Store* side : {&changes.after, &changes.before})
        for (const Span& r : records_of(*side))
            if (listed.insert(r.keys).second) texts.emplace_back(r.keys);
    return texts;
}

void drop_changes_of(RecordChanges& changes, std::string_view keyword_text) {
    // The text is copied before either store is replaced, so a view into one of them can be passed
    // in.
    const std::set<std::string, std::less<>> dropped{std::string(keyword_text)};
    changes.before = records_with(changes.before, dropped, false);
    changes.after = records_with(changes.after, dropped, false);
}

RecordChanges combined_changes(const RecordChanges& earlier, const RecordChanges& later) {
    if (earlier.empty()) return later;
    if (later.empty()) return earlier;
    std::set<std::string, std::less<>> earlier_keys = keys_of(earlier.before);
    for (const std::string& k : keys_of(earlier.after))
        earlier_keys.insert(k);
    std::set<std::string, std::less<>> later_keys = keys_of(later.before);
    for (const std::string& k : keys_of(later.after))
        later_keys.insert(k);
    // The later run changed the file as it found it; the earlier changes, not made, are another
    // version of the records they touch: merged as another program's would be, both kept.
    Store earlier_result = earlier.after;
    // Untouched records are filled in from the later run's base, or the three-way merge would take
    // their absence for a deletion. Texts known only from earlier.before are held back as well, so
    // that a record the earlier changes took out still counts as taken out.
    append_store(earlier_result, records_with(later.before, earlier_keys, false));
    RecordChanges combined;
    combined.after =
        merge_records(later.before, later.after, earlier_result, ConflictRule::keep_both).merged;
    combined.before = later.before;
    // Where both touched a text, the later run's base stands for it. With earlier changes to A and
    // B and later ones to B and C, this gives the later B and C, then the earlier A.
    append_store(combined.before, records_with(earlier.before, later_keys, false));
    return combined;
}

}  // namespace pindrel
