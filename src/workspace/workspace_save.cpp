// Saving: the shown record saved (moved to the end of its store), Add and Delete, the step that
// asks before the shown record leaves the screen, and the check before the current store's file
// is written over another program's change.
#include "io/file_io.h"
#include "store/header_line.h"
#include "store/record_change.h"
#include "tasks/task_header_options.h"
#include "text/text_bytes.h"
#include "workspace/workspace.h"

namespace pindrel {

bool Workspace::refuse_keys(const std::string& keys, bool duplicates_except_shown) {
    const RecordIndex& index = *listing_.index();
    // Records are told apart by the significant part of their keyword texts.
    const std::string significant = significant_keys(keys);
    const auto refuse_duplicate = [&](std::optional<std::size_t> except) {
        if (!duplicate_entry(index, significant, except)) return false;
        Notice notice;
        notice.kind = Notice::Kind::duplicate_keys;
        notice.keys = std::string(trim(keys));
        notice.noun = current().kind.noun;
        talk_.tell(std::move(notice));
        return true;
    };
    const auto refuse_short = [&] {
        if (!keyword_text_too_short(keys, code_page_.folding())) return false;
        Notice notice;
        notice.kind = Notice::Kind::short_keys;
        talk_.tell(std::move(notice));
        return true;
    };
    if (!duplicates_except_shown) return refuse_short() || refuse_duplicate(std::nullopt);
    // The shown record's own entry is no duplicate; when another program took it out, every
    // entry is another record.
    std::optional<std::size_t> own;
    if (const auto& shown = listing_.shown_keys()) own = index.find_keyword_text(*shown);
    return refuse_duplicate(own) || refuse_short();
}

void Workspace::tell_lacking(const Draft& draft) {
    // The store keeps its code page; what it cannot hold is said once, before it is written.
    if (draft.lacking.empty()) return;
    Notice notice;
    notice.kind = Notice::Kind::characters_lacking;
    notice.text = draft.lacking;
    talk_.tell(std::move(notice));
}

Workspace::TypedHeader Workspace::typed_header(const Draft& draft) const {
    return typed_header(draft, listing_.shown_keys());
}

Workspace::TypedHeader Workspace::typed_header(const Draft& draft,
                                               const std::optional<std::string>& over) const {
    TypedHeader typed;
    if (!tasks()) {
        typed.line = build_note_header(draft.keys);
        return typed;
    }
    SavedTask task =
        saved_task_options(draft.task, draft.weekly, draft.monthly, setup_.clock().today);
    carry_unused_fields(task.fields, over);
    typed.today_text = task.options.today_text;
    typed.recurs = task.recurs;
    typed.line = build_task_header(draft.keys, task.fields);
    return typed;
}

void Workspace::carry_unused_fields(std::vector<std::string>& fields,
                                    const std::optional<std::string>& over) const {
    // The fields after days left mean nothing to this program, but a newer version or another
    // tool may use them: the saved task keeps them as its stored header has them.
    constexpr std::size_t kUsedFields = 10;
    if (!over || fields.size() <= kUsedFields) return;
    const auto stored = record_version(current().store, *over);
    if (!stored) return;
    const TaskHeaderSplit split = split_task_header(stored->front());
    if (!split.has_options) return;
    const auto old_fields = unpack_task_options(split.options_text);
    if (!old_fields || old_fields->size() != fields.size()) return;
    // The header joins its fields without quoting: one that holds a comma or a quote could
    // not be written back as one field.
    for (std::size_t i = kUsedFields; i < fields.size(); ++i)
        if ((*old_fields)[i].find_first_of(",\"") == std::string::npos)
            fields[i] = (*old_fields)[i];
}

Step<bool> Workspace::leave_shown(Draft draft, OnRefusal on_refusal) {
    if (!edited()) co_return true;
    if (autosave_ == Autosave::off) {
        Question q;
        q.kind = Question::Kind::save_changes;
        q.with_cancel = true;
        q.escape = Answer::cancel;
        q.keys = listing_.shown_keys().value_or(std::string());
        const Answer answer = co_await talk_.ask(std::move(q));
        // Cancel: the command stops and the change stays on screen, marked unsaved.
        if (answer == Answer::cancel) co_return false;
        if (answer == Answer::no) {
            drop_typing();
            co_return true;
        }
        // Yes: the command goes on once the change is saved. Refused, or not reaching the file,
        // the save stops it as Cancel would: the typing stays on screen, unsaved (closing asks
        // whether to close and lose it).
        const OnRefusal on_yes_refusal =
            on_refusal == OnRefusal::ask_to_lose ? OnRefusal::ask_to_lose : OnRefusal::stop;
        const OnWriteFailure take_back = OnWriteFailure::take_back;
        const bool saved_on_yes =
            co_await save_shown(std::move(draft), true, on_yes_refusal, take_back);
        co_return saved_on_yes;
    }
    const bool saved = co_await save_shown(std::move(draft), true, on_refusal);
    co_return saved;
}

Step<bool> Workspace::after_refusal(OnRefusal on_refusal, bool unwritten) {
    switch (on_refusal) {
        case OnRefusal::drop_and_go_on:
            drop_typing();
            co_return true;
        case OnRefusal::stop:
            co_return false;
        case OnRefusal::ask_to_lose:
            break;
    }
    // Without this way out only fixing the keywords (or the file) would let the window close.
    Question q;
    q.kind = unwritten ? Question::Kind::lose_unwritten : Question::Kind::lose_refused_change;
    q.escape = Answer::no;
    q.keys = listing_.shown_keys().value_or(std::string());
    q.path = current().path;
    const Answer lose = co_await talk_.ask(std::move(q));
    if (lose != Answer::yes) co_return false;
    drop_typing();
    co_return true;
}

Step<bool> Workspace::save_shown(Draft draft, bool moving_on, OnRefusal on_refusal,
                                 OnWriteFailure on_write_failure) {
    if (refuse_keys(draft.keys, true)) {
        const bool go_on = co_await after_refusal(on_refusal);
        co_return go_on;
    }
    const Question::Action action =
        moving_on ? Question::Action::save_moving_on : Question::Action::save_staying;
    // The record saved over is the one shown now: taking in another program's version may
    // show another one, or none.
    const std::optional<std::string> saved_over = listing_.shown_keys();
    Touched touched;
    touched.keys = saved_over;
    if (touched.keys)
        touched.seen = edited() && typing_ ? typing_->typed_over : stored_version(*touched.keys);
    const std::string new_keys = significant_keys(draft.keys);
    touched.new_keys = new_keys;
    const BeforeWrite checked = co_await catch_up_before_change(action, std::move(touched));
    // No: nothing is written, and what was typed stays on screen to be saved again.
    if (checked == BeforeWrite::cancelled) co_return false;
    StoreSlot& s = current();
    // The record is known by its keyword text as it was shown. When another program took it
    // out, the typed record is added as a new one and no other record is touched.
    std::optional<LineRange> removed;
    // The header is made while the stored record is still there to carry fields from.
    const TypedHeader typed = typed_header(draft, saved_over);
    // What taking the save back needs: the store's lines as they were, and what it changed.
    SaveTakenBack before{s.unwritten, s.merges, done_clicked_, today_text_, {}, {}, 0,
                         s.history_pending.size()};
    RecordChange change;
    if (saved_over) {
        removed = record_lines_by_keys(s.store, *listing_.index(), *saved_over);
        if (removed) {
            change.before = record_of_lines(s.store, *removed);
            if (on_write_failure == OnWriteFailure::take_back)
                for (std::size_t i = removed->first; i < removed->last; ++i)
                    before.lines.emplace_back(s.store[i]);
            s.store.erase(removed->first, removed->last);
        }
    }
    tell_lacking(draft);
    if (tasks()) today_text_ = typed.today_text;
    const StoreEdit edit{removed, s.store.size()};
    before.removed = removed;
    before.appended_from = edit.appended_from;
    append_record(s.store, typed.line, draft.lines);
    change.after = record_of_lines(s.store, {edit.appended_from, s.store.size()});
    // A save that changed nothing is no step to take back.
    if (!change.before || !change.before->same_record_as(*change.after))
        note_change(ChangeKind::save, {std::move(change)});
    // A recurring task saved after its completion box was clicked is listed as the recurrence
    // step moves it.
    const std::string shift_header =
        tasks() ? header_shifted_when_listed(typed.line, typed.recurs, done_clicked_) : "";
    if (!shift_header.empty()) done_clicked_ = false;
    write_and_index(edit, shift_header);
    if (on_write_failure == OnWriteFailure::take_back) {
        // The user goes on only once the file has the change: a write on its own thread ends.
        stores_.finish_write(s);
        if (s.merges != indexed_merges_) reindex(shift_header);
        if (s.unwritten && take_back_save(before)) {
            const bool go_on = co_await after_refusal(on_refusal, true);
            co_return go_on;
        }
        // Another program's version, taken in by the write, left the records elsewhere: the
        // change stays in the store, unwritten, and is shown as saved there. Closing goes on to
        // ask whether to lose it.
        if (s.unwritten && on_refusal != OnRefusal::ask_to_lose) {
            relist(s.search_text);
            show_keys(new_keys, false);
            co_return false;
        }
    }
    relist(s.search_text);
    show_nothing();
    co_return true;
}

bool Workspace::take_back_save(const SaveTakenBack& before) {
    StoreSlot& s = current();
    if (s.merges != before.merges) return false;
    s.store.erase(before.appended_from, s.store.size());
    if (before.removed)
        for (std::size_t i = 0; i < before.lines.size(); ++i)
            s.store.insert(before.removed->first + i, before.lines[i]);
    s.unwritten = before.unwritten;
    // The save never reached the file: it is no change of its history.
    if (s.history_pending.size() > before.history_pending)
        s.history_pending.resize(before.history_pending);
    done_clicked_ = before.done_clicked;
    today_text_ = before.today_text;
    // The record shown and the typing into it stay as they were: only the rows are listed again.
    reindex();
    relist(s.search_text);
    return true;
}

Step<Workspace::BeforeWrite> Workspace::catch_up_before_change(Question::Action action,
                                                                Touched touched) {
    StoreSlot& s = current();
    // The new keyword text was free in the listing the user saw.
    const bool checks_new_keys =
        !touched.new_keys.empty() && touched.new_keys != touched.keys.value_or("");
    const bool new_keys_were_free =
        checks_new_keys && !duplicate_entry(*listing_.index(), touched.new_keys);
    // A write still running ends first, and may have taken in another program's version: the
    // change is made on a listing of the store as it is.
    const bool changed_on_disk = stores_.changed_on_disk(s);
    follow_merged_store();
    // A file that was not read whole is not written at all; the write says so.
    if (!s.read.may_write_back()) co_return BeforeWrite::write;
    // The other program's records and edits come in, whatever the user answers.
    if (changed_on_disk) {
        Store newer;
        StoreRead read;
        if (!stores_.read_newer(s, newer, read)) co_return BeforeWrite::cancelled;
        take_newer_version(std::move(newer), read, true);
    }
    // Only a record another program changed too is asked about: the store's version of it is
    // no longer the one the user saw.
    Question q;
    q.kind = Question::Kind::record_changed_meanwhile;
    q.escape = Answer::no;
    q.action = action;
    q.noun = s.kind.noun;
    q.path = s.path;
    // The record changed there, and a record of the new keyword text added there.
    std::optional<std::string> changed_there, added_there;
    if (touched.keys) {
        const auto now = stored_version(*touched.keys);
        if (now != touched.seen) {
            changed_there = *touched.keys;
            q.removed_there = !now;
        }
    }
    if (new_keys_were_free && stored_version(touched.new_keys)) added_there = touched.new_keys;
    if (!changed_there && !added_there) co_return BeforeWrite::write;
    if (action == Question::Action::remove) {
        Notice notice;
        notice.kind = Notice::Kind::changed_not_deleted;
        notice.keys = *changed_there;
        notice.noun = s.kind.noun;
        talk_.tell(std::move(notice));
        co_return BeforeWrite::cancelled;
    }
    q.keys = changed_there ? *changed_there : *added_there;
    const bool removed_there = q.removed_there;
    const Answer answer = co_await talk_.ask(std::move(q));
    if (answer != Answer::yes) co_return BeforeWrite::cancelled;
    // Both versions: the other program's under a free keyword text, the user's under its own.
    bool renamed = false;
    if (changed_there && !removed_there)
        renamed = rename_record(current().store, *listing_.index(), *changed_there,
                                code_page_.folding().is_utf8())
                      .has_value();
    if (added_there) {
        reindex();
        renamed |= rename_record(current().store, *listing_.index(), *added_there,
                                 code_page_.folding().is_utf8())
                       .has_value();
    }
    // The file has not got the renamed versions yet (should the change not reach it either).
    if (renamed) current().unwritten = true;
    reindex();
    relist(current().search_text);
    co_return BeforeWrite::write;
}

Reply Workspace::save(const Draft& draft) {
    return run(save_command(draft));
}

Command Workspace::save_command(Draft draft) {
    // A shown record is saved whether or not it changed: Save is offered while the store holds
    // changes its file did not get.
    if (edited() || (shown_row() && current().unwritten)) {
        const std::string keys = significant_keys(draft.keys);
        const bool saved = co_await save_shown(std::move(draft), false, OnRefusal::stop);
        if (!saved) co_return Ending::stopped;
        show_keys(keys, false);
        co_return Ending::done;
    }
    if (!current().unwritten) co_return Ending::stopped;
    // An earlier change that did not reach the file is written again; a write still running may
    // be what kept it marked.
    stores_.finish_write(current());
    if (current().unwritten) (void)stores_.write(current());
    follow_merged_store();
    co_return Ending::done;
}

Reply Workspace::add(const Draft& draft) {
    return run(add_command(draft));
}

Command Workspace::add_command(Draft draft) {
    // Add takes what the window shows, unsaved changes included; the shown record stays in the
    // store as last saved.
    if (refuse_keys(draft.keys, false)) co_return Ending::stopped;
    const std::string keys = significant_keys(draft.keys);
    // After No what was typed stays on screen, not added yet.
    Touched touched;
    touched.new_keys = keys;
    const BeforeWrite checked =
        co_await catch_up_before_change(Question::Action::add, std::move(touched));
    if (checked != BeforeWrite::write) co_return Ending::stopped;
    tell_lacking(draft);
    std::string header;
    if (!tasks()) {
        header = build_note_header(draft.keys);
    } else {
        // The new task is listed whatever its colour.
        set_filter(Filter::all);
        header = build_task_header(
            draft.keys,
            added_task_options(draft.task, draft.weekly, draft.monthly, setup_.clock().today));
    }
    StoreSlot& s = current();
    const StoreEdit edit{std::nullopt, s.store.size()};
    append_record(s.store, header, draft.lines);
    note_change(ChangeKind::addition,
                {{std::nullopt, record_of_lines(s.store, {edit.appended_from, s.store.size()})}});
    write_and_index(edit);
    relist({});
    show_keys(keys, true);
    co_return Ending::done;
}

Reply Workspace::remove() {
    return run(remove_command());
}

Command Workspace::remove_command() {
    // The record removed is the one the question names: the shown one. With none shown there is
    // nothing to delete.
    if (!shown_row()) co_return Ending::stopped;
    const std::string keys = *listing_.shown_keys();
    // The record as the user sees it when asked: another version, come in meanwhile, stays.
    Touched touched;
    touched.keys = keys;
    touched.seen = stored_version(keys);
    Question q;
    q.kind = Question::Kind::delete_record;
    q.escape = Answer::no;
    q.keys = keys;
    q.noun = current().kind.noun;
    const Answer answer = co_await talk_.ask(std::move(q));
    if (answer != Answer::yes) co_return Ending::stopped;
    // A record another program changed meanwhile is not deleted (told).
    const BeforeWrite checked =
        co_await catch_up_before_change(Question::Action::remove, std::move(touched));
    if (checked != BeforeWrite::write) co_return Ending::stopped;
    StoreSlot& s = current();
    std::vector<RecordChange> changes;
    if (const auto lines = record_lines_by_keys(s.store, *listing_.index(), keys))
        changes.push_back({record_of_lines(s.store, *lines), std::nullopt});
    if (const auto removed = remove_record_by_keys(s.store, *listing_.index(), keys)) {
        const StoreEdit edit{removed, s.store.size()};
        if (s.store.empty()) {
            add_default_record(s.store);
            changes.push_back({std::nullopt, record_of_lines(s.store, {0, s.store.size()})});
        } else if (removed->first == s.store.size() && !s.store[s.store.size() - 1].empty()) {
            // The record before it now ends the store, which gets its empty last line back: a
            // change of that record too, for the deleted one to go back exactly after it.
            std::size_t header = s.store.size() - 1;
            while (header > 0 && !s.store[header].starts_with(kHeaderMarker))
                --header;
            RecordVersion ending = record_of_lines(s.store, {header, s.store.size()});
            RecordVersion with_empty_line = ending;
            with_empty_line.lines.emplace_back();
            changes.push_back({std::move(ending), std::move(with_empty_line)});
        }
        note_change(ChangeKind::deletion, std::move(changes));
        write_and_index(edit);
        relist(s.search_text);
    }
    show_keys({}, true);
    co_return Ending::done;
}

}  // namespace pindrel
