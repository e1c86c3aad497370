// The tool bar's buttons: names, captions, sizes and the filters.
#include "ui/command_bar.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

#include "tasks/task_status.h"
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
}

void CommandBar::addFilters() {
    auto* panel = new QWidget(this);
    panel->setObjectName("PanelWYRGA");
    panel->setFixedSize(191, kButtonHeight);
    auto* row = tight_layout<QHBoxLayout>(panel);
    const QColor white(Qt::white);
    struct FilterButton {
        const char* name;
        const char* spoken;  // the name a screen reader reads out
        const char* hint;
        StatusColour colour;
        Filter filter;
    };
    const FilterButton buttons[] = {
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
    filter_buttons_ = new QButtonGroup(this);
    filter_buttons_->setExclusive(false);  // plain buttons; the chosen one is disabled instead
    for (const FilterButton& f : buttons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(f.name);
        button->setIcon(filter_icon(status_qcolour(f.colour, white), f.filter == Filter::all));
        size_button(button, 38);
        button->setToolTip(tr(f.hint));
        button->setAccessibleName(tr(f.spoken));
        row->addWidget(button);
        filter_buttons_->addButton(button, static_cast<int>(f.filter));
        // Ctrl+1 to Ctrl+5, in the buttons' order: only while the button is there to click.
        auto* shortcut = new QAction(panel);
        shortcut->setObjectName(QString(f.name) + "Shortcut");
        const auto key = static_cast<Qt::Key>(Qt::Key_1 + filter_buttons_->buttons().size() - 1);
        shortcut->setShortcut(QKeySequence(Qt::CTRL | key));
        connect(shortcut, &QAction::triggered, button, [button] {
            if (button->isVisible() && button->isEnabled()) button->click();
        });
        panel->addAction(shortcut);  // the bar itself would show it as a button
    }
    row->addStretch();
    connect(filter_buttons_, &QButtonGroup::idClicked, this,
            [this](int id) { emit filterChosen(static_cast<Filter>(id)); });
    // A widget on a tool bar is shown and hidden through its action.
    filters_ = addWidget(panel);
}

void CommandBar::setTaskMode(bool tasks) {
    filters_->setVisible(tasks);
}

void CommandBar::setFilter(Filter filter) {
    for (QAbstractButton* b : filter_buttons_->buttons())
        b->setEnabled(filter_buttons_->id(b) != static_cast<int>(filter));
}

void CommandBar::setPasteHint(const QString& hint) {
    paste_->setToolTip(hint);
}

bool CommandBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == paste_ && event->type() == QEvent::Enter) emit pasteHovered();
    return QToolBar::eventFilter(watched, event);
}

}  // namespace pindrel
