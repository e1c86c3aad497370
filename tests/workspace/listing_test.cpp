// The listing on its own: what it lists for search words and options (against a rating of a
// fresh index), the shown record and its row, the versions that tell what changed, and a listing
// kept up to date through a store's edits against one made afresh from the edited store.
#include "workspace/listing.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "search/search_box.h"
#include "support/index_lookups.h"
#include "support/same_index.h"
#include "support/store_builder.h"

namespace pindrel {
namespace {

using test::note_header;
using test::pack_headline_row;
using test::same_index;
using test::StoreBuilder;
using test::task_header;
using Texts = std::vector<std::string>;

Texts keys_of(const HeadlineRows& rows, const RecordIndex& index) {
    Texts keys;
    for (HeadlineRow r : rows)
        keys.emplace_back(row_keywords(index, r));
    return keys;
}
Texts listed_keys(const Listing& l) {
    return keys_of(*l.rows(), *l.index());
}
// Every item of every row, header lines included.
Texts listed_rows(const Listing& l) {
    Texts rows;
    for (HeadlineRow r : *l.rows())
        rows.push_back(pack_headline_row(*l.index(), r));
    return rows;
}

// What a rating of a fresh index of the store gives for the search text and options.
Texts rated_afresh(const Store& store, const TextFolding& folding, const std::string& search,
                   const ListingOptions& options) {
    const RecordIndex index = RecordIndex::build(store, folding);
    const std::vector<std::string> words = in_keys_to_SFin_keys(search);
    RatingRequest request;
    request.index = unowned_index(index);
    request.words = &words;
    request.task_mode = options.tasks;
    request.filter_color = static_cast<int>(options.filter);
    request.search_text = options.text_search;
    request.store = &store;
    request.folding = &folding;
    Texts rows;
    for (HeadlineRow r : rate_records(request))
        rows.push_back(pack_headline_row(index, r));
    return rows;
}

class ListingTest : public ::testing::Test {
  protected:
    // Indexes the store as a reload does: with a last empty line.
    void index(const StoreBuilder& builder) {
        store = builder.lines();
        add_trailing_empty_line(store);
        listing.index_store(store, folding);
    }

    TextFolding folding;
    Store store;
    Listing listing;
};

const StoreBuilder kNotes = StoreBuilder()
                                .note("apple pie", {"a crust of butter"})
                                .note("pear", {"ripe"})
                                .note("apricot jam")
                                .note("banana", {"bread with crust"});

const StoreBuilder kTasks = StoreBuilder()
                                .record(task_header("white job", 0, 5))
                                .record(task_header("yellow job", 1, 2), {"soon"})
                                .record(task_header("red job", 2, 0), {"overdue crust"})
                                .record(task_header("green job", 3, 0));

TEST_F(ListingTest, ListsWhatARatingOfAFreshIndexGives) {
    struct Case {
        const StoreBuilder* builder;
        std::string search;
        ListingOptions options;
        std::optional<Texts> keys;  // what is listed, where the order is plain
    };
    const std::vector<Case> cases = {
        {&kNotes, "pear", {}, Texts{"pear"}},
        {&kNotes, "PEA", {}, Texts{"pear"}},
        {&kNotes, "crust", {}, Texts{}},
        {&kNotes, "crust", {.text_search = true}, Texts{"apple pie", "banana"}},
        {&kNotes, "ap", {}, std::nullopt},  // two records, in the rating's order
        {&kNotes, "", {}, std::nullopt},
        {&kTasks, "", {.tasks = true, .filter = Filter::red}, Texts{"red job"}},
        {&kTasks, "", {.tasks = true, .filter = Filter::green}, Texts{"green job"}},
        {&kTasks, "job", {.tasks = true, .filter = Filter::white}, Texts{"white job"}},
        {&kTasks, "yellow", {.tasks = true, .filter = Filter::red}, Texts{}},
        {&kTasks, "crust", {.tasks = true, .text_search = true}, Texts{"red job"}},
        {&kTasks, "", {.tasks = true}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("search '" + c.search + "'");
        index(*c.builder);
        listing.list(c.search, c.options);
        EXPECT_EQ(listing.words(), in_keys_to_SFin_keys(c.search));
        EXPECT_EQ(listed_rows(listing), rated_afresh(store, folding, c.search, c.options));
        if (c.keys) {
            EXPECT_EQ(listed_keys(listing), *c.keys);
        }
    }
    index(kNotes);
    listing.list("ap", {});
    EXPECT_EQ(listing.rows()->size(), 2u);
    listing.list("", {});
    EXPECT_EQ(listing.rows()->size(), 4u);
}

TEST_F(ListingTest, ShowKeysShowsAListedRecordOrTheFirstRowOrNothing) {
    struct Case {
        std::string search;
        std::string keys;
        bool first_otherwise;
        std::optional<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"pear", "pear", false, "pear"},
        {"pear", "pear", true, "pear"},
        {"pear", "banana", true, "pear"},  // not listed: the first row
        {"pear", "banana", false, std::nullopt},
        {"pear", "", true, "pear"},
        {"pear", "", false, std::nullopt},
        {"nothing matches", "pear", true, std::nullopt},
        {"nothing matches", "pear", false, std::nullopt},
        {"pea", "pea", false, std::nullopt},       // keys match whole
        {"pear", "PEAR", false, std::nullopt},     // and byte for byte
        {"", "apricot jam", false, "apricot jam"}  // a row other than the first
    };
    index(kNotes);
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.search + "' showing '" + c.keys + "'");
        listing.list(c.search, {});
        listing.show_nothing();
        listing.show_keys(c.keys, c.first_otherwise);
        EXPECT_EQ(listing.shown_keys(), c.shown);
        if (c.shown) {
            ASSERT_TRUE(listing.shown_row());
            EXPECT_EQ(listed_keys(listing)[*listing.shown_row()], *c.shown);
        } else {
            EXPECT_FALSE(listing.shown_row());
        }
    }
}

TEST_F(ListingTest, TheShownRowFollowsTheRowsAndAKeptRecordNeedNotBeListed) {
    index(kNotes);
    listing.list("", {});
    const Texts all = listed_keys(listing);
    ASSERT_EQ(all.size(), 4u);
    for (std::size_t row = 0; row < all.size(); ++row) {
        listing.show_row(row);
        EXPECT_EQ(listing.shown_keys(), all[row]);
        EXPECT_EQ(listing.shown_row(), row);
    }
    listing.show_keys("banana", false);
    listing.list("ban", {});
    EXPECT_EQ(listing.shown_keys(), "banana");
    EXPECT_EQ(listing.shown_row(), 0u);
    // Listed no more: still the record shown, at no row.
    listing.list("pear", {});
    EXPECT_EQ(listing.shown_keys(), "banana");
    EXPECT_FALSE(listing.shown_row());

    listing.keep_shown("typed, not stored");
    EXPECT_EQ(listing.shown_keys(), "typed, not stored");
    EXPECT_FALSE(listing.shown_row());
    listing.keep_shown("apricot jam");
    listing.list("apr", {});
    EXPECT_EQ(listing.shown_row(), 0u);

    listing.show_nothing();
    EXPECT_FALSE(listing.shown_keys());
    EXPECT_FALSE(listing.shown_row());
}

// Every listing counts as new rows and every choice of the shown record as a new showing, the
// same one again included (it is shown afresh: its days left may have moved); neither moves the
// other's version.
TEST_F(ListingTest, ListingMovesTheRowsVersionAndShowingTheShownVersionOnly) {
    index(kNotes);
    std::uint64_t rows = listing.rows_version();
    std::uint64_t shown = listing.shown_version();
    struct Step {
        const char* what;
        std::function<void(Listing&)> act;
        bool lists;  // otherwise it shows
    };
    const std::vector<Step> steps = {
        {"list pear", [](Listing& l) { l.list("pear", {}); }, true},
        {"list pear again", [](Listing& l) { l.list("pear", {}); }, true},
        {"show pear", [](Listing& l) { l.show_keys("pear", false); }, false},
        {"show pear again", [](Listing& l) { l.show_keys("pear", true); }, false},
        {"show its row", [](Listing& l) { l.show_row(0); }, false},
        {"list all", [](Listing& l) { l.list("", {}); }, true},
        {"keep one not listed", [](Listing& l) { l.keep_shown("elsewhere"); }, false},
        {"list text hits", [](Listing& l) { l.list("crust", {.text_search = true}); }, true},
        {"show nothing", [](Listing& l) { l.show_nothing(); }, false},
        {"list none", [](Listing& l) { l.list("zzz", {}); }, true},
        {"first of none", [](Listing& l) { l.show_keys("", true); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(listing);
        EXPECT_EQ(listing.rows_version() != rows, step.lists);
        EXPECT_EQ(listing.shown_version() != shown, !step.lists);
        rows = listing.rows_version();
        shown = listing.shown_version();
    }
    // A new index has no rows yet: they changed.
    index(kTasks);
    EXPECT_NE(listing.rows_version(), rows);
    EXPECT_EQ(listing.shown_version(), shown);
}

TEST_F(ListingTest, IndexingAStoreAnewForgetsTheOldRowsAndTheirRating) {
    index(kNotes);
    listing.list("a", {});
    ASSERT_FALSE(listing.rows()->empty());
    const std::uint64_t rows = listing.rows_version();

    // The same store object with other records: a rating over the old ones must not serve.
    index(StoreBuilder().note("avocado").note("almond", {"apricot"}).note("apple"));
    EXPECT_TRUE(listing.rows()->empty());
    EXPECT_NE(listing.rows_version(), rows);
    EXPECT_EQ(listing.index()->size(), 3u);
    EXPECT_FALSE(listing.shown_row());

    for (const std::string search : {"a", "ap", "app", "al"}) {
        listing.list(search, {});
        EXPECT_EQ(listed_rows(listing), rated_afresh(store, folding, search, {})) << search;
    }
    listing.list("apr", {.text_search = true});
    EXPECT_EQ(listed_keys(listing), Texts{"almond"});
}

// A model that holds the rows and the index it was given shows the same rows after the store
// is indexed anew.
TEST_F(ListingTest, RowsAndIndexHandedOutStayAsTheyWereThroughANewIndex) {
    index(kNotes);
    listing.list("", {});
    const std::shared_ptr<const RecordIndex> held_index = listing.index();
    const std::shared_ptr<const HeadlineRows> held_rows = listing.rows();
    const Texts shown = listed_rows(listing);

    const Store other = StoreBuilder().note("one").note("two").lines();
    listing.index_store(other, folding);
    listing.list("", {});
    EXPECT_EQ(listed_keys(listing).size(), 2u);

    Texts still;
    for (HeadlineRow r : *held_rows)
        still.push_back(pack_headline_row(*held_index, r));
    EXPECT_EQ(still, shown);
}

// A task saved after its completion is listed as the recurrence step moves it; the store keeps
// the header as it is.
TEST_F(ListingTest, AnEditWithAHeaderToShiftIndexesItMovedOn) {
    const std::string done = task_header("rent", 3, 0);
    const std::string moved = task_header("rent", 0, 7);
    const ShiftOneTask shift = [done, moved](std::string_view header) {
        return header == done ? moved : std::string(header);
    };
    store = kTasks.lines();
    add_trailing_empty_line(store);
    listing.index_store(store, folding, shift);

    const StoreEdit add{std::nullopt, store.size()};
    append_record(store, done, {"monthly"});
    add_trailing_empty_line(store);
    listing.pass_edit(add, done);
    EXPECT_TRUE(listing.index()->holds_shifted_entry());
    Listing fresh;
    fresh.index_store(store, folding, shift, done);
    EXPECT_TRUE(same_index(*listing.index(), *fresh.index()));
    EXPECT_EQ(store[store.size() - 3], done);
    listing.list("", {.tasks = true, .filter = Filter::white});
    EXPECT_EQ(listed_keys(listing), (Texts{"white job", "rent"}));

    // The next edit has no header to shift: what a fresh index of the edited store holds.
    const RecordIndex now = RecordIndex::build(store, folding);
    const auto removed = remove_record_by_keys(store, now, "white job");
    ASSERT_TRUE(removed);
    const StoreEdit remove{removed, store.size()};
    listing.pass_edit(remove);
    Listing plain;
    plain.index_store(store, folding, shift);
    EXPECT_TRUE(same_index(*listing.index(), *plain.index()));
}

// Random saves, additions and deletions, each passed on to the listing and listed with a search
// that mostly grows (so that the rating's memory serves): every time, what a listing made afresh
// from the edited store lists.
void check_edits_against_fresh_listings(bool tasks, unsigned seed) {
    std::mt19937 rng(seed);
    const Texts words = {"apple", "apricot", "ap", "banana", "band", "cherry", "ch", "x"};
    const Texts text_words = {"crust", "bread", "apple", "", "band of cherry", "xyz"};
    const Texts typed = {"a", "p", "r", "b", "an", "c", "h", " ", ",", "x", "crus"};
    const TextFolding folding;
    const auto pick = [&](const Texts& from) { return from[rng() % from.size()]; };
    const auto random_header = [&] {
        std::string keys = pick(words);
        for (int n = static_cast<int>(rng() % 3); n > 0; --n)
            keys += " " + pick(words);
        if (!tasks) return note_header(keys);
        return task_header(keys, static_cast<int>(rng() % 4), static_cast<int>(rng() % 9));
    };
    const auto random_text = [&] {
        std::vector<std::string> lines;
        for (int n = static_cast<int>(rng() % 3); n > 0; --n)
            lines.push_back(pick(text_words));
        return lines;
    };

    Store store;
    for (int r = 0; r < 12; ++r)
        append_record(store, random_header(), random_text());
    add_trailing_empty_line(store);
    Listing listing;
    listing.index_store(store, folding);
    std::string search;
    ListingOptions options{.tasks = tasks};

    for (int round = 0; round < 300; ++round) {
        const RecordIndex before = RecordIndex::build(store, folding);
        StoreEdit edit;
        const unsigned kind = rng() % 3;  // 0 save, 1 add, 2 delete
        if (kind != 1 && !before.empty()) {
            const std::size_t entry = rng() % before.size();
            const std::string keys(before.keyword_text(entry));
            edit.removed = remove_record_by_keys(store, before, keys);
        }
        edit.appended_from = store.size();
        if (kind != 2 || store.empty()) append_record(store, random_header(), random_text());
        add_trailing_empty_line(store);
        listing.pass_edit(edit);

        if (rng() % 4 == 0) {
            search.clear();
            options.text_search = rng() % 2;
            if (tasks) options.filter = static_cast<Filter>(rng() % 5);
        }
        search += pick(typed);
        listing.list(search, options);

        Listing fresh;
        fresh.index_store(store, folding);
        fresh.list(search, options);
        ASSERT_TRUE(same_index(*listing.index(), *fresh.index())) << "round " << round;
        ASSERT_EQ(listed_rows(listing), listed_rows(fresh))
            << "round " << round << " searching '" << search << "'";
        ASSERT_EQ(listed_rows(fresh), rated_afresh(store, folding, search, options));
    }
}

TEST(ListingEdits, AListingKeptThroughEditsListsWhatAFreshOneLists) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        check_edits_against_fresh_listings(false, seed);
        check_edits_against_fresh_listings(true, seed);
    }
}

}  // namespace
}  // namespace pindrel
