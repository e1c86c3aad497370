// The reminder's notification as the user reads it, in the window's language.
#pragma once

#include <QString>

#include "workspace/reminder.h"

namespace pindrel {

// How the notification service reads a body: as plain text, or as markup (a service that
// lists "body-markup" among its capabilities takes "<b>" and "&amp;" for markup).
enum class BodyForm { plain, markup };

// "3 tasks need attention"
QString reminder_summary(const Reminder& reminder);
// The names listed one a line, each after a bullet, then "… and 2 more" for the rest:
// "• pay rent\n• file taxes\n… and 2 more". A desktop that joins the lines into one (as GNOME's
// banner does) still shows where one name ends. A line break inside a name becomes a space.
QString reminder_body(const Reminder& reminder, BodyForm form = BodyForm::plain);

}  // namespace pindrel
