#include "search/rating.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>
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
// From this many records to rate, the rating runs on two threads.
constexpr std::size_t kTwoThreadsFrom = 200000;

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

int KeywordScorer::score(const RecordIndex& index, std::size_t entry, bool* matched) const {
    const RecordIndex::LoweredKeywords keywords = index.lowered_keywords(entry);
    if (words_.size() == 1) {
        // The commonest search, one word, in registers: the first keystroke rates every record.
        const std::string& word = words_[0];
        std::int64_t total = 0;
        bool any = false;
        for (std::size_t q = 1; q <= keywords.count; ++q) {
            const std::string_view keyword = keywords[q - 1];
            if (keyword.empty() || !word_starts_[static_cast<unsigned char>(keyword[0])]) continue;
            if (keyword_matches(keyword, word)) {
                total += 50 - static_cast<std::int64_t>(q);
                any = true;
            }
        }
        if (matched) *matched = any;
        if (!any) return 0;
        return static_cast<int>(std::min<std::int64_t>(total < 0 ? 1 : total, kMaxKeywordScore));
    }
    // Keywords outside, words inside, so most keywords are dismissed by one table look-up;
    // each word's total is then added in word order with the clamp after each word.
    std::fill(contributions_.begin(), contributions_.end(), 0);
    bool any = false;
    for (std::size_t q = 1; q <= keywords.count; ++q) {
        const std::string_view keyword = keywords[q - 1];
        if (keyword.empty() || !word_starts_[static_cast<unsigned char>(keyword[0])]) continue;
        for (std::size_t p = 1; p <= words_.size(); ++p) {
            if (keyword_matches(keyword, words_[p - 1])) {
                contributions_[p - 1] += 50 - static_cast<std::int64_t>(p * q);
                any = true;
            }
        }
    }
    if (matched) *matched = any;
    if (!any) return 0;
    std::int64_t score = 0;
    for (std::int64_t c : contributions_) {
        score += c;
        if (score < 0) score = 1;
    }
    return static_cast<int>(std::min<std::int64_t>(score, kMaxKeywordScore));
}

namespace {

// How many threads share a pass over this many records: one for small stores, where starting a
// thread would cost more than it saves, else one per core (at most four).
std::size_t parts_for(std::size_t records) {
    constexpr std::size_t kRecordsPerThread = 20000;
    const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    return std::clamp<std::size_t>(records / kRecordsPerThread, 1, cores);
}

// Whether the index's header lines are the store's, ascending and before its last line, so that
// the records' text can be searched record by record from the index.
bool headers_match_index(const Store& store, const RecordIndex& index) {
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

// A set of records' keyword texts, told apart by the index's hash of each first: one flat table
// of hashes and entries, so that a lookup touches a keyword text only when its hash is there.
class KeywordTextSet {
  public:
    KeywordTextSet(const RecordIndex& index, std::size_t expected)
        : index_(index), slots_(std::bit_ceil(std::max<std::size_t>(16, expected * 2))) {}

    void insert(std::uint32_t entry) {
        const std::uint32_t hash = index_.keyword_hash(entry);
        for (std::size_t at = hash & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[at];
            if (slot.entry_plus_one == 0) {
                slot = {hash, entry + 1};
                return;
            }
            if (same_text(slot, entry, hash)) return;
        }
    }
    // Whether the set holds this entry's keyword text.
    bool contains_text_of(std::uint32_t entry) const {
        const std::uint32_t hash = index_.keyword_hash(entry);
        for (std::size_t at = hash & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (slot.entry_plus_one == 0) return false;
            if (same_text(slot, entry, hash)) return true;
        }
    }

  private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t entry_plus_one = 0;  // 0: empty
    };
    bool same_text(const Slot& slot, std::uint32_t entry, std::uint32_t hash) const {
        return slot.hash == hash &&
               index_.keyword_text(slot.entry_plus_one - 1) == index_.keyword_text(entry);
    }
    const RecordIndex& index_;
    std::vector<Slot> slots_;
};

// Appends a row for each hit, in store order, unless a rated row has its keyword text: the hit
// itself, or (in a colour filter's listing) a record of the same keyword text. The smaller side
// goes into a set that the other is checked against.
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
    if (rated == 0) {
        for (std::uint32_t e : unrated)
            rows.push_back({e});
        return;
    }

    if (rated <= unrated.size()) {
        KeywordTextSet rated_texts(index, rated);
        for (std::size_t r = 0; r < rated; ++r)
            rated_texts.insert(rows[r].entry);
        for (std::uint32_t e : unrated)
            if (!rated_texts.contains_text_of(e)) rows.push_back({e});
        return;
    }
    KeywordTextSet unrated_texts(index, unrated.size());
    for (std::uint32_t e : unrated)
        unrated_texts.insert(e);
    KeywordTextSet listed_already(index, std::min(rated, unrated.size()));
    for (std::size_t r = 0; r < rated; ++r)
        if (unrated_texts.contains_text_of(rows[r].entry)) listed_already.insert(rows[r].entry);
    for (std::uint32_t e : unrated)
        if (!listed_already.contains_text_of(e)) rows.push_back({e});
}

// The records whose text lines hold one of the words of three or more characters, in store
// order. Given candidates (ascending entries), only those are searched; the caller knows that no
// other record can hold a word. headers_checked keeps headers_match_index's answer between calls
// over the same store and index.
std::vector<std::uint32_t> find_text_hits(const Store& store, const RecordIndex& index,
                                          const std::vector<std::string>& words,
                                          const TextFolding& folding,
                                          const std::vector<std::uint32_t>* candidates,
                                          std::optional<bool>* headers_checked) {
    std::vector<std::uint32_t> hits;
    std::vector<CaseInsensitiveFinder> finders;
    for (const std::string& w : words)
        if (folding.characters(w) > 2) finders.emplace_back(w, folding);
    if (finders.empty() || store.empty()) return hits;
    const auto found_in = [&](std::string_view text) {
        for (const CaseInsensitiveFinder& f : finders)
            if (f.found_in(text)) return true;
        return false;
    };
    const std::size_t last = store.size() - 1;  // the last line is never searched

    bool by_record = std::none_of(finders.begin(), finders.end(),
                                  [](const CaseInsensitiveFinder& f) { return f.holds_blank(); });
    if (by_record) {
        std::optional<bool> own;
        std::optional<bool>& checked = headers_checked ? *headers_checked : own;
        if (!checked) checked = headers_match_index(store, index);
        by_record = *checked;
    }
    if (by_record) {
        // Each record's text lines as one piece where the file still holds them so, else line
        // by line; the first hit ends the record. Large stores are split between the cores.
        const std::size_t count = candidates ? candidates->size() : index.size();
        const auto entry_at = [&](std::size_t k) {
            return candidates ? std::size_t{(*candidates)[k]} : k;
        };
        const auto search_records = [&](std::size_t from, std::size_t to,
                                        std::vector<std::uint32_t>& found) {
            for (std::size_t k = from; k < to; ++k) {
                const std::size_t e = entry_at(k);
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
                if (hit) found.push_back(static_cast<std::uint32_t>(e));
            }
        };
        const std::size_t parts = parts_for(count);
        std::vector<std::vector<std::uint32_t>> found(parts);
        std::vector<std::thread> helpers;
        for (std::size_t k = 1; k < parts; ++k)
            helpers.emplace_back(search_records, count * k / parts, count * (k + 1) / parts,
                                 std::ref(found[k]));
        search_records(0, count / parts, found[0]);
        for (std::thread& t : helpers)
            t.join();
        for (const auto& part : found)
            hits.insert(hits.end(), part.begin(), part.end());
        return hits;
    }

    std::int64_t open_entry = -1;
    bool hit = false;
    const auto close_record = [&] {
        if (hit && open_entry >= 0) hits.push_back(static_cast<std::uint32_t>(open_entry));
    };
    for (std::size_t n = 0; n < last; ++n) {
        const std::string_view line = trim(store[n]);
        if (line.starts_with(kHeaderMarker)) {
            close_record();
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
    close_record();
    return hits;
}

// Whether words only narrow what the remembered words found: as many words, each beginning with
// the remembered one. Every keyword that begins with a word then began with the remembered one.
bool words_narrow(const std::vector<std::string>& words, const std::vector<std::string>& before) {
    if (words.empty() || words.size() != before.size()) return false;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (!words[i].starts_with(before[i])) return false;
    return true;
}

// And for the text search: besides, no word is newly long enough to be looked for.
bool text_words_narrow(const std::vector<std::string>& words,
                       const std::vector<std::string>& before, const TextFolding& folding) {
    if (!words_narrow(words, before)) return false;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (folding.characters(words[i]) > 2 && folding.characters(before[i]) <= 2) return false;
    return true;
}

}  // namespace

void RatingMemory::forget() {
    Scratch kept = std::move(scratch_);
    if (matched_.capacity() > kept.spare_matched.capacity())
        kept.spare_matched = std::move(matched_);
    *this = RatingMemory();
    scratch_ = std::move(kept);
}

HeadlineRows rate_records(const RatingRequest& request, RatingMemory* memory) {
    const RecordIndex& index = *request.index;
    const TextFolding& folding = *request.folding;
    std::vector<std::string> words;
    words.reserve(request.words->size());
    for (const std::string& w : *request.words)
        words.push_back(folding.fold(w));
    const bool no_words = words.empty();
    const KeywordScorer scorer(words);

    // A memory serves the same listing only: the same index (which it keeps alive, so that no
    // other index can take its place), store, mode, filter and "Search Text".
    if (memory &&
        !(memory->index_ && memory->index_ == request.index && memory->store_ == request.store &&
          memory->store_lines_ == (request.store ? request.store->size() : 0) &&
          memory->task_mode_ == request.task_mode &&
          memory->filter_color_ == request.filter_color &&
          memory->search_text_ == request.search_text))
        memory->forget();
    const bool narrow = memory && memory->index_ && words_narrow(words, memory->words_);
    const BigVector<std::uint32_t>* candidates = narrow ? &memory->matched_ : nullptr;
    BigVector<std::uint32_t> matched;
    if (memory) {
        matched = std::move(memory->scratch_.spare_matched);
        matched.clear();
        matched.reserve(candidates ? candidates->size() : index.size());  // never copied to grow
    }

    HeadlineRows rows;
    if (!request.task_mode && no_words) {
        // Every note scores alike: the rows are the order of sort texts, read from the end.
        // The room a keystroke's rating sorts in is made now all the same, so that the first
        // keystroke finds it.
        if (memory) {
            memory->scratch_.keys.reserve(index.size());
            memory->scratch_.sort_buffer.reserve(index.size());
        }
        rows.reserve(index.size());
        for (auto r = static_cast<std::uint32_t>(index.size()); r-- > 0;)
            rows.push_back({index.entry_by_rank(r)});
    } else {
        // (score, rank) packed so that one integer sort gives SF_rating's order; the rows are that
        // order read from the end: highest score first, then the sort text that orders last.
        const int rank_bits = bit_width_of(index.size());
        const std::uint64_t rank_mask = (std::uint64_t{1} << rank_bits) - 1;
        BigVector<std::uint64_t> local_keys;
        BigVector<std::uint64_t> local_buffer;
        BigVector<std::uint64_t>& rating = memory ? memory->scratch_.keys : local_keys;
        BigVector<std::uint64_t>& sort_buffer =
            memory ? memory->scratch_.sort_buffer : local_buffer;
        const std::size_t count = candidates ? candidates->size() : index.size();
        rating.clear();
        rating.reserve(count);

        // Rates the candidates (or entries) numbered from `from` up to `to`, in order: keys for
        // those listed, and the entries with a matching keyword.
        auto rate_range = [&](const KeywordScorer& range_scorer, std::size_t from, std::size_t to,
                              BigVector<std::uint64_t>& keys, BigVector<std::uint32_t>& hits) {
            for (std::size_t k = from; k < to; ++k) {
                const std::size_t i = candidates ? (*candidates)[k] : k;
                if (candidates) {
                    // Scattered entries, their keywords elsewhere again: without these reads ahead,
                    // each entry would wait for memory in turn (at 1M records, 28 ms against 17 for
                    // "ar").
                    if (k + 16 < to) index.prefetch_entry((*candidates)[k + 16]);
                    if (k + 8 < to) index.prefetch_keywords((*candidates)[k + 8]);
                }
                const RecordIndex::Entry& e = index[i];
                if (request.task_mode && !passes_colour_filter(e, request.filter_color)) continue;
                int score = 0;
                if (request.task_mode && no_words) {
                    score = task_score_without_words(e);
                } else if (!no_words) {
                    bool any = false;
                    score = range_scorer.score(index, i, &any);
                    if (any && memory) hits.push_back(static_cast<std::uint32_t>(i));
                }
                if (score <= 0 && !no_words) continue;
                keys.push_back((static_cast<std::uint64_t>(score) << rank_bits) | e.order_rank);
            }
        };
        if (count < kTwoThreadsFrom) {
            rate_range(scorer, 0, count, rating, matched);
        } else {
            // The upper half on a second thread, with a scorer of its own; its keys and matched
            // entries then follow the lower half's, so that matched stays ascending. Its keys wait
            // in the sort's buffer, unused until the sort.
            BigVector<std::uint32_t> local_upper_matched;
            BigVector<std::uint64_t>& upper_keys = sort_buffer;
            BigVector<std::uint32_t>& upper_matched =
                memory ? memory->scratch_.upper_matched : local_upper_matched;
            upper_keys.clear();
            upper_matched.clear();
            const std::size_t half = count / 2;
            upper_keys.reserve(count - half);
            if (memory) upper_matched.reserve(count - half);
            std::thread upper([&] {
                const KeywordScorer upper_scorer(words);
                rate_range(upper_scorer, half, count, upper_keys, upper_matched);
            });
            rate_range(scorer, 0, half, rating, matched);
            upper.join();
            rating.insert(rating.end(), upper_keys.begin(), upper_keys.end());
            matched.insert(matched.end(), upper_matched.begin(), upper_matched.end());
        }
        radix_sort(rating, sort_buffer, rank_bits + bit_width_of(kMaxScore));

        rows.reserve(rating.size());
        for (auto r = rating.rbegin(); r != rating.rend(); ++r)
            rows.push_back({index.entry_by_rank(static_cast<std::uint32_t>(*r & rank_mask))});
    }

    std::vector<std::uint32_t> text_hits;
    const bool text_searched = request.search_text && request.store;
    if (text_searched) {
        const bool text_narrow =
            narrow && memory->text_searched_ && text_words_narrow(words, memory->words_, folding);
        text_hits = find_text_hits(*request.store, index, *request.words, folding,
                                   text_narrow ? &memory->text_hits_ : nullptr,
                                   memory ? &memory->headers_checked_ : nullptr);
        append_unrated_hits(index, text_hits, rows);
    }
    if (memory) {
        // Only an index the memory shares in stays at its address until the next rating.
        memory->index_ = request.index.use_count() > 0 ? request.index : nullptr;
        memory->store_ = request.store;
        memory->store_lines_ = request.store ? request.store->size() : 0;
        memory->task_mode_ = request.task_mode;
        memory->filter_color_ = request.filter_color;
        memory->search_text_ = request.search_text;
        memory->words_ = std::move(words);
        memory->scratch_.spare_matched = std::move(memory->matched_);
        memory->matched_ = std::move(matched);
        memory->text_searched_ = text_searched;
        memory->text_hits_ = std::move(text_hits);
    }
    return rows;
}

namespace {

std::vector<std::string> folded_words(const std::vector<std::string>& words,
                                      const TextFolding& folding) {
    std::vector<std::string> folded;
    folded.reserve(words.size());
    for (const std::string& w : words)
        folded.push_back(folding.fold(w));
    return folded;
}

}  // namespace

RowRating::RowRating(const std::vector<std::string>& words, const TextFolding& folding,
                     bool task_mode)
    : folded_(folded_words(words, folding)), scorer_(folded_), task_mode_(task_mode) {}

int RowRating::of(const RecordIndex& index, std::size_t entry) const {
    if (folded_.empty()) return task_mode_ ? task_score_without_words(index[entry]) : 0;
    return scorer_.score(index, entry);
}

void search_notes_tasks_add_lv(const Store& store, const RecordIndex& index,
                               const std::vector<std::string>& words, const TextFolding& folding,
                               HeadlineRows& rows) {
    append_unrated_hits(index, find_text_hits(store, index, words, folding, nullptr, nullptr),
                        rows);
}

}  // namespace pindrel
