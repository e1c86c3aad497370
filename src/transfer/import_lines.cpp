#include "transfer/import_lines.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "store/header_line.h"
#include "store/plus_names.h"
#include "text/text_bytes.h"

namespace pindrel {

struct StoreImport::Work {
    Work(const Store& s, const Store& i, bool t, const TextFolding& f)
        : store(s), imported(i), tasks(t), folding(f) {}

    const Store& store;
    const Store& imported;
    const bool tasks;
    const TextFolding folding;  // a copy: the caller's may be a temporary

    std::size_t store_at = 0;     // the next store line whose keyword text is taken
    std::size_t imported_at = 0;  // the next imported line
    // Keyword texts of the store and of the records imported so far, folded: a hash set, so
    // that a clash costs what one look-up costs, however many records have that text.
    std::unordered_set<std::string> taken;
    // By the names' layout and the folded keyword text they are made from: the first count of
    // signs not yet tried. The counts before it gave names already taken, and taken they stay,
    // so the next clash of that keyword text goes on from there.
    std::unordered_map<std::string, std::size_t> next_count;
    Store appended;
    std::size_t copied_to = 0;  // imported lines before this are in `appended` or left out
    bool leaving_out = false;   // the lines are those of a record left out
    std::size_t left_out = 0;
    std::string first_left_out;

    // Takes a keyword text; false when it was taken already.
    bool take(std::string_view keyword_text) {
        return taken.insert(folding.fold(keyword_text)).second;
    }
    void take_store_line(std::string_view line) {
        if (const std::optional<std::string_view> keys = header_keyword_text(line))
            (void)take(*keys);
    }
    void import_line();
    void copy_up_to(std::size_t line) {
        appended.append_shared(imported, copied_to, line);
        copied_to = line;
    }
    // The header line, renamed to its first free name; nothing when it has none.
    std::optional<std::string> renamed(std::string_view header, const std::string& folded);
};

void StoreImport::Work::import_line() {
    const std::size_t at = imported_at++;
    const std::string_view line = imported[at];
    const bool header = line.starts_with(kHeaderMarker);
    if (leaving_out && !header) {
        copied_to = at + 1;
        return;
    }
    leaving_out = false;
    if (!header || (tasks && line.find(kOptionsMarker) == std::string_view::npos)) {
        // Appended as read; a line the index lists (a header after blanks, a task header
        // without options) takes its keyword text all the same.
        take_store_line(line);
        return;
    }
    // A renamed note's header is trimmed; a task's keeps every byte around its keyword text.
    const std::string_view naming = tasks ? line : trim(line);
    const std::string_view keys = *header_keyword_text(naming);
    std::string folded = folding.fold(keys);
    if (taken.insert(folded).second) return;  // new: as read
    std::optional<std::string> name = renamed(naming, folded);
    copy_up_to(at);
    copied_to = at + 1;
    if (name) {
        appended.push_back(*name);
        return;
    }
    if (left_out++ == 0) first_left_out = std::string(keys);
    leaving_out = true;
}

std::optional<std::string> StoreImport::Work::renamed(std::string_view header,
                                                      const std::string& folded) {
    const PlusNames names(header, tasks, folding.is_utf8());
    std::string layout = names.layout();
    layout.push_back('\n');
    layout.append(folded);
    std::size_t& count = next_count.try_emplace(std::move(layout), 1).first->second;
    for (; count <= names.last_count(); ++count) {
        const std::optional<std::string> text = names.keyword_text(count);
        if (text && take(*text)) return names.line(count++);
    }
    return std::nullopt;
}

StoreImport::StoreImport(const Store& store, const Store& imported, bool tasks,
                         const TextFolding& folding)
    : work_(std::make_unique<Work>(store, imported, tasks, folding)) {}
StoreImport::~StoreImport() = default;
StoreImport::StoreImport(StoreImport&&) noexcept = default;
StoreImport& StoreImport::operator=(StoreImport&&) noexcept = default;

bool StoreImport::step(std::size_t lines) {
    Work& w = *work_;
    for (; lines > 0 && w.store_at < w.store.size(); --lines)
        w.take_store_line(w.store[w.store_at++]);
    for (; lines > 0 && w.imported_at < w.imported.size(); --lines)
        w.import_line();
    if (done()) w.copy_up_to(w.imported.size());
    return done();
}

bool StoreImport::done() const {
    return work_->store_at == work_->store.size() && work_->imported_at == work_->imported.size();
}

std::size_t StoreImport::lines_done() const {
    return work_->store_at + work_->imported_at;
}

std::size_t StoreImport::lines_total() const {
    return work_->store.size() + work_->imported.size();
}

std::size_t StoreImport::left_out() const {
    return work_->left_out;
}

const std::string& StoreImport::first_left_out() const {
    return work_->first_left_out;
}

void StoreImport::append_to(Store& store) const {
    store.append_shared(work_->appended, 0, work_->appended.size());
}

ImportOutcome import_store_lines(Store& store, const Store& imported, bool tasks,
                                 const TextFolding& folding) {
    StoreImport import(store, imported, tasks, folding);
    while (!import.step(std::size_t{1} << 16)) {
    }
    import.append_to(store);
    return {import.left_out(), import.first_left_out()};
}

}  // namespace pindrel
