// `pindrel --remind`: the reminder of today's tasks that need attention, sent as the window sends
// it at its start, for a day the window is not opened (the desktop runs it at login).
#pragma once

#include <QString>
#include <functional>

#include "ui/notifier.h"
#include "workspace/lookup.h"

namespace pindrel {

// What choosing the notification does, with the desktop's activation token (perhaps empty).
using OpenRedTasks = std::function<void(const QString& activation_token)>;

// Sends the reminder due, if any, and runs the event loop while the notification is shown: until
// it is chosen or goes away, midnight, or the end of the session (SIGTERM, SIGHUP, SIGINT). A
// notification still shown when the wait ends is closed first. Nothing is written but the memory
// of the reminder sent. The exit status.
int remind_at_login(Lookup& lookup, Notifier& notifier, OpenRedTasks open_red_tasks);

// This program's window started on the red tasks, as a process of its own that may take the
// focus by the token.
void start_window_on_red_tasks(const QString& activation_token);

}  // namespace pindrel
