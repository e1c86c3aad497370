// What the workspace asks and tells the user, as values: the window turns them into message
// boxes with the program's texts. A question names exactly the buttons its box offers and what
// Escape or the close box mean, so that no answer the real box can give writes over another
// program's change or drops what the user typed.
#pragma once

#include <cstddef>
#include <string>

#include "io/status.h"

namespace pindrel {

enum class Answer { yes, no, cancel };

struct Question {
    enum class Kind {
        // "Save changes in …?" before the shown record leaves the screen (or the window closes).
        save_changes,
        // Another program changed (or, with removed_there, deleted) the record the user is
        // saving, or added one of the keyword text the user is adding, since the program read
        // the file: Yes keeps both versions (the other program's renamed), No saves nothing.
        record_changed_meanwhile,
        // "Delete the … ?"
        delete_record,
        // A store's changes could not be written: close anyway and lose them?
        lose_unwritten,
        // The shown record's change was refused (its keywords): close anyway and lose it?
        lose_refused_change,
        // Typing kept when the program was stopped: Yes puts it back on screen (unsaved), No
        // throws it away, Cancel keeps it for the next start.
        restore_typing,
        // Changes of the store at path (the records keys names) that its file did not get
        // before the program was stopped: Yes makes them to the file as it is now, No throws
        // them away, Cancel keeps them for the next start.
        restore_changes,
        // Undo (or, with `redo`, Redo) meets a record (keys) that another program changed, or
        // with removed_there deleted, since the change: Yes keeps that program's version as it
        // is and puts the other beside it (renamed with "+" when its keywords are taken), No
        // changes nothing.
        changed_before_undo,
    };
    // For record_changed_meanwhile: what the command was about to do, which the box names.
    enum class Action { save_staying, save_moving_on, add, remove, import };

    Kind kind = Kind::save_changes;
    bool with_cancel = false;    // Yes, No and Cancel; otherwise Yes and No
    Answer escape = Answer::no;  // what Escape and the close box answer
    Action action = Action::save_staying;
    std::string keys;  // the record's keyword text, as stored bytes
    bool removed_there = false;
    bool redo = false;
    // For record_changed_meanwhile: the change is one kept when the program was stopped, and No
    // throws it away (nothing typed is on screen to stay).
    bool kept_change = false;
    std::string path;  // the store file in question
    const char* noun = "";

    bool offers(Answer answer) const { return answer != Answer::cancel || with_cancel; }
};

// A file chooser the command needs before it can go on.
struct FileQuestion {
    enum class Kind { new_store, open_store, save_store_as, import_store };
    Kind kind = Kind::open_store;
    std::string folder;       // where it starts; empty for the chooser's own choice
    const char* suffix = "";  // "pdln" or "pdlt"
};

// Something the user is told, with the facts its message names.
struct Notice {
    enum class Kind {
        // The file could not be read whole (failure and nul_offset say how); it is never
        // written over.
        unable_to_read,
        // cut: a NUL byte ends the store's text at nul_offset.
        cut_at_nul,
        unable_to_write,
        // Records changed both here and by another program (keys, comma-separated): both
        // versions are kept, the other program's with "+" appended to its keyword text.
        kept_both_versions,
        // The record to delete (keys) was changed by another program meanwhile: it stays, as
        // that program left it.
        changed_not_deleted,
        duplicate_keys,
        short_keys,
        // The code page has no place for these characters (text, UTF-8): stored as "?".
        characters_lacking,
        cannot_create,
        // The file chosen for Import could not be read whole (failure, or a NUL byte at
        // nul_offset): nothing was imported and nothing written.
        not_imported,
        // Records of the file chosen for Import (path) were left out: `left_out` of them, the
        // first with the keyword text `keys`, whose keyword texts were taken and which "+"
        // signs within the significant characters could not make new. The rest was imported.
        records_left_out,
        // The backup folder (path) cannot be used (failure): no backups are made.
        no_backups,
        // A sync tool's conflict copy (path) of the store at `text` was merged into it
        // (added records, kept_twice records in both versions) and moved to the backup folder.
        conflict_copy_merged,
        // A conflict copy (path) that cannot be read whole (failure, or a NUL byte at
        // nul_offset) is left as it is.
        conflict_copy_unread,
        // A file where the changes of a stopped run would be kept (path) is not trusted
        // (failure says why): nothing of it is offered, and it is left as it is.
        kept_changes_ignored,
        // The changes of the store at path could not be kept when the program was last
        // stopped.
        changes_not_kept,
        // The history of changes (path) cannot be read or written (failure): Undo reaches back
        // only over what this run did.
        history_not_kept,
    };
    Kind kind = Kind::unable_to_read;
    std::string path;
    Status failure;  // why, where the notice says
    std::string keys;
    std::string text;
    std::size_t nul_offset = 0;
    std::size_t added = 0, kept_twice = 0;
    std::size_t left_out = 0;
    const char* noun = "";
};

}  // namespace pindrel
