// Rating the records of the current store against the search words (rerate_ListViewHeadLines'
// computation) and the text search that appends records whose text holds a search word.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/headline_rows.h"
#include "store/record_index.h"
#include "store/store.h"
#include "text/text_bytes.h"
#include "text/text_folding.h"

namespace pindrel {

inline constexpr int kAllColours = 4;

struct RatingRequest {
    // Shared, a RatingMemory serves the ratings over it; see unowned_index for one that is not.
    std::shared_ptr<const RecordIndex> index;
    const std::vector<std::string>* words = nullptr;  // SFin_keys, as typed
    bool task_mode = false;
    int filter_color = kAllColours;        // 0 white, 1 yellow, 2 red, 3 green, 4 all
    bool search_text = false;              // the "Search Text" box
    const Store* store = nullptr;          // searched when search_text is set
    const TextFolding* folding = nullptr;  // the code page's
};

// An index the caller keeps alive, for a request: not copied, and shared with no one, so that a
// RatingMemory never serves ratings over it (another index could later take its address).
inline std::shared_ptr<const RecordIndex> unowned_index(const RecordIndex& index) {
    return {std::shared_ptr<const RecordIndex>(), &index};
}

// What one rating leaves to the next over the same listing. While the search text only grows
// (as many words, each the same or longer), the records that can still be listed are among those
// that matched before, and those whose text held a word before: only they are rated and searched
// again. It holds the index it was made over, and forgets when another listing is rated.
class RatingMemory {
  public:
    void forget();

  private:
    friend HeadlineRows rate_records(const RatingRequest&, RatingMemory*);
    std::shared_ptr<const RecordIndex> index_;
    const Store* store_ = nullptr;
    std::size_t store_lines_ = 0;
    bool task_mode_ = false;
    int filter_color_ = kAllColours;
    bool search_text_ = false;
    std::vector<std::string> words_;    // folded
    BigVector<std::uint32_t> matched_;  // entries with a keyword matching a word, ascending
    bool text_searched_ = false;
    std::vector<std::uint32_t> text_hits_;  // entries whose text held a word, ascending
    std::optional<bool> headers_checked_;   // the store's headers are the index's
    // Working space kept from keystroke to keystroke, also through forget(): at 1M records it
    // is up to 22 MB, and memory mapped afresh costs more to clear than to rate.
    struct Scratch {
        BigVector<std::uint64_t> keys;
        BigVector<std::uint64_t> sort_buffer;
        BigVector<std::uint32_t> spare_matched;  // the next rating's matched_
        BigVector<std::uint32_t> upper_matched;  // of the second thread
    };
    Scratch scratch_;
};

// The rows, best first: rated records, then (with search_text) the text hits in store order.
// Given a memory, a rating that only narrows the last one looks at fewer records.
HeadlineRows rate_records(const RatingRequest& request, RatingMemory* memory = nullptr);

// Scores records against one set of search words, lower-cased already. The keyword score: for
// search word p and keyword q (both from 1), every match adds 50 - p*q; after each search word a
// negative total becomes 1; the result is capped at 2000. An empty search word matches nothing.
class KeywordScorer {
  public:
    explicit KeywordScorer(const std::vector<std::string>& lowered_words);
    // matched, when given, tells whether any keyword matched a word (the score may still be 0).
    int score(const RecordIndex& index, std::size_t entry, bool* matched = nullptr) const;

  private:
    const std::vector<std::string>& words_;
    std::array<bool, 256> word_starts_{};
    mutable std::vector<std::int64_t> contributions_;  // per word, reused for every record
};

// The rating rate_records orders a listed row by: its keyword score for the search words, or,
// for a task when there are none, its score by days left. A row the text search appended, and
// every note when there are no words, rate 0. For weighing one listing's rows against
// another's, as the desktop's search weighs the notes against the tasks.
class RowRating {
  public:
    // words as typed (SFin_keys); folding the code page's.
    RowRating(const std::vector<std::string>& words, const TextFolding& folding, bool task_mode);
    // The scorer holds on to the folded words.
    RowRating(const RowRating&) = delete;
    RowRating& operator=(const RowRating&) = delete;
    int of(const RecordIndex& index, std::size_t entry) const;

  private:
    std::vector<std::string> folded_;
    KeywordScorer scorer_;  // over folded_, declared before it
    bool task_mode_;
};

// Appends a row for each record with a text line holding a search word of three or more
// characters, unless a row already has its keyword text (search_notes_tasks_add_lv).
void search_notes_tasks_add_lv(const Store& store, const RecordIndex& index,
                               const std::vector<std::string>& words, const TextFolding& folding,
                               HeadlineRows& rows);

}  // namespace pindrel
