// Indexing, rating and the shown row.
#include "workspace/listing.h"

#include "search/search_box.h"

namespace pindrel {

void Listing::index_store(const Store& store, const TextFolding& folding,
                          ShiftOneTask shift_one_task, std::string_view shift_header) {
    store_ = &store;
    folding_ = &folding;
    shift_one_task_ = std::move(shift_one_task);
    // The remembered rating holds the old index; let it go before the new one is built.
    memory_.forget();
    // Rows name entries of the index they were rated over: none are listed from a new one yet.
    rows_ = std::make_shared<const HeadlineRows>();
    ++rows_version_;
    index_ = std::make_shared<RecordIndex>(
        shift_one_task_ ? RecordIndex::build(store, folding, shift_header, shift_one_task_)
                        : RecordIndex::build(store, folding));
}

void Listing::pass_edit(const StoreEdit& edit, std::string_view shift_header) {
    // A header indexed as the recurrence step rewrites it is not the store's line: only a
    // rebuild indexes it, or takes it back.
    if (!shift_header.empty() || index_->holds_shifted_entry())
        return index_store(*store_, *folding_, shift_one_task_, shift_header);
    memory_.forget();  // it remembers entries of the index as it was
    // Changed in place: the window is given the new rows before it paints again. The rows
    // listed name entries as they were.
    rows_ = std::make_shared<const HeadlineRows>();
    ++rows_version_;
    if (edit.removed) index_->erase_lines(edit.removed->first, edit.removed->last);
    index_->index_appended_lines(*store_, edit.appended_from, *folding_);
}

void Listing::list(std::string_view search_text, const ListingOptions& options) {
    words_ = in_keys_to_SFin_keys(search_text);
    RatingRequest request;
    request.index = index_;
    request.words = &words_;
    request.task_mode = options.tasks;
    request.filter_color = static_cast<int>(options.filter);
    request.search_text = options.text_search;
    request.store = store_;
    request.folding = folding_;
    rows_ = std::make_shared<const HeadlineRows>(rate_records(request, &memory_));
    ++rows_version_;
}

std::optional<std::size_t> Listing::shown_row() const {
    if (!shown_) return std::nullopt;
    return row_of_keys(*rows_, *index_, *shown_);
}

void Listing::show_keys(std::string_view keys, bool first_otherwise) {
    if (!keys.empty()) {
        if (const auto row = row_of_keys(*rows_, *index_, keys)) return show_row(*row);
    }
    if (first_otherwise && !rows_->empty()) return show_row(0);
    show_nothing();
}

void Listing::show_row(std::size_t row) {
    shown_ = std::string(row_keywords(*index_, (*rows_)[row]));
    ++shown_version_;
}

void Listing::show_nothing() {
    shown_.reset();
    ++shown_version_;
}

void Listing::keep_shown(std::string keys) {
    shown_ = std::move(keys);
    ++shown_version_;
}

}  // namespace pindrel
