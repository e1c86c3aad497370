// The main window's tool bar (ToolBarMain): the buttons of the window's commands, the Paste
// button with the clipboard's text as its hint, and in tasks mode the five colour filters
// (PanelWYRGA), with Ctrl+1 to Ctrl+5 for them. It tells the window what the user asked for.
#pragma once

#include <QToolBar>

#include "workspace/listing.h"

class QButtonGroup;
class QToolButton;

namespace pindrel {

class WindowCommands;

class CommandBar : public QToolBar {
    Q_OBJECT
  public:
    CommandBar(const WindowCommands& commands, QWidget* parent);

    // The filters are there in tasks mode only.
    void setTaskMode(bool tasks);
    // The filter in force: its button is the one disabled.
    void setFilter(Filter filter);
    // The Paste button's hint: the text the paste would put in; none without text.
    void setPasteHint(const QString& hint);

  signals:
    void filterChosen(Filter filter);
    void pasteClicked();
    // The pointer came over the Paste button: the window gives it its hint.
    void pasteHovered();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void addFilters();

    QToolButton* paste_ = nullptr;
    QButtonGroup* filter_buttons_ = nullptr;  // each button's id is the Filter it sets
    QAction* filters_ = nullptr;              // the filters' place on the bar
};

}  // namespace pindrel
