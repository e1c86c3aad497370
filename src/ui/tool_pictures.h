// The tool bar's pictures, drawn at run time. Save and the five filter buttons have their own
// picture for the disabled state: a disabled Save is grey, a disabled filter button (the filter
// in force) carries a tick.
#pragma once

#include <QColor>
#include <QIcon>

namespace pindrel {

enum class ToolPicture { open, save, undo, paste, add, remove, notes_tasks };

QIcon tool_icon(ToolPicture picture);

// A filter button's icon: its colour, or the four status colours for "all".
QIcon filter_icon(const QColor& colour, bool all_colours);

}  // namespace pindrel
