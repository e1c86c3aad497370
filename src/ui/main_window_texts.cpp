// The texts of the workspace's questions and messages, as the user reads them.
#include "ui/main_window.h"
#include "ui/text_codec.h"

namespace pindrel {

// Quotes the record's keywords once and answers from the first switch where the kind alone decides
// the words. A file_changed question goes on to the second switch, where the action that met the
// changed file picks what Yes and No would do. For the action remove and the keywords rent, the
// Yes line ends in "rent" is not deleted, and the No line in "rent" is deleted and the other
// program's changes lost.
QString TForm1::question_text(const Question& q) const {
    const QString record = "\"" + text_of(q.keys) + "\"";
    switch (q.kind) {
        case Question::Kind::save_changes:
            return "Save changes in " + record + " ?";
        case Question::Kind::delete_record:
            // The QString has to come first: the literal and the noun are both plain character
            // pointers, which + cannot join.
            return QString("Delete the ") + q.noun + " " + record + " ?";
        case Question::Kind::lose_unwritten:
            return "The changes to " + shown_path(q.path) +
                   " could not be written. Close anyway and lose them?";
        case Question::Kind::lose_refused_change:
            return "Close anyway and lose the change?";
        case Question::Kind::restore_typing:
            return "Changes to " + record + " were not saved when Pindrel was stopped. " +
                   "Put them back on screen?\n\nNo throws them away; Cancel asks again at the "
                   "next start.";
        case Question::Kind::file_changed:
            break;
    }
    // Set as a pair by the switch below. An action without a case there would leave both empty,
    // and the Yes and No lines with nothing after their colons.
    QString if_reloaded, if_written_over;
    switch (q.action) {
        case Question::Action::save_moving_on:
        case Question::Action::save_staying:
            // The brackets limit the choice to the ending of the sentence. As + binds tighter than
            // ?:, the text joined so far would otherwise become part of the condition.
            if_reloaded = "your change to " + record +
                          (q.action == Question::Action::save_moving_on
                               ? " is then saved into it."
                               : " stays on screen, to be saved again.");
            if_written_over = "it gets your " + record + " and loses the other program's changes.";
            break;
        case Question::Action::add:
            if_reloaded = record + " is not added yet; what you typed stays on screen.";
            if_written_over = "it gets " + record + " and loses the other program's changes.";
            break;
        case Question::Action::remove:
            if_reloaded = record + " is not deleted.";
            if_written_over = record + " is deleted and the other program's changes lost.";
            break;
        case Question::Action::import:
            if_reloaded = "the chosen file is then imported into it.";
            if_written_over = "it gets the imported records and loses the other program's changes.";
            break;
    }
    // Each half follows a colon and brings its own full stop, so a new one must be worded as the
    // end of that line.
    return shown_path(q.path) + " was changed by another program since Pindrel read it." +
           "\nYes reloads it: " + if_reloaded + "\nNo writes over it: " + if_written_over;
}

// The word in becoming goes into the English sentence as it stands; notice_text passes "stored".
QString TForm1::lacking_text(const QString& lacking, const char* becoming) const {
    return "Code page " + QString::number(workspace_.code_page().number()) +
           " has no place for these characters; they are " + becoming + " as \"?\": " + lacking;
}

QString TForm1::notice_text(const Notice& n) const {
    const QString file = shown_path(n.path);
    switch (n.kind) {
        case Notice::Kind::unable_to_read:
            return "Unable to read " + file + ": " + QString::fromStdString(n.reason) +
                   ". It is not written over until it can be read.";
        case Notice::Kind::cut_at_nul:
            return file + " holds a NUL byte at offset " + QString::number(n.nul_offset) +
                   "; what follows is not shown. The file is not written over, so nothing after "
                   "it is lost.";
        case Notice::Kind::unable_to_write:
            return "Unable to write to " + QString::fromStdString(n.path);
        case Notice::Kind::changed_not_written_over:
            return file + " was changed by another program; it is not written over.";
        case Notice::Kind::duplicate_keys:
            return QString("The ") + n.noun + " \"" + text_of(n.keys) +
                   "\" is already exists. Change keywords.";
        case Notice::Kind::short_keys:
            return "Keyword must contain at least two characters";
        // The characters come as UTF-8, not as bytes of the code page, which has no place for
        // them.
        case Notice::Kind::characters_lacking:
            return lacking_text(QString::fromStdString(n.text), "stored");
        // An empty reason stands for a NUL byte, and only then is nul_offset shown.
        case Notice::Kind::not_imported:
            if (n.reason.empty())
                return file + " holds a NUL byte at offset " + QString::number(n.nul_offset) +
                       ". Nothing was imported.";
            return "Unable to read " + file + ": " + QString::fromStdString(n.reason) +
                   ". Nothing was imported.";
        case Notice::Kind::no_backups:
            return "No backups are made in " + file + ": " + QString::fromStdString(n.reason) +
                   ".";
        // Both places are filled by one call, so a file name that itself holds %2 is shown
        // unchanged.
        case Notice::Kind::cannot_create:
            return QString("Cannot create file \"%1\". %2")
                .arg(file, QString::fromStdString(n.reason));
    }
    return {};
}

}  // namespace pindrel
