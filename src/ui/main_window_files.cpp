// The file commands: New, Open, Save as, and the save dialog they share. Each acts on the store
// of the current mode; the chosen path goes into the settings file at once, so the next start
// opens the same file.
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "store/store_file.h"
#include "tasks/recurrence.h"
#include "ui/main_window.h"
#include "ui/search_panel.h"
#include "ui/text_codec.h"

namespace pindrel {

FileChoice TForm1::store_file_choice(const QString& title) const {
    const StoreSlot& slot = current();
    FileChoice choice;
    choice.title = title;
    choice.folder = QFileInfo(shown_path(slot.path)).absolutePath();
    choice.filter = slot.kind.dialog_filter();
    choice.default_suffix = slot.kind.suffix;
    return choice;
}

void TForm1::set_current_store_path(const std::string& path, const FileStamp& written) {
    StoreSlot& slot = current();
    finish_write(slot);  // its outcome belongs to the path it was started for
    slot.path = path;
    slot.read = {StoreRead::Outcome::whole, {}, 0, written};
    slot.unwritten = false;
    watch_current_store();
    if (!write_setting(ini, slot.kind.path_key, path)) show_unable_to_write(ini_path);
}

std::optional<std::string> TForm1::Save_dialog_for_pdlt_path(const QString& title) {
    const std::optional<QString> chosen = setup_.prompts->save_file(this, store_file_choice(title));
    if (!chosen) return std::nullopt;
    return local_path(*chosen);
}

bool TForm1::write_store_to_new_file(const std::string& path, const Store& store,
                                     FileStamp& written) {
    // Save as onto the file the store came from must not write a store that holds less than it.
    std::error_code ec;
    StoreSlot& slot = current();
    finish_write(slot);  // the same file may be the one being written
    if (!slot.read.may_write_back() && std::filesystem::equivalent(path, slot.path, ec)) {
        show_unable_to_read(slot.path, slot.read);
        return false;
    }
    if (save_store(path, store, file_access(), &written)) return true;
    show_unable_to_write(path);
    return false;
}

void TForm1::MenuNewClick() {
    autosave_or_MessageDlg();
    // The path switches only once the new file is written, so a failure changes nothing.
    if (const auto path = Save_dialog_for_pdlt_path("Enter new file name")) {
        Store fresh;
        add_default_record(fresh);
        FileStamp written;
        if (write_store_to_new_file(*path, fresh, written)) {
            set_current_store_path(*path, written);
            current().store = std::move(fresh);
            set_search_box({});
            relist(Index::rebuilt, {}, first_row());
            PanelHeadLines->selectAllSearchText();
        }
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
        const StoreRead read = read_store(path, loaded, file_access());
        // A file that cannot be read changes nothing: switching the path while keeping the old
        // lines would later write one file's records into another.
        if (read.outcome == StoreRead::Outcome::missing ||
            read.outcome == StoreRead::Outcome::unreadable) {
            show_unable_to_read(path, read);
        } else {
            set_current_store_path(path, read.stamp);
            take_loaded_store(std::move(loaded), read);
            set_search_box({});
            relist(Index::rebuilt, {}, first_row());
            PanelHeadLines->selectAllSearchText();
        }
    }
    reset_all_modified_to_false();
    PanelHeadLines->focusList();
}

void TForm1::take_loaded_store(Store loaded, const StoreRead& read) {
    StoreSlot& slot = current();
    finish_write(slot);
    slot.store = std::move(loaded);
    slot.read = read;
    slot.unwritten = false;
    if (!read.may_write_back()) show_unable_to_read(slot.path, read);
    if (slot.store.empty()) add_default_record(slot.store);
    if (slot.kind.tasks) today_text = weekly_monthly_shift_SFdb_tasks(slot.store, setup_.clock());
}

void TForm1::MenuSaveasClick() {
    // The shown record's unsaved changes stay unsaved and reach the new file with its next save.
    const auto path = Save_dialog_for_pdlt_path({});
    FileStamp written;
    if (!path || !write_store_to_new_file(*path, current().store, written)) return;
    set_current_store_path(*path, written);
    set_caption();
    show_save_state();
}

// Said of a file the program could not read whole: it is never written over.
void TForm1::show_unable_to_read(const std::string& path, const StoreRead& read) {
    const QString file = shown_path(path);
    if (read.outcome == StoreRead::Outcome::cut) {
        setup_.prompts->message(this, file + " holds a NUL byte at offset " +
                                          QString::number(read.nul_offset) +
                                          "; what follows is not shown. The file is not written "
                                          "over, so nothing after it is lost.");
    } else {
        setup_.prompts->message(this, "Unable to read " + file + ": " +
                                          QString::fromStdString(read.reason) +
                                          ". It is not written over until it can be read.");
    }
}

}  // namespace pindrel
