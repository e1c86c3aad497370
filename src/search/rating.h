// Rating the records of the current store against the search words (rerate_ListViewHeadLines'
// computation) and the text search that appends records whose text holds a search word.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/headline_rows.h"
#include "store/record_index.h"
#include "store/store.h"
#include "store/text_bytes.h"

namespace pindrel {

inline constexpr int kAllColours = 4;

struct RatingRequest {
    const RecordIndex* index = nullptr;
    const std::vector<std::string>* words = nullptr;  // SFin_keys, as typed
    bool task_mode = false;
    int filter_color = kAllColours;  // 0 white, 1 yellow, 2 red, 3 green, 4 all
    bool search_text = false;        // the "Search Text" box
    const Store* store = nullptr;    // searched when search_text is set
    const LowerTable* lower = nullptr;
};

// The rows, best first: rated records, then (with search_text) the text hits in store order.
HeadlineRows rate_records(const RatingRequest& request);

// Scores records against one set of search words, lower-cased already.
class KeywordScorer {
  public:
    explicit KeywordScorer(const std::vector<std::string>& lowered_words);
    int score(const RecordIndex& index, std::size_t entry) const;

  private:
    const std::vector<std::string>& words_;
    std::array<bool, 256> word_starts_{};
    mutable std::vector<std::int64_t> contributions_;  // per word, reused for every record
};

// The keyword score: for search word p and keyword q (both from 1), every match adds 50 - p*q;
// after each search word a negative total becomes 1; the result is capped at 2000. Both lists
// are lower-cased already. An empty search word matches nothing.
int keyword_score(const std::vector<std::string>& lowered_words, const RecordIndex& index,
                  std::size_t entry);

// Appends a row for each record with a text line holding a search word of three or more
// characters, unless a row already has its keyword text (search_notes_tasks_add_lv).
void search_notes_tasks_add_lv(const Store& store, const RecordIndex& index,
                               const std::vector<std::string>& words, const LowerTable& lower,
                               HeadlineRows& rows);

}  // namespace pindrel
