// Adding and deleting records, and switching between the notes and the tasks store.
#include <QToolButton>

#include "app/startup.h"
#include "search/rating.h"
#include "store/header_line.h"
#include "store/record_edit.h"
#include "text/text_bytes.h"
#include "tasks/task_header_options.h"
#include "ui/main_window.h"
#include "ui/record_editor.h"
#include "ui/search_panel.h"
#include "ui/task_panel.h"

namespace pindrel {

void TForm1::SpeedButtonAddClick() {
    // Add takes what the window shows, unsaved changes included; the shown record stays in the
    // store as last saved.
    const std::string typed_keys = PanelArticle->keysBytes();
    if (refuse_short_keys(typed_keys)) return;
    if (refuse_duplicate_keys(typed_keys, std::nullopt)) return;
    const QString record = "\"" + text_of(trim(typed_keys)) + "\"";
    if (may_write_over_changed_file(record + " is not added yet; what you typed stays on screen.",
                                    "it gets " + record + " and loses the other program's changes.",
                                    false) != DiskChoice::write)
        return;
    tell_characters_stored_as_question_marks();
    std::string header;
    if (!tasks_mode()) {
        header = build_note_header(typed_keys);
    } else {
        // The new task is listed whatever its colour.
        filter_color = kAllColours;
        enable_all_Button_wyrga();
        SpeedButtonAll->setEnabled(false);
        TaskPanel* panel = PanelTaskOpt;
        panel->raise_completed_to_today_on_panel();
        header = build_task_header(
            typed_keys, added_task_options(panel->values(), panel->weekly(), panel->monthly(),
                                           setup_.clock().today));
    }
    const StoreEdit edit{std::nullopt, current().store.size()};
    append_record(current().store, header, PanelArticle->lineBytes());
    (void)write_current_store();  // a failure is told and stays marked unsaved
    relist(edit, {}, {std::string(trim(typed_keys))});
    PanelHeadLines->focusList();
    reset_all_modified_to_false();
}

void TForm1::add_default_record(Store& store) const {
    if (tasks_mode())
        store.push_back(default_task_record_short(date_text(setup_.clock().today)));
    else
        store.push_back(default_note_record());
}

void TForm1::SpeedButtonDelClick() {
    // The record removed is the one the question names: the shown one, which is also the
    // selected line's. With none shown there is nothing to delete.
    if (!record_shown) return;
    if (setup_.prompts->question(
            this,
            QString("Delete the ") + current().kind.noun + " \"" + text_of(shown_keys) + "\" ?",
            false) != Answer::yes)
        return;
    const QString record = "\"" + text_of(shown_keys) + "\"";
    if (may_write_over_changed_file(record + " is not deleted.",
                                    record + " is deleted and the other program's changes lost.",
                                    false) != DiskChoice::write)
        return;
    const std::string search_text = search_box_bytes();
    const std::size_t row = LV_ind;
    std::optional<LineRange> removed;
    if (row < LV_rows->size())
        removed = remove_record_by_keys(current().store, *SFdb_keys,
                                        row_keywords(*SFdb_keys, (*LV_rows)[row]));
    if (removed) {
        const StoreEdit edit{removed, current().store.size()};
        if (current().store.empty()) add_default_record(current().store);
        (void)write_current_store();
        relist(edit, search_text, first_row());
    } else {
        show_row(first_row());
    }
    // The search box keeps its text, selected so that the next search replaces it.
    PanelHeadLines->selectAllSearchText();
    reset_all_modified_to_false();
    PanelHeadLines->focusList();
}

void TForm1::SpeedButtonNotes_TasksClick() {
    autosave_or_MessageDlg();
    const bool to_tasks = task_mode == 0;
    task_mode = to_tasks ? 1 : 0;
    set_list_mode_captions();
    show_task_controls();
    // The window widens or narrows by the task panel.
    full_width = to_tasks ? width() + kTaskPanelWidth : width();
    resize(window_width_for_mode(full_width, task_mode), height());
    // The search box gets back the search last used with this store.
    set_search_box(current().search_text);
    relist(Index::rebuilt, current().search_text, first_row());
    PanelHeadLines->selectAllSearchText();
    reset_all_modified_to_false();
    PanelHeadLines->focusList();
    // The other store's file may have changed while it was not shown.
    watch_current_store();
    check_current_store_on_disk();
}

}  // namespace pindrel
