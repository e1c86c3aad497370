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
    const std::size_t keys_start =
        static_cast<std::size_t>(parts.keyword_text.data() - header.data());
    std::size_t at = keys_start + parts.keyword_text.size();
    while (at > keys_start) {
        std::string renamed(header.substr(0, at));
        renamed.append(suffix).append(header.substr(at));
        const auto new_entry = header_entry_text(renamed);
        const EntryParts new_parts = split_entry_text(*new_entry);
        if (new_parts.keyword_text.ends_with(suffix) &&
            new_parts.has_options == parts.has_options && options(new_parts) == old_options)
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

// Store lines [first, last): a record, or the lines before the first header.
struct StoredRecord {
    std::size_t first = 0;
    std::size_t last = 0;
};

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

// The records of the store as a save finds them (a header is a line that begins with the header
// marker, and its record runs to the next one), found in one pass that looks up only the keyword
// texts the change is about: a change of a few records costs a pass over the lines, not a table
// of every record.
class StoreRecords {
  public:
    StoreRecords(const Store& store, const std::vector<RecordChange>& changes) : store_(store) {
        for (const RecordChange& change : changes)
            for (const auto* v : {&change.before, &change.after})
                if (*v && (*v)->is_record()) wanted_[(*v)->keys()];
        for (std::size_t line = 0; line < store.size(); ++line) {
            const std::string_view text = store[line];
            if (text.starts_with(kHeaderMarker)) {
                if (!wanted_.empty())
                    if (const auto found = wanted_.find(keys_of(text)); found != wanted_.end())
                        found->second.push_back(starts_.size());
                starts_.push_back(line);
            } else if (!wanted_.empty() && is_header_line_trimmed(text)) {
                // Text to the records, but a header to the index: its keyword text is taken.
                if (const auto inner = header_keyword_text(text); inner && wanted_.count(*inner))
                    inner_taken_.insert(*inner);
            }
        }
        taken_out_.assign(starts_.size(), false);
    }

    std::size_t count() const { return starts_.size(); }
    StoredRecord record(std::size_t r) const {
        return {starts_[r], r + 1 < starts_.size() ? starts_[r + 1] : store_.size()};
    }
    std::size_t first_header() const { return starts_.empty() ? store_.size() : starts_[0]; }
    // The records of a keyword text the change is about, in store order.
    const std::vector<std::size_t>& of_keys(std::string_view keys) const {
        static const std::vector<std::size_t> none;
        const auto found = wanted_.find(keys);
        return found == wanted_.end() ? none : found->second;
    }

    bool taken_out(std::size_t r) const { return taken_out_[r]; }
    void take_out(std::size_t r) { taken_out_[r] = true; }

    // Whether a record kept, or a header inside one, has this keyword text.
    bool keeps(std::string_view keys) {
        if (const auto found = wanted_.find(keys); found != wanted_.end()) {
            for (const std::size_t r : found->second)
                if (!taken_out_[r]) return true;
            return inner_taken_.count(keys) > 0;
        }
        // A keyword text made to name a clash: looked up among all, known once asked for.
        if (!all_kept_) {
            all_kept_.emplace();
            for (std::size_t r = 0; r < starts_.size(); ++r) {
                if (taken_out_[r]) continue;
                const StoredRecord rec = record(r);
                all_kept_->insert(keys_of(store_[rec.first]));
                for (std::size_t line = rec.first + 1; line < rec.last; ++line)
                    if (const auto inner = header_keyword_text(store_[line]))
                        all_kept_->insert(*inner);
            }
        }
        return all_kept_->count(keys) > 0;
    }

  private:
    static std::string_view keys_of(std::string_view header) {
        return header_keyword_text(header).value_or(std::string_view());
    }

    const Store& store_;
    std::vector<std::size_t> starts_;
    std::unordered_map<std::string_view, std::vector<std::size_t>> wanted_;
    std::unordered_set<std::string_view> inner_taken_;
    std::vector<bool> taken_out_;
    std::optional<std::unordered_set<std::string_view>> all_kept_;
};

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
    StoreRecords records(store, changes);
    // The lines before the first header: a version that is no record, taken out or put in whole.
    const std::size_t first_header = records.first_header();
    const StoredRecord before_first{0, first_header};
    constexpr std::size_t kBeforeFirst = SIZE_MAX;
    bool before_first_out = first_header == 0;
    const auto stored = [&](std::size_t r) {
        return r == kBeforeFirst ? before_first : records.record(r);
    };
    // The record a change finds for a version: preferably the one at its line, else the first of
    // its keyword text that equals it; none taken out already.
    const auto find = [&](const RecordVersion& v) -> std::optional<std::size_t> {
        if (!v.is_record()) {
            if (!before_first_out && holds_version(store, before_first, v)) return kBeforeFirst;
            return std::nullopt;
        }
        std::optional<std::size_t> found;
        for (const std::size_t r : records.of_keys(v.keys())) {
            if (records.taken_out(r) || !holds_version(store, records.record(r), v)) continue;
            if (records.record(r).first == v.line) return r;
            if (!found) found = r;
        }
        return found;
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
                    records.take_out(*plan.take);
                plan.put = change.after.has_value();
                continue;
            }
            ChangedSince changed;
            changed.change = c;
            changed.keys = std::string(change.before->keys());
            std::optional<std::size_t> now;
            if (!change.before->is_record()) {
                if (first_header > 0) now = kBeforeFirst;
            } else if (const auto& same_keys = records.of_keys(change.before->keys());
                       !same_keys.empty()) {
                now = same_keys.front();
            }
            if (now) changed.now = lines_of(store, stored(*now));
            out.changed_since.push_back(std::move(changed));
            plan.put = rule == WhenChangedSince::keep_both && change.after.has_value();
            continue;
        }
        // Put back already, by the user or another program: nothing to do.
        plan.put = change.after.has_value() && !change.after->lines.empty() && !find(*change.after);
    }
    if (!out.changed_since.empty() && rule == WhenChangedSince::stop) return out;

    struct Put {
        std::size_t change;
        std::size_t line;
        std::vector<std::string> lines;
    };
    std::vector<Put> puts;
    std::unordered_set<std::string> put_keys;
    const auto taken = [&](std::string_view keys) {
        return put_keys.count(std::string(keys)) > 0 || records.keeps(keys);
    };
    for (std::size_t c = 0; c < changes.size(); ++c) {
        if (!plans[c].put) continue;
        Put put{c, changes[c].after->line, changes[c].after->lines};
        // Lines before the first header go before everything.
        if (!changes[c].after->is_record()) {
            put.line = 0;
            puts.push_back(std::move(put));
            continue;
        }
        const std::string_view keys = changes[c].after->keys();
        if (taken(keys)) {
            put.lines.front() = header_out_of_clash(put.lines.front(), taken);
            const std::string now(header_keyword_text(put.lines.front()).value_or(""));
            if (now != keys) out.renamed.push_back({std::string(keys), now});
        }
        put_keys.emplace(header_keyword_text(put.lines.front()).value_or(""));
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
    run_first = before_first_out ? first_header : 0;
    run_last = first_header;
    for (std::size_t r = 0; r < records.count(); ++r) {
        const StoredRecord rec = records.record(r);
        if (records.taken_out(r)) {
            flush_run();
            run_first = run_last = rec.last;
            continue;
        }
        if (next_put < puts.size()) put_due(false);
        run_last = rec.last;
    }
    put_due(true);
    flush_run();
    out.store = std::move(result);

    for (std::size_t c = 0; c < changes.size(); ++c) {
        const Plan& plan = plans[c];
        if (!plan.take && !plan.put) continue;
        RecordChange done;
        if (plan.take) {
            const StoredRecord r = stored(*plan.take);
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
