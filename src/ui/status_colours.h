// The colours of the four task statuses on screen: the window colour, yellow (253, 253, 192),
// red (254, 192, 192) and green (205, 255, 205); and the highlight of found search words.
#pragma once

#include <QColor>

#include "tasks/task_status.h"

namespace pindrel {

// The background of the search words found in the shown text.
inline const QColor kSearchHighlightColour(255, 255, 0);

inline QColor status_qcolour(StatusColour colour, const QColor& window_colour) {
    switch (colour) {
        case StatusColour::yellow:
            return QColor(253, 253, 192);
        case StatusColour::red:
            return QColor(254, 192, 192);
        case StatusColour::green:
            return QColor(205, 255, 205);
        case StatusColour::window:
            break;
    }
    return window_colour;
}

}  // namespace pindrel
