// Builds store lines and store files for tests from records named as the user sees them, so a
// test states its notes and tasks instead of spelling markers, option fields and line ends.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "store/store.h"

namespace pindrel::test {

inline std::string note_header(const std::string& keywords) {
    return "~^~^~^~" + keywords;
}

// The options of a task header, field by field (see doc/store-format.md); fields 11 to 16 are
// written empty.
struct TaskFields {
    std::string completed_date = "20270101";
    std::string weekly_day, monthly_day;
    std::string yellow_days = "3", red_days = "1";
    std::string yellow_flag = "0", red_flag = "0", done_flag = "0";
    std::string status = "0";
    std::string days_left = "0";
};

inline std::string task_header(const std::string& keywords, const TaskFields& f = {}) {
    return note_header(keywords) + "~-~-~-~" + f.completed_date + "," + f.weekly_day + "," +
           f.monthly_day + "," + f.yellow_days + "," + f.red_days + "," + f.yellow_flag + "," +
           f.red_flag + "," + f.done_flag + "," + f.status + "," + f.days_left + ",,,,,,";
}

// A task listed with this status (0 white to 3 green) and days left.
inline std::string task_header(const std::string& keywords, int status, int days_left) {
    TaskFields f;
    f.done_flag = status == 3 ? "1" : "0";
    f.status = std::to_string(status);
    f.days_left = std::to_string(days_left);
    return task_header(keywords, f);
}

// Records one after the other: each a header line and its text lines.
class StoreBuilder {
  public:
    StoreBuilder& record(const std::string& header, std::initializer_list<std::string> text = {}) {
        lines_.push_back(header);
        lines_.insert(lines_.end(), text);
        return *this;
    }
    StoreBuilder& note(const std::string& keywords, std::initializer_list<std::string> text = {}) {
        return record(note_header(keywords), text);
    }
    StoreBuilder& task(const std::string& keywords, const TaskFields& fields,
                       std::initializer_list<std::string> text = {}) {
        return record(task_header(keywords, fields), text);
    }
    // Any line, as a file may hold it (text before the first header, stray blanks).
    StoreBuilder& line(const std::string& text) {
        lines_.push_back(text);
        return *this;
    }

    Store lines() const {
        Store store;
        for (const std::string& l : lines_)
            store.push_back(l);
        return store;
    }
    // The file's bytes: every line ended by CR LF.
    std::string file() const {
        std::string bytes;
        for (const std::string& l : lines_)
            bytes += l + "\r\n";
        return bytes;
    }

  private:
    std::vector<std::string> lines_;
};

}  // namespace pindrel::test
