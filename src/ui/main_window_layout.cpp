// The main window's controls: names, captions, hints, sizes and docking.
#include <QButtonGroup>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/startup.h"
#include "search/rating.h"
#include "store/header_line.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/record_editor.h"
#include "ui/search_panel.h"
#include "ui/status_colours.h"
#include "ui/task_panel.h"
#include "ui/tool_pictures.h"

namespace pindrel {

namespace {

QFont arial_pixels(int pixels) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    return font;
}

// A box layout with no margins and no spacing: the panels sit edge to edge.
template <typename Layout>
Layout* tight_layout(QWidget* owner) {
    auto* layout = new Layout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QToolButton* tool_button(QWidget* parent, const char* name, const QString& caption, QIcon icon,
                         int width, int height) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(22, 22));
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextBesideIcon);
    // A translated caption longer than the English one widens its button rather than being cut.
    button->setFixedSize(std::max(width, button->sizeHint().width()), height);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

void TForm1::fit_frame_to_screen() {
    // The remembered size was fitted to the screen without the window manager's frame, which
    // is known only once the window is framed: the whole frame is put on the screen now.
    if (isMaximized() || isFullScreen()) return;
    // The area the remembered geometry was fitted to at start-up.
    const ScreenArea& a = setup_.available;
    const QRect area = a.width > 0 && a.height > 0
                           ? QRect(a.left, a.top, a.width, a.height)
                           : QRect(0, 0, setup_.screen.width, setup_.screen.height);
    if (area.isEmpty()) return;
    const QRect frame = frameGeometry();
    if (area.contains(frame)) return;
    const int frame_w = frame.width() - width(), frame_h = frame.height() - height();
    const int w = std::max(minimumWidth(), std::min(width(), area.width() - frame_w));
    const int h = std::max(minimumHeight(), std::min(height(), area.height() - frame_h));
    resize(w, h);
    const int right = std::max(area.left(), area.right() + 1 - (w + frame_w));
    const int bottom = std::max(area.top(), area.bottom() + 1 - (h + frame_h));
    move(std::clamp(frame.x(), area.left(), right), std::clamp(frame.y(), area.top(), bottom));
}

void TForm1::build_controls() {
    setFont(arial_pixels(12));
    setWindowIcon(tool_icon(ToolPicture::notes_tasks));
    resize(1113, 906);
    build_tool_bar();

    PanelMain = new QWidget(this);
    PanelMain->setObjectName("PanelMain");
    auto* main_layout = new QVBoxLayout(PanelMain);
    main_layout->setContentsMargins(5, 5, 5, 5);
    PanelNotes = new QWidget(PanelMain);
    PanelNotes->setObjectName("PanelNotes");
    main_layout->addWidget(PanelNotes);
    auto* notes_layout = tight_layout<QHBoxLayout>(PanelNotes);

    Splitter = new QSplitter(Qt::Horizontal, PanelNotes);
    Splitter->setObjectName("Splitter");
    Splitter->setHandleWidth(5);
    Splitter->setChildrenCollapsible(false);
    notes_layout->addWidget(Splitter, 1);
    PanelHeadLines = new SearchPanel(Splitter);
    Splitter->addWidget(PanelHeadLines);
    PanelArticle = new RecordEditor(&workspace_.code_page(), Splitter);
    Splitter->addWidget(PanelArticle);
    // Growing the window widens the editor; only the splitter changes the headline panel.
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    PanelTaskOpt = new TaskPanel(&workspace_.code_page(), setup_.clock, PanelNotes);
    notes_layout->addWidget(PanelTaskOpt);
    setCentralWidget(PanelMain);
    build_menus();
}

void TForm1::build_tool_bar() {
    ToolBarMain = new QToolBar(this);
    ToolBarMain->setObjectName("ToolBarMain");
    ToolBarMain->setMovable(false);
    ToolBarMain->setFloatable(false);
    ToolBarMain->setFixedHeight(38);
    ToolBarMain->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBarMain);

    SpeedButtonOpen = tool_button(ToolBarMain, "SpeedButtonOpen", tr("Open"),
                                  tool_icon(ToolPicture::open), 80, 35);
    SpeedButtonSaveArt = tool_button(ToolBarMain, "SpeedButtonSaveArt", tr("Save"),
                                     tool_icon(ToolPicture::save), 80, 35);
    SpeedButtonUndo = tool_button(ToolBarMain, "SpeedButtonUndo", tr("Undo"),
                                  tool_icon(ToolPicture::undo), 80, 35);
    SpeedButtonPasteFromClipboard = tool_button(ToolBarMain, "SpeedButtonPasteFromClipboard",
                                                tr("Paste"), tool_icon(ToolPicture::paste), 80, 35);
    SpeedButtonAdd =
        tool_button(ToolBarMain, "SpeedButtonAdd", tr("Add"), tool_icon(ToolPicture::add), 80, 35);
    SpeedButtonDel = tool_button(ToolBarMain, "SpeedButtonDel", tr("Delete"),
                                 tool_icon(ToolPicture::remove), 80, 35);
    SpeedButtonNotes_Tasks = tool_button(ToolBarMain, "SpeedButtonNotes_Tasks", tr("Notes/Tasks"),
                                         tool_icon(ToolPicture::notes_tasks), 166, 35);
    for (QToolButton* b :
         {SpeedButtonOpen, SpeedButtonSaveArt, SpeedButtonUndo, SpeedButtonPasteFromClipboard,
          SpeedButtonAdd, SpeedButtonDel, SpeedButtonNotes_Tasks})
        ToolBarMain->addWidget(b);

    PanelWYRGA = new QWidget(ToolBarMain);
    PanelWYRGA->setObjectName("PanelWYRGA");
    PanelWYRGA->setFixedSize(191, 35);
    auto* filters = tight_layout<QHBoxLayout>(PanelWYRGA);
    const QColor white(Qt::white);
    struct FilterButton {
        const char* name;
        const char* spoken;  // the name a screen reader reads out
        const char* hint;
        StatusColour colour;
        int value;  // the Filter it sets
    };
    const auto status = [](TaskStatus s) { return static_cast<int>(s); };
    const FilterButton buttons[] = {
        {"SpeedButtonW", QT_TR_NOOP("White tasks"), QT_TR_NOOP("Show only the white tasks"),
         StatusColour::window, status(TaskStatus::white)},
        {"SpeedButtonY", QT_TR_NOOP("Yellow tasks"), QT_TR_NOOP("Show only the yellow tasks"),
         StatusColour::yellow, status(TaskStatus::yellow)},
        {"SpeedButtonR", QT_TR_NOOP("Red tasks"), QT_TR_NOOP("Show only the red tasks"),
         StatusColour::red, status(TaskStatus::red)},
        {"SpeedButtong", QT_TR_NOOP("Green tasks"), QT_TR_NOOP("Show only the green tasks"),
         StatusColour::green, status(TaskStatus::green)},
        {"SpeedButtonAll", QT_TR_NOOP("All tasks"), QT_TR_NOOP("Show all tasks"),
         StatusColour::window, kAllColours},
    };
    filter_buttons = new QButtonGroup(this);
    filter_buttons->setExclusive(false);  // plain buttons; the chosen one is disabled instead
    for (const FilterButton& f : buttons) {
        const bool all = f.value == kAllColours;
        QToolButton* button =
            tool_button(PanelWYRGA, f.name, QString(),
                        filter_icon(status_qcolour(f.colour, white), all), 38, 35);
        button->setToolTip(tr(f.hint));
        button->setAccessibleName(tr(f.spoken));
        filters->addWidget(button);
        filter_buttons->addButton(button, f.value);
        // Ctrl+1 to Ctrl+5, in the buttons' order: only while the button is there to click.
        auto* shortcut = new QAction(this);
        shortcut->setObjectName(QString(f.name) + "Shortcut");
        const auto key = static_cast<Qt::Key>(Qt::Key_1 + filter_buttons->buttons().size() - 1);
        shortcut->setShortcut(QKeySequence(Qt::CTRL | key));
        connect(shortcut, &QAction::triggered, button, [button] {
            if (button->isVisible() && button->isEnabled()) button->click();
        });
        addAction(shortcut);
    }
    filters->addStretch();
    // A widget on a tool bar is shown and hidden through its action.
    PanelWYRGA_action = ToolBarMain->addWidget(PanelWYRGA);
}

void TForm1::build_menus() {
    auto action = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    // Alt and the underlined letter open a menu and choose its item, for the keyboard alone.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName("MenuFile");
    MenuNew = action(file, "MenuNew", tr("&New"));
    MenuOpen = action(file, "MenuOpen", tr("&Open"));
    MenuSave = action(file, "MenuSave", tr("&Save"));
    MenuSaveas = action(file, "MenuSaveas", tr("Save &as"));
    MenuImport = action(file, "MenuImport", tr("&Import"));
    MenuExport = action(file, "MenuExport", tr("&Export"));
    MenuExit = action(file, "MenuExit", tr("E&xit"));
    QMenu* service = menuBar()->addMenu(tr("&Service"));
    service->setObjectName("MenuService");
    MenuOptions = action(service, "MenuOptions", tr("&Options"));
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("MenuHelp");
    menuabout = action(help, "menuabout", tr("&About"));
    menuhelp1 = action(help, "menuhelp1", tr("&Help"));

    // The keys users expect. Save's works only while there is a change to save, as the menu item.
    MenuSave->setShortcut(QKeySequence("Ctrl+S"));
    MenuOpen->setShortcut(QKeySequence("Ctrl+O"));
    MenuExit->setShortcut(QKeySequence("Ctrl+Q"));
    FocusSearchBox = new QAction(this);
    FocusSearchBox->setObjectName("FocusSearchBox");
    FocusSearchBox->setShortcut(QKeySequence("Ctrl+F"));
    addAction(FocusSearchBox);

    menuhelp1->setShortcut(QKeySequence::HelpContents);
    // Both dialogs live as long as the window and are only shown and hidden.
    about_box = new TFormAbout(build_about_texts(), setup_.desktop, this);
    FormOptions = new TFormOptions(setup_.prompts, this);
}

}  // namespace pindrel
