// The tool bar's pictures, drawn at run time. Save has its own picture for the disabled state,
// grey; each filter button one for the filter in force, which carries a tick.
#pragma once

#include <QColor>
#include <QIcon>

namespace pindrel {

enum class ToolPicture { open, save, undo, paste, add, remove, notes_tasks };

QIcon tool_icon(ToolPicture picture);

// A filter button's icon: its colour, or the four status colours for "all"; ticked when the
// filter is in force.
QIcon filter_icon(const QColor& colour, bool all_colours, bool in_force);

}  // namespace pindrel
