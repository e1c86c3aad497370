// The reminder's notification as the user reads it, in the window's language.
#pragma once

#include <QString>

#include "workspace/reminder.h"

namespace pindrel {

// "3 tasks need attention"
QString reminder_summary(const Reminder& reminder);
// The names listed, one a line, then "and 2 more" for the rest.
QString reminder_body(const Reminder& reminder);

}  // namespace pindrel
