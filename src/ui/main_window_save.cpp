// Saving the shown record: the user's save with its duplicate check, the save itself (the record
// moves to the end of its store, the store is written and listed again), and the ask-or-autosave
// step run before anything that would leave the shown record.

#include "store/header_line.h"
#include "store/record_edit.h"
#include "store/store_file.h"
#include "text/text_bytes.h"
#include "tasks/task_header_options.h"
#include "ui/main_window.h"
#include "ui/record_editor.h"
#include "ui/search_panel.h"
#include "ui/task_panel.h"
#include "ui/text_codec.h"

namespace pindrel {

void TForm1::tell_characters_stored_as_question_marks() {
    // The store keeps its code page; what it cannot hold is said once, before it is written.
    QString text = PanelArticle->keysText();
    if (tasks_mode()) text += PanelTaskOpt->warningDaysText();
    text += PanelArticle->textLines().join(u'\n');
    tell_characters_lacking(text, "stored");
}

void TForm1::tell_characters_lacking(const QString& text, const char* becoming) {
    const QString lacking = characters_lacking(text, code_page);
    if (lacking.isEmpty()) return;
    setup_.prompts->message(this, "Code page " + QString::number(code_page.number()) +
                                      " has no place for these characters; they are " + becoming +
                                      " as \"?\": " + lacking);
}

bool TForm1::refuse_duplicate_keys(const std::string& keys, std::optional<std::size_t> except) {
    if (!duplicate_entry(*SFdb_keys, keys, except)) return false;
    setup_.prompts->message(this, QString("The ") + current().kind.noun + " \"" +
                                      text_of(trim(keys)) +
                                      "\" is already exists. Change keywords.");
    return true;
}

bool TForm1::refuse_short_keys(const std::string& keys) {
    if (!keyword_text_too_short(keys, code_page.folding())) return false;
    setup_.prompts->message(this, "Keyword must contain at least two characters");
    return true;
}

bool TForm1::write_current_store() {
    StoreSlot& slot = current();
    // Writes reach the file in order, each checked against the stamp the last one left.
    finish_write(slot);
    if (!slot.read.may_write_back()) {
        show_unable_to_read(slot.path, slot.read);
    } else if (current_file_changed_on_disk()) {
        // Changed again after the user was asked: asked anew at the next save.
        setup_.prompts->message(this, shown_path(slot.path) +
                                          " was changed by another program; it is "
                                          "not written over.");
    } else {
        StoreSnapshot snapshot = slot.store.snapshot();
        const bool in_background = snapshot.file_size >= setup_.background_write_from;
        slot.unwritten = true;  // until the file has it
        slot.writing.start(slot.path, std::move(snapshot), file_access(), [this] {
            QMetaObject::invokeMethod(
                this, [this] { finish_writes(); }, Qt::QueuedConnection);
        });
        if (in_background) return true;
        finish_write(slot);
        return !slot.unwritten;
    }
    // The store in memory keeps the change, marked unsaved until it reaches the file; the file
    // keeps its previous content.
    slot.unwritten = true;
    return false;
}

void TForm1::finish_write(StoreSlot& slot) {
    if (!slot.writing.running()) return;
    const StoreWriteJob::Outcome outcome = slot.writing.wait();
    if (outcome.status) {
        slot.unwritten = false;
        slot.read = {StoreRead::Outcome::whole, {}, 0, outcome.written};
    } else {
        slot.unwritten = true;
        show_unable_to_write(slot.path);
    }
    show_save_state();
}

void TForm1::finish_writes() {
    for (StoreSlot& slot : stores_)
        finish_write(slot);
}

std::string TForm1::saved_header(const std::string& typed_keys, bool& recurs) {
    recurs = false;
    if (!tasks_mode()) return build_note_header(typed_keys);
    const TaskPanel* panel = PanelTaskOpt;
    const SavedTask task = saved_task_options(panel->values(), panel->weekly(), panel->monthly(),
                                              setup_.clock().today);
    current_options = task.options;
    today_text = task.options.today_text;
    recurs = task.recurs;
    return build_task_header(typed_keys, task.fields);
}

void TForm1::SpeedButtonSaveArtClick() {
    SaveNoteTask();
}

void TForm1::SaveNoteTask() {
    const std::string keys = PanelArticle->keysBytes();
    if (refuse_duplicate_keys(keys, SFdb_keys_ind)) return;
    // A refused short keyword text leaves what the user typed on screen.
    const SaveResult result = SaveArt_reload_db(LV_ind, false);
    // What was typed stays on screen.
    if (result == SaveResult::reloaded || result == SaveResult::kept) return;
    if (result != SaveResult::too_short) show_row({std::string(trim(keys)), false});
    PanelHeadLines->focusList();
}

TForm1::SaveResult TForm1::SaveArt_reload_db(std::size_t r, bool moving_on) {
    const std::string search_text = search_box_bytes();
    const std::string typed_keys = PanelArticle->keysBytes();
    if (refuse_short_keys(typed_keys)) {
        reset_all_modified_to_false();
        return SaveResult::too_short;
    }
    const QString record = "\"" + text_of(trim(typed_keys)) + "\"";
    switch (may_write_over_changed_file(
        moving_on ? "your change to " + record + " is then saved into it."
                  : "your change to " + record + " stays on screen, to be saved again.",
        "it gets your " + record + " and loses the other program's changes.", moving_on)) {
        case DiskChoice::write:
            break;
        case DiskChoice::cancelled:
            return SaveResult::kept;
        case DiskChoice::reloaded:
            // Leaving the record would lose the change: it goes into the file as reloaded.
            if (moving_on && record_shown) return SaveArt_reload_db(LV_ind, true);
            return SaveResult::reloaded;
    }
    SaveResult result = SaveResult::saved;
    // A row beyond the list, or a record the lookup does not find, changes nothing; the store is
    // still written when an earlier change of it did not reach its file.
    std::optional<LineRange> removed;
    if (record_shown && r < LV_rows->size())
        removed = remove_record_by_keys(current().store, *SFdb_keys,
                                        row_keywords(*SFdb_keys, (*LV_rows)[r]));
    if (removed) {
        tell_characters_stored_as_question_marks();
        bool recurs = false;
        const std::string header = saved_header(typed_keys, recurs);
        const StoreEdit edit{removed, current().store.size()};
        append_record(current().store, header, PanelArticle->lineBytes());
        if (!write_current_store()) result = SaveResult::not_written;
        // A recurring task saved after its completion box was clicked is listed as the
        // recurrence step moves it.
        const std::string shift_header =
            tasks_mode() ? header_shifted_when_listed(header, recurs, done_clicked) : "";
        if (!shift_header.empty()) done_clicked = false;
        // The caller shows the row it moves on to.
        relist(edit, search_text, no_row(), shift_header);
    } else if (current().unwritten) {
        // A write still running may be what kept it marked: written once it ends.
        finish_write(current());
        if (current().unwritten && !write_current_store()) result = SaveResult::not_written;
    }
    // The search box keeps its text, selected so that the next search replaces it.
    PanelHeadLines->selectAllSearchText();
    reset_all_modified_to_false();
    return result;
}

Answer TForm1::ask_save_changes(bool with_cancel) {
    return setup_.prompts->question(this, "Save changes in \"" + text_of(shown_keys) + "\" ?",
                                    with_cancel);
}

void TForm1::autosave_or_MessageDlg() {
    if (!modified) return;
    if (autosave != 1) {
        const Answer answer = ask_save_changes(false);
        if (answer == Answer::no) reset_all_modified_to_false();
        if (answer != Answer::yes) return;
    }
    // A refused duplicate leaves the changes marked; the caller drops them as it moves on.
    if (refuse_duplicate_keys(PanelArticle->keysBytes(), SFdb_keys_ind)) return;
    SaveArt_reload_db(LV_ind);
}

}  // namespace pindrel
