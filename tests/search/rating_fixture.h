// Builds a store, indexes it and rates it the way a reload does, and reads the listed keyword
// texts back.
#pragma once

#include <string>
#include <vector>

#include "search/rating.h"
#include "search/search_box.h"
#include "support/store_builder.h"

namespace pindrel::test {

struct Rated {
    Store store;
    RecordIndex index;
    HeadlineRows rows;

    std::vector<std::string> keywords() const {
        std::vector<std::string> out;
        for (HeadlineRow r : rows)
            out.emplace_back(row_keywords(index, r));
        return out;
    }
};

struct RateOptions {
    bool task_mode = false;
    int filter_color = kAllColours;
    bool search_text = false;
    const TextFolding* folding = nullptr;  // A to Z when not given
};

inline Rated rate(std::vector<std::string> lines, const std::string& search,
                  RateOptions options = {}) {
    static const TextFolding ascii;
    const TextFolding& folding = options.folding ? *options.folding : ascii;
    Rated r;
    for (const std::string& l : lines)
        r.store.push_back(l);
    add_trailing_empty_line(r.store);
    r.index = RecordIndex::build(r.store, folding);
    const std::vector<std::string> words = in_keys_to_SFin_keys(search);
    RatingRequest request;
    request.index = unowned_index(r.index);
    request.words = &words;
    request.task_mode = options.task_mode;
    request.filter_color = options.filter_color;
    request.search_text = options.search_text;
    request.store = &r.store;
    request.folding = &folding;
    r.rows = rate_records(request);
    return r;
}

inline std::string note(const std::string& keywords) {
    return note_header(keywords);
}

// A task header with the given status and days left.
inline std::string task(const std::string& keywords, int status, int days_left) {
    return task_header(keywords, status, days_left);
}

}  // namespace pindrel::test
