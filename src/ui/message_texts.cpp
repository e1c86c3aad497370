// The texts of the workspace's questions and messages, as the user reads them. Each is one
// sentence with its places (%1, %2) so that a translation may order its words freely. They are
// the main window's texts to the translations.
#include "ui/message_texts.h"

#include <QCoreApplication>
#include <cstring>
#include <string_view>

#include "ui/text_codec.h"

namespace pindrel {
namespace {

// Compares the characters, where == on two pointers would compare addresses. The noun must not be
// null, as a string_view cannot be made from a null pointer. Whatever is not exactly "task" is
// worded as a note by the callers.
bool is_task(const char* noun) {
    return std::string_view(noun) == "task";
}

// Looks the text up under the same context that the QT_TRANSLATE_NOOP marks below name. The marks
// are what lets the translation tools find the literals, since here the text is only a variable.
// If context or text differed from the mark, the lookup would find nothing and give back the
// English.
QString reason(const char* text) {
    return QCoreApplication::translate("pindrel::Reason", text);
}

}  // namespace

// Turns a Status into a phrase without a full stop, because the callers set it into sentences of
// their own, often after a colon. Reasons that stem from a system call carry the system's words
// within the phrase: write_failed on a full disk gives "write failed: No space left on device" on
// an English Linux system. The places are filled after the translation is looked up, so the lookup
// sees the text with its %1 still in it.
QString MessageTexts::reason_of(const Status& s) {
    // The system's own words (strerror) come in the user's language already.
    const QString system =
        s.error_number() ? QString::fromLocal8Bit(std::strerror(s.error_number())) : QString();
    // The second path of the failure; only cannot_create_in and cannot_copy show it.
    const QString other = shown_path(s.other());
    switch (s.reason()) {
        // Success has no words: the callers get an empty string.
        case Reason::none:
            return {};
        case Reason::system:
            return system;
        case Reason::not_regular_file:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "it is not a regular file"));
        case Reason::foreign_link:
            return reason(
                QT_TRANSLATE_NOOP("pindrel::Reason", "a link on its way belongs to another user"));
        case Reason::not_a_folder:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "it is not a folder"));
        case Reason::foreign_owner:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "it belongs to another user"));
        case Reason::wrong_permissions:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "its permissions are not 0600"));
        case Reason::folder_open_to_others:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "others may write to its folder"));
        case Reason::not_private:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "others may read or write it"));
        case Reason::unknown_format:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason",
                                            "it is not in a format this version knows"));
        case Reason::line_break_in_value:
            return reason(
                QT_TRANSLATE_NOOP("pindrel::Reason", "a value may not hold a line break"));
        // The offset becomes part of the phrase: at offset 12 it reads "holds a NUL byte at offset
        // 12".
        case Reason::nul_byte:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "holds a NUL byte at offset %1"))
                .arg(s.offset());
        case Reason::broken_snapshot:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "broken at byte %1"))
                .arg(s.offset());
        // Path and system words go in with one call. With two calls in a row, a path holding %2
        // would have that part replaced by the system's words.
        case Reason::cannot_create_in:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "cannot create a file in %1: %2"))
                .arg(other, system);
        case Reason::write_failed:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "write failed: %1")).arg(system);
        case Reason::cannot_copy:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "cannot copy %1: %2"))
                .arg(other, system);
        case Reason::cannot_flush:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "cannot flush to disk: %1"))
                .arg(system);
        case Reason::close_failed:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "close failed: %1")).arg(system);
        case Reason::rename_failed:
            return reason(QT_TRANSLATE_NOOP("pindrel::Reason", "rename failed: %1")).arg(system);
        case Reason::changed_while_read:
            return reason(
                QT_TRANSLATE_NOOP("pindrel::Reason", "it kept changing while it was read"));
        case Reason::changed_meanwhile:
            return reason(
                QT_TRANSLATE_NOOP("pindrel::Reason", "another program changed it meanwhile"));
    }
    // Reached only by a reason without a case above; it still gives the system's words, or an
    // empty string if there is no error number.
    return system;
}

// The kind of change picks a pair of sentences and redo picks one of the two. Each is a literal of
// its own within tr, since the translation tools cannot collect a text that is put together at run
// time.
QString MessageTexts::change_hint(const Workspace::ChangeHint& hint, bool redo,
                                  const CodePage& code_page) {
    const QString record = to_qstring(hint.keys, code_page);
    switch (hint.kind) {
        case ChangeKind::deletion:
            return (redo ? tr("Redo delete of \"%1\"") : tr("Undo delete of \"%1\"")).arg(record);
        case ChangeKind::save:
            return (redo ? tr("Redo save of \"%1\"") : tr("Undo save of \"%1\"")).arg(record);
        case ChangeKind::addition:
            return (redo ? tr("Redo add of \"%1\"") : tr("Undo add of \"%1\"")).arg(record);
        case ChangeKind::importing:
            // Several records are counted, a single one is named: 3 records give "Undo import of 3
            // records", while 1 gives the form with its keywords. The count is passed to tr
            // itself, which fills %n and lets a translation choose its plural form by it; tr takes
            // an int, hence the cast.
            if (hint.records > 1)
                return (redo ? tr("Redo import of %n records", nullptr, int(hint.records))
                             : tr("Undo import of %n records", nullptr, int(hint.records)));
            return (redo ? tr("Redo import of \"%1\"") : tr("Undo import of \"%1\"")).arg(record);
        case ChangeKind::task_move:
            return (redo ? tr("Redo task move of \"%1\"") : tr("Undo task move of \"%1\""))
                .arg(record);
        // These kinds have no sentence of their own and get the bare "Undo" or "Redo" below,
        // without the record.
        case ChangeKind::merge:
        case ChangeKind::undo:
        case ChangeKind::redo:
            break;
    }
    return redo ? tr("Redo") : tr("Undo");
}

QString MessageTexts::typing_undo_hint() {
    return tr("Undo typing");
}

// Ends without a full stop, unlike the notice of the same failure, which goes on with a second
// sentence.
QString MessageTexts::unable_to_read(const std::string& path, const Status& status) {
    return tr("Unable to read %1: %2").arg(shown_path(path), reason_of(status));
}

// Answers from the switch where one sentence will do. For record_changed_meanwhile it goes on
// below it, where the text depends on whether the record is gone, on the action and on
// kept_change. Keywords are bytes in the store's code page, so the caller must pass the page they
// were written in, or they are shown as other characters.
QString MessageTexts::question(const Question& q, const CodePage& code_page) {
    const QString record = to_qstring(q.keys, code_page);
    const QString file = shown_path(q.path);
    switch (q.kind) {
        case Question::Kind::save_changes:
            return tr("Save changes in \"%1\" ?").arg(record);
        case Question::Kind::delete_record:
            // Two whole sentences instead of one with the noun put in, so that a translation can
            // fit its grammar to each noun.
            return (is_task(q.noun) ? tr("Delete the task \"%1\" ?")
                                    : tr("Delete the note \"%1\" ?"))
                .arg(record);
        case Question::Kind::lose_unwritten:
            return tr("The changes to %1 could not be written. Close anyway and lose them?")
                .arg(file);
        case Question::Kind::lose_refused_change:
            return tr("Close anyway and lose the change?");
        case Question::Kind::restore_typing:
            return tr("Changes to \"%1\" were not saved when Pindrel was stopped. Put them back "
                      "on screen?\n\nNo throws them away; Cancel asks again at the next start.")
                .arg(record);
        case Question::Kind::restore_changes:
            return tr("Changes to %1 were not written when Pindrel was stopped: %2. Write them "
                      "into it now?\n\nNo throws them away; Cancel asks again at the next "
                      "start.")
                .arg(file, record);
        // One of four texts. With the record gone there is nothing to keep beside it, so Yes
        // simply puts it back; with the record changed, Yes leaves two records, told apart by the
        // "+". The texts promise that No changes nothing, and the caller has to hold to that.
        case Question::Kind::changed_before_undo:
            if (q.removed_there)
                return (q.redo ? tr("\"%1\" was deleted by another program since. Redo "
                                    "anyway?\n\nYes puts it back; No changes nothing.")
                               : tr("\"%1\" was deleted by another program since. Undo "
                                    "anyway?\n\nYes puts it back; No changes nothing."))
                    .arg(record);
            return (q.redo ? tr("\"%1\" was changed by another program since. Redo anyway?\n\n"
                                "Yes keeps the other program's version and puts this one beside "
                                "it, with \"+\" added to its keywords; No changes nothing.")
                           : tr("\"%1\" was changed by another program since. Undo anyway?\n\n"
                                "Yes keeps the other program's version and puts the earlier one "
                                "beside it, with \"+\" added to its keywords; No changes "
                                "nothing."))
                .arg(record);
        // Worded below the switch, in up to two steps.
        case Question::Kind::record_changed_meanwhile:
            break;
    }
    // Reads the noun, so a question that gets this far must have one, as must delete_record; the
    // other kinds do not look at it.
    const bool task = is_task(q.noun);
    // Asked before the action is looked at: with the record gone there is no second version, so
    // the choice of keeping both does not arise.
    if (q.removed_there)
        return (task ? tr("The task \"%1\" was deleted by another program since Pindrel read "
                          "%2. Save yours again?")
                     : tr("The note \"%1\" was deleted by another program since Pindrel read "
                          "%2. Save yours again?"))
            .arg(record, file);
    // Only the first sentence, with its %1 and %2 still open. They are filled before it is set
    // into the longer text below, which has places with the same numbers. For an added note with
    // the keywords rent and the file notes.txt it becomes: Another program added a note "rent" to
    // notes.txt since Pindrel read it.
    const QString what =
        q.action == Question::Action::add
            ? (task ? tr("Another program added a task \"%1\" to %2 since Pindrel read it.")
                    : tr("Another program added a note \"%1\" to %2 since Pindrel read it."))
            : (task ? tr("The task \"%1\" was changed by another program since Pindrel read %2.")
                    : tr("The note \"%1\" was changed by another program since Pindrel read "
                         "%2."));
    // The two endings differ only in what No does. For a kept change No throws the user's version
    // away; otherwise the typing stays on screen. Whoever handles the answer must act to match, as
    // these words are all the user has to go by.
    if (q.kept_change)
        return tr("%1\nYes keeps both: yours as \"%2\", the other program's with \"+\" added to "
                  "its keywords.\nNo keeps the other program's version and throws yours away.")
            .arg(what.arg(record, file), record);
    // The inner arg fills the first sentence, the outer one sets it and the record into this text
    // in a single pass. Percent signs in the keywords or the path are therefore not taken for
    // places of the outer text.
    return tr("%1\nYes keeps both: yours as \"%2\", the other program's with \"+\" added to its "
              "keywords.\nNo saves nothing; what you typed stays on screen.")
        .arg(what.arg(record, file), record);
}

QString MessageTexts::lacking(const QString& lacking, bool pasted, const CodePage& code_page) {
    // Made into text first because the form of arg that fills several places in one pass takes
    // strings, not numbers.
    const QString page = QString::number(code_page.number());
    return (pasted ? tr("Code page %1 has no place for these characters; they are pasted as "
                        "\"?\": %2")
                   : tr("Code page %1 has no place for these characters; they are stored as "
                        "\"?\": %2"))
        .arg(page, lacking);
}

// Path, reason and offset are worked out ahead for every kind, though each sentence uses only some
// of them. This holds for a notice without a failure too, since reason_of then gives an empty
// string. The local name reason hides the function of that name above. What a field such as text
// holds depends on the kind.
QString MessageTexts::notice(const Notice& n, const CodePage& code_page) {
    const QString file = shown_path(n.path);
    const QString reason = reason_of(n.failure);
    const QString offset = QString::number(n.nul_offset);
    switch (n.kind) {
        case Notice::Kind::unable_to_read:
            return tr("Unable to read %1: %2. It is not written over until it can be read.")
                .arg(file, reason);
        case Notice::Kind::cut_at_nul:
            return tr("%1 holds a NUL byte at offset %2; what follows is not shown. The file is "
                      "not written over, so nothing after it is lost.")
                .arg(file, offset);
        case Notice::Kind::unable_to_write:
            return tr("Unable to write to %1").arg(QString::fromStdString(n.path));
        // Here the keys stand for the records kept twice, and are put at the end of the sentence
        // after a colon, without quotes.
        case Notice::Kind::kept_both_versions:
            return tr("%1 was changed by another program, which changed these records too: "
                      "both versions are kept, the other program's with \"+\" added to its "
                      "keywords: %2")
                .arg(file, to_qstring(n.keys, code_page));
        // The noun is read for this kind and for duplicate_keys only, and must be set for both.
        case Notice::Kind::changed_not_deleted:
            return (is_task(n.noun) ? tr("The task \"%1\" was changed by another program since "
                                         "Pindrel read it, and is not deleted.")
                                    : tr("The note \"%1\" was changed by another program since "
                                         "Pindrel read it, and is not deleted."))
                .arg(to_qstring(n.keys, code_page));
        case Notice::Kind::duplicate_keys:
            return (is_task(n.noun) ? tr("The task \"%1\" is already exists. Change keywords.")
                                    : tr("The note \"%1\" is already exists. Change keywords."))
                .arg(to_qstring(n.keys, code_page));
        case Notice::Kind::short_keys:
            return tr("Keyword must contain at least two characters");
        // Decoded as UTF-8, not by the code page as keywords are, because that page has no place
        // for these very characters. The false chooses "stored" over "pasted".
        case Notice::Kind::characters_lacking:
            return lacking(QString::fromStdString(n.text), false, code_page);
        case Notice::Kind::not_imported:
            if (n.failure)
                return tr("%1 holds a NUL byte at offset %2. Nothing was imported.")
                    .arg(file, offset);
            return tr("Unable to read %1: %2. Nothing was imported.").arg(file, reason);
        // The keys name only the first record left out; left_out gives the number of them all.
        case Notice::Kind::records_left_out:
            return tr("Not every record of %1 was imported. Records left out: %2. Their "
                      "keywords were taken, and \"+\" signs within the first 999 characters "
                      "of the keywords could not make them new (the first: \"%3\").")
                .arg(file, QString::number(n.left_out), to_qstring(n.keys, code_page));
        case Notice::Kind::no_backups:
            return tr("No backups are made in %1: %2.").arg(file, reason);
        // For this kind path is the copy and text is the path of the store it was merged into. The
        // sentence with the counts comes first, and one about where the copy is now follows it.
        // With added 3 and kept_twice 1 it tells: Records added: 3; kept in both versions: 1.
        case Notice::Kind::conflict_copy_merged: {
            const QString merged =
                tr("%1, a copy a sync tool kept of %2 when both were changed, is merged into "
                   "it. Records added: %3; kept in both versions: %4 (the copy's with \"+\" "
                   "added to its keywords).")
                    .arg(file, shown_path(n.text), QString::number(n.added),
                         QString::number(n.kept_twice));
            if (n.failure)
                return merged + " " +
                       tr("The copy could not be moved to the backup folder: %1.").arg(reason);
            return merged + " " + tr("The copy is in the backup folder.");
        }
        case Notice::Kind::conflict_copy_unread:
            if (n.failure)
                return tr("%1, a copy a sync tool kept of a store, cannot be read: %2. It is "
                          "left as it is.")
                    .arg(file, reason);
            return tr("%1, a copy a sync tool kept of a store, holds a NUL byte at offset %2. "
                      "It is left as it is.")
                .arg(file, offset);
        case Notice::Kind::kept_changes_ignored:
            return tr("%1 is not used to put back changes: %2. It is left as it is.")
                .arg(file, reason);
        case Notice::Kind::changes_not_kept:
            return tr("Changes to %1 could not be kept when Pindrel was stopped").arg(file);
        case Notice::Kind::cannot_create:
            return tr("Cannot create file \"%1\". %2").arg(file, reason);
        case Notice::Kind::history_not_kept:
            return tr("The history of changes cannot be kept in %1: %2. Undo reaches back only "
                      "over the changes made since Pindrel started.")
                .arg(file, reason);
    }
    // A kind without a case ends here with an empty text, so a new kind needs its sentence above.
    return {};
}

}  // namespace pindrel
