#include "search/rating.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <utility>

#include "search/radix_sort.h"
#include "search/text_finder.h"
#include "store/header_line.h"

namespace pindrel {
namespace {

constexpr int kMaxKeywordScore = 2000;
constexpr int kMaxScore = 9999;
constexpr std::int64_t kTaskBaseScore = 9998;
constexpr int kMinOpenTaskScore = 2;
constexpr int kCompletedTaskScore = 1;

bool keyword_matches(std::string_view lowered_keyword, std::string_view lowered_word) {
    // An empty word compares no characters, so every keyword that is not empty itself begins with
    // it. The first-byte test settles most other pairs without a call to memcmp.
    if (lowered_word.empty()) return !lowered_keyword.empty();
    return lowered_keyword.size() >= lowered_word.size() && lowered_keyword[0] == lowered_word[0] &&
           std::memcmp(lowered_keyword.data(), lowered_word.data(), lowered_word.size()) == 0;
}

int task_score_without_words(const RecordIndex::Entry& e) {
    if (e.status_value == static_cast<std::int32_t>(TaskStatus::green)) return kCompletedTaskScore;
    const std::int64_t score = kTaskBaseScore - e.days_left_value;
    return static_cast<int>(std::clamp<std::int64_t>(score, kMinOpenTaskScore, kMaxScore));
}

bool passes_colour_filter(const RecordIndex::Entry& e, int filter_color) {
    return filter_color == kAllColours || e.status_value == filter_color;
}

}  // namespace

KeywordScorer::KeywordScorer(const std::vector<std::string>& lowered_words)
    : words_(lowered_words), contributions_(lowered_words.size()) {
    for (const std::string& w : words_) {
        if (w.empty())
            word_starts_.fill(true);
        else
            word_starts_[static_cast<unsigned char>(w[0])] = true;
    }
}

int KeywordScorer::score(const RecordIndex& index, std::size_t entry) const {
    // Keywords outside, words inside, so most keywords are dismissed by one table look-up;
    // each word's total is then added in word order with the clamp after each word.
    std::fill(contributions_.begin(), contributions_.end(), 0);
    bool any = false;
    const std::size_t keywords = index.keyword_count(entry);
    for (std::size_t q = 1; q <= keywords; ++q) {
        const std::string_view keyword = index.lowered_keyword(entry, q - 1);
        if (keyword.empty() || !word_starts_[static_cast<unsigned char>(keyword[0])]) continue;
        for (std::size_t p = 1; p <= words_.size(); ++p) {
            if (keyword_matches(keyword, words_[p - 1])) {
                contributions_[p - 1] += 50 - static_cast<std::int64_t>(p * q);
                any = true;
            }
        }
    }
    if (!any) return 0;
    std::int64_t score = 0;
    for (std::int64_t c : contributions_) {
        score += c;
        if (score < 0) score = 1;
    }
    return static_cast<int>(std::min<std::int64_t>(score, kMaxKeywordScore));
}

int keyword_score(const std::vector<std::string>& lowered_words, const RecordIndex& index,
                  std::size_t entry) {
    return KeywordScorer(lowered_words).score(index, entry);
}

HeadlineRows rate_records(const RatingRequest& request) {
    const RecordIndex& index = *request.index;
    const LowerTable& lower = *request.lower;
    std::vector<std::string> words;
    words.reserve(request.words->size());
    for (const std::string& w : *request.words)
        words.push_back(lowered(w, lower));
    const bool no_words = words.empty();
    const KeywordScorer scorer(words);

    // (score, rank) packed so that one integer sort gives SF_rating's order; the rows are that
    // order read from the end: highest score first, then the sort text that orders last.
    const int rank_bits = bit_width_of(index.size());
    const std::uint64_t rank_mask = (std::uint64_t{1} << rank_bits) - 1;
    std::vector<std::uint64_t> rating;
    rating.reserve(index.size());
    for (std::size_t i = 0; i < index.size(); ++i) {
        const RecordIndex::Entry& e = index[i];
        if (request.task_mode && !passes_colour_filter(e, request.filter_color)) continue;
        int score = 0;
        if (request.task_mode && no_words) {
            score = task_score_without_words(e);
        } else if (!no_words) {
            score = scorer.score(index, i);
        }
        if (score <= 0 && !no_words) continue;
        rating.push_back((static_cast<std::uint64_t>(score) << rank_bits) | e.order_rank);
    }
    radix_sort(rating, rank_bits + bit_width_of(kMaxScore));

    HeadlineRows rows;
    rows.reserve(rating.size());
    for (auto r = rating.rbegin(); r != rating.rend(); ++r)
        rows.push_back({index.entry_by_rank(static_cast<std::uint32_t>(*r & rank_mask))});

    if (request.search_text && request.store)
        search_notes_tasks_add_lv(*request.store, index, *request.words, lower, rows);
    return rows;
}

namespace {

// Whether the records' text can be searched record by record from the index: no word holds a
// blank (which trimming the lines would keep from matching), and the index's header lines are
// the store's, ascending and before its last line.
bool text_searched_by_record(const Store& store, const RecordIndex& index,
                             const std::vector<CaseInsensitiveFinder>& finders) {
    for (const CaseInsensitiveFinder& f : finders)
        if (f.holds_blank()) return false;
    std::int64_t previous = -1;
    for (std::size_t e = 0; e < index.size(); ++e) {
        const std::int64_t line = index.line(e);
        if (line <= previous || static_cast<std::size_t>(line) + 1 >= store.size() ||
            !trim(store[static_cast<std::size_t>(line)]).starts_with(kHeaderMarker))
            return false;
        previous = line;
    }
    return true;
}

// Appends a row for each hit, in store order, unless a rated row has its keyword text: the hit
// itself, or (in a colour filter's listing) a record of the same keyword text. Neither side is
// hashed whole when it is large: the smaller one is put in a set that the other is checked
// against, after a test of the keyword text's length.
void append_unrated_hits(const RecordIndex& index, const std::vector<std::uint32_t>& hits,
                         HeadlineRows& rows) {
    const std::size_t rated = rows.size();
    std::vector<bool> is_rated(index.size());
    for (std::size_t r = 0; r < rated; ++r)
        is_rated[rows[r].entry] = true;
    std::vector<std::uint32_t> unrated;
    for (std::uint32_t e : hits)
        if (!is_rated[e]) unrated.push_back(e);
    if (unrated.empty()) return;

    constexpr std::size_t kLengthBits = 4096;
    std::vector<bool> lengths(kLengthBits);
    std::unordered_set<std::string_view> texts;
    const auto text_of = [&](std::uint32_t e) { return index.keyword_text(e); };
    const auto take = [&](std::string_view t) {
        lengths[t.size() % kLengthBits] = true;
        texts.insert(t);
    };
    const auto holds = [&](std::string_view t) {
        return lengths[t.size() % kLengthBits] && texts.contains(t);
    };
    if (rated <= unrated.size()) {
        for (std::size_t r = 0; r < rated; ++r)
            take(text_of(rows[r].entry));
        for (std::uint32_t e : unrated)
            if (!holds(text_of(e))) rows.push_back({e});
        return;
    }
    for (std::uint32_t e : unrated)
        take(text_of(e));
    std::unordered_set<std::string_view> listed_already;
    for (std::size_t r = 0; r < rated; ++r)
        if (const std::string_view t = text_of(rows[r].entry); holds(t)) listed_already.insert(t);
    for (std::uint32_t e : unrated)
        if (!listed_already.contains(text_of(e))) rows.push_back({e});
}

}  // namespace

void search_notes_tasks_add_lv(const Store& store, const RecordIndex& index,
                               const std::vector<std::string>& words, const LowerTable& lower,
                               HeadlineRows& rows) {
    std::vector<CaseInsensitiveFinder> finders;
    for (const std::string& w : words)
        if (w.size() > 2) finders.emplace_back(w, lower);
    if (finders.empty() || store.empty()) return;

    std::vector<std::uint32_t> hits;
    auto close_record = [&](std::int64_t entry, bool hit) {
        if (hit && entry >= 0) hits.push_back(static_cast<std::uint32_t>(entry));
    };
    const auto found_in = [&](std::string_view text) {
        for (const CaseInsensitiveFinder& f : finders)
            if (f.found_in(text)) return true;
        return false;
    };
    const std::size_t last = store.size() - 1;  // the last line is never searched
    if (text_searched_by_record(store, index, finders)) {
        // Each record's text lines as one piece where the file still holds them so, else line
        // by line; the first hit ends the record.
        for (std::size_t e = 0; e < index.size(); ++e) {
            const auto first = static_cast<std::size_t>(index.line(e)) + 1;
            const std::size_t end =
                e + 1 < index.size() ? static_cast<std::size_t>(index.line(e + 1)) : last;
            bool hit = false;
            if (const auto text = store.contiguous_lines(first, end)) {
                hit = found_in(*text);
            } else {
                for (std::size_t n = first; n < end && !hit; ++n)
                    hit = found_in(trim(store[n]));
            }
            close_record(static_cast<std::int64_t>(e), hit);
        }
    } else {
        std::int64_t open_entry = -1;
        bool hit = false;
        for (std::size_t n = 0; n < last; ++n) {
            const std::string_view line = trim(store[n]);
            if (line.starts_with(kHeaderMarker)) {
                close_record(open_entry, hit);
                // Headers come in store order, as the index holds them.
                const std::size_t next = static_cast<std::size_t>(open_entry + 1);
                open_entry = next < index.size() && index.line(next) == static_cast<std::int64_t>(n)
                                 ? static_cast<std::int64_t>(next)
                                 : index.entry_at_line(static_cast<std::int64_t>(n));
                hit = false;
                continue;
            }
            if (open_entry < 0 || hit) continue;
            hit = found_in(line);
        }
        close_record(open_entry, hit);
    }
    append_unrated_hits(index, hits, rows);
}

}  // namespace pindrel
