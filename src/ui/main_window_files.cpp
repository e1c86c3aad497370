// The file commands: New, Open, Save as, and the save dialog they share. Each acts on the store
// of the current mode; the chosen path goes into the settings file at once, so the next start
// opens the same file.
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>

#include "app/settings.h"
#include "store/header_line.h"
#include "store/store_file.h"
#include "tasks/recurrence.h"
#include "ui/main_window.h"

namespace pindrel {

namespace {

std::string local_path(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString shown_path(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

FileChoice TForm1::store_file_choice(const QString& title) const {
    const bool tasks = task_mode == 1;
    FileChoice choice;
    choice.title = title;
    choice.folder = QFileInfo(shown_path(tasks ? tasks_path : notes_path)).absolutePath();
    choice.filter = tasks ? "(*.pdlt)" : "(*.pdln)";
    choice.default_suffix = tasks ? "pdlt" : "pdln";
    return choice;
}

void TForm1::set_current_store_path(const std::string& path) {
    (task_mode == 1 ? tasks_path : notes_path) = path;
    auto key = task_mode == 1 ? &Settings::pdlt_path : &Settings::pdln_path;
    if (!write_setting(ini, key, path)) show_unable_to_write(ini_path);
}

bool TForm1::Save_dialog_for_pdlt_path(const QString& title) {
    const std::optional<QString> chosen = setup_.prompts->save_file(this, store_file_choice(title));
    if (!chosen) return false;
    set_current_store_path(local_path(*chosen));
    return true;
}

void TForm1::MenuNewClick() {
    autosave_or_MessageDlg();
    if (Save_dialog_for_pdlt_path("Enter new file name")) {
        current_store().clear();
        add_default_record_to_current_store();
        write_current_store();
        if (task_mode == 1)
            reload_SFdb_tasks({}, {});
        else
            reload_SFdb_notes({});
        if (!LV_rows.empty()) select_ListViewHeadLinesRating_by_LV_ind(0);
        set_search_box({});
        EditInput->selectAll();
    }
    reset_all_modified_to_false();
}

void TForm1::OpenFile() {
    autosave_or_MessageDlg();
    FileChoice choice = store_file_choice({});
    choice.folder.clear();
    choice.default_suffix.clear();
    if (const std::optional<QString> chosen = setup_.prompts->open_file(this, choice)) {
        const std::string path = local_path(*chosen);
        Store loaded;
        // A file that cannot be read changes nothing: switching the path while keeping the old
        // lines would later write one file's records into another.
        if (!load_store(path, loaded)) {
            show_unable_to_read(path);
        } else {
            set_current_store_path(path);
            current_store() = std::move(loaded);
            // Emptied before the listing, which remembers the box's text as the mode's search.
            set_search_box({});
            if (current_store().empty()) add_default_record_to_current_store();
            if (task_mode == 1) {
                filtert.clear();
                today_text = weekly_monthly_shift_SFdb_tasks(SFdb_tasks, setup_.clock());
                reload_SFdb_tasks({}, {});
            } else {
                filtern.clear();
                reload_SFdb_notes({});
            }
            if (!LV_rows.empty()) select_ListViewHeadLinesRating_by_LV_ind(0);
            set_search_box({});
            EditInput->selectAll();
        }
    }
    reset_all_modified_to_false();
    ListViewHeadLinesRating->setFocus();
}

void TForm1::MenuSaveasClick() {
    // The shown record's unsaved changes stay unsaved and reach the new file with its next save.
    if (!Save_dialog_for_pdlt_path({})) return;
    write_current_store();
    set_caption();
}

void TForm1::show_unable_to_read(const std::string& path) {
    setup_.prompts->message(this, "Unable to read " + shown_path(path));
}

}  // namespace pindrel
