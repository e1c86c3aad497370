// Undo and Redo of the current store's changes: each step is one more change of records, made
// on the store as its file holds it now and written as a save is.
#include "store/undo_redo.h"
#include "workspace/workspace.h"

namespace pindrel {

namespace {

std::optional<Workspace::ChangeHint> hint_of(const std::optional<ChangeHistory::Step>& step) {
    if (!step || !step->change) return std::nullopt;
    Workspace::ChangeHint hint;
    hint.kind = step->change->kind;
    hint.keys = std::string(keys_named_by(*step->change));
    hint.records = step->change->records.size();
    return hint;
}

}  // namespace

std::optional<Workspace::ChangeHint> Workspace::undo_hint() const {
    const StoreSlot& s = current();
    if (!s.history) return std::nullopt;
    return hint_of(s.history->history().undoable());
}

std::optional<Workspace::ChangeHint> Workspace::redo_hint() const {
    const StoreSlot& s = current();
    if (!s.history) return std::nullopt;
    return hint_of(s.history->history().redoable());
}

Reply Workspace::undo_change() {
    return run(undo_change_command());
}

Reply Workspace::redo_change() {
    return run(redo_change_command());
}

Command Workspace::undo_change_command() {
    const bool done = co_await take_change_step(false);
    co_return done ? Ending::done : Ending::stopped;
}

Command Workspace::redo_change_command() {
    const bool done = co_await take_change_step(true);
    co_return done ? Ending::done : Ending::stopped;
}

bool Workspace::history_up_to_date() {
    StoreSlot& s = current();
    // Another program's version comes in first: the step is made on what the file holds.
    if (s.read.may_write_back() && stores_.changed_on_disk(s)) {
        Store newer;
        StoreRead read;
        if (!stores_.read_newer(s, newer, read)) return false;
        take_newer_version(std::move(newer), read, false);
    }
    follow_merged_store();
    // The store's own changes the file lacks are the newest steps: they are written (and so
    // recorded) before one is taken back.
    if (s.unwritten || !s.history_pending.empty()) {
        (void)stores_.write(s);
        stores_.finish_write(s);
        follow_merged_store();
    }
    return !s.unwritten && s.history_pending.empty();
}

Step<bool> Workspace::take_change_step(bool redo) {
    // Typing not yet saved is the editor's to undo.
    if (edited() || !current().history) co_return false;
    if (!history_up_to_date()) co_return false;
    StoreSlot& s = current();
    const auto step_now = [&] {
        return redo ? s.history->history().redoable() : s.history->history().undoable();
    };
    std::optional<ChangeHistory::Step> step = step_now();
    if (!step) co_return false;
    ChangeApplied applied = take_step(s.store, *step);
    if (!applied.store) {
        // A record another program changed since is never written over unasked.
        const ChangedSince& first = applied.changed_since.front();
        Question q;
        q.kind = Question::Kind::changed_before_undo;
        q.escape = Answer::no;
        q.redo = redo;
        q.keys = first.keys;
        q.removed_there = !first.now;
        q.noun = s.kind.noun;
        q.path = s.path;
        const Answer answer = co_await talk_.ask(std::move(q));
        if (answer != Answer::yes) co_return false;
        // Nothing else ran while the question was open: the step is the same one.
        step = step_now();
        if (!step) co_return false;
        applied = take_step(s.store, *step, WhenChangedSince::keep_both);
        if (!applied.store) co_return false;
    }
    ChangeEntry entry =
        entry_of_step(redo ? ChangeKind::redo : ChangeKind::undo, *step, applied, seconds_now());
    const std::string shown_keys(keys_named_by(entry));
    s.store = std::move(*applied.store);
    stores_.note_change(s, std::move(entry));
    (void)stores_.write(s);  // a failure is told, and the step stays marked unsaved
    reindex();
    relist(s.search_text);
    show_keys(shown_keys, true);
    co_return true;
}

}  // namespace pindrel
