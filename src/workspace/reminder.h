// The reminder of tasks that need attention, as the desktop's notification shows it, and the
// small memory that keeps the same reminder from coming twice in a day: the running window and
// the reminder at login (pindrel --remind) share it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/file_locations.h"
#include "io/file_access.h"
#include "io/status.h"
#include "store/store.h"
#include "tasks/attention.h"
#include "text/code_page.h"

namespace pindrel {

// How many task names the notification's body lists.
inline constexpr std::size_t kReminderNames = 5;
inline constexpr std::string_view kReminderMemoryName = "pdl.reminded";

// What the reminder tells; the window words it in the user's language.
struct Reminder {
    std::size_t count = 0;           // how many tasks need attention
    std::vector<std::string> names;  // the first few of them, in UTF-8
    std::string seen;                // the day and a digest of the set, as the memory keeps them
};

// The reminder of these tasks on that day; nothing when there are none.
std::optional<Reminder> reminder_for(const std::vector<AttentionTask>& tasks, Date today,
                                     const CodePage& page);

// The memory's file: the program's own, beside its settings. It holds no task's name.
std::string reminder_memory_path(const FileLocations& files);

// The reminder due for a tasks store the recurrence pass brought to today: nothing when no task
// needs attention, or when this set was announced today already.
std::optional<Reminder> reminder_due(const Store& tasks, const Now& now, const CodePage& page,
                                     const std::string& memory_path, const FileAccess& access);

// Kept once the desktop took the reminder (a private file, written whole or not at all).
Status remember_reminder(const std::string& memory_path, const Reminder& reminder,
                         const FileAccess& access);

}  // namespace pindrel
