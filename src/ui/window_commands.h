// The main window's commands as actions, each made once: a command on the menu and on the tool
// bar (Open, Save) is one action, enabled in one place and with its keys. The menu items keep the
// names the program knows them by (MenuOpen, MenuSave, ...); the tool buttons take theirs from
// the tool bar.
#pragma once

#include <QObject>

class QAction;
class QMenuBar;
class QWidget;

namespace pindrel {

class WindowCommands : public QObject {
    Q_OBJECT
  public:
    // The window's shortcuts (Ctrl+F) act wherever the focus is in it.
    explicit WindowCommands(QWidget* window);

    // The menus of the menu bar, with their items.
    void fillMenuBar(QMenuBar* bar) const;
    // The hints that name the mode's records.
    void setTaskMode(bool tasks);

    // File.
    QAction* new_store = nullptr;
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* save_as = nullptr;
    QAction* import = nullptr;
    QAction* export_listed = nullptr;
    QAction* exit = nullptr;
    // Service and Help.
    QAction* options = nullptr;
    QAction* about = nullptr;
    QAction* help = nullptr;
    // The tool bar's own.
    // Undo takes back the shown record's typing, or else the last change of the store; Redo
    // makes a change taken back again. Their hints name the change.
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* add = nullptr;
    QAction* remove = nullptr;
    QAction* notes_tasks = nullptr;
    // Keys alone.
    QAction* focus_search = nullptr;  // Ctrl+F
};

}  // namespace pindrel
