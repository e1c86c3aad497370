// Typing that outlives the program: when the session ends (logging out, shutting down, a
// kill -TERM) nobody can answer a question, so what cannot be saved unasked is kept in a private
// file beside the store, and the next start offers to put it back on screen.
#include <unistd.h>

#include "store/header_line.h"
#include "workspace/recovery_file.h"
#include "workspace/workspace.h"

namespace pindrel {

bool Workspace::end_session(const Draft& draft) {
    talk_.drop();
    const std::optional<std::string> identity = listing_.shown_keys();
    bool saved_into_store = false;
    if (edited() && autosave_ == Autosave::on) {
        (void)run(save_unasked_command(draft));
        // Another program's change is not written over unasked: the question goes unanswered.
        talk_.drop();
        saved_into_store = !edited();
    }
    // Changes a write failed to keep are tried once more, over files nobody changed.
    stores_.finish_writes();
    for (StoreSlot& s : stores_)
        (void)stores_.write_again_unasked(s);
    follow_merged_store();
    // Saved into the store, but the file did not take it: the typing is kept all the same.
    if (saved_into_store && current().unwritten) {
        listing_.keep_shown(identity.value_or(std::string()));
        typing_ = typing_over_shown();
    }
    const bool kept = !edited() || keep_typing_for_next_start(draft);
    (void)talk_.told();  // nobody reads it now
    return kept;
}

Command Workspace::save_unasked_command(Draft draft) {
    const bool saved = co_await save_shown(std::move(draft), true, OnRefusal::stop);
    co_return saved ? Ending::done : Ending::stopped;
}

bool Workspace::keep_typing_for_next_start(const Draft& draft) {
    std::string options;
    if (tasks()) {
        const std::string header = typed_header(draft).line;
        const TaskHeaderSplit split = split_task_header(header);
        if (split.has_options) options = std::string(split.options_text);
    }
    return static_cast<bool>(write_recovery_file(
        recovery_path(current().path), listing_.shown_keys().value_or(std::string()), draft.keys,
        options, draft.lines, stores_.access()));
}

Step<void> Workspace::offer_kept_typing() {
    const std::string path = recovery_path(current().path);
    std::optional<KeptTyping> kept = read_recovery_file(path, stores_.access());
    if (!kept) co_return;  // none, or not one of ours: left alone
    Question q;
    q.kind = Question::Kind::restore_typing;
    q.with_cancel = true;
    q.escape = Answer::cancel;
    q.keys = kept->keys;
    q.path = current().path;
    const Answer answer = co_await talk_.ask(std::move(q));
    if (answer == Answer::cancel) co_return;  // asked again at the next start
    ::unlink(path.c_str());
    if (answer != Answer::yes) co_return;
    // On screen as typed and unsaved; saving it replaces the record it was typed over.
    ShownRecord typed;
    typed.keys = kept->keys;
    typed.text = kept->text;
    typed.task_options = kept->task_options;
    if (tasks()) typed.task = task_panel_fill(typed.task_options, setup_.clock());
    listing_.keep_shown(kept->shown_keys.empty() ? kept->keys : kept->shown_keys);
    typing_ = typing_over_shown(std::move(typed));
}

}  // namespace pindrel
