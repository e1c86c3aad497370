// Finding records without the window: the terminal's --find and --show, and the desktop's search.
// The stores are read where the window reads them (the settings file names them), with the
// window's rules: the recurrence pass moves finished tasks on in memory, and the rows are rated
// as the list rates them. Nothing is written: no backups, no settings, no moved task; a store is
// read again only when its file changed.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/file_locations.h"
#include "io/file_access.h"
#include "io/file_stamp.h"
#include "search/rating.h"
#include "store/store.h"
#include "tasks/calendar.h"
#include "tasks/task_status.h"
#include "text/code_page.h"
#include "workspace/listing.h"
#include "workspace/reminder.h"
#include "workspace/result_id.h"
#include "workspace/stores.h"

namespace pindrel {

struct LookupQuery {
    Mode mode = Mode::notes;
    std::string search_text;  // UTF-8, as typed into the search box
    bool text = false;        // the records' text too, as "Search Text" does
    Filter filter = Filter::all;
    std::size_t limit = std::numeric_limits<std::size_t>::max();
};

// A task's colour as a word: "white", "yellow", "red" or "green".
const char* colour_word(StatusColour colour);

// One listed row, in UTF-8.
struct FoundRow {
    std::string keys;  // the whole keyword text
    // Its significant part as the store holds it, which the listing knows the record by (the
    // desktop's result id).
    std::string key_bytes;
    // A task's days counted from today to its date (due_days_text): "12", "0" on the day,
    // "-3" once it has passed, "completed", or empty without a date. The list shows 0 days
    // left for an overdue task, as the store keeps it.
    std::string days_left;
    StatusColour colour = StatusColour::window;
    std::string first_line;  // the first line of the record's text
    int rating = 0;          // the rating the list orders the row by (RowRating), for the search
};

class Lookup {
  public:
    struct Setup {
        FileLocations files;
        std::string locale_name;
        std::function<Now()> clock;
        const FileAccess* file_access = nullptr;  // the system's when not given
    };
    explicit Lookup(Setup setup);
    ~Lookup();

    // The rows the window would list for the query, best first, each with its rating. What
    // could not be read is added to problems (one line each, for the terminal).
    std::vector<FoundRow> find(const LookupQuery& query, std::vector<std::string>& problems);
    // The text of the record with that keyword text, whole or its significant part (found as
    // Save finds it), its lines joined by "\n"; nothing when there is none.
    std::optional<std::string> show(Mode mode, const std::string& keys,
                                    std::vector<std::string>& problems);
    // The row of the record a desktop result names (its keywords whole or their significant
    // part), as find() gives it.
    std::optional<FoundRow> row_of(const ResultTarget& target, std::vector<std::string>& problems);
    // The reminder due for today's tasks, as the window would send it at its start; nothing
    // when the settings turn reminders off.
    std::optional<Reminder> reminder_due(std::vector<std::string>& problems);
    // Where the reminder sent is kept.
    std::string reminder_memory() const { return reminder_memory_path(setup_.files); }
    // How many times a store file was read: it is read again only when it changed.
    std::size_t reads() const { return reads_; }

  private:
    struct Loaded;
    Loaded& loaded(Mode mode, std::vector<std::string>& problems);
    FoundRow found_row(const Loaded& l, Mode mode, std::uint32_t entry, const Now& now) const;
    // The index entry of the record with that keyword text (store bytes), whole or significant.
    std::optional<std::size_t> entry_of(const Loaded& l, Mode mode, const std::string& keys) const;
    std::string store_bytes(const std::string& utf8) const;
    std::string terminal_text(std::string_view bytes) const;

    Setup setup_;
    CodePage code_page_;
    std::unique_ptr<Loaded> stores_[2];
    std::size_t reads_ = 0;
    bool remind_ = true;
};

}  // namespace pindrel
