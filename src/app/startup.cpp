#include "app/startup.h"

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

StartupStores load_stores_at_startup(const std::string& notes_path, const std::string& tasks_path,
                                     const Now& now, const FileAccess& access) {
    StartupStores stores;
    // A missing or unreadable file leaves its store empty; it then gets its default record.
    stores.notes_read = read_store(notes_path, stores.notes, access);
    stores.tasks_read = read_store(tasks_path, stores.tasks, access);
    stores.today_text = weekly_monthly_shift_SFdb_tasks(stores.tasks, now);
    add_default_record_if_empty(stores.notes, default_note_record());
    add_default_record_if_empty(stores.tasks,
                                default_task_record_at_startup(date_text(add_days(now.today, 7))));
    return stores;
}

}  // namespace pindrel
