// The window's handlers and the filling of its panels. A handler reads the panels, makes one
// workspace call and runs its reply: what to tell, what to ask, which file to choose; the panels
// are then filled from what the workspace holds.
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "ui/clipboard.h"
#include "ui/command_bar.h"
#include "ui/day_watch.h"
#include "ui/desktop.h"
#include "ui/message_texts.h"
#include "ui/notifier.h"
#include "ui/record_editor.h"
#include "ui/search_panel.h"
#include "ui/store_watcher.h"
#include "ui/task_panel.h"
#include "ui/text_codec.h"
#include "ui/window_commands.h"

namespace pindrel {

namespace {

Workspace::Setup with_write_finished(Workspace::Setup setup, std::function<void()> finished) {
    setup.write_finished = std::move(finished);
    return setup;
}

}  // namespace

TForm1::TForm1(WindowSetup setup, QWidget* parent)
    : QMainWindow(parent),
      setup_(std::move(setup)),
      workspace_(with_write_finished(setup_.workspace, [this] {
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
    // Connecting to the system bus waits for it: after the first rows are on screen.
    QTimer::singleShot(0, this, [this] {
        remind();
        day_watch_->listenForResume();
    });
}

TForm1::~TForm1() = default;

void TForm1::day_may_have_changed() {
    if (closed_) return;
    run(workspace_.notice_day());
    remind();
}

void TForm1::remind() {
    if (!setup_.notifier || closed_) return;
    const std::optional<Reminder> due = workspace_.reminder_due();
    if (!due) return;
    QPointer<TForm1> self(this);
    setup_.notifier->notify(*due, [self, reminder = *due](bool taken) {
        if (taken && self && !self->closed_) self->run(self->workspace_.reminder_sent(reminder));
    });
}

void TForm1::come_forward() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) day_may_have_changed();
}

QString TForm1::text_of(std::string_view bytes) const {
    return to_qstring(bytes, workspace_.code_page());
}

std::string TForm1::bytes_of(const QString& text) const {
    return to_bytes(text, workspace_.code_page());
}

// Replies and panels.

TForm1::Busy::Busy(TForm1& w) : window(w) {
    ++window.busy_;
}

TForm1::Busy::~Busy() {
    // Once the handler that began it has ended too.
    if (--window.busy_ == 0 && !window.waiting_requests_.empty())
        QTimer::singleShot(0, &window, [w = &window] { w->carry_out_waiting_requests(); });
}

void TForm1::carry_out_waiting_requests() {
    while (busy_ == 0 && !closed_ && !waiting_requests_.empty()) {
        const QStringList arguments = waiting_requests_.front();
        waiting_requests_.pop_front();
        open_request(arguments);
    }
}

bool TForm1::run(Reply reply) {
    const Busy busy(*this);
    // Shown while a long command pauses between pieces of its work; a run() nested under it (a
    // timer's, while the box takes the events) has its own.
    std::unique_ptr<ProgressBox> progress;
    for (;;) {
        if (!reply.working) progress.reset();
        // Nothing modal is shown over panels that name rows of an index changed under them.
        fill_panels();
        for (const Notice& notice : reply.notices)
            setup_.prompts->message(this, MessageTexts::notice(notice, workspace_.code_page()));
        // What the desktop answers is not looked at.
        if (!reply.open_with_desktop.empty())
            (void)setup_.desktop->open(shown_path(reply.open_with_desktop));
        if (reply.question) {
            const Question& q = *reply.question;
            const QString text = MessageTexts::question(q, workspace_.code_page());
            reply =
                workspace_.answer(setup_.prompts->question(this, text, q.with_cancel, q.escape));
        } else if (reply.file_question) {
            reply = workspace_.answer_file(choose_file(*reply.file_question));
        } else if (reply.working) {
            // Import is the one command that pauses so.
            if (!progress) progress = setup_.prompts->progress(this, tr("Importing records..."));
            const bool going_on = progress->show(reply.working->done, reply.working->total);
            // The session may have ended under the box: the command is gone, and going on
            // finds nothing to resume.
            reply = going_on ? workspace_.go_on() : workspace_.give_up();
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
    const Versions now = ws.versions();
    const bool tasks = ws.mode() == Mode::tasks;
    if (now.mode != filled_.mode) {
        setWindowTitle(QString(kProgramTitle) + "      " + QString::fromStdString(ws.path()));
        PanelTaskOpt->setVisible(tasks);
        ToolBarMain->setTaskMode(tasks);
        ToolBarMain->setFilter(ws.filter());
        commands_->setTaskMode(tasks);
        PanelHeadLines->setTaskMode(tasks);
        PanelHeadLines->setTextSearchTicked(ws.text_search());
        store_watcher_->watch(ws.path());
    }
    if (now.search != filled_.search) PanelHeadLines->setSearchText(text_of(ws.search_text()));
    if (now.listing != filled_.listing) {
        PanelHeadLines->setRows(ws.index(), ws.rows(), &ws.code_page());
        PanelTaskOpt->setTaskListed(!ws.rows()->empty());
    }
    if (now.shown != filled_.shown) {
        PanelTaskOpt->setToday(ws.day());
        if (std::optional<ShownRecord> record = ws.shown()) {
            if (tasks) PanelTaskOpt->fill(record->task);
            PanelArticle->showRecord(record->keys, record->text, std::move(record->marks));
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
    commands_->save->setEnabled(unsaved);
    show_undo_hints();
}

void TForm1::show_undo_hints() {
    const CodePage& page = workspace_.code_page();
    const bool typing = workspace_.edited();
    const auto undo = workspace_.undo_hint();
    const auto redo = workspace_.redo_hint();
    const QString undo_text = typing ? MessageTexts::typing_undo_hint()
                              : undo ? MessageTexts::change_hint(*undo, false, page)
                                     : QString();
    const QString redo_text = redo && !typing ? MessageTexts::change_hint(*redo, true, page)
                                              : QString();
    commands_->undo->setToolTip(undo_text.isEmpty() ? commands_->undo->text() : undo_text);
    commands_->redo->setToolTip(redo_text.isEmpty() ? commands_->redo->text() : redo_text);
    commands_->redo->setEnabled(!redo_text.isEmpty());
    statusBar()->showMessage(undo_text);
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
    if (shown_once_) return;
    shown_once_ = true;
    FormShow();
    // The window manager frames the window a moment after it is shown.
    for (int ms : {100, 1000})
        QTimer::singleShot(ms, this, [this] { fit_frame_to_screen(); });
}

void TForm1::FormShow() {
    const Settings& s = workspace_.settings();
    PanelHeadLines->setColumnWidths(s.KeysW, s.Col2W);
    apply_fonts();
    apply_wrapping();
    show_save_state();
    PanelHeadLines->focusList();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (closed_) return event->accept();
    if (!run(workspace_.close(draft()))) return event->ignore();
    run(workspace_.write_settings(window_geometry()));
    closed_ = true;
    event->accept();
}

void TForm1::end_session() {
    if (closed_) return;
    closed_ = true;
    // No message box now: the session may be gone before anyone could answer it. The next
    // start tells what was lost; the terminal hears it now.
    for (const Unkept& lost : workspace_.end_session(draft(), window_geometry()))
        std::fprintf(stderr,
                     "Pindrel: changes to %s could not be kept when Pindrel was stopped: %s\n",
                     lost.store_path.c_str(), lost.failure.message().c_str());
}

void TForm1::open_request(const QStringList& arguments) {
    if (closed_) return;
    // A question's box runs the events meanwhile: carried out now, the request would be refused
    // by the workspace (a question is open) after its panels had changed.
    if (busy_ > 0) {
        waiting_requests_.push_back(arguments);
        return;
    }
    if (arguments == QStringList{"--red-tasks"}) {
        run(workspace_.show_red_tasks(draft()));
    } else if (arguments.size() == 2 && arguments[0] == "--search") {
        run(workspace_.search_for(bytes_of(arguments[1]), draft()));
    } else if (arguments.size() == 2 && arguments[0] == "--show-record") {
        run(workspace_.show_result(arguments[1].toStdString(), draft()));
    }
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

void TForm1::filter_button_clicked(Filter filter) {
    run(workspace_.choose_filter(filter, draft()));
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

void TForm1::SpeedButtonUndoClick() {
    // Typing not yet saved is taken back in the editor, as it always was.
    if (workspace_.edited()) {
        PanelArticle->SpeedButtonUndoClick();
        return;
    }
    run(workspace_.undo_change());
}

void TForm1::MenuRedoClick() {
    if (workspace_.edited()) return;
    run(workspace_.redo_change());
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
