#include "ui/status_words.h"

#include <QCoreApplication>

namespace pindrel {

QString status_colour_word(StatusColour colour) {
    switch (colour) {
        case StatusColour::yellow:
            return QCoreApplication::translate("pindrel::StatusWords", "yellow");
        case StatusColour::red:
            return QCoreApplication::translate("pindrel::StatusWords", "red");
        case StatusColour::green:
            return QCoreApplication::translate("pindrel::StatusWords", "green");
        case StatusColour::window:
            break;
    }
    // The window colour of a task not yet due for work: the "White tasks" of the filters.
    return QCoreApplication::translate("pindrel::StatusWords", "white");
}

QString days_left_words(const QString& days_text) {
    bool count = false;
    const int days = days_text.toInt(&count);
    if (!count) return days_text;
    // The English texts come without a translation, which alone would pick the plural form.
    if (days == 1) return QCoreApplication::translate("pindrel::StatusWords", "1 day left");
    return QCoreApplication::translate("pindrel::StatusWords", "%n days left", nullptr, days);
}

}  // namespace pindrel
