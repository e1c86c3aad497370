// The words a screen reader reads out for what a task's colour and its days column show, in the
// user's language: the list reads them for every task row, the task panel for its swatch.
#pragma once

#include <QString>

#include "tasks/task_status.h"

namespace pindrel {

// "white", "yellow", "red" or "green".
QString status_colour_word(StatusColour colour);

// A days column's count as words: "1 day left", "5 days left". A text that is no count (the
// word a done task shows) is read as it stands.
QString days_left_words(const QString& days_text);

}  // namespace pindrel
