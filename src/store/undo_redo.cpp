#include "store/undo_redo.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "text/text_bytes.h"

namespace pindrel {
namespace detail {

std::optional<std::string> header_with_suffix(std::string_view header, std::string_view suffix) {
    const auto entry = header_entry_text(header);
    if (!entry) return std::nullopt;
    const EntryParts parts = split_entry_text(*entry);
    const auto options = [](const EntryParts& p) {
        return p.has_options ? unpack_task_options(p.options_text) : std::nullopt;
    };
    const auto old_options = options(parts);
    const std::size_t keys_start = static_cast<std::size_t>(parts.keyword_text.data() - header.data());
    std::size_t at = keys_start + parts.keyword_text.size();
    while (at > keys_start) {
        std::string renamed(header.substr(0, at));
        renamed.append(suffix).append(header.substr(at));
        const auto new_entry = header_entry_text(renamed);
        const EntryParts new_parts = split_entry_text(*new_entry);
        if (new_parts.keyword_text.ends_with(suffix) && new_parts.has_options == parts.has_options &&
            options(new_parts) == old_options)
            return renamed;
        // Back to the start of a character: in UTF-8 a cut inside one would leave a broken byte.
        --at;
        while (at > keys_start && (static_cast<unsigned char>(header[at]) & 0xC0) == 0x80)
            --at;
    }
    return std::nullopt;
}

}  // namespace detail

namespace {

struct StoredRecord {
    std::size_t first = 0;
    std::size_t last = 0;
    std::string_view keys;
};

// The records of the store, as a save finds them: a header is a line that begins with the
// header marker, and its record runs to the next one.
std::vector<StoredRecord> records_of(const Store& store) {
    std::vector<StoredRecord> records;
    for (std::size_t line = 0; line < store.size(); ++line) {
        const std::string_view text = store[line];
        if (!text.starts_with(kHeaderMarker)) continue;
        if (!records.empty()) records.back().last = line;
        records.push_back({line, store.size(), header_keyword_text(text).value_or("")});
    }
    return records;
}

bool holds_version(const Store& store, const StoredRecord& r, const RecordVersion& v) {
    struct Lines {
        const Store& store;
        std::size_t first, count;
        std::size_t size() const { return count; }
        std::string_view operator[](std::size_t i) const { return store[first + i]; }
    };
    return same_record_lines(Lines{store, r.first, r.last - r.first}, v.lines);
}

std::vector<std::string> lines_of(const Store& store, const StoredRecord& r) {
    std::vector<std::string> lines;
    for (std::size_t i = r.first; i < r.last; ++i)
        lines.emplace_back(store[i]);
    return lines;
}

}  // namespace

std::vector<RecordChange> inverse_of(const std::vector<RecordChange>& changes) {
    std::vector<RecordChange> inverse;
    inverse.reserve(changes.size());
    for (const RecordChange& change : changes)
        inverse.push_back({change.after, change.before});
    return inverse;
}

ChangeApplied apply_record_changes(const Store& store, const std::vector<RecordChange>& changes,
                                   WhenChangedSince rule) {
    ChangeApplied out;
    const std::vector<StoredRecord> records = records_of(store);
    std::unordered_multimap<std::string_view, std::size_t> by_keys;
    for (std::size_t r = 0; r < records.size(); ++r)
        by_keys.emplace(records[r].keys, r);
    std::vector<bool> taken_out(records.size(), false);
    // The lines before the first header: a version that is no record, taken out or put in whole.
    const std::size_t first_header = records.empty() ? store.size() : records.front().first;
    const StoredRecord before_first{0, first_header, {}};
    constexpr std::size_t kBeforeFirst = SIZE_MAX;
    bool before_first_out = first_header == 0;
    // The record a change finds for a version: preferably the one at its line, else the first of
    // its keyword text that equals it; none taken out already.
    const auto find = [&](const RecordVersion& v) -> std::optional<std::size_t> {
        if (!v.is_record()) {
            if (!before_first_out && holds_version(store, before_first, v)) return kBeforeFirst;
            return std::nullopt;
        }
        std::optional<std::size_t> found;
        const auto range = by_keys.equal_range(v.keys());
        for (auto it = range.first; it != range.second; ++it) {
            const std::size_t r = it->second;
            if (taken_out[r] || !holds_version(store, records[r], v)) continue;
            if (records[r].first == v.line) return r;
            if (!found || r < *found) found = r;
        }
        return found;
    };
    const auto stored = [&](std::size_t r) -> const StoredRecord& {
        return r == kBeforeFirst ? before_first : records[r];
    };

    struct Plan {
        std::optional<std::size_t> take;  // the record taken out
        bool put = false;                 // the after version put in
    };
    std::vector<Plan> plans(changes.size());
    for (std::size_t c = 0; c < changes.size(); ++c) {
        const RecordChange& change = changes[c];
        Plan& plan = plans[c];
        if (change.before) {
            plan.take = find(*change.before);
            if (plan.take) {
                if (*plan.take == kBeforeFirst)
                    before_first_out = true;
                else
                    taken_out[*plan.take] = true;
                plan.put = change.after.has_value();
                continue;
            }
            ChangedSince changed;
            changed.change = c;
            changed.keys = std::string(change.before->keys());
            std::optional<std::size_t> first;
            if (!change.before->is_record()) {
                if (first_header > 0) first = kBeforeFirst;
            } else {
                const auto range = by_keys.equal_range(change.before->keys());
                for (auto it = range.first; it != range.second; ++it)
                    if (!first || it->second < *first) first = it->second;
            }
            if (first) changed.now = lines_of(store, stored(*first));
            out.changed_since.push_back(std::move(changed));
            plan.put = rule == WhenChangedSince::keep_both && change.after.has_value();
            continue;
        }
        // Put back already, by the user or another program: nothing to do.
        plan.put = change.after.has_value() && !change.after->lines.empty() && !find(*change.after);
    }
    if (!out.changed_since.empty() && rule == WhenChangedSince::stop) return out;

    // Keyword texts the records kept have, the headers inside records included (they are
    // headers to the index), and those of the versions put in so far.
    std::unordered_set<std::string> taken;
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (taken_out[r]) continue;
        taken.emplace(records[r].keys);
        for (std::size_t line = records[r].first + 1; line < records[r].last; ++line)
            if (const auto inner = header_keyword_text(store[line])) taken.emplace(*inner);
    }
    struct Put {
        std::size_t change;
        std::size_t line;
        std::vector<std::string> lines;
    };
    std::vector<Put> puts;
    for (std::size_t c = 0; c < changes.size(); ++c) {
        if (!plans[c].put) continue;
        Put put{c, changes[c].after->line, changes[c].after->lines};
        // Lines before the first header go before everything.
        if (!changes[c].after->is_record()) {
            put.line = 0;
            puts.push_back(std::move(put));
            continue;
        }
        const std::string keys(changes[c].after->keys());
        if (taken.count(keys)) {
            put.lines.front() = header_out_of_clash(put.lines.front(), [&](std::string_view k) {
                return taken.count(std::string(k)) > 0;
            });
            const std::string now(header_keyword_text(put.lines.front()).value_or(""));
            if (now != keys) out.renamed.push_back({keys, now});
        }
        taken.emplace(header_keyword_text(put.lines.front()).value_or(""));
        puts.push_back(std::move(put));
    }
    std::stable_sort(puts.begin(), puts.end(), [&](const Put& x, const Put& y) {
        const bool x_first = !changes[x.change].after->is_record();
        const bool y_first = !changes[y.change].after->is_record();
        if (x_first != y_first) return x_first;
        return x.line < y.line;
    });

    // The kept lines, in runs shared with the store, with the versions put in at their lines:
    // before a kept header, never inside a record or before the lines before the first header.
    Store result;
    std::vector<std::optional<RecordVersion>> put_as(changes.size());
    std::size_t next_put = 0;
    std::size_t run_first = 0, run_last = 0;
    const auto flush_run = [&] {
        result.append_shared(store, run_first, run_last);
        run_first = run_last;
    };
    const auto emit = [&](Put& put) {
        flush_run();
        for (const std::string& line : put.lines)
            result.push_back(line);
        put_as[put.change] = RecordVersion{result.size() - put.lines.size(), std::move(put.lines)};
    };
    const auto put_due = [&](bool at_end) {
        while (next_put < puts.size() &&
               (at_end || puts[next_put].line <= result.size() + (run_last - run_first)))
            emit(puts[next_put++]);
    };
    // Versions that are no records first, then the lines before the first header kept.
    while (next_put < puts.size() && !changes[puts[next_put].change].after->is_record())
        emit(puts[next_put++]);
    run_first = run_last = before_first_out ? first_header : 0;
    if (!before_first_out) run_last = first_header;
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (taken_out[r]) {
            flush_run();
            run_first = run_last = records[r].last;
            continue;
        }
        put_due(false);
        run_last = records[r].last;
    }
    put_due(true);
    flush_run();
    out.store = std::move(result);

    for (std::size_t c = 0; c < changes.size(); ++c) {
        const Plan& plan = plans[c];
        if (!plan.take && !plan.put) continue;
        RecordChange done;
        if (plan.take) {
            const StoredRecord& r = stored(*plan.take);
            done.before = RecordVersion{r.first, lines_of(store, r)};
        }
        done.after = std::move(put_as[c]);
        out.done.push_back(std::move(done));
    }
    return out;
}

ChangeApplied take_step(const Store& store, const ChangeHistory::Step& step,
                        WhenChangedSince rule) {
    return apply_record_changes(store, inverse_of(step.applied->records), rule);
}

ChangeEntry entry_of_step(ChangeKind kind, const ChangeHistory::Step& step,
                          const ChangeApplied& applied, std::int64_t time) {
    ChangeEntry entry;
    entry.time = time;
    entry.kind = kind;
    entry.of = step.change->id;
    entry.records = applied.done;
    return entry;
}

}  // namespace pindrel
