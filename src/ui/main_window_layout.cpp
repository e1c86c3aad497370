// The main window's parts, their places and sizes, and the handlers each of them reaches.
#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/startup.h"
#include "ui/about_box.h"
#include "ui/command_bar.h"
#include "ui/day_watch.h"
#include "ui/main_window.h"
#include "ui/notifier.h"
#include "ui/options_dialog.h"
#include "ui/record_editor.h"
#include "ui/search_panel.h"
#include "ui/store_watcher.h"
#include "ui/task_panel.h"
#include "ui/tight_layout.h"
#include "ui/tool_pictures.h"
#include "ui/window_commands.h"

namespace pindrel {

// Builds the window's widgets, routes their signals to the window's handlers, pulls the framed
// window back onto the screen and gathers the geometry to remember. The steps share the member
// pointers that build_controls fills: connect_handlers dereferences the panels, commands, dialogs
// and watchers, and window_geometry reads the headline panel, so build_controls must run before
// both. fit_frame_to_screen works from the difference between frame and client size, so it has to
// wait until the window is framed.
void TForm1::build_controls() {
    QFont font("Arial");
    font.setPixelSize(12);
    // Set before the children exist; they inherit it until given fonts of their own, as
    // apply_fonts does for the editor and the headline panel.
    setFont(font);
    setWindowIcon(tool_icon(ToolPicture::notes_tasks));
    resize(1113, 906);
    // Comes before the toolbar and the menu bar, which are both filled from it; connect_handlers
    // later hooks this object's actions.
    commands_ = new WindowCommands(this);
    ToolBarMain = new CommandBar(*commands_, this);
    addToolBar(Qt::TopToolBarArea, ToolBarMain);
    commands_->fillMenuBar(menuBar());
    // The status line says what Undo would take back.
    statusBar()->setObjectName("StatusLine");
    statusBar()->setSizeGripEnabled(false);

    auto* main = new QWidget(this);
    main->setObjectName("PanelMain");
    auto* main_layout = new QVBoxLayout(main);
    main_layout->setContentsMargins(5, 5, 5, 5);
    auto* notes = new QWidget(main);
    notes->setObjectName("PanelNotes");
    main_layout->addWidget(notes);
    auto* notes_layout = tight_layout<QHBoxLayout>(notes);
    Splitter = new QSplitter(Qt::Horizontal, notes);
    Splitter->setObjectName("Splitter");
    Splitter->setHandleWidth(5);
    // Dragging the handle stops at a panel's minimum size instead of folding the list or the
    // editor away.
    Splitter->setChildrenCollapsible(false);
    notes_layout->addWidget(Splitter, 1);
    PanelHeadLines = new SearchPanel(Splitter);
    Splitter->addWidget(PanelHeadLines);
    PanelArticle = new RecordEditor(&workspace_.code_page(), Splitter);
    Splitter->addWidget(PanelArticle);
    // Growing the window widens the editor; only the splitter changes the headline panel.
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    PanelTaskOpt = new TaskPanel(&workspace_.code_page(), notes);
    // Beside the splitter rather than in it, and without stretch, so the handle shares out width
    // between list and editor only.
    notes_layout->addWidget(PanelTaskOpt);
    setCentralWidget(main);

    // Both dialogs live as long as the window and are only shown and hidden.
    about_box = new TFormAbout(build_about_texts(), setup_.desktop, this);
    FormOptions = new TFormOptions(setup_.prompts, this);
    store_watcher_ = new StoreWatcher(this);
    day_watch_ = new DayWatch(this);
}

void TForm1::connect_handlers() {
    SearchPanel* search = PanelHeadLines;
    // One user action can raise several of these three signals. The key handler skips the row at
    // LV_ind, and the current-row handler skips it while a record is shown; the click handler has
    // no such check.
    connect(search, &SearchPanel::rowClicked, this,
            [this](int row) { ListViewHeadLinesRatingClick(row); });
    connect(search, &SearchPanel::rowKeyReleased, this,
            [this](int row) { ListViewHeadLinesRatingKeyUp(row); });
    connect(search, &SearchPanel::currentRowMoved, this,
            [this](int row) { ListViewHeadLinesRatingCurrentChanged(row); });
    connect(search, &SearchPanel::searchTextChanged, this, [this] { EditInputChange(); });
    connect(search, &SearchPanel::textSearchClicked, this, [this] { CheckBoxArtSearchClick(); });

    RecordEditor* editor = PanelArticle;
    const auto edited = [this] { any_modification_to_buttons_display(); };
    connect(editor, &RecordEditor::keysEdited, this, edited);
    connect(editor, &RecordEditor::textEdited, this, edited);
    connect(editor, &RecordEditor::pasteRequested, this,
            [this] { SpeedButtonPasteFromClipboardClick(); });
    connect(editor, &RecordEditor::linkClicked, this,
            [this](const QString& address) { RichEditArticleClick(address); });
    connect(PanelTaskOpt, &TaskPanel::edited, this, edited);
    // Both kinds of task edit reach the same handler here; the difference between the signals is
    // not used at this point.
    connect(PanelTaskOpt, &TaskPanel::editedKeepingStatus, this, edited);
    connect(PanelTaskOpt, &TaskPanel::doneClicked, this,
            [this] { workspace_.mark_done_clicked(); });

    CommandBar* bar = ToolBarMain;
    connect(bar, &CommandBar::filterChosen, this,
            [this](Filter filter) { filter_button_clicked(filter); });
    connect(bar, &CommandBar::pasteClicked, this, [this] { SpeedButtonPasteFromClipboardClick(); });
    // The hint is made when the pointer enters, from at most the first 500 characters of the
    // clipboard at that moment.
    connect(bar, &CommandBar::pasteHovered, this,
            [this] { SpeedButtonPasteFromClipboardMouseEnter(); });

    const WindowCommands& c = *commands_;
    const auto on = [this](QAction* action, void (TForm1::*handler)()) {
        // The inner lambda drops the checked flag that triggered carries and holds its own copy of
        // the handler pointer, so it stays valid after this method returns.
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    on(c.save, &TForm1::SaveNoteTask);
    on(c.add, &TForm1::SpeedButtonAddClick);
    on(c.remove, &TForm1::SpeedButtonDelClick);
    on(c.notes_tasks, &TForm1::SpeedButtonNotes_TasksClick);
    on(c.new_store, &TForm1::MenuNewClick);
    on(c.open, &TForm1::OpenFile);
    on(c.save_as, &TForm1::MenuSaveasClick);
    on(c.import, &TForm1::MenuImportClick);
    on(c.export_listed, &TForm1::MenuExportClick);
    on(c.about, &TForm1::menuaboutClick);
    on(c.help, &TForm1::menuhelp1Click);
    on(c.options, &TForm1::MenuOptionsClick);
    on(c.undo, &TForm1::SpeedButtonUndoClick);
    on(c.redo, &TForm1::MenuRedoClick);
    // close() sends a close event, so the window can still refuse to go.
    connect(c.exit, &QAction::triggered, this, [this] { close(); });
    connect(c.focus_search, &QAction::triggered, search, &SearchPanel::focusSearchBox);
    connect(FormOptions, &TFormOptions::changed, this,
            [this](const WindowOptions& values) { apply_options(values); });

    connect(store_watcher_, &StoreWatcher::changed, this,
            [this] { run(workspace_.notice_disk_change()); });
    connect(day_watch_, &DayWatch::dayMayHaveChanged, this, [this] { day_may_have_changed(); });
    // The notifier is optional; without one there is no sender to connect.
    if (setup_.notifier)
        connect(setup_.notifier, &Notifier::chosen, this, [this] {
            come_forward();
            open_request({"--red-tasks"});
        });
}

void TForm1::fit_frame_to_screen() {
    // The remembered size was fitted to the screen without the window manager's frame, which
    // is known only once the window is framed: the whole frame is put on the screen now.
    if (isMaximized() || isFullScreen()) return;
    // The area the remembered geometry was fitted to at start-up.
    const ScreenArea& a = setup_.workspace.available;
    const ScreenSize& screen = setup_.workspace.screen;
    // An unknown work area has zero width or height, and the whole screen then stands in for it.
    const QRect area = a.width > 0 && a.height > 0 ? QRect(a.left, a.top, a.width, a.height)
                                                   : QRect(0, 0, screen.width, screen.height);
    if (area.isEmpty()) return;
    const QRect frame = frameGeometry();
    if (area.contains(frame)) return;
    // resize() takes the size without the frame, so the frame's share is kept apart.
    const int frame_w = frame.width() - width(), frame_h = frame.height() - height();
    // The minimum size wins over the area, so on a very small screen the frame may still stick
    // out.
    const int w = std::max(minimumWidth(), std::min(width(), area.width() - frame_w));
    const int h = std::max(minimumHeight(), std::min(height(), area.height() - frame_h));
    resize(w, h);
    // QRect::right() is left + width - 1, hence the + 1. The outer max keeps the limits in order,
    // which std::clamp requires, when the frame is larger than the area. Downwards likewise: with
    // an area 800 high from 0, a client height of 906 and 30 of frame, h becomes 770, bottom is
    // 799 + 1 - 800 = 0, and the window moves to the top.
    const int right = std::max(area.left(), area.right() + 1 - (w + frame_w));
    const int bottom = std::max(area.top(), area.bottom() + 1 - (h + frame_h));
    // move() places the frame's corner, so the frame's position is clamped, not the client area's.
    move(std::clamp(frame.x(), area.left(), right), std::clamp(frame.y(), area.top(), bottom));
}

WindowGeometry TForm1::window_geometry() const {
    WindowGeometry geometry;
    // x() and y() include the frame while width() and height() do not, matching what move() and
    // resize() take.
    geometry.left = x();
    geometry.top = y();
    // Wayland neither tells a client where its window stands nor lets it choose: the place
    // remembered (from an X11 session) is kept as it was, not overwritten with nothing.
    if (QGuiApplication::platformName().startsWith("wayland")) {
        geometry.left = workspace_.settings().left;
        geometry.top = workspace_.settings().top;
    }
    geometry.height = height();
    // The window is wider with the task panel than without it, so the width is converted by mode
    // before it is remembered.
    geometry.full_width = full_width_of_window(width(), static_cast<int>(workspace_.mode()));
    geometry.headlines_width = PanelHeadLines->width();
    geometry.keywords_column = PanelHeadLines->keywordsColumnWidth();
    geometry.days_column = PanelHeadLines->daysColumnWidth();
    return geometry;
}

}  // namespace pindrel
