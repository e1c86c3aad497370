// The listing of one store: its record index, the search words and the rows they rate best
// first (with the memory that lets a growing search rate fewer records), and the record shown
// from it. The window's list, the terminal's --find and the desktop's search all list through
// it. The rows and the shown record each count the times they were listed and shown (the same
// record shown again counts too: its days left may have moved on), so that the window refills
// only what was set anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/headline_rows.h"
#include "search/rating.h"
#include "store/record_edit.h"
#include "store/record_index.h"
#include "store/store.h"
#include "text/text_folding.h"

namespace pindrel {

// The colour filter of the task list; the values are the task statuses, and all.
enum class Filter { white = 0, yellow = 1, red = 2, green = 3, all = kAllColours };

// What is listed besides the search words.
struct ListingOptions {
    bool tasks = false;
    Filter filter = Filter::all;  // tasks only
    bool text_search = false;     // records whose text holds a search word are listed too
};

// How a store changed since it was indexed: lines taken out, and lines appended from a line on.
struct StoreEdit {
    std::optional<LineRange> removed;
    std::size_t appended_from = 0;
};

class Listing {
  public:
    // Indexes the store anew; it must outlive the listing or its next index_store(). For tasks,
    // shift_one_task is the recurrence step, and a header equal to shift_header is indexed as it
    // moves it (the store keeps the header as it is).
    void index_store(const Store& store, const TextFolding& folding,
                     ShiftOneTask shift_one_task = {}, std::string_view shift_header = {});
    // The indexed store changed by the edit: the index follows it in place, or is built anew
    // when a header must be indexed moved on. Either way no rows are listed until list().
    void pass_edit(const StoreEdit& edit, std::string_view shift_header = {});
    // Rates the records for the search text. Every caller then chooses the record shown.
    void list(std::string_view search_text, const ListingOptions& options);

    // Shared with the headline list's model, which keeps a listing for as long as it shows it.
    std::shared_ptr<const RecordIndex> index() const { return index_; }
    std::shared_ptr<const HeadlineRows> rows() const { return rows_; }
    const std::vector<std::string>& words() const { return words_; }

    // The record shown, known by its keyword text: a listed one, or the first row (when
    // first_otherwise), or none.
    void show_keys(std::string_view keys, bool first_otherwise);
    void show_row(std::size_t row);
    void show_nothing();
    // The record typed into stays the one shown although it is not listed (another program
    // took it out, or the typing was put back from the last session).
    void keep_shown(std::string keys);
    const std::optional<std::string>& shown_keys() const { return shown_; }
    // The listed row of the shown record; nothing when none is shown or it is not listed.
    std::optional<std::size_t> shown_row() const;

    std::uint64_t rows_version() const { return rows_version_; }
    std::uint64_t shown_version() const { return shown_version_; }

  private:
    const Store* store_ = nullptr;
    const TextFolding* folding_ = nullptr;
    ShiftOneTask shift_one_task_;
    std::shared_ptr<RecordIndex> index_ = std::make_shared<RecordIndex>();
    RatingMemory memory_;
    std::vector<std::string> words_;
    std::shared_ptr<const HeadlineRows> rows_ = std::make_shared<HeadlineRows>();
    std::optional<std::string> shown_;
    std::uint64_t rows_version_ = 0;
    std::uint64_t shown_version_ = 0;
};

}  // namespace pindrel
