// Export, a readable copy of the current store's records handed to the desktop, and Import, the
// records of another store file merged into the current store.
#include "store/store_file.h"
#include "text/text_bytes.h"
#include "tasks/recurrence.h"
#include "transfer/export_text.h"
#include "transfer/import_lines.h"
#include "ui/desktop.h"
#include "ui/main_window.h"
#include "ui/search_panel.h"
#include "ui/text_codec.h"

namespace pindrel {

void TForm1::MenuExportClick() {
    // The store as last saved: the shown record's unsaved changes are not asked about.
    Exportnotestasks(current().store);
}

void TForm1::Exportnotestasks(const Store& store) {
    std::vector<std::string_view> listed;
    listed.reserve(LV_rows->size());
    for (HeadlineRow row : *LV_rows)
        listed.push_back(row_keywords(*SFdb_keys, row));
    const std::string search_text(trim(search_box_bytes()));
    const std::string& path = setup_.files.export_path;
    const Status written = write_file_atomically(
        path, export_text({&store, tasks_mode(), search_text, std::move(listed)}), file_access());
    if (!written) return show_cannot_create(path, written);
    (void)setup_.desktop->open(shown_path(path));  // what the desktop answers is not looked at
}

std::optional<Store> TForm1::read_file_to_import(const std::string& path) {
    Store imported;
    const StoreRead read = read_store(path, imported, file_access());
    // Part of a file (up to a NUL byte) would merge records cut short: nothing is imported.
    if (read.outcome != StoreRead::Outcome::whole) {
        show_unable_to_read(path, read);
        return std::nullopt;
    }
    return imported;
}

void TForm1::MenuImportClick() {
    autosave_or_MessageDlg();
    FileChoice choice = store_file_choice({});
    choice.folder.clear();
    choice.default_suffix.clear();
    const std::optional<QString> chosen = setup_.prompts->open_file(this, choice);
    // A file another program changed is reloaded first (or written over, as the user chooses):
    // the import then merges into what is on disk.
    if (chosen && may_write_over_changed_file("the chosen file is then imported into it.",
                                              "it gets the imported records and loses the "
                                              "other program's changes.",
                                              false) != DiskChoice::cancelled) {
        StoreSlot& slot = current();
        if (const std::optional<Store> imported = read_file_to_import(local_path(*chosen)))
            import_store_lines(slot.store, *imported, slot.kind.tasks, code_page.folding());
        if (slot.kind.tasks)
            today_text = weekly_monthly_shift_SFdb_tasks(slot.store, setup_.clock());
        (void)write_current_store();  // a failure is told and stays marked unsaved
        set_search_box({});
        relist(Index::rebuilt, {}, first_row());
        PanelHeadLines->selectAllSearchText();
    }
    reset_all_modified_to_false();
}

}  // namespace pindrel
