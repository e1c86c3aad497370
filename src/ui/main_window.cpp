// The window's handlers and the filling of its panels. A handler reads the panels, makes one
// workspace call and runs its reply: what to tell, what to ask, which file to choose; the panels
// are then filled from what the workspace holds.
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDateTime>
#include <QGuiApplication>
#include <QPointer>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>

#include "search/headline_rows.h"
#include "tasks/task_panel_fill.h"
#include "ui/clipboard.h"
#include "ui/desktop.h"
#include "ui/main_window.h"
#include "ui/message_texts.h"
#include "ui/notifier.h"
#include "ui/record_editor.h"
#include "ui/search_panel.h"
#include "ui/task_panel.h"
#include "ui/text_codec.h"
#include "workspace/desktop_search.h"

namespace pindrel {

namespace {

Workspace::Setup workspace_setup(const WindowSetup& setup, std::function<void()> write_finished) {
    Workspace::Setup s;
    s.files = setup.files;
    s.screen = setup.screen;
    s.available = setup.available;
    s.locale_name = setup.locale_name;
    s.clock = setup.clock;
    s.file_access = setup.file_access;
    s.background_write_from = setup.background_write_from;
    s.write_finished = std::move(write_finished);
    return s;
}

}  // namespace

TForm1::TForm1(WindowSetup setup, QWidget* parent)
    : QMainWindow(parent), setup_(std::move(setup)), workspace_(workspace_setup(setup_, [this] {
          // From the writing thread: the outcome is taken on the window's.
          QMetaObject::invokeMethod(
              this, [this] { run(workspace_.finish_writes()); }, Qt::QueuedConnection);
      })) {
    if (!setup_.clipboard) {
        own_clipboard_ = std::make_unique<QtClipboard>();
        setup_.clipboard = own_clipboard_.get();
    }
    setWindowTitle(kProgramTitle);
    build_controls();
    connect_handlers();

    const Reply started = workspace_.start();
    const Settings& s = workspace_.settings();
    move(s.left, s.top);
    resize(window_width_for_mode(s.widtht, s.task_mode), s.height);
    Splitter->setSizes({s.HLinesW, std::max(1, width() - s.HLinesW)});
    run(started);
    PanelHeadLines->selectAllSearchText();
    start_watching_files();

    // The day moves on at midnight, and unseen while the machine sleeps or the clock is set.
    day_timer_ = new QTimer(this);
    day_timer_->setSingleShot(true);
    connect(day_timer_, &QTimer::timeout, this, [this] {
        day_may_have_changed();
        arm_day_timer();
    });
    arm_day_timer();
    if (setup_.notifier)
        connect(setup_.notifier, &Notifier::chosen, this, [this] {
            come_forward();
            open_request({"--red-tasks"});
        });
    // Connecting to the system bus waits for it: after the first rows are on screen.
    QTimer::singleShot(0, this, [this] {
        remind();
        QDBusConnection::systemBus().connect("org.freedesktop.login1", "/org/freedesktop/login1",
                                             "org.freedesktop.login1.Manager", "PrepareForSleep",
                                             this, SLOT(prepare_for_sleep(bool)));
    });
}

void TForm1::arm_day_timer() {
    // A second past the local midnight; a timer does not count the time asleep, which the
    // resume signal and the window's activation cover.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0, 1));
    day_timer_->start(
        static_cast<int>(std::clamp<qint64>(now.msecsTo(midnight), 1000, 86'401'000)));
}

void TForm1::day_may_have_changed() {
    if (closed) return;
    run(workspace_.notice_day());
    remind();
}

void TForm1::remind() {
    if (!setup_.notifier || closed) return;
    const std::optional<Reminder> due = workspace_.reminder_due();
    if (!due) return;
    QPointer<TForm1> self(this);
    setup_.notifier->notify(*due, [self, reminder = *due](bool taken) {
        if (taken && self && !self->closed) self->run(self->workspace_.reminder_sent(reminder));
    });
}

void TForm1::come_forward() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm1::prepare_for_sleep(bool going_to_sleep) {
    if (going_to_sleep) return;
    day_may_have_changed();
    arm_day_timer();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) day_may_have_changed();
}

TForm1::~TForm1() = default;

QString TForm1::text_of(std::string_view bytes) const {
    return to_qstring(bytes, workspace_.code_page());
}

std::string TForm1::bytes_of(const QString& text) const {
    return to_bytes(text, workspace_.code_page());
}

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
    connect(editor, &RecordEditor::keysEdited, this,
            [this] { any_modification_to_buttons_display(); });
    connect(editor, &RecordEditor::textEdited, this,
            [this] { any_modification_to_buttons_display(); });
    connect(SpeedButtonUndo, &QToolButton::clicked, editor, &RecordEditor::SpeedButtonUndoClick);
    connect(SpeedButtonPasteFromClipboard, &QToolButton::clicked, this,
            [this] { SpeedButtonPasteFromClipboardClick(); });
    connect(editor, &RecordEditor::pasteRequested, this,
            [this] { SpeedButtonPasteFromClipboardClick(); });
    connect(editor, &RecordEditor::linkClicked, this,
            [this](const QString& address) { RichEditArticleClick(address); });
    SpeedButtonPasteFromClipboard->installEventFilter(this);

    connect(PanelTaskOpt, &TaskPanel::edited, this,
            [this] { any_modification_to_buttons_display(); });
    connect(PanelTaskOpt, &TaskPanel::editedKeepingStatus, this,
            [this] { any_modification_to_buttons_display(); });
    connect(PanelTaskOpt, &TaskPanel::doneClicked, this,
            [this] { workspace_.mark_done_clicked(); });

    connect(SpeedButtonSaveArt, &QToolButton::clicked, this, [this] { SaveNoteTask(); });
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
    connect(MenuExport, &QAction::triggered, this, [this] { MenuExportClick(); });
    connect(menuabout, &QAction::triggered, this, [this] { menuaboutClick(); });
    connect(menuhelp1, &QAction::triggered, this, [this] { menuhelp1Click(); });
    connect(MenuOptions, &QAction::triggered, this, [this] { MenuOptionsClick(); });
    connect(FormOptions, &TFormOptions::changed, this,
            [this](const WindowOptions& values) { apply_options(values); });
    connect(MenuExit, &QAction::triggered, this, [this] { close(); });
    connect(FocusSearchBox, &QAction::triggered, PanelHeadLines, &SearchPanel::focusSearchBox);
}

// Replies and panels.

bool TForm1::run(Reply reply) {
    for (;;) {
        // Nothing modal is shown over panels that name rows of an index changed under them.
        fill_panels();
        for (const Notice& notice : reply.notices)
            setup_.prompts->message(this, MessageTexts::notice(notice, workspace_.code_page()));
        // What the desktop answers is not looked at.
        if (!reply.open_with_desktop.empty())
            (void)setup_.desktop->open(shown_path(reply.open_with_desktop));
        if (reply.question) {
            const Question& q = *reply.question;
            reply = workspace_.answer(setup_.prompts->question(
                this, MessageTexts::question(q, workspace_.code_page()), q.with_cancel, q.escape));
        } else if (reply.file_question) {
            reply = workspace_.answer_file(choose_file(*reply.file_question));
        } else {
            return reply.completed;
        }
    }
}

std::optional<std::string> TForm1::choose_file(const FileQuestion& question) {
    FileChoice choice;
    choice.filter = QString("(*.") + question.suffix + ")";
    if (!question.folder.empty()) choice.folder = shown_path(question.folder);
    std::optional<QString> chosen;
    switch (question.kind) {
        case FileQuestion::Kind::new_store:
            choice.title = tr("Enter new file name");
            [[fallthrough]];
        case FileQuestion::Kind::save_store_as:
            choice.default_suffix = question.suffix;
            chosen = setup_.prompts->save_file(this, choice);
            break;
        case FileQuestion::Kind::open_store:
        case FileQuestion::Kind::import_store:
            chosen = setup_.prompts->open_file(this, choice);
            break;
    }
    if (!chosen) return std::nullopt;
    return local_path(*chosen);
}

void TForm1::fill_panels() {
    filling_ = true;
    const Workspace& ws = workspace_;
    const Versions& now = ws.versions();
    const bool tasks = ws.mode() == Mode::tasks;
    if (now.mode != filled_.mode) {
        set_caption();
        show_task_controls();
        PanelHeadLines->setTaskMode(tasks);
        PanelHeadLines->setTextSearchTicked(ws.text_search());
        SpeedButtonAdd->setToolTip(
            tasks ? tr("Add task. Before adding task, type in keywords in the keywords field")
                  : tr("Add note. Before adding note, type in keywords in the keywords field"));
        SpeedButtonDel->setToolTip(tasks ? tr("Delete the selected task")
                                         : tr("Delete the selected note"));
        // The chosen filter's button is the one disabled.
        for (QAbstractButton* b : filter_buttons->buttons())
            b->setEnabled(filter_buttons->id(b) != static_cast<int>(ws.filter()));
        watch_current_store();
    }
    if (now.search != filled_.search) PanelHeadLines->setSearchText(text_of(ws.search_text()));
    if (now.listing != filled_.listing) {
        PanelHeadLines->setRows(ws.index(), ws.rows(), &ws.code_page());
        PanelTaskOpt->setTaskListed(!ws.rows()->empty());
    }
    if (now.shown != filled_.shown) {
        if (const std::optional<ShownRecord> record = ws.shown()) {
            if (tasks) PanelTaskOpt->fill(record->task);
            PanelArticle->showRecord(record->keys, record->text, record->marks);
        } else {
            PanelArticle->clearRecord();
        }
    }
    const int row = ws.shown_row() ? static_cast<int>(*ws.shown_row()) : -1;
    if (PanelHeadLines->currentRow() != row || PanelHeadLines->selectedRow() != row)
        PanelHeadLines->selectRow(row);
    filled_ = now;
    show_save_state();
    filling_ = false;
}

void TForm1::show_save_state() {
    // Changes of the store that did not reach its file keep Save enabled until they do.
    const bool unsaved = workspace_.unsaved();
    PanelArticle->setSaveMark(unsaved);
    SpeedButtonSaveArt->setEnabled(unsaved);
    MenuSave->setEnabled(unsaved);
}

void TForm1::set_caption() {
    setWindowTitle(QString(kProgramTitle) + "      " + QString::fromStdString(workspace_.path()));
}

void TForm1::show_task_controls() {
    const bool tasks = workspace_.mode() == Mode::tasks;
    PanelTaskOpt->setVisible(tasks);
    PanelWYRGA_action->setVisible(tasks);
    SpeedButtonNotes_Tasks->setToolTip(tasks ? tr("Switch to notes") : tr("Switch to tasks"));
}

Draft TForm1::draft(bool always) const {
    Draft d;
    if (!always && !workspace_.edited()) return d;
    d.keys = PanelArticle->keysBytes();
    d.lines = PanelArticle->lineBytes();
    QString text = PanelArticle->keysText();
    if (workspace_.mode() == Mode::tasks) {
        d.task = PanelTaskOpt->values();
        d.weekly = PanelTaskOpt->weekly();
        d.monthly = PanelTaskOpt->monthly();
        text += PanelTaskOpt->warningDaysText();
    }
    text += PanelArticle->textLines().join(u'\n');
    d.lacking = characters_lacking(text, workspace_.code_page()).toStdString();
    return d;
}

// Start-up and shutdown.

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_once) return;
    shown_once = true;
    FormShow();
    // The window manager frames the window a moment after it is shown.
    for (int ms : {100, 1000})
        QTimer::singleShot(ms, this, [this] { fit_frame_to_screen(); });
}

void TForm1::FormShow() {
    const Settings& s = workspace_.settings();
    PanelHeadLines->setColumnWidths(s.KeysW, s.Col2W);
    apply_fonts();
    show_task_controls();
    show_save_state();
    PanelHeadLines->focusList();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (closed) return event->accept();
    if (!run(workspace_.close(draft()))) return event->ignore();
    run(workspace_.write_settings(window_geometry()));
    closed = true;
    event->accept();
}

void TForm1::end_session() {
    if (closed) return;
    closed = true;
    // No message box now: the session may be gone before anyone could answer it.
    if (!workspace_.end_session(draft()))
        std::fprintf(stderr, "Pindrel: what was typed could not be kept beside %s\n",
                     workspace_.path().c_str());
    (void)workspace_.write_settings(window_geometry());
}

void TForm1::open_request(const QStringList& arguments) {
    if (arguments == QStringList{"--red-tasks"}) {
        // Every step leaves the shown record first, and may be cancelled by its question.
        if (workspace_.mode() != Mode::tasks && !run(workspace_.switch_mode(draft()))) return;
        PanelHeadLines->setSearchText({});
        if (!run(workspace_.type_search({}, draft()))) return;
        if (workspace_.filter() != Filter::red) run(workspace_.choose_filter(Filter::red, draft()));
        return;
    }
    if (arguments.size() != 2) return;
    if (arguments[0] == "--search") {
        PanelHeadLines->setSearchText(arguments[1]);
        run(workspace_.type_search(bytes_of(arguments[1]), draft()));
        return;
    }
    const std::optional<ResultTarget> target = result_target(arguments[1].toStdString());
    if (arguments[0] != "--show-record" || !target) return;
    // Every step leaves the shown record first, and may be cancelled by its question.
    if (workspace_.mode() != target->mode && !run(workspace_.switch_mode(draft()))) return;
    if (workspace_.filter() != Filter::all && !run(workspace_.choose_filter(Filter::all, draft())))
        return;
    PanelHeadLines->setSearchText({});
    if (!run(workspace_.type_search({}, draft()))) return;
    const std::string keys = bytes_of(QString::fromStdString(target->keys));
    if (const auto row = row_of_keys(*workspace_.rows(), *workspace_.index(), keys))
        run(workspace_.show_row(*row, draft()));
}

WindowGeometry TForm1::window_geometry() const {
    WindowGeometry geometry;
    geometry.left = x();
    geometry.top = y();
    // Wayland neither tells a client where its window stands nor lets it choose: the place
    // remembered (from an X11 session) is kept as it was, not overwritten with nothing.
    if (QGuiApplication::platformName().startsWith("wayland")) {
        geometry.left = workspace_.settings().left;
        geometry.top = workspace_.settings().top;
    }
    geometry.height = height();
    geometry.full_width = full_width_of_window(width(), static_cast<int>(workspace_.mode()));
    geometry.headlines_width = PanelHeadLines->width();
    geometry.keywords_column = PanelHeadLines->keywordsColumnWidth();
    geometry.days_column = PanelHeadLines->daysColumnWidth();
    return geometry;
}

// The list and the search.

void TForm1::ListViewHeadLinesRatingClick(int row) {
    if (row >= 0) run(workspace_.show_row(static_cast<std::size_t>(row), draft()));
}

void TForm1::ListViewHeadLinesRatingKeyUp(int row) {
    if (row >= 0 && workspace_.shown_row() != static_cast<std::size_t>(row))
        run(workspace_.show_row(static_cast<std::size_t>(row), draft()));
}

void TForm1::ListViewHeadLinesRatingCurrentChanged(int row) {
    // However the current row moved (a right-click, a press released on another line), the
    // record shown is the row selected.
    if (row < 0 || workspace_.shown_row() == static_cast<std::size_t>(row)) return;
    run(workspace_.show_row(static_cast<std::size_t>(row), draft()));
}

void TForm1::EditInputChange() {
    // The user is typing in the box: the caret stays where it was, unless the program changed
    // the text (a comma taken out), when it goes to the end.
    const QString typed = PanelHeadLines->searchText();
    const int caret = PanelHeadLines->searchCaret();
    run(workspace_.type_search(bytes_of(typed), draft()));
    const QString now = PanelHeadLines->searchText();
    PanelHeadLines->setSearchCaret(now == typed ? caret : static_cast<int>(now.size()));
}

void TForm1::CheckBoxArtSearchClick() {
    run(workspace_.tick_text_search(PanelHeadLines->textSearchTicked(), draft()));
}

void TForm1::filter_button_clicked(int value) {
    run(workspace_.choose_filter(static_cast<Filter>(value), draft()));
    PanelHeadLines->focusList();
}

// Editing.

void TForm1::any_modification_to_buttons_display() {
    if (filling_) return;
    workspace_.mark_edited();
    // The editor marks itself on every edit; its mark follows the workspace's.
    show_save_state();
}

void TForm1::SaveNoteTask() {
    // With no change typed, Save writes the shown record again (and with it what an earlier
    // write did not get into the file).
    if (!run(workspace_.save(draft(true)))) return;
    // The search box keeps its text, selected so that the next search replaces it.
    PanelHeadLines->selectAllSearchText();
    PanelHeadLines->focusList();
}

void TForm1::SpeedButtonAddClick() {
    if (run(workspace_.add(draft(true)))) PanelHeadLines->focusList();
}

void TForm1::SpeedButtonDelClick() {
    if (!run(workspace_.remove())) return;
    PanelHeadLines->selectAllSearchText();
    PanelHeadLines->focusList();
}

void TForm1::SpeedButtonNotes_TasksClick() {
    if (!run(workspace_.switch_mode(draft()))) return;
    // The window widens or narrows by the task panel.
    const bool tasks = workspace_.mode() == Mode::tasks;
    resize(width() + (tasks ? kTaskPanelWidth : -kTaskPanelWidth), height());
    PanelHeadLines->selectAllSearchText();
    PanelHeadLines->focusList();
}

// Files.

void TForm1::MenuNewClick() {
    if (run(workspace_.new_store(draft()))) PanelHeadLines->selectAllSearchText();
}

void TForm1::OpenFile() {
    if (run(workspace_.open_store(draft()))) PanelHeadLines->selectAllSearchText();
    PanelHeadLines->focusList();
}

void TForm1::MenuSaveasClick() {
    run(workspace_.save_store_as());
}

void TForm1::MenuImportClick() {
    if (run(workspace_.import_store(draft()))) PanelHeadLines->selectAllSearchText();
}

void TForm1::MenuExportClick() {
    run(workspace_.export_listed());
}

}  // namespace pindrel
