// The main window's tool bar (ToolBarMain): the buttons of the window's commands, the Paste
// button with the clipboard's text as its hint, and in tasks mode the five colour filters
// (PanelWYRGA), with Ctrl+1 to Ctrl+5 for them. It tells the window what the user asked for.
// The filters are checkable buttons of which the one in force is checked, so that a screen reader
// reads each of them with its state; choosing one is read out wherever the focus is.
#pragma once

#include <QToolBar>
#include <array>

#include "workspace/listing.h"

class QToolButton;

namespace pindrel {

class Announcer;
class WindowCommands;

class CommandBar : public QToolBar {
    Q_OBJECT
  public:
    CommandBar(const WindowCommands& commands, QWidget* parent);

    // The filters are there in tasks mode only.
    void setTaskMode(bool tasks);
    // The filter in force: its button is the one checked. Another than before is announced.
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
    // The user chose a filter: the window is asked for another, the one in force told again.
    void filter_pressed(Filter filter);
    QToolButton* button_of(Filter filter) const;
    void check_filter_in_force();
    void announce_filter_in_force();

    QToolButton* paste_ = nullptr;
    // By the Filter each sets. No button group: in one, a checked button would be the group's
    // only stop of the Tab key.
    std::array<QToolButton*, kAllColours + 1> filter_buttons_{};
    QAction* filters_ = nullptr;   // the filters' place on the bar
    Filter filter_ = Filter::all;  // the one in force, as the window last said
    bool checking_ = false;        // the bar itself is checking a button
    Announcer* announcer_ = nullptr;
};

}  // namespace pindrel
