// What the task panel shows for a stored task: its values read from the header's options as they
// stand (no recalculation), with the fallback options for options that do not have sixteen
// fields.
#pragma once

#include <string>
#include <string_view>

#include "tasks/calendar.h"
#include "tasks/task_status.h"

namespace pindrel {

struct TaskPanelFill {
    DateTime completed;  // may carry a time of day when the stored date is no valid date
    bool weekly = false;
    bool monthly = false;
    std::string yellow_days;  // shown in the edit: the stored count, or "0"
    Date yellow;
    std::string red_days;
    Date red;
    bool done = false;
    StatusColour colour = StatusColour::window;
};

TaskPanelFill task_panel_fill(std::string_view options_text, const Now& now);

}  // namespace pindrel
