// The colours of the four task statuses on screen: the window colour, yellow (253, 253, 192),
// red (254, 192, 192) and green (205, 255, 205); the highlight of found search words; and the
// text colour that stays readable on them in a light or a dark theme.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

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

// The contrast of two colours as the Web Content Accessibility Guidelines measure it, from 1
// (the same) to 21 (black on white).
inline double contrast_ratio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text colour for a background: the preferred one (the user's font colour, the theme's)
// where it reads well (a contrast of 4.5 or more), else black or white, whichever reads better.
// The light task colours under a dark theme's light text need this, and so does the font's
// default black on a dark theme's list.
inline QColor readable_on(const QColor& background, const QColor& preferred) {
    if (contrast_ratio(background, preferred) >= 4.5) return preferred;
    const QColor black(Qt::black), white(Qt::white);
    return contrast_ratio(background, black) >= contrast_ratio(background, white) ? black : white;
}

}  // namespace pindrel
