// Saving: the shown record saved (moved to the end of its store), Add and Delete, the step that
// asks before the shown record leaves the screen, and the guard before the current store's file
// is written over another program's change.
#include "store/header_line.h"
#include "text/text_bytes.h"
#include "tasks/task_header_options.h"
#include "workspace/workspace.h"

namespace pindrel {

bool Workspace::refuse_keys(const std::string& keys, bool duplicates_except_shown) {
    const auto refuse_duplicate = [&](std::optional<std::size_t> except) {
        if (!duplicate_entry(*index_, keys, except)) return false;
        Notice notice;
        notice.kind = Notice::Kind::duplicate_keys;
        notice.keys = std::string(trim(keys));
        notice.noun = current().kind.noun;
        tell(std::move(notice));
        return true;
    };
    const auto refuse_short = [&] {
        if (!keyword_text_too_short(keys, code_page_.folding())) return false;
        tell({Notice::Kind::short_keys});
        return true;
    };
    if (!duplicates_except_shown) return refuse_short() || refuse_duplicate(std::nullopt);
    // The shown record's own entry is no duplicate; when another program took it out, every
    // entry is another record.
    std::optional<std::size_t> own;
    if (shown_) own = index_->find_keyword_text(*shown_);
    return refuse_duplicate(own) || refuse_short();
}

void Workspace::tell_lacking(const Draft& draft) {
    // The store keeps its code page; what it cannot hold is said once, before it is written.
    if (draft.lacking.empty()) return;
    Notice notice;
    notice.kind = Notice::Kind::characters_lacking;
    notice.text = draft.lacking;
    tell(std::move(notice));
}

void Workspace::leave_shown(const Draft& draft, OnRefusal on_refusal, Then then) {
    if (!edited_) return then();
    if (autosave_ == Autosave::on) return save_shown(draft, true, on_refusal, std::move(then));
    Question q;
    q.kind = Question::Kind::save_changes;
    q.with_cancel = true;
    q.escape = Answer::cancel;
    q.keys = shown_.value_or(std::string());
    ask(std::move(q), [this, draft, on_refusal, then = std::move(then)](Answer answer) {
        if (answer == Answer::no) {
            edited_ = false;
            then();
        } else if (answer == Answer::yes) {
            save_shown(draft, true, on_refusal, then);
        }
        // Cancel: the command stops and the change stays on screen, marked unsaved.
    });
}

void Workspace::save_shown(const Draft& draft, bool moving_on, OnRefusal on_refusal, Then then) {
    if (refuse_keys(draft.keys, true)) {
        if (on_refusal == OnRefusal::drop_and_go_on) {
            edited_ = false;
            then();
        } else if (on_refusal == OnRefusal::ask_to_lose) {
            // Without this way out only fixing the keywords would let the window close.
            Question q;
            q.kind = Question::Kind::lose_refused_change;
            q.escape = Answer::no;
            q.keys = shown_.value_or(std::string());
            ask(std::move(q), [this, then](Answer answer) {
                if (answer != Answer::yes) return;
                edited_ = false;
                then();
            });
        }
        return;
    }
    const std::string keys(trim(draft.keys));
    const auto write = [this, draft, then] {
        StoreSlot& s = current();
        // The record is known by its keyword text as it was shown. When another program took it
        // out, the typed record is added as a new one and no other record is touched.
        std::optional<LineRange> removed;
        if (shown_) removed = remove_record_by_keys(s.store, *index_, *shown_);
        tell_lacking(draft);
        const TypedHeader typed = typed_header(draft);
        const std::string& header = typed.line;
        const bool recurs = typed.recurs;
        if (tasks()) today_text_ = typed.today_text;
        const StoreEdit edit{removed, s.store.size()};
        append_record(s.store, header, draft.lines);
        (void)write_current_store();  // a failure is told and stays marked unsaved
        // A recurring task saved after its completion box was clicked is listed as the
        // recurrence step moves it.
        const std::string shift_header =
            tasks() ? header_shifted_when_listed(header, recurs, done_clicked_) : "";
        if (!shift_header.empty()) done_clicked_ = false;
        pass_edit_to_index(edit, shift_header);
        relist(current().search_text);
        show_nothing();
        then();
    };
    const auto reloaded = [this, draft, moving_on, on_refusal, then] {
        // Leaving the record would lose the change: it goes into the file as reloaded.
        // Otherwise what was typed stays on screen, to be saved again.
        if (moving_on && edited_) save_shown(draft, true, on_refusal, then);
    };
    check_disk_before_write(
        moving_on ? Question::Action::save_moving_on : Question::Action::save_staying, keys,
        write, reloaded);
}

Workspace::TypedHeader Workspace::typed_header(const Draft& draft) const {
    TypedHeader typed;
    if (!tasks()) {
        typed.line = build_note_header(draft.keys);
        return typed;
    }
    const SavedTask task =
        saved_task_options(draft.task, draft.weekly, draft.monthly, setup_.clock().today);
    typed.today_text = task.options.today_text;
    typed.recurs = task.recurs;
    typed.line = build_task_header(draft.keys, task.fields);
    return typed;
}

Reply Workspace::save(const Draft& draft) {
    if (asking()) return {};
    // A shown record is saved whether or not it changed: Save is offered while the store holds
    // changes its file did not get.
    if (edited_ || (shown_row() && current().unwritten)) {
        const std::string keys(trim(draft.keys));
        save_shown(draft, false, OnRefusal::stop, [this, keys] {
            show_keys(keys, false);
            completed_ = true;
        });
    } else if (current().unwritten) {
        // An earlier change that did not reach the file is written again; a write still
        // running may be what kept it marked.
        finish_write(current());
        if (current().unwritten) (void)write_current_store();
        completed_ = true;
    }
    return reply();
}

Reply Workspace::add(const Draft& draft) {
    if (asking()) return {};
    // Add takes what the window shows, unsaved changes included; the shown record stays in the
    // store as last saved.
    if (refuse_keys(draft.keys, false)) return reply();
    const std::string keys(trim(draft.keys));
    check_disk_before_write(
        Question::Action::add, keys,
        [this, draft, keys] {
            tell_lacking(draft);
            std::string header;
            if (!tasks()) {
                header = build_note_header(draft.keys);
            } else {
                // The new task is listed whatever its colour.
                filter_ = Filter::all;
                ++versions_.mode;
                header = build_task_header(
                    draft.keys, added_task_options(draft.task, draft.weekly, draft.monthly,
                                                   setup_.clock().today));
            }
            StoreSlot& s = current();
            const StoreEdit edit{std::nullopt, s.store.size()};
            append_record(s.store, header, draft.lines);
            (void)write_current_store();  // a failure is told and stays marked unsaved
            pass_edit_to_index(edit, {});
            relist({});
            show_keys(keys, true);
            completed_ = true;
        },
        [] {});  // what was typed stays on screen, not added yet
    return reply();
}

Reply Workspace::remove() {
    // The record removed is the one the question names: the shown one. With none shown there is
    // nothing to delete.
    if (asking() || !shown_row()) return {};
    const std::string keys = *shown_;
    Question q;
    q.kind = Question::Kind::delete_record;
    q.escape = Answer::no;
    q.keys = keys;
    q.noun = current().kind.noun;
    ask(std::move(q), [this, keys](Answer answer) {
        if (answer != Answer::yes) return;
        check_disk_before_write(
            Question::Action::remove, keys,
            [this, keys] {
                StoreSlot& s = current();
                if (const auto removed = remove_record_by_keys(s.store, *index_, keys)) {
                    const StoreEdit edit{removed, s.store.size()};
                    if (s.store.empty()) add_default_record(s.store);
                    (void)write_current_store();
                    pass_edit_to_index(edit, {});
                    relist(s.search_text);
                }
                show_keys({}, true);
                completed_ = true;
            },
            [] {});  // not deleted
    });
    return reply();
}

void Workspace::check_disk_before_write(Question::Action action, const std::string& keys,
                                        Then write, Then reloaded) {
    // A file that was not read whole is not written at all, whoever changed it.
    if (!current().read.may_write_back() || !file_changed_on_disk()) return write();
    // The version the question is about: one written while the box is open is not the one the
    // user chose to write over.
    const FileStamp asked_about = stamp_of(current().path);
    ask(file_changed_question(action, keys),
        [this, asked_about, write = std::move(write), reloaded = std::move(reloaded)](
            Answer answer) {
            if (answer == Answer::no) {
                current().read.stamp = asked_about;
                write();
            } else if (answer == Answer::yes) {
                reload_current_store(true);
                reloaded();
            }
            // Cancel: nothing is written, and what was typed stays on screen.
        });
}

bool Workspace::write_current_store() {
    StoreSlot& s = current();
    // Writes reach the file in order, each checked against the stamp the last one left.
    finish_write(s);
    if (!s.read.may_write_back()) {
        tell_unable_to_read(s.path, s.read);
    } else if (file_changed_on_disk()) {
        // Changed again after the user was asked: asked anew at the next save.
        Notice notice;
        notice.kind = Notice::Kind::changed_not_written_over;
        notice.path = s.path;
        tell(std::move(notice));
    } else {
        StoreSnapshot snapshot = s.store.snapshot();
        const bool in_background = snapshot.file_size >= setup_.background_write_from;
        s.unwritten = true;  // until the file has it
        s.writing.start(s.path, std::move(snapshot), access(), setup_.write_finished);
        if (in_background) return true;
        finish_write(s);
        return !s.unwritten;
    }
    // The store in memory keeps the change, marked unsaved until it reaches the file; the file
    // keeps its previous content.
    s.unwritten = true;
    return false;
}

void Workspace::finish_write(StoreSlot& s) {
    if (!s.writing.running()) return;
    const StoreWriteJob::Outcome outcome = s.writing.wait();
    if (outcome.status) {
        s.unwritten = false;
        s.read = {StoreRead::Outcome::whole, {}, 0, outcome.written};
    } else {
        s.unwritten = true;
        tell_unable_to_write(s.path);
    }
}

void Workspace::finish_all_writes() {
    for (StoreSlot& s : stores_)
        finish_write(s);
}

Reply Workspace::finish_writes() {
    finish_all_writes();
    // Only what to tell: a question open now stays the window's to answer.
    Reply r;
    r.notices = std::move(notices_);
    notices_.clear();
    return r;
}

bool Workspace::file_changed_on_disk() {
    // A write still running is finished first: the file is not in between two versions.
    finish_write(current());
    return changed_since(current().path, current().read.stamp);
}

}  // namespace pindrel
