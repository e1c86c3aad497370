// Changes that outlive the program: when the session ends (logging out, shutting down, a
// kill -TERM) nobody can answer a question, so what the files did not get is kept in a private
// file in the user's state folder, and the next start offers to make it again.
#include <unistd.h>

#include <cstdio>

#include "store/header_line.h"
#include "store/record_edit.h"
#include "store/record_merge.h"
#include "workspace/recovery_file.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

// How many keyword texts the question names before it stops with "...".
constexpr std::size_t kNamedRecords = 10;

std::string named_records(const std::vector<std::string>& keyword_texts) {
    std::string names;
    for (std::size_t i = 0; i < keyword_texts.size(); ++i) {
        if (i == kNamedRecords) return names + ", ...";
        names += (i ? ", " : "") + keyword_texts[i];
    }
    return names;
}

}  // namespace

std::vector<Unkept> Workspace::end_session(const Draft& draft, const WindowGeometry& geometry) {
    talk_.drop();
    if (edited() && autosave_ == Autosave::on) {
        (void)run(save_unasked_command(draft));
        // Another program's change is not written over unasked: the question goes unanswered.
        talk_.drop();
    }
    // Changes a write failed to keep are tried once more, over files nobody changed.
    stores_.finish_writes();
    for (StoreSlot& s : stores_)
        (void)stores_.write_again_unasked(s);
    follow_merged_store();
    // What is still not in the files: the records the stores hold otherwise than their files
    // last did, and the typing.
    std::vector<Unkept> unkept;
    for (StoreSlot& s : stores_) {
        KeptChanges kept;
        if (s.unwritten) kept.records = record_changes(Store::from_snapshot(s.synced), s.store);
        if (&s == &current() && edited()) kept.typing = typing_to_keep(draft);
        if (kept.empty()) continue;
        const Status written = keep_changes(setup_.files.state_dir, s.path, kept, stores_.access());
        if (written) continue;
        unkept.push_back({s.path, written});
        // A line of the settings, written before the rest of them, tells the next start.
        stores_.write_setting(s.kind.unkept_key, s.path);
    }
    // The settings come after what is kept: a session cut short meanwhile loses no change.
    (void)run(settings_command(geometry));
    (void)talk_.told();  // nobody reads it now
    return unkept;
}

Command Workspace::save_unasked_command(Draft draft) {
    const bool saved = co_await save_shown(std::move(draft), true, OnRefusal::stop);
    co_return saved ? Ending::done : Ending::stopped;
}

KeptTyping Workspace::typing_to_keep(const Draft& draft) const {
    std::string options;
    if (tasks()) {
        const std::string header = typed_header(draft).line;
        const TaskHeaderSplit split = split_task_header(header);
        if (split.has_options) options = std::string(split.options_text);
    }
    return kept_typing(listing_.shown_keys().value_or(std::string()), draft.keys,
                       std::move(options), draft.lines);
}

void Workspace::tell_changes_not_kept() {
    for (StoreSlot& s : stores_) {
        const std::string store_path = stores_.settings().*s.kind.unkept_key;
        if (store_path.empty()) continue;
        Notice notice;
        notice.kind = Notice::Kind::changes_not_kept;
        notice.path = store_path;
        talk_.tell(std::move(notice));
        // Told once.
        stores_.remove_setting(s.kind.unkept_key);
    }
}

Step<void> Workspace::offer_what_was_kept() {
    tell_changes_not_kept();
    const Mode shown = mode_;
    const Mode other = shown == Mode::notes ? Mode::tasks : Mode::notes;
    for (const Mode mode : {shown, other}) {
        const std::string& store_path = stores_.slot(mode).path;
        std::string kept_path = recovery_path(setup_.files.state_dir, store_path);
        std::string beside_path = legacy_recovery_path(store_path);
        co_await offer_kept_in(mode, std::move(kept_path), false);
        co_await offer_kept_in(mode, std::move(beside_path), true);
    }
}

Step<void> Workspace::offer_kept_in(Mode mode, std::string path, bool beside_store) {
    KeptRead read = read_recovery_file(path, beside_store, stores_.access());
    if (!read.refused) {
        // Someone else could have put it there: nothing of it is offered, and it stays.
        Notice notice;
        notice.kind = Notice::Kind::kept_changes_ignored;
        notice.path = path;
        notice.failure = read.refused;
        talk_.tell(std::move(notice));
        co_return;
    }
    if (!read.kept) co_return;  // none, or not one of ours: left alone
    KeptChanges left = std::move(*read.kept);
    StoreSlot& s = stores_.slot(mode);
    bool answered = false;
    if (!left.records.empty()) {
        Question q;
        q.kind = Question::Kind::restore_changes;
        q.with_cancel = true;
        q.escape = Answer::cancel;
        q.keys = named_records(changed_keyword_texts(left.records));
        q.path = s.path;
        q.noun = s.kind.noun;
        const Answer answer = co_await talk_.ask(std::move(q));
        if (answer != Answer::cancel) {
            answered = true;
            RecordChanges records = std::move(left.records);
            left.records = {};
            if (answer == Answer::yes) {
                co_await make_kept_changes(mode, std::move(records));
            }
        }
    }
    // The typing goes back into the store on screen; it waits for a start in its mode, and
    // after changes put off, for them.
    const bool typing_now = left.typing && mode == mode_ && left.records.empty();
    if (typing_now) {
        Question q;
        q.kind = Question::Kind::restore_typing;
        q.with_cancel = true;
        q.escape = Answer::cancel;
        q.keys = left.typing->keys;
        q.path = s.path;
        const Answer answer = co_await talk_.ask(std::move(q));
        if (answer != Answer::cancel) {
            answered = true;
            const KeptTyping typing = std::move(*left.typing);
            left.typing.reset();
            if (answer == Answer::yes) {
                // On screen as typed and unsaved; saving it replaces the record it was typed
                // over.
                ShownRecord typed;
                typed.keys = typing.keys;
                typed.text = typing.text;
                typed.task_options = typing.task_options;
                if (tasks()) typed.task = task_panel_fill(typed.task_options, setup_.clock());
                listing_.keep_shown(typing.shown_keys.empty() ? typing.keys : typing.shown_keys);
                typing_ = typing_over_shown(std::move(typed));
            }
        }
    }
    // What was left for later stays in the state folder; the file an older version kept beside
    // the store goes once it has been offered.
    if (!answered && !beside_store) co_return;
    if (left.empty()) {
        ::unlink(path.c_str());
        co_return;
    }
    const bool kept = static_cast<bool>(
        keep_changes_left(setup_.files.state_dir, s.path, left, stores_.access()));
    if (kept && path != recovery_path(setup_.files.state_dir, s.path)) ::unlink(path.c_str());
}

Step<void> Workspace::make_kept_changes(Mode mode, RecordChanges changes) {
    StoreSlot& s = stores_.slot(mode);
    const std::vector<std::string> conflicts =
        RecordMerge(changes.before, changes.after, s.store).conflicts().keyword_texts;
    for (const std::string& keys : conflicts) {
        const bool taken_out = !record_version(changes.after, keys);
        const bool was_there = record_version(changes.before, keys).has_value();
        const bool is_there = record_version(s.store, keys).has_value();
        // Only a record another program changed too is in question: its version is not the
        // one the change was made to.
        if (taken_out) {
            // A record it changed is not deleted.
            Notice notice;
            notice.kind = Notice::Kind::changed_not_deleted;
            notice.keys = keys;
            notice.noun = s.kind.noun;
            talk_.tell(std::move(notice));
            drop_changes_of(changes, keys);
            continue;
        }
        Question q;
        q.kind = Question::Kind::record_changed_meanwhile;
        q.escape = Answer::no;
        q.action = was_there ? Question::Action::save_staying : Question::Action::add;
        q.kept_change = true;
        q.keys = keys;
        q.removed_there = was_there && !is_there;
        q.noun = s.kind.noun;
        q.path = s.path;
        const Answer answer = co_await talk_.ask(std::move(q));
        // No: the other program's version stays, and the change is thrown away.
        if (answer != Answer::yes) drop_changes_of(changes, keys);
    }
    if (changes.empty()) co_return;
    // Yes keeps both versions: the other program's with "+" added to its keyword text.
    MergeResult merged =
        merge_records(changes.before, changes.after, s.store, ConflictRule::keep_both);
    // The changes kept are the user's own saves, made now.
    if (s.history) stores_.note_change(s, ChangeKind::save, changes_between(s.store, merged.merged));
    s.store = std::move(merged.merged);
    (void)stores_.write(s);  // a failure is told, and the changes stay marked unsaved
    if (mode != mode_) co_return;
    reindex();
    relist(s.search_text);
    show_keys({}, true);
}

}  // namespace pindrel
