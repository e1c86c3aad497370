#include "app/startup.h"

#include <algorithm>

#include "store/header_line.h"
#include "store/store_file.h"
#include "tasks/recurrence.h"

namespace pindrel {

std::int32_t window_width_for_mode(std::int32_t full_width, std::int32_t task_mode) {
    return task_mode == 0 ? full_width - kTaskPanelWidth : full_width;
}

std::int32_t full_width_of_window(std::int32_t window_width, std::int32_t task_mode) {
    return task_mode == 0 ? window_width + kTaskPanelWidth : window_width;
}

Settings fitted_to_screen(Settings s, ScreenArea area, std::int32_t task_mode) {
    constexpr std::int32_t kMinWidth = 400, kMinHeight = 300, kMinPanel = 20;
    const auto fit = [](std::int64_t v, std::int64_t low, std::int64_t high) {
        return static_cast<std::int32_t>(std::clamp(v, low, std::max(low, high)));
    };
    // In 64 bits: a remembered width near the 32-bit limits must not wrap.
    const std::int64_t remembered = std::int64_t{s.widtht} - (task_mode == 0 ? kTaskPanelWidth : 0);
    const std::int32_t width = fit(remembered, std::min(kMinWidth, area.width), area.width);
    s.widtht = full_width_of_window(width, task_mode);
    s.height = fit(s.height, std::min(kMinHeight, area.height), area.height);
    s.left = fit(s.left, area.left, std::int64_t{area.left} + area.width - width);
    s.top = fit(s.top, area.top, std::int64_t{area.top} + area.height - s.height);
    s.HLinesW = fit(s.HLinesW, kMinPanel, width - kMinPanel);
    s.KeysW = fit(s.KeysW, 0, area.width);
    s.Col2W = fit(s.Col2W, 0, area.width);
    // A font whose letters are taller than a quarter of the screen has no use; drawing one of
    // 100000 points would take the window minutes. Sizes of 0 or less mean the usual size.
    const std::int64_t max_points =
        std::max<std::int64_t>(8, std::int64_t{area.height} * 72 / 96 / 4);
    for (std::int32_t* size : {&s.search_font.size, &s.editor_font.size})
        if (*size > max_points) *size = static_cast<std::int32_t>(max_points);
    return s;
}

StartupStores load_stores_at_startup(const std::string& notes_path, const std::string& tasks_path,
                                     const Now& now, const FileAccess& access) {
    StartupStores stores;
    // A missing or unreadable file leaves its store empty; it then gets its default record.
    stores.notes_read = read_store(notes_path, stores.notes, access);
    stores.tasks_read = read_store(tasks_path, stores.tasks, access);
    stores.notes_as_read = stores.notes.snapshot();
    stores.tasks_as_read = stores.tasks.snapshot();
    stores.today_text = weekly_monthly_shift_SFdb_tasks(stores.tasks, now);
    add_default_record_if_empty(stores.notes, default_note_record());
    add_default_record_if_empty(stores.tasks,
                                default_task_record_at_startup(date_text(add_days(now.today, 7))));
    return stores;
}

}  // namespace pindrel
