// The actions' captions, keys, pictures and object names, and the menus they stand in.
#include "ui/window_commands.h"

#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include "ui/tool_pictures.h"

namespace pindrel {
namespace {

QAction* command(QObject* owner, const char* name, const QString& caption) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    return action;
}

// A tool bar command with its picture; a menu shows it without (the menus have no pictures).
QAction* tool_command(QObject* owner, const char* name, const QString& caption,
                      ToolPicture picture) {
    QAction* action = command(owner, name, caption);
    action->setIcon(tool_icon(picture));
    action->setIconVisibleInMenu(false);
    return action;
}

}  // namespace

WindowCommands::WindowCommands(QWidget* window) : QObject(window) {
    // Alt and the underlined letter choose a menu item, for the keyboard alone.
    new_store = command(this, "MenuNew", tr("&New"));
    open = tool_command(this, "MenuOpen", tr("&Open"), ToolPicture::open);
    save = tool_command(this, "MenuSave", tr("&Save"), ToolPicture::save);
    save_as = command(this, "MenuSaveas", tr("Save &as"));
    import = command(this, "MenuImport", tr("&Import"));
    export_listed = command(this, "MenuExport", tr("&Export"));
    exit = command(this, "MenuExit", tr("E&xit"));
    options = command(this, "MenuOptions", tr("&Options"));
    about = command(this, "menuabout", tr("&About"));
    help = command(this, "menuhelp1", tr("&Help"));
    // The tool bar shows a caption without the menus' letters.
    open->setIconText(tr("Open"));
    save->setIconText(tr("Save"));

    undo = tool_command(this, "CommandUndo", tr("Undo"), ToolPicture::undo);
    redo = command(this, "MenuRedo", tr("&Redo"));
    add = tool_command(this, "CommandAdd", tr("Add"), ToolPicture::add);
    remove = tool_command(this, "CommandDelete", tr("Delete"), ToolPicture::remove);
    notes_tasks =
        tool_command(this, "CommandNotesTasks", tr("Notes/Tasks"), ToolPicture::notes_tasks);

    // The keys users expect. Save's works only while there is a change to save.
    save->setShortcut(QKeySequence("Ctrl+S"));
    open->setShortcut(QKeySequence("Ctrl+O"));
    exit->setShortcut(QKeySequence("Ctrl+Q"));
    // The editor and the search box keep their own Ctrl+Z for typing; the window's acts in the
    // list, and in the search box (SearchPanel hands it on).
    undo->setShortcut(QKeySequence("Ctrl+Z"));
    redo->setShortcut(QKeySequence("Ctrl+Shift+Z"));
    window->addAction(undo);
    window->addAction(redo);
    help->setShortcut(QKeySequence::HelpContents);
    focus_search = command(this, "FocusSearchBox", {});
    focus_search->setShortcut(QKeySequence("Ctrl+F"));
    window->addAction(focus_search);
}

void WindowCommands::fillMenuBar(QMenuBar* bar) const {
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName("MenuFile");
    file->addActions({new_store, open, save, save_as, import, export_listed, exit});
    QMenu* service = bar->addMenu(tr("&Service"));
    service->setObjectName("MenuService");
    service->addActions({redo, options});
    QMenu* help_menu = bar->addMenu(tr("&Help"));
    help_menu->setObjectName("MenuHelp");
    help_menu->addActions({about, help});
}

void WindowCommands::setTaskMode(bool tasks) {
    add->setToolTip(
        tasks ? tr("Add task. Before adding task, type in keywords in the keywords field")
              : tr("Add note. Before adding note, type in keywords in the keywords field"));
    remove->setToolTip(tasks ? tr("Delete the selected task") : tr("Delete the selected note"));
    notes_tasks->setToolTip(tasks ? tr("Switch to notes") : tr("Switch to tasks"));
}

}  // namespace pindrel
