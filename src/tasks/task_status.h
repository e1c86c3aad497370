// The rules of the task panel: from the completion, yellow and red dates, the two day counts and
// the done mark, the task's flags, colour status and days left (recalc_dates_color01_Done_01_
// status03), and the rules the panel's handlers apply to keep dates and day counts in step.
// The panel's controls live in the window; these functions only compute.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/header_line.h"
#include "tasks/calendar.h"

namespace pindrel {

// The status a task's flags give: done beats red, red beats yellow.
TaskStatus status_from_flags(bool yellow, bool red, bool done);

// The colour a status is shown in, as a row's or the swatch's background.
enum class StatusColour { window, yellow, red, green };

// "1" yellow, "2" red, "3" green, anything else the window colour.
StatusColour status_colour(std::string_view status);

// The colour of a list row by its options text; options without sixteen fields give the window
// colour.
StatusColour status_colour_of_options(std::string_view options_text);

// What the panel holds.
struct PanelValues {
    Date completed;
    Date yellow;
    Date red;
    std::string yellow_days;  // the edits' texts, unchanged
    std::string red_days;
    bool done = false;
};

// current_options: the values a save writes into the task header, and today_text.
struct CurrentOptions {
    std::string completed_date;
    std::string yellow_date;
    std::string yellow_days;
    std::string red_date;
    std::string red_days;
    std::string today_text;
    std::string yellow_flag;
    std::string red_flag;
    std::string done_flag;
    std::string status;
    std::string days_left;
};

CurrentOptions recalc_dates_color01_Done_01_status03(const PanelValues& panel, Date today);

// A completion date before today becomes today.
Date raise_completed_to_today(Date completed, Date today);

// The warning dates at their day counts before the completion date; a day count that fails the
// digits test counts as 0.
struct WarningDates {
    Date yellow;
    Date red;
};
WarningDates recalc_Pickeryellow_red_by_Completed_date(Date completed, std::string_view yellow_days,
                                                       std::string_view red_days);

// A yellow or red date picked in its calendar: after the completion date it goes back to it with
// the day count "0"; otherwise the day count becomes its distance to the completion date.
struct WarningPick {
    Date date;
    std::string days;
};
WarningPick warning_date_picked(Date completed, Date picked);

// A day count typed into its edit: the warning date it gives, or nothing when the text fails the
// digits test (the edit is then emptied and nothing else changes).
std::optional<Date> warning_days_typed(Date completed, std::string_view days_text);

// Adding a task stores at most 999 days left.
std::string days_left_capped_for_add(std::int64_t days_left);

}  // namespace pindrel
