// Typing that outlives the program: when the session ends (logging out, shutting down, a
// kill -TERM) nobody can answer a question, so what cannot be saved unasked is kept in a private
// file beside the store, and the next start offers to put it back on screen.
#include <unistd.h>

#include "io/file_io.h"
#include "store/header_line.h"
#include "text/text_bytes.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

// The first line of a recovery file; then the keyword text of the record that was shown, the
// typed keyword text, the typed task options (empty for a note) and the typed lines.
constexpr std::string_view kRecoveryMark = "Pindrel: typing kept when the program was stopped";

struct KeptTyping {
    std::string shown_keys;
    ShownRecord typed;
};

std::optional<KeptTyping> read_kept_typing(const std::string& path, const FileAccess& access) {
    FileBytes bytes;
    if (!read_text_file(path, bytes, access)) return std::nullopt;
    const Store lines = Store::from_file_bytes(std::move(bytes));
    if (lines.size() < 4 || lines[0] != kRecoveryMark) return std::nullopt;
    KeptTyping kept;
    kept.shown_keys = std::string(lines[1]);
    kept.typed.keys = std::string(lines[2]);
    kept.typed.task_options = std::string(lines[3]);
    for (std::size_t i = 4; i < lines.size(); ++i) {
        if (i > 4) kept.typed.text += '\n';
        kept.typed.text += lines[i];
    }
    return kept;
}

}  // namespace

std::string Workspace::recovery_path(const std::string& store_path) {
    return store_path + ".recovery";
}

void Workspace::drop_question() {
    // Every question's Escape answer writes nothing; dropping it is that answer.
    question_.reset();
    file_question_.reset();
    on_answer_ = {};
    on_file_ = {};
}

bool Workspace::end_session(const Draft& draft) {
    drop_question();
    const std::optional<std::string> identity = shown_;
    bool saved_into_store = false;
    if (edited_ && autosave_ == Autosave::on) {
        save_shown(draft, true, OnRefusal::stop, [] {});
        // Another program's change is not written over unasked: the question goes unanswered.
        drop_question();
        saved_into_store = !edited_;
    }
    // Changes a write failed to keep are tried once more, over files nobody changed.
    finish_all_writes();
    for (StoreSlot& s : stores_)
        if (s.unwritten && !changed_since(s.path, s.read.stamp) &&
            save_store(s.path, s.read, s.store, access(), &s.read.stamp))
            s.unwritten = false;
    // Saved into the store, but the file did not take it: the typing is kept all the same.
    if (saved_into_store && current().unwritten) {
        shown_ = identity;
        edited_ = true;
    }
    const bool kept = !edited_ || keep_typing_for_next_start(draft);
    notices_.clear();
    return kept;
}

bool Workspace::keep_typing_for_next_start(const Draft& draft) {
    std::string bytes(kRecoveryMark);
    const std::string header = typed_header(draft).line;
    std::string options;
    if (tasks()) {
        const TaskHeaderSplit split = split_task_header(header);
        if (split.has_options) options = std::string(split.options_text);
    }
    const std::string shown = shown_.value_or(std::string());
    for (const std::string_view line : {std::string_view(shown), std::string_view(draft.keys),
                                        std::string_view(options)}) {
        bytes += "\r\n";
        bytes += line;
    }
    for (const std::string& line : draft.lines) {
        bytes += "\r\n";
        bytes += line;
    }
    bytes += "\r\n";
    return static_cast<bool>(
        write_private_file_atomically(recovery_path(current().path), bytes, access()));
}

void Workspace::offer_kept_typing() {
    const std::string path = recovery_path(current().path);
    if (!file_exists(path)) return;
    std::optional<KeptTyping> kept = read_kept_typing(path, access());
    if (!kept) return;  // not one of ours: left alone
    Question q;
    q.kind = Question::Kind::restore_typing;
    q.with_cancel = true;
    q.escape = Answer::cancel;
    q.keys = kept->typed.keys;
    q.path = current().path;
    ask(std::move(q), [this, path, kept = std::move(*kept)](Answer answer) {
        if (answer == Answer::cancel) return;  // asked again at the next start
        ::unlink(path.c_str());
        if (answer != Answer::yes) return;
        // On screen as typed and unsaved; saving it replaces the record it was typed over.
        shown_ = kept.shown_keys.empty() ? kept.typed.keys : kept.shown_keys;
        typed_back_ = kept.typed;
        edited_ = true;
        ++versions_.shown;
    });
}

}  // namespace pindrel
