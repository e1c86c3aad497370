// Task dates from any bytes: the options text a task panel is filled from, a date text, and the
// recurrence step over a task header on any day. Nothing crashes; a date text the program writes
// reads back as that date; the step is stable (a task moved on today is not moved again today,
// for a header within its significant length) and leaves a header without the options marker as
// it was.
#include <string>

#include "fuzz_input.h"
#include "store/header_line.h"
#include "tasks/calendar.h"
#include "tasks/recurrence.h"
#include "tasks/task_panel_fill.h"

namespace {

using namespace pindrel;

using fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    // A day between the years 1900 and 2155.
    const int year = 1900 + in.byte();
    const unsigned month = 1 + in.byte() % 12;
    const unsigned day = 1 + in.byte() % days_in_month(year, month);
    const Now now{make_date(year, month, day), std::chrono::hours(in.byte() % 24)};

    const std::string_view options = in.part();
    (void)task_panel_fill(options, now);
    (void)tdate_by_yyyymmdd(options, now);
    if (const auto parsed = parse_date_text(options))
        check(parse_date_text(date_text(*parsed)) == parsed, "a written date reads back");
    check(parse_date_text(date_text(now.today)) == now.today, "today's text reads back");

    std::string header = "~^~^~^~task";
    header += kOptionsMarker;
    header += in.part();
    for (const std::string& line : {header, std::string(in.rest())}) {
        const std::string once = weekly_monthly_shift_one_task(line, now);
        // Only the first 999 bytes of a header count: a longer one is cut when read again.
        if (once.size() <= kSignificantHeaderChars)
            check(weekly_monthly_shift_one_task(once, now) == once, "moved on once a day");
        if (line.find(kOptionsMarker) == std::string::npos)
            check(once == line, "no options marker: unchanged");
    }
    return 0;
}
