// Start-up and shutdown: building the state from the settings and the stores, applying the
// remembered fonts when the window is first shown, and writing the settings at close.
#include <QButtonGroup>
#include <QCloseEvent>
#include <QSplitter>
#include <QToolButton>
#include <ctime>

#include "app/backups.h"
#include "app/startup.h"
#include "io/file_io.h"
#include "search/rating.h"
#include "ui/clipboard.h"
#include "ui/main_window.h"
#include "ui/record_editor.h"
#include "ui/search_panel.h"
#include "ui/task_panel.h"
#include "ui/text_codec.h"

namespace pindrel {

// Carries the window from construction to close. The constructor builds the controls, connects
// their signals and then runs FormCreate, which reads the settings, loads both stores and fills
// the list; the first show event adds what FormShow applies. Closing runs closeEvent, which lets
// FormCloseQuery save or drop pending changes and only then has FormClose write the settings. The
// steps share stores_, with notes at index 0 and tasks at 1, and settings, which FormCreate fills
// and FormClose copies and updates. connect_handlers needs the widgets that build_controls makes,
// so that order must stay.
TForm1::TForm1(WindowSetup setup, QWidget* parent)
    : QMainWindow(parent),
      setup_(std::move(setup)),
      ini(setup_.files.ini_path, setup_.file_access ? *setup_.file_access : system_file_access()),
      code_page(CodePage::latin1()) {
    // A clipboard passed in stays the caller's; only without one does the window own its own. From
    // here on setup_.clipboard is not null, and the paste code dereferences it without a check.
    if (!setup_.clipboard) {
        own_clipboard_ = std::make_unique<QtClipboard>();
        setup_.clipboard = own_clipboard_.get();
    }
    setWindowTitle(kWindowTitle);
    build_controls();
    connect_handlers();
    FormCreate();
}

// The outcome of the wait is dropped, so a write that fails this late is not reported. The job's
// completion callback captures this, which is why the job may not outlive the window.
TForm1::~TForm1() {
    // A write still running ends before the window it reports to.
    for (StoreSlot& slot : stores_)
        if (slot.writing.running()) (void)slot.writing.wait();
}

// Two kinds of loss are covered: edits still in the editor (modified) and changes in the store's
// memory that have not reached its file (unwritten). Only the store now shown is asked;
// unwritten_stores_let_go looks at both.
bool TForm1::hasUnsavedChanges() const {
    return modified || current().unwritten;
}

const FileAccess& TForm1::file_access() const {
    return setup_.file_access ? *setup_.file_access : system_file_access();
}

// code_page is Latin-1 until FormCreate chooses the real one, so text converted before that step
// would be read as Latin-1.
QString TForm1::text_of(std::string_view bytes) const {
    return to_qstring(bytes, code_page);
}

std::string TForm1::bytes_of(const QString& text) const {
    return to_bytes(text, code_page);
}

// Runs once, from the constructor; a second call would connect the lambdas again and run each
// handler twice per signal. Passing this as the context object ends these connections with the
// window.
void TForm1::connect_handlers() {
    SearchPanel* search = PanelHeadLines;
    connect(search, &SearchPanel::rowClicked, this,
            [this](int row) { ListViewHeadLinesRatingClick(row); });
    connect(search, &SearchPanel::rowKeyReleased, this,
            [this](int row) { ListViewHeadLinesRatingKeyUp(row); });
    connect(search, &SearchPanel::currentRowMoved, this,
            [this](int row) { ListViewHeadLinesRatingCurrentChanged(row); });
    connect(search, &SearchPanel::searchTextChanged, this, [this] { EditInputChange(); });
    connect(search, &SearchPanel::textSearchClicked, this, [this] { CheckBoxArtSearchClick(); });
    connect(filter_buttons, &QButtonGroup::idClicked, this,
            [this](int value) { filter_button_clicked(value); });

    RecordEditor* editor = PanelArticle;
    connect(editor, &RecordEditor::keysEdited, this, [this] { EditHeadLinesFullChange(); });
    connect(editor, &RecordEditor::textEdited, this, [this] { RichEditArticleChange(); });
    connect(SpeedButtonUndo, &QToolButton::clicked, editor, &RecordEditor::SpeedButtonUndoClick);
    connect(SpeedButtonPasteFromClipboard, &QToolButton::clicked, this,
            [this] { SpeedButtonPasteFromClipboardClick(); });
    // The editor's own paste request takes the same route as the button, so both insert plain text
    // only and restore the clipboard afterwards.
    connect(editor, &RecordEditor::pasteRequested, this,
            [this] { SpeedButtonPasteFromClipboardClick(); });
    connect(editor, &RecordEditor::linkClicked, this,
            [this](const QString& address) { RichEditArticleClick(address); });
    // The button has no signal for the pointer entering it; eventFilter catches that event and
    // refreshes the tooltip from the clipboard.
    SpeedButtonPasteFromClipboard->installEventFilter(this);

    connect(PanelTaskOpt, &TaskPanel::edited, this,
            [this](const CurrentOptions& options) { task_panel_edited(options); });
    connect(PanelTaskOpt, &TaskPanel::editedKeepingStatus, this,
            [this] { any_modification_to_buttons_display(); });
    // The click is only remembered here. SaveArt_reload_db reads the flag when it saves a
    // recurring task and clears it once the task has been shifted.
    connect(PanelTaskOpt, &TaskPanel::doneClicked, this, [this] { done_clicked = true; });

    connect(SpeedButtonSaveArt, &QToolButton::clicked, this, [this] { SpeedButtonSaveArtClick(); });
    connect(MenuSave, &QAction::triggered, this, [this] { SaveNoteTask(); });
    connect(SpeedButtonAdd, &QToolButton::clicked, this, [this] { SpeedButtonAddClick(); });
    connect(SpeedButtonDel, &QToolButton::clicked, this, [this] { SpeedButtonDelClick(); });
    connect(SpeedButtonNotes_Tasks, &QToolButton::clicked, this,
            [this] { SpeedButtonNotes_TasksClick(); });
    connect(MenuNew, &QAction::triggered, this, [this] { MenuNewClick(); });
    connect(MenuOpen, &QAction::triggered, this, [this] { OpenFile(); });
    connect(SpeedButtonOpen, &QToolButton::clicked, this, [this] { OpenFile(); });
    connect(MenuSaveas, &QAction::triggered, this, [this] { MenuSaveasClick(); });
    connect(MenuImport, &QAction::triggered, this, [this] { MenuImportClick(); });
    connect(menuabout, &QAction::triggered, this, [this] { menuaboutClick(); });
    connect(menuhelp1, &QAction::triggered, this, [this] { menuhelp1Click(); });
    connect(MenuOptions, &QAction::triggered, this, [this] { MenuOptionsClick(); });
    connect(FormOptions, &TFormOptions::changed, this,
            [this](const WindowOptions& values) { apply_options(values); });
    connect(MenuExport, &QAction::triggered, this, [this] { MenuExportClick(); });
    connect(MenuExit, &QAction::triggered, this, [this] { MenuExitClick(); });
    connect(FocusSearchBox, &QAction::triggered, PanelHeadLines, &SearchPanel::focusSearchBox);
}

// The order matters: the settings give the code page, mode and paths, the paths give the stores,
// and the list and the backups need the loaded stores.
void TForm1::FormCreate() {
    temp_dir = setup_.temp_dir;
    prog_dir = setup_.files.prog_dir;
    backup_dir = setup_.files.backup_dir;
    ini_path = setup_.files.ini_path;

    defaults = default_settings(setup_.screen, setup_.files.data_dir);
    // Settings that cannot be read are not written over at close either.
    if (const Status& s = ini.read_status(); !s)
        show_unable_to_read(ini_path, {StoreRead::Outcome::unreadable, s.reason(), 0, {}});
    // An available area without a positive width and height is replaced by the whole screen: 0 x 0
    // on a 1920 x 1080 screen becomes {0, 0, 1920, 1080}.
    ScreenArea area = setup_.available;
    if (area.width <= 0 || area.height <= 0)
        area = {0, 0, setup_.screen.width, setup_.screen.height};
    settings = read_settings(ini, defaults);
    settings = fitted_to_screen(settings, area, settings.task_mode);
    code_page = choose_code_page(settings.code_page, setup_.locale_name);
    task_mode = settings.task_mode;
    move(settings.left, settings.top);
    // full_width is the width of the tasks layout in either mode; the window itself gets the width
    // that suits the current mode.
    full_width = settings.widtht;
    resize(window_width_for_mode(full_width, task_mode), settings.height);
    // Uses the width that resize has just set. The second pane gets at least 1: with a width of
    // 800 and HLinesW 900 the sizes are 900 and 1, not 900 and -100.
    Splitter->setSizes({settings.HLinesW, std::max(1, width() - settings.HLinesW)});
    autosave = settings.autosave;
    filter_color = kAllColours;

    StoreSlot& notes = stores_[0];
    StoreSlot& tasks = stores_[1];
    notes.path = settings.pdln_path;
    tasks.path = settings.pdlt_path;
    // Saves killed mid-write leave their new versions beside the files; no writer of these
    // files runs now.
    const std::int64_t started = std::time(nullptr);
    for (const std::string& path : {notes.path, tasks.path, ini_path})
        remove_stale_new_versions(path, started);
    remove_stale_new_versions_in(backup_dir, started);
    StartupStores stores =
        load_stores_at_startup(notes.path, tasks.path, setup_.clock(), file_access());
    notes.store = std::move(stores.notes);
    tasks.store = std::move(stores.tasks);
    notes.read = stores.notes_read;
    tasks.read = stores.tasks_read;
    today_text = std::move(stores.today_text);
    // A store that holds less than its file is shown, and never written over that file.
    for (const StoreSlot& slot : stores_)
        if (!slot.read.may_write_back()) show_unable_to_read(slot.path, slot.read);

    set_list_mode_captions();
    set_search_box({});
    // The settings file holds no other mode; one written by hand gets the tasks layout and an
    // empty list.
    if (task_mode == 0 || task_mode == 1) relist(Index::rebuilt, {}, first_row());
    PanelHeadLines->selectAllSearchText();
    reset_all_modified_to_false();

    // The flag carries whether the store was read well enough to be written back, so make_backups
    // can tell a partly read store from a whole one.
    const BackupSources sources{{&notes.store, notes.path, notes.read.may_write_back()},
                                {&tasks.store, tasks.path, tasks.read.may_write_back()}};
    if (!make_backups(backup_dir, today_text, sources, ini, defaults, file_access()))
        show_unable_to_write(ini_path);
    start_watching_files();
}

// Reads the noun from the current store, so task_mode must be set before the call, as FormCreate
// and SpeedButtonNotes_TasksClick do.
void TForm1::set_list_mode_captions() {
    const QString noun = current().kind.noun;
    PanelHeadLines->setTaskMode(tasks_mode());
    SpeedButtonAdd->setToolTip("Add " + noun + ". Before adding " + noun +
                               ", type in keywords in the keywords field");
    SpeedButtonDel->setToolTip("Delete the selected " + noun);
}

void TForm1::show_task_controls() {
    const bool tasks = tasks_mode();
    PanelTaskOpt->setVisible(tasks);
    PanelWYRGA_action->setVisible(tasks);
    SpeedButtonNotes_Tasks->setToolTip(tasks ? "Switch to notes" : "Switch to tasks");
}

// Qt sends a show event each time the window reappears, for instance after being minimised. The
// flag keeps later ones from putting back the start-up column widths and clearing the change
// marks.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_once) return;
    shown_once = true;
    FormShow();
}

void TForm1::FormShow() {
    PanelHeadLines->setColumnWidths(settings.KeysW, settings.Col2W);

    apply_fonts();

    show_task_controls();
    enable_all_Button_wyrga();
    // The disabled button marks the active filter; all are enabled just before, so that no earlier
    // one stays disabled.
    filter_button(filter_color)->setEnabled(false);
    reset_all_modified_to_false();
    PanelHeadLines->focusList();
}

void TForm1::MenuExitClick() {
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A close event after a completed close is accepted at once, without asking again or writing
    // the settings twice.
    if (closed) return event->accept();
    if (!FormCloseQuery()) return event->ignore();
    FormClose();
    closed = true;
    event->accept();
}

// Yes saves, no goes on without saving, and any other answer keeps the window open. With autosave
// at 1 the answer is yes without a question.
bool TForm1::FormCloseQuery() {
    if (modified) {
        const Answer answer = autosave == 1 ? Answer::yes : ask_save_changes(true);
        if (answer == Answer::yes) {
            // A refused save keeps the window open with the changes still marked.
            const std::string keys = PanelArticle->keysBytes();
            // The shown record's own index is left out of the duplicate check; otherwise saving it
            // under unchanged keywords would be refused.
            if (refuse_duplicate_keys(keys, SFdb_keys_ind) || refuse_short_keys(keys)) return false;
            // A write that fails here leaves the store marked unwritten, and the final step of
            // this method then retries it or asks.
            SaveArt_reload_db(LV_ind);
        } else if (answer != Answer::no) {
            return false;
        }
    }
    return unwritten_stores_let_go();
}

bool TForm1::unwritten_stores_let_go() {
    // Either store may hold changes that a write failed to keep (the other one from before the
    // last mode switch): they are written now, or the user agrees to lose them.
    finish_writes();
    // The running writes had to end first, because a store counts as unwritten while its write
    // runs. If notes are written and the user then refuses to lose tasks, the window stays open
    // with only tasks still marked.
    for (StoreSlot& slot : stores_) {
        if (!slot.unwritten) continue;
        // A file another program changed since is not written over unasked.
        if (!changed_since(slot.path, slot.read.stamp) &&
            save_store(slot.path, slot.read, slot.store, file_access())) {
            slot.unwritten = false;
            continue;
        }
        const QString question = "The changes to " + shown_path(slot.path) +
                                 " could not be written. Close anyway and lose them?";
        if (setup_.prompts->question(this, question, false) != Answer::yes) return false;
    }
    return true;
}

// Starts from a copy of settings so that values not updated below, such as the fonts, are kept. A
// failed write is only reported; the window still closes.
void TForm1::FormClose() {
    Settings values = settings;
    for (const StoreSlot& slot : stores_) {
        // Each store kind holds member pointers to its own path and search fields, so one loop
        // fills both sets.
        values.*slot.kind.path_key = slot.path;
        values.*slot.kind.search_key = slot.search_text;
    }
    values.left = x();
    values.top = y();
    values.height = height();
    // Converted back to the full width because FormCreate narrows it again for the mode; saving
    // the plain width in notes mode would shrink the window at the next start.
    values.widtht = full_width_of_window(width(), task_mode);
    values.HLinesW = PanelHeadLines->width();
    values.KeysW = PanelHeadLines->keywordsColumnWidth();
    values.Col2W = PanelHeadLines->daysColumnWidth();
    values.task_mode = task_mode;
    values.autosave = autosave;
    if (!write_settings_at_close(ini, values)) show_unable_to_write(ini_path);
}

// Both values go into one arg call, which replaces them in a single pass: a path that itself
// contains "%2" is shown as it is, not filled with the reason.
void TForm1::show_cannot_create(const std::string& path, const Status& failure) {
    setup_.prompts->message(this,
                            QString("Cannot create file \"%1\". %2")
                                .arg(shown_path(path), QString::fromStdString(failure.reason())));
}

void TForm1::show_unable_to_write(const std::string& path) {
    setup_.prompts->message(this, "Unable to write to " + QString::fromStdString(path));
}

}  // namespace pindrel
