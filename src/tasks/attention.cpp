/*
 * Picks the tasks to remind of out of a tasks store, taking status and days left from the header
 * fields instead of recomputing them. Each line is narrowed by header entry, options part, field
 * count and colour. One AttentionFields object serves all lines, and what passes is copied out and
 * sorted.
 */
#include "tasks/attention.h"

#include <algorithm>

#include "store/comma_text.h"
#include "tasks/recurrence.h"
#include "text/text_bytes.h"

namespace pindrel {
namespace {

// The four fields the choice needs, read without unpacking all sixteen: the pass runs over
// every task at start-up. The strings keep their room from one task to the next.
struct AttentionFields {
    std::size_t count = 0;
    std::string completed, yellow_days, status, days_left;

    // Fields past the last item keep the previous task's text, so the strings may be used only
    // after count has been checked. Items skipped by the default case are counted too.
    void read(std::string_view options_text) {
        count = 0;
        for_each_comma_item(options_text, [this](std::string_view item) {
            switch (count++) {
                case TaskField::completed_date:
                    completed.assign(item);
                    break;
                case TaskField::yellow_days:
                    yellow_days.assign(item);
                    break;
                case TaskField::status:
                    status.assign(item);
                    break;
                case TaskField::days_left:
                    days_left.assign(item);
                    break;
                default:
                    break;
            }
        });
    }
};

}  // namespace

std::vector<AttentionTask> tasks_needing_attention(const Store& tasks, const Now& now) {
    std::vector<AttentionTask> found;
    // Midnight at the start of yesterday. With today 10 May and completion on 15 May, five yellow
    // days begin the warning on 10 May, so the task is named; six begin it on 9 May, which is not
    // later than yesterday.
    const DateTime yesterday{add_days(now.today, -1)};
    AttentionFields f;
    for (const std::string_view line : tasks) {
        const std::optional<std::string_view> entry = header_entry_text(line);
        if (!entry) continue;
        const EntryParts parts = split_entry_text(*entry);
        if (!parts.has_options) continue;
        f.read(parts.options_text);
        if (f.count != kTaskOptionCount) continue;
        const bool red = f.status == status_text(TaskStatus::red);
        // Yellow today but not yesterday: its warning began today.
        const bool turned_yellow =
            f.status == status_text(TaskStatus::yellow) &&
            warning_start(f.yellow_days, tdate_by_yyyymmdd(f.completed, now)) > yesterday;
        if (!red && !turned_yellow) continue;
        found.push_back({std::string(parts.keyword_text),
                         red ? TaskStatus::red : TaskStatus::yellow,
                         IsDigit(f.days_left) ? digits_value(f.days_left) : 0});
    }
    std::stable_sort(found.begin(), found.end(), [](const AttentionTask& a, const AttentionTask& b) {
        // Only red and yellow tasks are in the list, so when two differ, one of them is red.
        if (a.status != b.status) return a.status == TaskStatus::red;
        return a.days_left < b.days_left;
    });
    return found;
}

}  // namespace pindrel
