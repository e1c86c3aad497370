/*
 * Checks that importing a file's lines into a store loses no record unnoticed and leaves each one
 * reachable by its own keyword text. The first tests compare small results line by line: clashing
 * headers get "+" signs, loose lines join the last record. A table of harder cases then goes
 * through expect_imported_whole_and_reachable, which follows the file's records through the result
 * by their text lines and looks every key up in a fresh index. The last tests count what is left
 * out when names run out, run the import in steps, and rename keyword texts longer than the
 * significant part.
 */
#include "transfer/import_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "store/header_line.h"
#include "store/record_edit.h"
#include "store/record_index.h"
#include "support/store_builder.h"

namespace pindrel {
namespace {

using test::note_header;
using test::StoreBuilder;
using test::task_header;

// Copies the lines into a vector, so that a result can be compared with a plain list of strings.
std::vector<std::string> lines_of(const Store& store) {
    return {store.begin(), store.end()};
}

// Built at the first call and kept until the program ends, so the reference stays valid for every
// test.
const LowerTable& lower() {
    static const LowerTable table = ascii_lower_table();
    return table;
}

// A name must be free in the store and among the records already taken from the file: "Shop"
// clashes with "shop", then with the "shop+" just made, and ends as "Shop++". The file's own
// spelling is kept.
TEST(Import, CollidingHeadersGetPlusSignsIgnoringCase) {
    Store store = StoreBuilder().note("shop", {"a"}).note("work").lines();
    const Store file = StoreBuilder().note("shop", {"b"}).note("Shop").note("home").lines();
    import_store_lines(store, file, false, lower());
    EXPECT_EQ(lines_of(store),
              (std::vector<std::string>{"~^~^~^~shop", "a", "~^~^~^~work", "~^~^~^~shop+", "b",
                                        "~^~^~^~Shop++", "~^~^~^~home"}));
}

TEST(Import, NoTwoRecordsOfTheFileEndWithOneKey) {
    // The file's own "shop+" takes that key: its "shop" renamed goes one further, and a key the
    // file holds twice is renamed the second time.
    Store store = StoreBuilder().note("shop").lines();
    const Store file = StoreBuilder().note("shop+").note("shop").note("home").note("home").lines();
    import_store_lines(store, file, false, lower());
    EXPECT_EQ(lines_of(store),
              (std::vector<std::string>{"~^~^~^~shop", "~^~^~^~shop+", "~^~^~^~shop++",
                                        "~^~^~^~home", "~^~^~^~home+"}));
}

// Only case is folded, not accents: "ete" does not clash with "Été" and comes in unchanged.
TEST(Import, InAUtf8StoreKeysCollideWhateverTheirCaseInEveryScript) {
    Store store =
        StoreBuilder().note("\u0416\u0443\u043A").note("\u00C9t\u00E9").lines();  // Жук, Été
    const Store file = StoreBuilder()
                           .note("\u0436\u0423\u043A")  // жУк
                           .note("\u00E9T\u00C9")       // éTÉ
                           .note("ete")
                           .lines();
    import_store_lines(store, file, false, TextFolding::utf8());
    EXPECT_EQ(lines_of(store),
              (std::vector<std::string>{"~^~^~^~\u0416\u0443\u043A", "~^~^~^~\u00C9t\u00E9",
                                        "~^~^~^~\u0436\u0423\u043A+", "~^~^~^~\u00E9T\u00C9+",
                                        "~^~^~^~ete"}));
}

TEST(Import, AFileIntoItselfCopiesEveryRecordWithOnePlus) {
    Store store = StoreBuilder().note("a", {"1"}).note("b").lines();
    // The import gets a separate copy, so the file's lines stay as they were while the store
    // grows.
    const Store copy = store;
    import_store_lines(store, copy, false, lower());
    EXPECT_EQ(lines_of(store), (std::vector<std::string>{"~^~^~^~a", "1", "~^~^~^~b", "~^~^~^~a+",
                                                         "1", "~^~^~^~b+"}));
}

// The signs go in front of the options marker, so the options still read the same. A task header
// without options is not renamed even when the store has the same line: "plain" stands there twice
// afterwards.
TEST(Import, TaskHeadersKeepTheirOptionsAndOnesWithoutOptionsStayAsRead) {
    const std::string options = "~-~-~-~20270101,,,3,1,0,0,0,0,5,,,,,,";
    Store store = StoreBuilder().record("~^~^~^~shop" + options).record("~^~^~^~plain").lines();
    const Store file =
        StoreBuilder().record("~^~^~^~SHOP" + options).record("~^~^~^~plain").lines();
    import_store_lines(store, file, true, lower());
    EXPECT_EQ(lines_of(store),
              (std::vector<std::string>{"~^~^~^~shop" + options, "~^~^~^~plain",
                                        "~^~^~^~SHOP+" + options, "~^~^~^~plain"}));
}

// The loose lines are appended straight after the store's last line, and whatever follows a header
// up to the next one is that record's text.
TEST(Import, LinesBeforeTheFilesFirstHeaderJoinTheLastRecord) {
    Store store = StoreBuilder().note("last", {"its text"}).lines();
    const Store file = StoreBuilder().line("loose 1").line("loose 2").note("new").lines();
    import_store_lines(store, file, false, lower());
    EXPECT_EQ(lines_of(store), (std::vector<std::string>{"~^~^~^~last", "its text", "loose 1",
                                                         "loose 2", "~^~^~^~new"}));
}

// Blanks at the ends do not make a key different: "x \t" clashes with "x" and is written trimmed
// as "x+". "new  " clashes with nothing, so its blanks stay.
TEST(Import, ANewHeaderIsAppendedAsReadAndRenamedOnesAreTrimmed) {
    Store store = StoreBuilder().note("x").lines();
    const Store file = StoreBuilder().record("~^~^~^~new  ").record("~^~^~^~x \t").lines();
    import_store_lines(store, file, false, lower());
    EXPECT_EQ(lines_of(store), (std::vector<std::string>{"~^~^~^~x", "~^~^~^~new  ", "~^~^~^~x+"}));
}

// Whether `renamed` is `original` with a run of "+" signs put in at one place (none: the same).
bool is_original_with_signs(std::string_view renamed, std::string_view original) {
    if (renamed.size() < original.size()) return false;
    // The difference in length is the number of signs, and the common start shows where they
    // stand. For "a++b" from "a+b" one sign is expected; the common start is "a+", the next
    // character is "+", and the rest "b" matches. With equal lengths the run is empty and the two
    // texts must be the same.
    const std::size_t signs = renamed.size() - original.size();
    std::size_t at = 0;
    while (at < original.size() && renamed[at] == original[at])
        ++at;
    return renamed.substr(at, signs).find_first_not_of('+') == std::string_view::npos &&
           renamed.substr(at + signs) == original.substr(at);
}

// Records for the tables: each with one text line that no other record has, so that it can be
// found again whatever its header became.
struct Records {
    Store lines;
    std::vector<std::string> headers;
    Records& add(const std::string& header) {
        headers.push_back(header);
        lines.push_back(header);
        // The header is already counted, so the numbers start at 1; they tell repeated headers
        // apart.
        lines.push_back("text " + std::to_string(headers.size()) + " of " + header.substr(0, 20));
        return *this;
    }
    Records& add(const std::string& header, std::size_t times) {
        for (std::size_t n = 0; n < times; ++n)
            add(header);
        return *this;
    }
};

// The table fills the members by position, so their order matters. `left_out` is the exact number
// of the file's records expected to find no name, and `tasks` says whether headers are read with
// options.
struct ImportCase {
    const char* what;
    Records store;
    Records file;
    std::size_t left_out = 0;
    bool tasks = false;
    bool utf8 = false;
};

// After the import: the store's own lines come first, untouched; every record of the file
// follows whole, in its order, its header as read or renamed with "+" signs put in (a note's
// trimmed), unless it is one of the `left_out` left out; and every record of the result is
// found by its own keyword text as the index reads it (the first 999 characters).
void expect_imported_whole_and_reachable(const ImportCase& c) {
    SCOPED_TRACE(c.what);
    const TextFolding folding = c.utf8 ? TextFolding::utf8() : TextFolding(lower());
    Store store = c.store.lines;
    const ImportOutcome outcome = import_store_lines(store, c.file.lines, c.tasks, folding);
    EXPECT_EQ(outcome.left_out, c.left_out);

    // Must hold before the loop, which reads the result at each of the store's old positions.
    ASSERT_GE(store.size(), c.store.lines.size());
    for (std::size_t n = 0; n < c.store.lines.size(); ++n)
        ASSERT_EQ(store[n], c.store.lines[n]) << n;
    // `at` is the header line where the file's next record should stand in the result.
    std::size_t at = c.store.lines.size(), left_out = 0;
    for (std::size_t r = 0; r < c.file.headers.size(); ++r) {
        const std::string_view text = c.file.lines[2 * r + 1];
        // The record is known by its text line, since its header may have been renamed. The size
        // is tested first, as records left out at the end leave nothing to read here.
        if (at + 1 >= store.size() || store[at + 1] != text) {
            // Left out whole: its text is nowhere in the result.
            ++left_out;
            ASSERT_EQ(std::find(store.begin(), store.end(), text), store.end()) << r;
            // `at` stays where it is, so the file's next record is looked for at the same place. A
            // record that was merely moved fails the search above instead of passing as left out.
            continue;
        }
        const std::string_view header = store[at];
        const std::string& original = c.file.headers[r];
        if (header != original)
            ASSERT_TRUE(is_original_with_signs(header, c.tasks ? original : trim(original)))
                << r << ": " << header.substr(0, 40);
        at += 2;
    }
    // Nothing may follow the last record found.
    EXPECT_EQ(at, store.size());
    EXPECT_EQ(left_out, c.left_out);
    if (c.left_out > 0) EXPECT_FALSE(outcome.first_left_out.empty());

    // The index is built with the folding the import used; with another one the two could disagree
    // on which keys are equal.
    const RecordIndex index = RecordIndex::build(store, folding);
    std::set<std::string> folded;
    for (std::size_t e = 0; e < index.size(); ++e) {
        const std::string_view keys = index.keyword_text(e);
        // Two records with the same keyword text would get the same answer here, so one of them
        // would fail. The set below also catches keys that differ only by case.
        ASSERT_EQ(header_line_of_keys(index, keys), static_cast<std::size_t>(index.line(e)))
            << "not reachable: entry " << e << " " << keys.substr(0, 40);
        ASSERT_TRUE(folded.insert(folding.fold(keys)).second) << keys.substr(0, 40);
    }
}

TEST(Import, EveryImportedRecordIsWholeAndFoundByItsOwnKeywordText) {
    const std::string k997(997, 'k'), k999(999, 'k'), k1200(1200, 'k');
    // The length counts bytes: 600 letters of two bytes each, so byte 999 is the first half of a
    // letter.
    const std::string zhe_1200 = [] {
        std::string s;
        while (s.size() < 1200)
            s += "\u0416";
        return s;
    }();
    std::vector<ImportCase> cases;
    // One record keeps the name and 999 are renamed, which leaves 1200 - 1000 = 200 without a
    // name.
    cases.push_back({"a thousand names, into an empty store",
                     {},
                     Records().add(note_header("same keywords"), 1200),
                     200});
    cases.push_back({"clashes with the store and within the file, whatever the case",
                     Records()
                         .add(note_header("same keywords"))
                         .add(note_header("same keywords+"))
                         .add(note_header("other")),
                     Records()
                         .add(note_header("same keywords"), 30)
                         .add(note_header("Same Keywords"), 5)
                         .add(note_header("  other \t"), 3)});
    cases.push_back({"clashes within the file only", Records().add(note_header("a b")),
                     Records().add(note_header("x y"), 20).add(note_header("X Y"), 20)});
    // The store holds the plain name, so all 30 need signs. One or two after the text make 998 or
    // 999 characters; a third would be character 1000, which no longer tells keys apart, so the
    // other 28 must get their signs further in.
    cases.push_back({"997 characters: two signs fit after them", Records().add(note_header(k997)),
                     Records().add(note_header(k997), 30)});
    cases.push_back({"999 characters: no sign fits after them", Records().add(note_header(k999)),
                     Records().add(note_header(k999), 30)});
    cases.push_back({"longer than the significant part", Records().add(note_header(k1200)),
                     Records().add(note_header(k1200), 30)});
    {
        // All 30 have the same first 999 characters as the store's record, so they clash with it
        // and with each other although no two headers are equal.
        Records differing_past_it;
        for (int n = 0; n < 30; ++n)
            differing_past_it.add(note_header(k999 + " tail " + std::to_string(n)));
        cases.push_back({"keyword texts that differ only past the significant part",
                         Records().add(note_header(k999 + " tail")), differing_past_it});
    }
    cases.push_back(
        {"keyword texts that end with \"+\" and \" +\" already",
         Records().add(note_header("shop")).add(note_header("shop+")).add(note_header("shop +")),
         Records()
             .add(note_header("shop"))
             .add(note_header("shop+"))
             .add(note_header("shop +"))
             .add(note_header("shop ++"))
             .add(note_header("shop"))
             .add(note_header("shop +"))});
    // 950 characters and the options leave a few for signs: the task keeps its options where
    // the index reads them, and the copies past those names are left out.
    const std::string long_task = task_header(std::string(950, 't'));
    // The number of signs that fit before the whole header, options included, passes the
    // significant characters. Of the 60 copies one keeps its name, `room` are renamed and 59 -
    // room are left out. The subtraction is unsigned and must not go below zero: 950 characters
    // alone leave 49, and the options take their part of that.
    const std::size_t room = kHeaderMarker.size() + kSignificantHeaderChars - long_task.size();
    cases.push_back(
        {"tasks keep their options", Records().add(task_header("pay rent")),
         Records().add(task_header("pay rent"), 20).add(long_task, 60).add(task_header(k1200), 20),
         60 - 1 - room, true});
    cases.push_back({"UTF-8 characters past the significant part",
                     Records().add(note_header(zhe_1200)), Records().add(note_header(zhe_1200), 30),
                     0, false, true});
    for (const ImportCase& c : cases)
        expect_imported_whole_and_reachable(c);
}

TEST(Import, AKeywordTextLeftWithoutNamesIsLeftOutAndCounted) {
    // 13 characters have 999 names: the original and 999 renamed fit, the rest is left out with
    // its text lines, and the next record comes in.
    Records file;
    file.add(note_header("same keywords"), 1005);
    file.add(note_header("after"));
    Store store;
    const ImportOutcome outcome = import_store_lines(store, file.lines, false, lower());
    // 1005 copies less the 1000 that have a name.
    EXPECT_EQ(outcome.left_out, 5u);
    EXPECT_EQ(outcome.first_left_out, "same keywords");
    ASSERT_EQ(store.size(), 2u * 1001);
    // The last name there is. After 13 characters only 986 signs fit within 999, so all 999 signs
    // fit only in front of the text.
    EXPECT_EQ(store[2 * 999], note_header(std::string(999, '+') + "same keywords"));
    EXPECT_EQ(store[2 * 1000], note_header("after"));
    // In the file "after" is record 1005 counted from 0, in the result record 1000: the five left
    // out took their text lines with them.
    EXPECT_EQ(store[2 * 1000 + 1], file.lines[2 * 1005 + 1]);
}

TEST(Import, InPiecesTheStoreChangesOnlyOnceTheImportIsThrough) {
    Records store_records, file;
    store_records.add(note_header("a"), 1).add(note_header("b"), 1);
    file.add(note_header("a"), 7).add(note_header("c"), 3);
    const Store before = store_records.lines;
    Store store = before;
    Store whole = before;
    (void)import_store_lines(whole, file.lines, false, lower());

    StoreImport import(store, file.lines, false, lower());
    // The store's lines count as work too, 4 here beside the file's 20.
    EXPECT_EQ(import.lines_total(), store.size() + file.lines.size());
    std::size_t pieces = 0, done_before = 0;
    // step() returns true with the piece that finishes the work. Each earlier piece must move on,
    // or this loop would not end, and must leave the store as it was.
    while (!import.step(3)) {
        ++pieces;
        EXPECT_GT(import.lines_done(), done_before);
        done_before = import.lines_done();
        EXPECT_EQ(lines_of(store), lines_of(before));
    }
    EXPECT_EQ(import.lines_done(), import.lines_total());
    // 24 lines in pieces of 3 take 8 steps; the eighth returns true and is not counted, so 23 / 3
    // = 7.
    EXPECT_EQ(pieces, (before.size() + file.lines.size() - 1) / 3);
    import.append_to(store);
    EXPECT_EQ(lines_of(store), lines_of(whole));
}

// Only the first 999 characters after the marker tell records apart: an imported keyword text
// that goes on past them is renamed when those are taken, with its pluses inside them, and
// keeps every byte it had.
TEST(Import, ALongKeywordTextIsRenamedWithinItsSignificantCharacters) {
    std::string keys;
    for (int i = 0; keys.size() < 1500; ++i)
        keys += "word" + std::to_string(i) + " ";
    keys.pop_back();
    const std::string options = "~-~-~-~20270101,,,3,1,0,0,0,0,5,,,,,,";
    for (const bool tasks : {false, true}) {
        SCOPED_TRACE(tasks);
        const std::string tail = tasks ? options : "";
        const std::string same = "~^~^~^~" + keys + tail;
        // Differs from `same` only after more than 1400 characters, so both have the same
        // significant part.
        const std::string other_end = "~^~^~^~" + keys + " and more" + tail;
        Store store = StoreBuilder().record(same, {"a"}).lines();
        const Store file = StoreBuilder()
                               .record(same, {"b"})
                               .record(other_end, {"c"})
                               .record("~^~^~^~short" + tail)
                               .lines();
        import_store_lines(store, file, tasks, lower());
        const std::vector<std::string> got = lines_of(store);
        ASSERT_EQ(got.size(), 7u);
        EXPECT_EQ(got[0], same);
        EXPECT_EQ(got[6], "~^~^~^~short" + tail);
        std::set<std::string> significant;
        // The header lines of the four records, each followed by one text line except the last.
        // Four different significant parts mean that no record hides another.
        for (const std::size_t at : {0u, 2u, 4u, 6u})
            significant.insert(std::string(header_keyword_text(got[at]).value()));
        EXPECT_EQ(significant.size(), 4u);
        for (const auto& [at, was] :
             {std::pair<std::size_t, std::string>{2, same}, {4, other_end}}) {
            std::string without_pluses = got[at];
            // Neither the words nor the options hold a "+", so taking all of them out must give
            // back the header as it was in the file.
            std::erase(without_pluses, '+');
            EXPECT_EQ(without_pluses, was);
            EXPECT_NE(got[at], was);
            // The marker's 7 characters and the 999 significant ones: a first sign past them would
            // leave the key unchanged.
            EXPECT_LT(got[at].find('+'), 7u + 999u);
        }
        EXPECT_EQ(got[3], "b");
        EXPECT_EQ(got[5], "c");
    }
}

}  // namespace
}  // namespace pindrel
