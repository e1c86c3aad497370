/*
 * Answers lookups from stores read on demand, one kept per mode together with its listing. Each
 * public lookup goes through loaded() first: it reads the settings afresh, which sets the code
 * page and the reminder switch, and reads the store only when its path or stamp differs from the
 * kept one. The order matters, because store_bytes() and terminal_text() convert with the code
 * page that loaded() chose last. Search text and keywords go in as store bytes, and rows come out
 * through found_row(), which find() and row_of() share, so that both describe a record alike.
 */
#include "workspace/lookup.h"

#include "app/ini_file.h"
#include "app/settings.h"
#include "app/startup.h"
#include "search/headline_rows.h"
#include "search/record_display.h"
#include "search/search_box.h"
#include "store/header_line.h"
#include "store/record_edit.h"
#include "tasks/due_days.h"
#include "tasks/recurrence.h"
#include "text/utf8_text.h"

namespace pindrel {

const char* colour_word(StatusColour colour) {
    switch (colour) {
        case StatusColour::yellow:
            return "yellow";
        case StatusColour::red:
            return "red";
        case StatusColour::green:
            return "green";
        // The window's own colour stands for a white task; breaking out of the switch also gives a
        // value outside the enum a word.
        case StatusColour::window:
            break;
    }
    return "white";
}

// The listing keeps a pointer to the store, so the two live in one heap object whose address stays
// the same for as long as the slot holds it.
struct Lookup::Loaded {
    std::string path;
    FileStamp stamp;
    bool read = false;
    Store store;
    Listing listing;
};

Lookup::Lookup(Setup setup) : setup_(std::move(setup)), code_page_(CodePage::latin1()) {
    if (!setup_.file_access) setup_.file_access = &system_file_access();
}

// Defined here because destroying the unique_ptrs needs Loaded complete, and the header only
// declares it.
Lookup::~Lookup() = default;

Lookup::Loaded& Lookup::loaded(Mode mode, std::vector<std::string>& problems) {
    const FileAccess& access = *setup_.file_access;
    // The settings name the stores and their code page; they are read each time, being small.
    const IniFile ini(setup_.files.ini_path, access);
    // A failed read of the settings is reported but does not end the lookup.
    if (const Status& s = ini.read_status(); !s)
        problems.push_back("Unable to read " + s.path() + ": " + reason_words(s));
    const Settings settings = read_settings(ini, default_settings({}, setup_.files.data_dir));
    code_page_ = choose_code_page(settings.code_page, setup_.locale_name);
    remind_ = settings.remind == 1;
    const std::string& path = mode == Mode::tasks ? settings.pdlt_path : settings.pdln_path;

    std::unique_ptr<Loaded>& slot = stores_[mode == Mode::tasks ? 1 : 0];
    if (!slot) slot = std::make_unique<Loaded>();
    Loaded& l = *slot;
    const FileStamp now = stamp_of(path);
    if (l.read && l.path == path && l.stamp == now) return l;

    ++reads_;
    // One reading of the clock serves both the loading and the recurrence hook below, so a call
    // around midnight cannot use two different days.
    const Now today = setup_.clock();
    // Both paths are given; only this mode's store is taken.
    StartupStores stores =
        load_stores_at_startup(mode == Mode::notes ? path : std::string(),
                               mode == Mode::tasks ? path : std::string(), today, access);
    const StoreRead& read = mode == Mode::tasks ? stores.tasks_read : stores.notes_read;
    if (read.outcome == StoreRead::Outcome::unreadable)
        problems.push_back("Unable to read " + path + ": " + reason_words(read.failure));
    l.path = path;
    // The stamp is the one reported by the read, not the one taken before it, so that it belongs
    // to the contents kept if the file changed in between.
    l.stamp = read.outcome == StoreRead::Outcome::missing ? FileStamp{} : read.stamp;
    l.read = true;
    l.store = std::move(mode == Mode::tasks ? stores.tasks : stores.notes);
    // Comes before the indexing, since the index refers to the store by line number.
    add_trailing_empty_line(l.store);
    l.listing.index_store(l.store, code_page_.folding(),
                          mode == Mode::tasks ? shift_one_task_hook(today) : ShiftOneTask{});
    return l;
}

std::vector<FoundRow> Lookup::find(const LookupQuery& query, std::vector<std::string>& problems) {
    Loaded& l = loaded(query.mode, problems);
    // The search box's rules and the window's listing.
    const SearchBoxText box = search_box_text(store_bytes(query.search_text));
    l.listing.list(box.text, {query.mode == Mode::tasks, query.filter, query.text});
    const HeadlineRows& rows = *l.listing.rows();
    // Built after list(), which sets the words it rates by.
    const RowRating rating(l.listing.words(), code_page_.folding(), query.mode == Mode::tasks);
    const Now now = setup_.clock();

    std::vector<FoundRow> found;
    // Rows are already best first, so stopping at the limit keeps the best: with a limit of 10 and
    // 200 rows, only the first 10 are converted and rated here.
    for (std::size_t i = 0; i < rows.size() && found.size() < query.limit; ++i) {
        found.push_back(found_row(l, query.mode, rows[i].entry, now));
        found.back().rating = rating.of(*l.listing.index(), rows[i].entry);
    }
    return found;
}

FoundRow Lookup::found_row(const Loaded& l, Mode mode, std::uint32_t entry, const Now& now) const {
    const HeadlineRow row{entry};
    FoundRow f;
    const RecordIndex& index = *l.listing.index();
    const std::string_view header = l.store[static_cast<std::size_t>(row_header_line(index, row))];
    f.key_bytes = row_keywords(index, row);
    // Falls back on the significant part when the header yields no whole keyword text.
    f.keys = terminal_text(whole_keyword_text(header).value_or(f.key_bytes));
    if (mode == Mode::tasks) {
        f.days_left = due_days_text(due_days(row_task_options(index, row), now));
        f.colour = status_colour_of_options(row_task_options(index, row));
    }
    const auto lines = record_text_lines(l.store, row_header_line(index, row));
    if (!lines.empty()) f.first_line = terminal_text(lines.front());
    return f;
}

std::optional<std::size_t> Lookup::entry_of(const Loaded& l, Mode mode,
                                            const std::string& keys) const {
    // A listed row or a result id names the record by its significant part, looked up as given;
    // a keyword text given whole is cut to that part.
    const RecordIndex& index = *l.listing.index();
    if (const auto entry = duplicate_entry(index, keys)) return entry;
    return duplicate_entry(index, significant_keyword_text(keys, mode == Mode::tasks));
}

std::optional<FoundRow> Lookup::row_of(const ResultTarget& target,
                                       std::vector<std::string>& problems) {
    // Loading chooses the code page the keywords are put in.
    const Loaded& l = loaded(target.mode, problems);
    const std::optional<std::size_t> entry =
        entry_of(l, target.mode, keys_in_store(target, code_page_));
    if (!entry) return std::nullopt;
    return found_row(l, target.mode, static_cast<std::uint32_t>(*entry), setup_.clock());
}

std::optional<std::string> Lookup::show(Mode mode, const std::string& keys,
                                        std::vector<std::string>& problems) {
    const Loaded& l = loaded(mode, problems);
    const std::string bytes = store_bytes(keys);
    const RecordIndex& index = *l.listing.index();
    // Tries the keywords as given, then cut, as entry_of() does, but needs the header's line and
    // not the index entry.
    std::optional<std::size_t> header = header_line_of_keys(index, bytes);
    if (!header)
        header = header_line_of_keys(index, significant_keyword_text(bytes, mode == Mode::tasks));
    if (!header) return std::nullopt;
    return terminal_text(
        join_editor_lines(record_text_lines(l.store, static_cast<std::int64_t>(*header))));
}

std::optional<Reminder> Lookup::reminder_due(std::vector<std::string>& problems) {
    const Loaded& l = loaded(Mode::tasks, problems);
    // Checked after loading, which has just set it from the settings.
    if (!remind_) return std::nullopt;
    // The namespace is spelled out because the member of the same name hides the free function.
    return pindrel::reminder_due(l.store, setup_.clock(), code_page_, reminder_memory(),
                                 *setup_.file_access);
}

std::string Lookup::store_bytes(const std::string& utf8) const {
    return store_bytes_of_utf8(code_page_, utf8);
}

std::string Lookup::terminal_text(std::string_view bytes) const {
    return readable_utf8(code_page_, bytes);
}

}  // namespace pindrel
