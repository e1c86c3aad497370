// Weekly and monthly recurrence: a done repeating task whose completion date has passed moves
// straight to its next occurrence on or after today, and every task header gets its days left
// and colour status refreshed for today.
#pragma once

#include <string>
#include <string_view>

#include "store/record_index.h"
#include "store/store.h"
#include "tasks/calendar.h"

namespace pindrel {

// One task header line (trimmed) moved and refreshed. A header without the options marker comes
// back unchanged; options that do not have sixteen fields come back only packed again.
std::string weekly_monthly_shift_one_task(std::string_view header, const Now& now);

// The pass over a whole tasks store, in memory: every line whose trimmed form is a task header
// is replaced by its shifted form. Returns today_text.
std::string weekly_monthly_shift_SFdb_tasks(Store& tasks, const Now& now);

// The moment a task's yellow or red warning begins: its day count (a count that fails the digits
// test or is over the limit counts as 0) before the completion moment.
DateTime warning_start(std::string_view days_field, DateTime completed);

// The one-task step as the reload's shift-header hook.
ShiftOneTask shift_one_task_hook(const Now& now);

}  // namespace pindrel
