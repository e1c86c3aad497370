// The tool bar's buttons: names, captions, sizes and the filters.
#include "ui/command_bar.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>

#include "tasks/task_status.h"
#include "ui/announcer.h"
#include "ui/status_colours.h"
#include "ui/tight_layout.h"
#include "ui/tool_pictures.h"
#include "ui/window_commands.h"

namespace pindrel {
namespace {

constexpr int kButtonHeight = 35;

// A caption beside its picture; a translated caption longer than the English one widens its
// button rather than being cut.
void size_button(QToolButton* button, int width) {
    button->setIconSize(QSize(22, 22));
    button->setToolButtonStyle(button->text().isEmpty() ? Qt::ToolButtonIconOnly
                                                        : Qt::ToolButtonTextBesideIcon);
    button->setFixedSize(std::max(width, button->sizeHint().width()), kButtonHeight);
    button->setAutoRaise(true);
}

QToolButton* command_button(QWidget* parent, const char* name, QAction* command, int width) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setDefaultAction(command);
    size_button(button, width);
    return button;
}

// A filter button is checked by the window, when its filter is in force, never by the click
// that asks for it: a choice the window does not make leaves the check where it was. Checked,
// it looks as the filter in force always has: its ticked picture on a plain button.
class FilterButton : public QToolButton {
  public:
    FilterButton(const QIcon& picture, const QIcon& in_force, QWidget* parent)
        : QToolButton(parent), in_force_(in_force) {
        setIcon(picture);
        setCheckable(true);
    }

  protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        if (isChecked()) {
            option.state &= ~QStyle::State_On;
            option.icon = in_force_;
        }
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }

  private:
    QIcon in_force_;
};

}  // namespace

CommandBar::CommandBar(const WindowCommands& commands, QWidget* parent) : QToolBar(parent) {
    setObjectName("ToolBarMain");
    setMovable(false);
    setFloatable(false);
    setFixedHeight(38);
    setContextMenuPolicy(Qt::PreventContextMenu);

    paste_ = new QToolButton(this);
    paste_->setObjectName("SpeedButtonPasteFromClipboard");
    paste_->setText(tr("Paste"));
    paste_->setIcon(tool_icon(ToolPicture::paste));
    size_button(paste_, 80);
    connect(paste_, &QToolButton::clicked, this, &CommandBar::pasteClicked);
    paste_->installEventFilter(this);
    for (QToolButton* b :
         {command_button(this, "SpeedButtonOpen", commands.open, 80),
          command_button(this, "SpeedButtonSaveArt", commands.save, 80),
          command_button(this, "SpeedButtonUndo", commands.undo, 80), paste_,
          command_button(this, "SpeedButtonAdd", commands.add, 80),
          command_button(this, "SpeedButtonDel", commands.remove, 80),
          command_button(this, "SpeedButtonNotes_Tasks", commands.notes_tasks, 166)})
        addWidget(b);
    addFilters();
    announcer_ = new Announcer(this);
}

void CommandBar::addFilters() {
    auto* panel = new QWidget(this);
    panel->setObjectName("PanelWYRGA");
    panel->setFixedSize(191, kButtonHeight);
    auto* row = tight_layout<QHBoxLayout>(panel);
    const QColor white(Qt::white);
    struct FilterEntry {
        const char* name;
        const char* spoken;  // the name a screen reader reads out
        const char* hint;
        StatusColour colour;
        Filter filter;
    };
    const FilterEntry buttons[] = {
        {"SpeedButtonW", QT_TR_NOOP("White tasks"), QT_TR_NOOP("Show only the white tasks"),
         StatusColour::window, Filter::white},
        {"SpeedButtonY", QT_TR_NOOP("Yellow tasks"), QT_TR_NOOP("Show only the yellow tasks"),
         StatusColour::yellow, Filter::yellow},
        {"SpeedButtonR", QT_TR_NOOP("Red tasks"), QT_TR_NOOP("Show only the red tasks"),
         StatusColour::red, Filter::red},
        {"SpeedButtong", QT_TR_NOOP("Green tasks"), QT_TR_NOOP("Show only the green tasks"),
         StatusColour::green, Filter::green},
        {"SpeedButtonAll", QT_TR_NOOP("All tasks"), QT_TR_NOOP("Show all tasks"),
         StatusColour::window, Filter::all},
    };
    for (const FilterEntry& f : buttons) {
        const QColor colour = status_qcolour(f.colour, white);
        const bool all = f.filter == Filter::all;
        auto* button = new FilterButton(filter_icon(colour, all, false),
                                        filter_icon(colour, all, true), panel);
        button->setObjectName(f.name);
        button->setChecked(f.filter == filter_);
        size_button(button, 38);
        button->setToolTip(tr(f.hint));
        button->setAccessibleName(tr(f.spoken));
        row->addWidget(button);
        filter_buttons_[static_cast<std::size_t>(f.filter)] = button;
        const Filter filter = f.filter;
        connect(button, &QToolButton::clicked, this, [this, filter] { filter_pressed(filter); });
        // An assistive tool toggles a button rather than click it: a press all the same.
        connect(button, &QToolButton::toggled, this, [this, filter] {
            if (checking_) return;
            check_filter_in_force();
            filter_pressed(filter);
        });
        // Ctrl+1 to Ctrl+5, in the buttons' order (the filters' own): only while the button is
        // there to click.
        auto* shortcut = new QAction(panel);
        shortcut->setObjectName(QString(f.name) + "Shortcut");
        const auto key = static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(f.filter));
        shortcut->setShortcut(QKeySequence(Qt::CTRL | key));
        connect(shortcut, &QAction::triggered, button, [button] {
            if (button->isVisible()) button->click();
        });
        panel->addAction(shortcut);  // the bar itself would show it as a button
    }
    row->addStretch();
    // A widget on a tool bar is shown and hidden through its action.
    filters_ = addWidget(panel);
}

void CommandBar::setTaskMode(bool tasks) {
    filters_->setVisible(tasks);
}

void CommandBar::setFilter(Filter filter) {
    const bool changed = filter != filter_;
    filter_ = filter;
    check_filter_in_force();
    if (changed && filters_->isVisible()) announce_filter_in_force();
}

void CommandBar::filter_pressed(Filter filter) {
    if (filter == filter_)
        announce_filter_in_force();
    else
        emit filterChosen(filter);
}

QToolButton* CommandBar::button_of(Filter filter) const {
    return filter_buttons_[static_cast<std::size_t>(filter)];
}

void CommandBar::check_filter_in_force() {
    checking_ = true;
    for (QToolButton* button : filter_buttons_)
        button->setChecked(button == button_of(filter_));
    checking_ = false;
}

void CommandBar::announce_filter_in_force() {
    announcer_->announce(button_of(filter_)->accessibleName());
}

void CommandBar::setPasteHint(const QString& hint) {
    paste_->setToolTip(hint);
}

bool CommandBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == paste_ && event->type() == QEvent::Enter) emit pasteHovered();
    return QToolBar::eventFilter(watched, event);
}

}  // namespace pindrel
