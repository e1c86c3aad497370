/*
 * Holds the change entries in a queue and derives the undo and redo stacks from them: add()
 * replays just the new entry, while keep_within() rebuilds both stacks once it has dropped any.
 * The stacks hold ids, which find() turns into entries by binary search, so entries must be added
 * in rising id order. The two listings walk the entries in opposite directions and use a hashed
 * set to recognise equal versions; the pointers they give lead into the held entries.
 */
#include "store/change_history.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

namespace pindrel {
namespace {

// A hash of a record's lines that same_record_lines() agrees with: trailing empty lines left out.
std::size_t record_hash(const RecordVersion& v) {
    std::size_t n = v.lines.size();
    // The first line counts even when empty, so {"a", "", ""} hashes like {"a"} and {"", ""} like
    // {""}.
    while (n > 1 && v.lines[n - 1].empty())
        --n;
    std::size_t h = n;
    for (std::size_t i = 0; i < n; ++i)
        h = h * 1000003u ^ std::hash<std::string_view>()(v.lines[i]);
    return h;
}

// Versions by their record's hash, to tell whether one like it is among them.
class VersionSet {
  public:
    // The index given with an equal version, or nothing.
    std::optional<std::size_t> find(const RecordVersion& v) const {
        // Different records can share a hash, so each candidate is also compared in full.
        const auto range = by_hash_.equal_range(record_hash(v));
        for (auto it = range.first; it != range.second; ++it)
            if (it->second.version->same_record_as(v)) return it->second.index;
        return std::nullopt;
    }
    void insert(const RecordVersion& v, std::size_t index) {
        // Only the address of the version is kept, so it must outlive the set; the queries pass
        // versions that lie in entries_, which they leave unchanged.
        by_hash_.emplace(record_hash(v), Item{&v, index});
    }
    void erase(const RecordVersion& v) {
        const auto range = by_hash_.equal_range(record_hash(v));
        for (auto it = range.first; it != range.second; ++it)
            if (it->second.version->same_record_as(v)) {
                by_hash_.erase(it);
                return;
            }
    }

  private:
    struct Item {
        const RecordVersion* version;
        std::size_t index;
    };
    std::unordered_multimap<std::size_t, Item> by_hash_;
};

}  // namespace

void ChangeHistory::add(ChangeEntry entry, std::size_t file_bytes) {
    // Ids read from the file may leave gaps: with next_id_ at 3, an entry of id 7 makes the next
    // one 8.
    next_id_ = std::max(next_id_, entry.id + 1);
    bytes_ += file_bytes;
    entries_.push_back(Held{std::move(entry), file_bytes});
    // The entry was moved into the queue, so the held one is replayed.
    replay(entries_.back().entry);
}

bool ChangeHistory::keep_within(std::int64_t now, std::size_t max_bytes) {
    // An entry exactly 90 days old is kept, since only a smaller time is dropped.
    const std::int64_t oldest_kept = now - kHistoryDays * kSecondsPerDay;
    bool dropped = false;
    const auto drop_front = [&] {
        bytes_ -= entries_.front().file_bytes;
        entries_.pop_front();
        dropped = true;
    };
    while (!entries_.empty() && entries_.front().entry.time < oldest_kept)
        drop_front();
    // With sizes 50, 30 and 40 and a limit of 60, the total goes from 120 to 70 to 40, leaving the
    // newest entry.
    while (entries_.size() > 1 && bytes_ > max_bytes)
        drop_front();
    // The stacks may still name dropped entries; replaying what is left removes those steps.
    if (dropped) replay_all();
    return dropped;
}

const ChangeEntry* ChangeHistory::find(std::uint64_t id) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                     [](const Held& h, std::uint64_t v) { return h.entry.id < v; });
    if (it == entries_.end() || it->entry.id != id) return nullptr;
    return &it->entry;
}

void ChangeHistory::replay(const ChangeEntry& entry) {
    const auto move_step = [&](std::vector<StackStep>& from, std::vector<StackStep>& to) {
        // The step it takes is the one of its change; a change no longer held is no step.
        for (auto it = from.rbegin(); it != from.rend(); ++it)
            if (it->change == entry.of) {
                // The base of a reverse iterator lies one past its element, so it is advanced once
                // to erase the element itself.
                from.erase(std::next(it).base());
                // If entry 6 undoes change 5, {5, 5} leaves the undo stack and {5, 6} goes onto
                // the redo stack; a redo as entry 7 then puts {5, 7} back on the undo stack.
                to.push_back({entry.of, entry.id});
                return;
            }
    };
    switch (entry.kind) {
        case ChangeKind::undo:
            move_step(undo_stack_, redo_stack_);
            break;
        case ChangeKind::redo:
            move_step(redo_stack_, undo_stack_);
            break;
        case ChangeKind::merge:
            break;
        default:
            undo_stack_.push_back({entry.id, entry.id});
            redo_stack_.clear();
            break;
    }
}

void ChangeHistory::replay_all() {
    undo_stack_.clear();
    redo_stack_.clear();
    for (const Held& held : entries_)
        replay(held.entry);
}

std::optional<ChangeHistory::Step> ChangeHistory::step_of(
    const std::vector<StackStep>& stack) const {
    if (stack.empty()) return std::nullopt;
    Step step{find(stack.back().change), find(stack.back().applied)};
    if (!step.change || !step.applied) return std::nullopt;
    return step;
}

std::optional<ChangeHistory::Step> ChangeHistory::undoable() const {
    return step_of(undo_stack_);
}

std::optional<ChangeHistory::Step> ChangeHistory::redoable() const {
    return step_of(redo_stack_);
}

std::vector<ChangeHistory::Version> ChangeHistory::earlier_versions(std::string_view keys) const {
    std::vector<Version> found;
    VersionSet listed;
    std::string tracked(keys);
    bool newest_seen = false;
    for (auto held = entries_.rbegin(); held != entries_.rend(); ++held) {
        const ChangeEntry& entry = held->entry;
        for (const RecordChange& change : entry.records) {
            // A change is matched by the keyword text it left behind, or, for a removal, by the
            // one it took away.
            const bool of_tracked = change.after
                                        ? change.after->keys() == tracked
                                        : change.before && change.before->keys() == tracked;
            if (!of_tracked) continue;
            // Only the newest matching change can show the present version; if that change was a
            // removal, nothing is set aside and the removed version is listed.
            if (!newest_seen) {
                newest_seen = true;
                // The version the store has now is no earlier one.
                if (change.after) listed.insert(*change.after, found.size());
            }
            if (!change.before) continue;
            if (!listed.find(*change.before)) {
                listed.insert(*change.before, found.size());
                found.push_back({entry.time, entry.kind, entry.id, &*change.before});
            }
            // Done even for a version already listed: if a save changed the keyword text from "a"
            // to "b", older entries know the record as "a".
            tracked = std::string(change.before->keys());
        }
    }
    return found;
}

std::vector<ChangeHistory::Version> ChangeHistory::deleted_records() const {
    std::vector<Version> removed;
    std::vector<bool> still_gone;
    VersionSet gone;
    for (const Held& held : entries_) {
        const ChangeEntry& entry = held.entry;
        for (const RecordChange& change : entry.records) {
            if (change.after) {
                // A version that reappears, by whatever kind of change, cancels its pending
                // deletion; leaving the set lets a later deletion count anew.
                if (const auto at = gone.find(*change.after)) {
                    still_gone[*at] = false;
                    gone.erase(*change.after);
                }
                continue;
            }
            if (!change.before) continue;
            // The older deletion of an equal version gives way, so the set holds one item for it,
            // pointing at the latest.
            if (const auto at = gone.find(*change.before)) {
                still_gone[*at] = false;
                gone.erase(*change.before);
            }
            gone.insert(*change.before, removed.size());
            removed.push_back({entry.time, entry.kind, entry.id, &*change.before});
            // Runs parallel to removed; entries are flagged rather than erased so that the indexes
            // in the set stay right.
            still_gone.push_back(true);
        }
    }
    std::vector<Version> listed;
    // Tests before decrementing, so an unsigned index visits 2, 1, 0 for three items and nothing
    // for none.
    for (std::size_t i = removed.size(); i-- > 0;)
        if (still_gone[i]) listed.push_back(removed[i]);
    return listed;
}

}  // namespace pindrel
