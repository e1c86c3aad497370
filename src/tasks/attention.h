// The tasks a reminder names: the red ones, which need attention, and the yellow ones whose
// yellow day is today, when work on them should begin. Read from a tasks store the recurrence
// pass has brought to today, as the list shows it.
#pragma once

#include <string>
#include <vector>

#include "store/header_line.h"
#include "store/store.h"
#include "tasks/calendar.h"

namespace pindrel {

struct AttentionTask {
    std::string keys;  // the keyword text, in the store's bytes
    TaskStatus status = TaskStatus::red;
    std::int64_t days_left = 0;
};

// Red tasks first, then those turned yellow today; each by days left, then in the store's order.
std::vector<AttentionTask> tasks_needing_attention(const Store& tasks, const Now& now);

}  // namespace pindrel
