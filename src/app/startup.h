// The start-up work that needs no window: loading both stores, moving finished recurring tasks
// on, giving an empty store its default record; and the window width by mode, which start-up,
// the mode switch and shutdown share.
#pragma once

#include <cstdint>
#include <string>

#include "app/settings.h"
#include "store/store.h"
#include "store/store_file.h"
#include "tasks/calendar.h"

namespace pindrel {

// The window is this much narrower in notes mode, where the task panel is hidden.
inline constexpr std::int32_t kTaskPanelWidth = 167;

// The window width for full_width (the width with the task panel) in a mode. A mode other than
// 0 or 1 is sized as the tasks mode.
std::int32_t window_width_for_mode(std::int32_t full_width, std::int32_t task_mode);
// full_width from the window's width in a mode.
std::int32_t full_width_of_window(std::int32_t window_width, std::int32_t task_mode);

// Where a window may stand on the screen, in pixels.
struct ScreenArea {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
};

// The remembered geometry fitted to the screen: the window at most the area's size (and at least
// a usable one), wholly inside it; the headline panel within the window and the columns at most
// the area's width, and the fonts no taller than a quarter of its height. Values that already fit
// are kept. A settings file with a width of 99999999 would otherwise have the window allocate
// gigabytes at every start.
Settings fitted_to_screen(Settings settings, ScreenArea area, std::int32_t task_mode);

struct StartupStores {
    Store notes;
    Store tasks;
    StoreRead notes_read, tasks_read;  // what reading each file gave
    // What each file held, before the recurrence pass and the default records changed the stores.
    StoreSnapshot notes_as_read, tasks_as_read;
    std::string today_text;            // set by the recurrence pass
};

// Loads both store files (a missing or unreadable one starts empty; the reads say which), runs
// the recurrence pass over the tasks and adds the default records to empty stores; nothing is
// written.
StartupStores load_stores_at_startup(const std::string& notes_path, const std::string& tasks_path,
                                     const Now& now,
                                     const FileAccess& access = system_file_access());

}  // namespace pindrel
