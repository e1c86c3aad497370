#include "workspace/lookup.h"

#include "app/ini_file.h"
#include "app/settings.h"
#include "app/startup.h"
#include "search/headline_rows.h"
#include "search/record_display.h"
#include "search/search_box.h"
#include "store/record_edit.h"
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
        case StatusColour::window:
            break;
    }
    return "white";
}

struct Lookup::Loaded {
    std::string path;
    FileStamp stamp;
    bool read = false;
    Store store;
    std::shared_ptr<const RecordIndex> index;
};

Lookup::Lookup(Setup setup) : setup_(std::move(setup)), code_page_(CodePage::latin1()) {
    if (!setup_.file_access) setup_.file_access = &system_file_access();
}

Lookup::~Lookup() = default;

Lookup::Loaded& Lookup::loaded(Mode mode, std::vector<std::string>& problems) {
    const FileAccess& access = *setup_.file_access;
    // The settings name the stores and their code page; they are read each time, being small.
    const IniFile ini(setup_.files.ini_path, access);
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
    const Now today = setup_.clock();
    // Both paths are given; only this mode's store is taken.
    StartupStores stores = load_stores_at_startup(mode == Mode::notes ? path : std::string(),
                                                  mode == Mode::tasks ? path : std::string(),
                                                  today, access);
    const StoreRead& read = mode == Mode::tasks ? stores.tasks_read : stores.notes_read;
    if (read.outcome == StoreRead::Outcome::unreadable)
        problems.push_back("Unable to read " + path + ": " + reason_words(read.failure));
    l.path = path;
    l.stamp = read.outcome == StoreRead::Outcome::missing ? FileStamp{} : read.stamp;
    l.read = true;
    l.store = std::move(mode == Mode::tasks ? stores.tasks : stores.notes);
    add_trailing_empty_line(l.store);
    l.index = std::make_shared<const RecordIndex>(
        mode == Mode::tasks
            ? RecordIndex::build(l.store, code_page_.folding(), {}, shift_one_task_hook(today))
            : RecordIndex::build(l.store, code_page_.folding()));
    return l;
}

std::vector<FoundRow> Lookup::find(const LookupQuery& query, std::vector<std::string>& problems) {
    const Loaded& l = loaded(query.mode, problems);
    const SearchBoxText box = search_box_text(store_bytes(query.search_text));
    const std::vector<std::string> words = in_keys_to_SFin_keys(box.text);
    RatingRequest request;
    request.index = l.index;
    request.words = &words;
    request.task_mode = query.mode == Mode::tasks;
    request.filter_color = query.mode == Mode::tasks ? static_cast<int>(query.filter) : kAllColours;
    request.search_text = query.text;
    request.store = &l.store;
    request.folding = &code_page_.folding();
    const HeadlineRows rows = rate_records(request, nullptr);

    std::vector<FoundRow> found;
    for (std::size_t i = 0; i < rows.size() && found.size() < query.limit; ++i)
        found.push_back(found_row(l, query.mode, rows[i].entry));
    return found;
}

FoundRow Lookup::found_row(const Loaded& l, Mode mode, std::uint32_t entry) const {
    const HeadlineRow row{entry};
    FoundRow f;
    f.keys = terminal_text(row_keywords(*l.index, row));
    if (mode == Mode::tasks) {
        f.days_left = terminal_text(row_days_text(*l.index, row));
        f.colour = status_colour_of_options(row_task_options(*l.index, row));
    }
    const auto lines = record_text_lines(l.store, row_header_line(*l.index, row));
    if (!lines.empty()) f.first_line = terminal_text(lines.front());
    return f;
}

std::optional<FoundRow> Lookup::row_of(Mode mode, const std::string& keys,
                                       std::vector<std::string>& problems) {
    const Loaded& l = loaded(mode, problems);
    const std::optional<std::size_t> entry = duplicate_entry(*l.index, store_bytes(keys));
    if (!entry) return std::nullopt;
    return found_row(l, mode, static_cast<std::uint32_t>(*entry));
}

std::optional<std::string> Lookup::show(Mode mode, const std::string& keys,
                                        std::vector<std::string>& problems) {
    const Loaded& l = loaded(mode, problems);
    const std::optional<std::size_t> header = header_line_of_keys(*l.index, store_bytes(keys));
    if (!header) return std::nullopt;
    return terminal_text(
        join_editor_lines(record_text_lines(l.store, static_cast<std::int64_t>(*header))));
}

std::optional<Reminder> Lookup::reminder_due(std::vector<std::string>& problems) {
    const Loaded& l = loaded(Mode::tasks, problems);
    if (!remind_) return std::nullopt;
    return pindrel::reminder_due(l.store, setup_.clock(), code_page_, reminder_memory(),
                                 *setup_.file_access);
}

std::string Lookup::store_bytes(const std::string& utf8) const {
    if (code_page_.is_utf8()) return utf8;
    return code_page_.encode(utf8_to_utf16_keeping_bytes(utf8));
}

std::string Lookup::terminal_text(std::string_view bytes) const {
    return readable_utf8(code_page_, bytes);
}

}  // namespace pindrel
