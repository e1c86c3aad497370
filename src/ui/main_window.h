// The main window, TForm1: it holds the program's shared state (the two stores, the listing, the
// shown record, the mode and the filter), the tool bar and the menus, and connects three panels
// that own their controls: the search panel, the record editor and the task panel. Its handlers
// read the panels, call the core and fill the panels. The implementation is split by subject:
// main_window_layout.cpp builds the window, main_window_lifecycle.cpp is start-up and shutdown,
// main_window_search.cpp the listing, the search box and the record display,
// main_window_edit.cpp the change marking, main_window_save.cpp saving the shown record,
// main_window_records.cpp Add, Delete and the mode switch, main_window_files.cpp the file
// commands, main_window_disk.cpp the store files as other programs change them,
// main_window_tasks.cpp the task panel's changes, main_window_paste.cpp the paste command and the
// editor's links, main_window_transfer.cpp Export and Import, main_window_options.cpp the options
// dialog, the about box and the help.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "text/code_page.h"
#include "app/file_locations.h"
#include "app/ini_file.h"
#include "app/settings.h"
#include "app/startup.h"
#include "search/headline_rows.h"
#include "search/rating.h"
#include "store/record_edit.h"
#include "store/record_index.h"
#include "store/store.h"
#include "store/store_file.h"
#include "tasks/task_status.h"
#include "ui/options_dialog.h"
#include "ui/prompts.h"
#include "ui/store_slot.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QFileSystemWatcher;
class QTimer;
class QSplitter;
class QToolBar;
class QToolButton;

namespace pindrel {

class TaskPanel;
class TFormAbout;
class TFormOptions;
class Clipboard;
class Desktop;
class RecordEditor;
class SearchPanel;

inline constexpr const char* kWindowTitle = "Pindrel 1.03";

// What the window needs from outside: where its files are, the screen it starts on, the user's
// locale (for the default code page), the temporary folder, the clock, and the prompts and
// desktop to talk through.
struct WindowSetup {
    FileLocations files;
    ScreenSize screen;
    // Where the window may stand; the whole screen when empty.
    ScreenArea available;
    std::string locale_name;
    std::string temp_dir;
    // A folder only the user may read ($XDG_RUNTIME_DIR): the clipboard snapshot goes there.
    std::string runtime_dir;
    std::function<Now()> clock;
    Prompts* prompts = nullptr;
    Desktop* desktop = nullptr;
    Clipboard* clipboard = nullptr;
    // Who may read and write which file; the system's answer when not given.
    const FileAccess* file_access = nullptr;
    // A store whose file is this large or larger is written on a thread of its own while the
    // window goes on; a smaller one before the save returns.
    std::size_t background_write_from = std::size_t{1} << 20;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(WindowSetup setup, QWidget* parent = nullptr);
    ~TForm1() override;

    // Read-only views of the state, for tests and benchmarks.
    int taskMode() const { return task_mode; }
    int filterColor() const { return filter_color; }
    int autosaveChoice() const { return autosave; }
    bool isModified() const { return modified; }
    // The shown record's edits, or changes of the current store that did not reach its file.
    bool hasUnsavedChanges() const;
    std::size_t lvInd() const { return LV_ind; }
    const std::string& shownKeys() const { return shown_keys; }
    std::size_t sfdbKeysInd() const { return SFdb_keys_ind; }
    bool recordShown() const { return record_shown; }
    bool doneClicked() const { return done_clicked; }
    const CurrentOptions& currentOptions() const { return current_options; }
    const std::string& todayText() const { return today_text; }
    const std::string& filterNotes() const { return stores_[0].search_text; }
    const std::string& filterTasks() const { return stores_[1].search_text; }
    const Store& notesStore() const { return stores_[0].store; }
    const Store& tasksStore() const { return stores_[1].store; }
    const CodePage& codePage() const { return code_page; }
    // SFdb_keys: the index of the current store.
    const RecordIndex& recordIndex() const { return *SFdb_keys; }
    int fullWidth() const { return full_width; }
    // LV_rows, each row in its nine-item comma text form.
    std::vector<std::string> packedRows() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Layout (main_window_layout.cpp).
    void build_controls();
    void build_tool_bar();
    void build_menus();
    void connect_handlers();

    // Start-up and shutdown (main_window_lifecycle.cpp).
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void MenuExitClick();
    void set_list_mode_captions();
    // The task panel and the colour filters shown in tasks mode only, and the mode switch's hint.
    void show_task_controls();
    void show_unable_to_write(const std::string& path);
    // A file the program makes for the user (the export, the clipboard snapshot) failed.
    void show_cannot_create(const std::string& path, const Status& failure);
    bool unwritten_stores_let_go();
    const FileAccess& file_access() const;

    // Listing, search box, colour filters and record display (main_window_search.cpp).
    // The store of the current mode, and what belongs to it. Any mode other than 0 is the
    // tasks mode, as the layout takes it.
    StoreSlot& current() { return stores_[task_mode != 0 ? 1 : 0]; }
    const StoreSlot& current() const { return stores_[task_mode != 0 ? 1 : 0]; }
    bool tasks_mode() const { return current().kind.tasks; }
    void set_caption();
    // Which row a relisting shows: the one with these keywords when it is listed, else the first
    // unless first_otherwise is false.
    struct RowToShow {
        std::optional<std::string> keys;
        bool first_otherwise = true;
    };
    static RowToShow first_row() { return {}; }
    static RowToShow no_row() { return {std::nullopt, false}; }
    // Lists the current store for a search text and shows a row. Rebuilding the index (the
    // reload) first takes the store's changes in; a task header given as shift_header is indexed
    // as the recurrence step moves it.
    enum class Index { kept, rebuilt };
    void relist(Index index, const std::string& search_text, const RowToShow& show,
                const std::string& shift_header = {});
    // What one save, delete or add did to the current store: the lines it took out, and where
    // the lines it appended begin. The index takes in only those instead of being rebuilt.
    struct StoreEdit {
        std::optional<LineRange> removed;
        std::size_t appended_from = 0;
    };
    void relist(const StoreEdit& edit, const std::string& search_text, const RowToShow& show,
                const std::string& shift_header = {});
    void reload_current_index(const std::string& shift_header);
    void pass_edit_to_index(const StoreEdit& edit, const std::string& shift_header);
    void list_and_show(const std::string& search_text, const RowToShow& show);
    void show_row(const RowToShow& show);
    void rerate_ListViewHeadLines();
    void select_ListViewHeadLinesRating_by_LV_ind(std::size_t i);
    void ListViewHeadLinesRatingClick(int row);
    void ListViewHeadLinesRatingKeyUp(int row);
    void ListViewHeadLinesRatingCurrentChanged(int row);
    void show_chosen_row(int row);
    void EditInputChange();
    void CheckBoxArtSearchClick();
    void filter_button_clicked(int value);
    void enable_all_Button_wyrga();
    // The filter button of a filter_color value (All for any other value).
    QAbstractButton* filter_button(int value) const;
    std::string search_box_bytes() const;
    void set_search_box(const std::string& text);

    // Change marking (main_window_edit.cpp).
    void any_modification_to_buttons_display();
    void reset_all_modified_to_false();
    void show_save_state();
    void RichEditArticleChange();
    void EditHeadLinesFullChange();

    // Saving the shown record (main_window_save.cpp).
    // reloaded and kept: nothing written, and what was typed is on screen as it was.
    enum class SaveResult { saved, too_short, not_written, reloaded, kept };
    void SpeedButtonSaveArtClick();
    void SaveNoteTask();
    // moving_on: the shown record is about to leave the screen (the ask-or-autosave step).
    SaveResult SaveArt_reload_db(std::size_t r, bool moving_on = true);
    void autosave_or_MessageDlg();
    Answer ask_save_changes(bool with_cancel);
    bool refuse_duplicate_keys(const std::string& keys, std::optional<std::size_t> except);
    bool refuse_short_keys(const std::string& keys);
    void tell_characters_stored_as_question_marks();
    // Names the characters of text the code page lacks, which become "?" when stored or pasted.
    void tell_characters_lacking(const QString& text, const char* becoming);
    std::string saved_header(const std::string& typed_keys, bool& recurs);
    // Writes the current store through the crash-safe writer, on a thread of its own when it is
    // large; false when the write was refused or failed (and told). The store stays marked
    // unwritten until its file has it.
    [[nodiscard]] bool write_current_store();
    // Takes the outcome of the slot's running write: the file's new stamp, or the failure told
    // and the store left marked unwritten. Nothing when no write is running.
    void finish_write(StoreSlot& slot);
    void finish_writes();

    // Adding and deleting records, and the mode switch (main_window_records.cpp).
    void SpeedButtonAddClick();
    void SpeedButtonDelClick();
    void SpeedButtonNotes_TasksClick();
    void add_default_record(Store& store) const;

    // File commands (main_window_files.cpp).
    FileChoice store_file_choice(const QString& title) const;
    std::optional<std::string> Save_dialog_for_pdlt_path(const QString& title);
    bool write_store_to_new_file(const std::string& path, const Store& store, FileStamp& written);
    // The current store's file is now path, whose version on disk has the stamp given.
    void set_current_store_path(const std::string& path, const FileStamp& written);
    // A store read from the current path becomes the current store: what could not be read is
    // told, an empty one gets its default record, tasks get the recurrence pass.
    void take_loaded_store(Store loaded, const StoreRead& read);
    void MenuNewClick();
    void OpenFile();
    void MenuSaveasClick();
    void show_unable_to_read(const std::string& path, const StoreRead& read);

    // Files shared with other programs (main_window_disk.cpp).
    void start_watching_files();
    void watch_current_store();
    void check_current_store_on_disk();
    // Another program wrote the current store's file since the version last read, written or
    // (the user's choice) to be written over.
    // Finishes a write still running first: the file is not in between two versions.
    bool current_file_changed_on_disk();
    // Reloads the current store's file, keeping the search and the shown record.
    void reload_current_store();
    // The same, with what the user typed in the keywords field and editor put back.
    void reload_keeping_typed();
    // Before a change of the current store is written: when another program changed its file
    // since it was read, the user chooses to reload it, keeping what was typed on screen, or to
    // write over it; or cancels, unless the change is about to leave the screen.
    enum class DiskChoice { write, reloaded, cancelled };
    DiskChoice may_write_over_changed_file(const QString& if_reloaded,
                                           const QString& if_written_over, bool moving_on);

    // The paste command and the links of the editor (main_window_paste.cpp).
    void SpeedButtonPasteFromClipboardClick();
    void SpeedButtonPasteFromClipboardMouseEnter();
    void RichEditArticleClick(const QString& address);
    std::string snapshot_path() const;

    // Options, about and help (main_window_options.cpp; main_window_layout.cpp builds the two
    // dialogs once).
    void apply_fonts();
    WindowOptions window_options() const;
    void apply_options(const WindowOptions& values);
    void MenuOptionsClick();
    void menuaboutClick();
    void menuhelp1Click();

    // Export and import (main_window_transfer.cpp).
    void MenuExportClick();
    void Exportnotestasks(const Store& store);
    void MenuImportClick();
    // The other store file chosen for the import, read whole; nothing when it could not be.
    std::optional<Store> read_file_to_import(const std::string& path);

    // The task panel's changes (main_window_tasks.cpp).
    void task_panel_edited(const CurrentOptions& options);
    void fill_task_panel(std::string_view options_text);

    // Conversion at the window's edge.
    QString text_of(std::string_view bytes) const;
    std::string bytes_of(const QString& text) const;

    WindowSetup setup_;
    // The system's clipboard, when the setup gives none.
    std::unique_ptr<Clipboard> own_clipboard_;
    IniFile ini;
    Settings defaults;  // the defaults for this screen and data folder
    Settings settings;  // as read at start-up; the fonts and colours in force
    CodePage code_page;
    bool shown_once = false;
    bool closed = false;

    // Shared state.
    int task_mode = 0;
    int autosave = 0;
    bool modified = false;
    int filter_color = 4;
    // The notes store and the tasks store.
    StoreSlot stores_[2] = {StoreSlot(kNotesKind), StoreSlot(kTasksKind)};
    QFileSystemWatcher* store_watcher = nullptr;
    QTimer* disk_check_timer = nullptr;
    // Shared with the headline list's model, which keeps a listing for as long as it shows it.
    // Changed in place by a store edit passed on to it (the list model holding it is given new
    // rows at once).
    std::shared_ptr<RecordIndex> SFdb_keys = std::make_shared<RecordIndex>();
    std::vector<std::string> SFin_keys;
    std::shared_ptr<const HeadlineRows> LV_rows = std::make_shared<HeadlineRows>();
    // The last rating, so that a search text that only grows looks at fewer records.
    RatingMemory rating_memory;
    std::size_t LV_ind = 0;
    std::string shown_keys;
    std::size_t SFdb_keys_ind = 0;
    // A record is shown in the editor: set by showing a row, cleared by every re-rating, so that
    // text typed into the emptied editor is never taken for a change of an earlier record.
    bool record_shown = false;
    bool done_clicked = false;
    CurrentOptions current_options;
    std::string today_text;
    int full_width = 0;
    std::string prog_dir, backup_dir, temp_dir, ini_path;

    // Controls, named as the program knows them.
    QToolBar* ToolBarMain = nullptr;
    QToolButton* SpeedButtonOpen = nullptr;
    QToolButton* SpeedButtonSaveArt = nullptr;
    QToolButton* SpeedButtonUndo = nullptr;
    QToolButton* SpeedButtonPasteFromClipboard = nullptr;
    QToolButton* SpeedButtonAdd = nullptr;
    QToolButton* SpeedButtonDel = nullptr;
    QToolButton* SpeedButtonNotes_Tasks = nullptr;
    QWidget* PanelWYRGA = nullptr;
    QAction* PanelWYRGA_action = nullptr;
    QToolButton* SpeedButtonW = nullptr;
    QToolButton* SpeedButtonY = nullptr;
    QToolButton* SpeedButtonR = nullptr;
    QToolButton* SpeedButtong = nullptr;
    QToolButton* SpeedButtonAll = nullptr;
    QButtonGroup* filter_buttons = nullptr;  // each button's id is the filter_color it sets
    QWidget* PanelMain = nullptr;
    QWidget* PanelNotes = nullptr;
    QSplitter* Splitter = nullptr;
    SearchPanel* PanelHeadLines = nullptr;
    RecordEditor* PanelArticle = nullptr;
    TaskPanel* PanelTaskOpt = nullptr;
    QAction* MenuNew = nullptr;
    QAction* MenuOpen = nullptr;
    QAction* MenuSave = nullptr;
    QAction* MenuSaveas = nullptr;
    QAction* MenuImport = nullptr;
    QAction* MenuExport = nullptr;
    QAction* MenuExit = nullptr;
    QAction* FocusSearchBox = nullptr;  // Ctrl+F
    QAction* MenuOptions = nullptr;
    QAction* menuabout = nullptr;
    QAction* menuhelp1 = nullptr;
    TFormAbout* about_box = nullptr;
    TFormOptions* FormOptions = nullptr;
};

}  // namespace pindrel
