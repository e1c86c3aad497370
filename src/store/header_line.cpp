/*
 * Cuts a header line into its keyword text and options text by looking for the two markers, and
 * joins such parts into lines again. The lookup path goes from header_entry_text, which applies
 * the 999-character limit, through split_entry_text to header_keyword_text. The string_views
 * handed out point into the caller's text, so that text must outlive them. The builders only join
 * and check nothing.
 */
#include "store/header_line.h"

#include "store/comma_text.h"
#include "text/text_bytes.h"

namespace pindrel {
namespace {

constexpr std::string_view kDefaultKeywords = "keyword1 keyword2";

// The literals hold fifteen commas, which makes sixteen fields: the date is field 0, days_left is
// field 9 after six zeros, and the last six are empty.
std::string default_task_record(std::string_view date, std::string_view days_left) {
    std::string line;
    line.append(kHeaderMarker).append(kDefaultKeywords).append(kOptionsMarker);
    line.append(date).append(",,,0,0,0,0,0,0,").append(days_left).append(",,,,,,");
    return line;
}

}  // namespace

bool is_header_line(std::string_view line) {
    return line.starts_with(kHeaderMarker);
}

bool is_header_line_trimmed(std::string_view line) {
    return trim(line).starts_with(kHeaderMarker);
}

std::optional<std::string_view> header_entry_text(std::string_view line) {
    // Trimming the end first would change nothing: the entry text is trimmed again below. So
    // most text lines are turned away after their first characters.
    std::size_t start = 0;
    while (start < line.size() && is_blank_byte(line[start]))
        ++start;
    const std::string_view t = line.substr(start);
    if (!t.starts_with(kHeaderMarker)) return std::nullopt;
    // Blanks right after the marker use up the limit before trim removes them: behind ten blanks,
    // only 989 characters of keywords and options remain.
    return trim(t.substr(kHeaderMarker.size(), kSignificantHeaderChars));
}

EntryParts split_entry_text(std::string_view entry_text) {
    EntryParts parts;
    const auto at = entry_text.find(kOptionsMarker);
    // An options marker cut in two by the 999-character limit no longer matches, so what is left
    // of it stays in the keyword text.
    if (at == std::string_view::npos) {
        parts.keyword_text = trim(entry_text);
        return parts;
    }
    parts.keyword_text = trim(entry_text.substr(0, at));
    parts.options_text = entry_text.substr(at + kOptionsMarker.size());
    parts.has_options = true;
    return parts;
}

std::optional<std::string_view> header_keyword_text(std::string_view line) {
    const auto entry = header_entry_text(line);
    if (!entry) return std::nullopt;
    return split_entry_text(*entry).keyword_text;
}

std::optional<std::string_view> whole_keyword_text(std::string_view line) {
    const std::string_view t = trim(line);
    if (!t.starts_with(kHeaderMarker)) return std::nullopt;
    const std::string_view after = t.substr(kHeaderMarker.size());
    // Without an options marker find gives npos, and substr then takes everything.
    return trim(after.substr(0, after.find(kOptionsMarker)));
}

std::string significant_keyword_text(std::string_view typed_keys, bool tasks) {
    // Blanks before the keywords count among the significant characters, and a task's options
    // marker ends them when it comes within those characters: the header itself tells.
    const std::string header =
        tasks ? build_task_header(typed_keys, {}) : build_note_header(typed_keys);
    // The view points into the local header, so it is copied before that goes away.
    return std::string(header_keyword_text(header).value_or(std::string_view()));
}

std::string_view status_text(TaskStatus status) {
    static constexpr std::string_view kTexts[] = {"0", "1", "2", "3"};
    return kTexts[static_cast<std::size_t>(status)];
}

TaskHeaderSplit split_task_header(std::string_view line) {
    TaskHeaderSplit split;
    const auto at = line.find(kOptionsMarker);
    if (at == std::string_view::npos) {
        split.head = line;
        return split;
    }
    const std::size_t options_at = at + kOptionsMarker.size();
    split.head = line.substr(0, options_at);
    // Here the limit counts from the options marker, not from the header marker as in
    // header_entry_text.
    split.options_text = line.substr(options_at, kSignificantHeaderChars);
    split.has_options = true;
    return split;
}

std::optional<std::vector<std::string>> unpack_task_options(std::string_view options_text) {
    std::vector<std::string> fields = unpack_comma_text(options_text);
    if (fields.size() != kTaskOptionCount) return std::nullopt;
    return fields;
}

std::string build_note_header(std::string_view keyword_text) {
    std::string line(kHeaderMarker);
    line.append(keyword_text);
    return line;
}

// Options are joined unquoted, so each must already be in packed form: a bare comma inside one
// would read back as two fields. With no options the line ends in the options marker, which
// significant_keyword_text relies on.
std::string build_task_header(std::string_view keyword_text,
                              const std::vector<std::string>& options) {
    std::string line = build_note_header(keyword_text);
    line.append(kOptionsMarker);
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (i > 0) line.push_back(',');
        line.append(options[i]);
    }
    return line;
}

std::string default_note_record() {
    return build_note_header(kDefaultKeywords);
}

std::string default_task_record_at_startup(std::string_view date_in_seven_days) {
    return default_task_record(date_in_seven_days, "7");
}

std::string default_task_record_short(std::string_view today) {
    return default_task_record(today, "0");
}

}  // namespace pindrel
