// The main window, TForm1: the tool bar and the menus of the window's commands, and three panels
// that own their controls (the search panel, the record editor and the task panel), over the
// workspace that holds the running program. Each handler reads the panels, makes one workspace
// call, asks what the workspace asks and fills the panels from it. main_window_layout.cpp builds
// the window and connects it, main_window.cpp holds the handlers and the filling,
// main_window_options.cpp the options dialog, the about box, the help, the paste and the links.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <deque>
#include <memory>
#include <string>

#include "app/version.h"
#include "ui/prompts.h"
#include "workspace/workspace.h"

class QSplitter;

namespace pindrel {

class Clipboard;
class CommandBar;
class DayWatch;
class Desktop;
class Notifier;
class RecordEditor;
class SearchPanel;
class StoreWatcher;
class TaskPanel;
class TFormAbout;
class TFormOptions;
class WindowCommands;

// What the window needs from outside: the workspace's setup (its files, the screen it starts on,
// the user's locale, the clock), the temporary folders, and the prompts and desktop services to
// talk through.
struct WindowSetup {
    // Its write_finished is the window's own.
    Workspace::Setup workspace;
    std::string temp_dir;
    // A folder only the user may read ($XDG_RUNTIME_DIR): the clipboard snapshot goes there.
    std::string runtime_dir;
    Prompts* prompts = nullptr;
    Desktop* desktop = nullptr;
    Clipboard* clipboard = nullptr;
    // The desktop's notifications: none are sent without one.
    Notifier* notifier = nullptr;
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
    // that search, "--red-tasks" lists the red tasks; anything else nothing. One that comes while
    // a question or a dialog of the window is open waits, and is carried out once the command
    // that asked has ended.
    void open_request(const QStringList& arguments);
    // Brings the window in front of the others, out of its minimised state.
    void come_forward();
    // The day may have moved on (midnight, a resume from sleep, the window activated after a
    // change of the clock): the workspace brings the lists and backups to it.
    void day_may_have_changed();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Layout (main_window_layout.cpp).
    void build_controls();
    void connect_handlers();
    WindowGeometry window_geometry() const;
    // Moves and shrinks the window so that its frame, not only its inside, is on the screen.
    void fit_frame_to_screen();

    // Handlers (main_window.cpp).
    void FormShow();
    void ListViewHeadLinesRatingClick(int row);
    void ListViewHeadLinesRatingKeyUp(int row);
    void ListViewHeadLinesRatingCurrentChanged(int row);
    void EditInputChange();
    void CheckBoxArtSearchClick();
    void filter_button_clicked(Filter filter);
    void any_modification_to_buttons_display();
    void SaveNoteTask();
    void SpeedButtonAddClick();
    void SpeedButtonDelClick();
    // Undo: the shown record's typing not yet saved, or else the store's last change; Redo.
    void SpeedButtonUndoClick();
    void MenuRedoClick();
    void SpeedButtonNotes_TasksClick();
    void MenuNewClick();
    void OpenFile();
    void MenuSaveasClick();
    void MenuImportClick();
    void MenuExportClick();
    // Tells the desktop of the tasks that need attention, once a day.
    void remind();

    // What the user typed for the shown record, read only when the workspace will use it.
    Draft draft(bool always = false) const;
    // Tells, asks and chooses files for a command until it needs nothing more, filling the
    // panels before anything modal is shown; whether the command ran to its end.
    bool run(Reply reply);
    // While one lives, the window is carrying out a command or shows something modal.
    struct Busy {
        explicit Busy(TForm1& window);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        TForm1& window;
    };
    void carry_out_waiting_requests();
    std::optional<std::string> choose_file(const FileQuestion& question);
    // Fills the panels with what changed in the workspace since they were last filled.
    void fill_panels();
    void show_save_state();
    // What Undo and Redo would do, on their hints and in the status line.
    void show_undo_hints();

    // Options, about, help, paste and links (main_window_options.cpp).
    void apply_fonts();
    void apply_wrapping();
    void apply_options(const WindowOptions& values);
    void MenuOptionsClick();
    void menuaboutClick();
    void menuhelp1Click();
    void SpeedButtonPasteFromClipboardClick();
    void SpeedButtonPasteFromClipboardMouseEnter();
    void RichEditArticleClick(const QString& address);

    QString text_of(std::string_view bytes) const;
    std::string bytes_of(const QString& text) const;

    WindowSetup setup_;
    // The system's clipboard, when the setup gives none.
    std::unique_ptr<Clipboard> own_clipboard_;
    Workspace workspace_;
    // What the panels show, as of these workspace versions.
    Versions filled_;
    // The panels are being filled: their signals are the program's, not the user's.
    bool filling_ = false;
    bool shown_once_ = false;
    bool closed_ = false;
    int busy_ = 0;
    // The desktop's requests that came while the window was busy, in order.
    std::deque<QStringList> waiting_requests_;

    // The window's parts, named as the program knows them.
    WindowCommands* commands_ = nullptr;
    CommandBar* ToolBarMain = nullptr;
    QSplitter* Splitter = nullptr;
    SearchPanel* PanelHeadLines = nullptr;
    RecordEditor* PanelArticle = nullptr;
    TaskPanel* PanelTaskOpt = nullptr;
    TFormAbout* about_box = nullptr;
    TFormOptions* FormOptions = nullptr;
    StoreWatcher* store_watcher_ = nullptr;
    DayWatch* day_watch_ = nullptr;
};

}  // namespace pindrel
