// Header lines of a store: the markers, the keyword text, the sixteen task option fields, and the
// lines the program writes by itself (new headers and the default records). The format itself is
// described in doc/store-format.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pindrel {

inline constexpr std::string_view kHeaderMarker = "~^~^~^~";
inline constexpr std::string_view kOptionsMarker = "~-~-~-~";
// Only this many characters after the header marker are significant.
inline constexpr std::size_t kSignificantHeaderChars = 999;
inline constexpr std::size_t kTaskOptionCount = 16;

// A task's colour status (field 9). Its number is its text form, "0" to "3", and the filter
// buttons' value.
enum class TaskStatus : std::int32_t { white = 0, yellow = 1, red = 2, green = 3 };
std::string_view status_text(TaskStatus status);

// Day counts (fields 4 and 5) above this are leftovers of a layout that kept dates there.
inline constexpr std::int64_t kMaxWarningDays = 1000;

// Shown when a task's options are missing or do not have sixteen fields.
inline constexpr std::string_view kFallbackOptions = "20200101,,,20200101,20200101,0,0,0,0,0,,,,,,";

enum TaskField : int {
    completed_date = 0,
    weekly_day,
    monthly_day,
    yellow_days,
    red_days,
    yellow_flag,
    red_flag,
    done_flag,
    status,
    days_left,
};

// The header test on the line as it is (record text readers).
bool is_header_line(std::string_view line);
// The header test on the trimmed line (index, lookup, text search, recurrence).
bool is_header_line_trimmed(std::string_view line);

// What the index keeps of a header line: the trimmed line's first 999 characters after the
// marker, trimmed again. Nothing when the trimmed line is no header.
std::optional<std::string_view> header_entry_text(std::string_view line);

// An entry text split at its first options marker.
struct EntryParts {
    std::string_view keyword_text;  // trimmed
    std::string_view options_text;  // after the marker, unchanged
    bool has_options = false;
};
EntryParts split_entry_text(std::string_view entry_text);

// The keyword text of a header line as the lookups compare it; nothing when it is no header.
std::optional<std::string_view> header_keyword_text(std::string_view line);

// The whole keyword text of a header line, however long: the trimmed line after the marker, up
// to its first options marker, trimmed. The keywords field shows it and a save writes it back;
// only its significant part (header_keyword_text) is compared and rated. Nothing when the line
// is no header.
std::optional<std::string_view> whole_keyword_text(std::string_view line);

// The significant part of a keyword text as typed: what header_keyword_text gives of the header
// a save or an add writes from it (a task's with its options marker after it).
std::string significant_keyword_text(std::string_view typed_keys, bool tasks);

// A task header split after its options marker; the options text is cut to 999 characters.
struct TaskHeaderSplit {
    std::string_view head;  // up to and including the options marker
    std::string_view options_text;
    bool has_options = false;
};
TaskHeaderSplit split_task_header(std::string_view line);

// The sixteen fields of an options text, or nothing when it does not unpack into sixteen.
std::optional<std::vector<std::string>> unpack_task_options(std::string_view options_text);

std::string build_note_header(std::string_view keyword_text);
std::string build_task_header(std::string_view keyword_text,
                              const std::vector<std::string>& options);

// Default records; dates are "yyyymmdd" texts supplied by the caller.
std::string default_note_record();
// Start-up form: due seven days after today, with days_left "7".
std::string default_task_record_at_startup(std::string_view date_in_seven_days);
// After New, opening an empty file or deleting the last task: due today, days_left "0".
std::string default_task_record_short(std::string_view today);

}  // namespace pindrel
