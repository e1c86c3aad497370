// The main window, TForm1: the tool bar, the menus and three panels that own their controls (the
// search panel, the record editor and the task panel), over the workspace that holds the running
// program. Each handler reads the panels, makes one workspace call, asks what the workspace asks
// and fills the panels from it. main_window_layout.cpp builds the window, main_window.cpp holds
// the handlers and the filling, message_texts.cpp the texts of questions and messages,
// main_window_disk.cpp the file watcher, main_window_paste.cpp the paste command and the links,
// main_window_options.cpp the options dialog, the about box and the help.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/file_locations.h"
#include "app/settings.h"
#include "app/startup.h"
#include "app/version.h"
#include "ui/options_dialog.h"
#include "ui/prompts.h"
#include "workspace/workspace.h"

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
class Notifier;
class RecordEditor;
class SearchPanel;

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
    // The desktop's notifications: none are sent without one.
    Notifier* notifier = nullptr;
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

    // The running program, for tests and benchmarks to read.
    const Workspace& workspace() const { return workspace_; }
    // The session ends: what was typed is saved or kept for the next start and the settings
    // are written, with nothing asked; the program then quits.
    void end_session();
    // What the desktop asked for: "--show-record ID" shows that record, "--search TEXT" types
    // that search, "--red-tasks" lists the red tasks; anything else nothing.
    void open_request(const QStringList& arguments);
    // Brings the window in front of the others, out of its minimised state.
    void come_forward();

  public slots:
    // The day may have moved on (midnight, a resume from sleep, the window activated after a
    // change of the clock): the workspace brings the lists and backups to it.
    void day_may_have_changed();
    // logind's signal around a suspend: false once the machine has woken up.
    void prepare_for_sleep(bool going_to_sleep);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Layout (main_window_layout.cpp).
    void build_controls();
    WindowGeometry window_geometry() const;
    // The day timer fires just after the next local midnight.
    void arm_day_timer();
    // Tells the desktop of the tasks that need attention, once a day.
    void remind();
    // Moves and shrinks the window so that its frame, not only its inside, is on the screen.
    void fit_frame_to_screen();
    void build_tool_bar();
    void build_menus();
    void connect_handlers();

    // Handlers (main_window.cpp).
    void FormShow();
    void ListViewHeadLinesRatingClick(int row);
    void ListViewHeadLinesRatingKeyUp(int row);
    void ListViewHeadLinesRatingCurrentChanged(int row);
    void EditInputChange();
    void CheckBoxArtSearchClick();
    void filter_button_clicked(int value);
    void any_modification_to_buttons_display();
    void SaveNoteTask();
    void SpeedButtonAddClick();
    void SpeedButtonDelClick();
    void SpeedButtonNotes_TasksClick();
    void MenuNewClick();
    void OpenFile();
    void MenuSaveasClick();
    void MenuImportClick();
    void MenuExportClick();

    // What the user typed for the shown record, read only when the workspace will use it.
    Draft draft(bool always = false) const;
    // Tells, asks and chooses files for a command until it needs nothing more, filling the
    // panels before anything modal is shown; whether the command ran to its end.
    bool run(Reply reply);
    std::optional<std::string> choose_file(const FileQuestion& question);
    // Fills the panels with what changed in the workspace since they were last filled.
    void fill_panels();
    void show_save_state();
    void set_caption();
    void show_task_controls();

    // Files shared with other programs (main_window_disk.cpp).
    void start_watching_files();
    void watch_current_store();
    void check_current_store_on_disk();

    // Paste and links (main_window_paste.cpp).
    void SpeedButtonPasteFromClipboardClick();
    void SpeedButtonPasteFromClipboardMouseEnter();
    void RichEditArticleClick(const QString& address);
    std::string snapshot_path() const;
    const FileAccess& file_access() const {
        return setup_.file_access ? *setup_.file_access : system_file_access();
    }

    // Options, about and help (main_window_options.cpp).
    void apply_fonts();
    void apply_options(const WindowOptions& values);
    void MenuOptionsClick();
    void menuaboutClick();
    void menuhelp1Click();

    QString text_of(std::string_view bytes) const;
    std::string bytes_of(const QString& text) const;

    WindowSetup setup_;
    // The system's clipboard, when the setup gives none.
    std::unique_ptr<Clipboard> own_clipboard_;
    QTimer* day_timer_ = nullptr;
    Workspace workspace_;
    // What the panels show, as of these workspace versions.
    Versions filled_;
    // The panels are being filled: their signals are the program's, not the user's.
    bool filling_ = false;
    bool shown_once = false;
    bool closed = false;
    QFileSystemWatcher* store_watcher = nullptr;
    QTimer* disk_check_timer = nullptr;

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
    QButtonGroup* filter_buttons = nullptr;  // each button's id is the Filter it sets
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
