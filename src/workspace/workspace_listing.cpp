// The listing: the current store's index, rated for the search words, and the row shown.
#include "search/search_box.h"
#include "store/header_line.h"
#include "tasks/recurrence.h"
#include "workspace/workspace.h"

namespace pindrel {

void Workspace::rebuild_index(const std::string& shift_header) {
    StoreSlot& s = current();
    add_trailing_empty_line(s.store);
    // The remembered rating holds the old index; let it go before the new one is built.
    rating_memory_.forget();
    index_ = std::make_shared<RecordIndex>(
        s.kind.tasks ? RecordIndex::build(s.store, code_page_.folding(), shift_header,
                                          shift_one_task_hook(setup_.clock()))
                     : RecordIndex::build(s.store, code_page_.folding()));
}

void Workspace::pass_edit_to_index(const StoreEdit& edit, const std::string& shift_header) {
    // A header indexed as the recurrence step rewrites it is not the store's line: only a
    // rebuild indexes it, or takes it back.
    if (!shift_header.empty() || index_->holds_shifted_entry()) return rebuild_index(shift_header);
    StoreSlot& s = current();
    add_trailing_empty_line(s.store);
    rating_memory_.forget();  // it remembers entries of the index as it was
    // Changed in place: the window is given the new rows before it paints again.
    if (edit.removed) index_->erase_lines(edit.removed->first, edit.removed->last);
    index_->index_appended_lines(s.store, edit.appended_from, code_page_.folding());
}

void Workspace::relist(const std::string& search_text) {
    words_ = in_keys_to_SFin_keys(search_text);
    RatingRequest request;
    request.index = index_;
    request.words = &words_;
    request.task_mode = tasks();
    request.filter_color = static_cast<int>(filter_);
    request.search_text = text_search_;
    request.store = &current().store;
    request.folding = &code_page_.folding();
    rows_ = std::make_shared<const HeadlineRows>(rate_records(request, &rating_memory_));
    ++versions_.listing;
}

void Workspace::show_keys(const std::string& keys, bool first_otherwise) {
    if (!keys.empty()) {
        if (const auto row = row_of_keys(*rows_, *index_, keys)) return show_listed(*row);
    }
    if (first_otherwise && !rows_->empty()) return show_listed(0);
    show_nothing();
}

void Workspace::show_listed(std::size_t row) {
    shown_ = std::string(row_keywords(*index_, (*rows_)[row]));
    typed_back_.reset();
    edited_ = false;
    ++versions_.shown;
}

void Workspace::show_nothing() {
    shown_.reset();
    typed_back_.reset();
    edited_ = false;
    ++versions_.shown;
}

void Workspace::set_search_text(const std::string& text) {
    current().search_text = text;
    ++versions_.search;
}

void Workspace::add_default_record(Store& store) const {
    if (tasks())
        store.push_back(default_task_record_short(date_text(setup_.clock().today)));
    else
        store.push_back(default_note_record());
}

}  // namespace pindrel
