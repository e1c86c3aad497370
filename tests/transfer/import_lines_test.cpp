#include "transfer/import_lines.h"

#include <gtest/gtest.h>

#include <set>

#include "store/header_line.h"
#include "support/store_builder.h"

namespace pindrel {
namespace {

using test::StoreBuilder;

std::vector<std::string> lines_of(const Store& store) {
    return {store.begin(), store.end()};
}

const LowerTable& lower() {
    static const LowerTable table = ascii_lower_table();
    return table;
}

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
    const Store file =
        StoreBuilder().note("shop+").note("shop").note("home").note("home").lines();
    import_store_lines(store, file, false, lower());
    EXPECT_EQ(lines_of(store),
              (std::vector<std::string>{"~^~^~^~shop", "~^~^~^~shop+", "~^~^~^~shop++",
                                        "~^~^~^~home", "~^~^~^~home+"}));
}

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
    const Store copy = store;
    import_store_lines(store, copy, false, lower());
    EXPECT_EQ(lines_of(store), (std::vector<std::string>{"~^~^~^~a", "1", "~^~^~^~b", "~^~^~^~a+",
                                                         "1", "~^~^~^~b+"}));
}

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

TEST(Import, LinesBeforeTheFilesFirstHeaderJoinTheLastRecord) {
    Store store = StoreBuilder().note("last", {"its text"}).lines();
    const Store file = StoreBuilder().line("loose 1").line("loose 2").note("new").lines();
    import_store_lines(store, file, false, lower());
    EXPECT_EQ(lines_of(store), (std::vector<std::string>{"~^~^~^~last", "its text", "loose 1",
                                                         "loose 2", "~^~^~^~new"}));
}

TEST(Import, ANewHeaderIsAppendedAsReadAndRenamedOnesAreTrimmed) {
    Store store = StoreBuilder().note("x").lines();
    const Store file = StoreBuilder().record("~^~^~^~new  ").record("~^~^~^~x \t").lines();
    import_store_lines(store, file, false, lower());
    EXPECT_EQ(lines_of(store), (std::vector<std::string>{"~^~^~^~x", "~^~^~^~new  ", "~^~^~^~x+"}));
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
        for (const std::size_t at : {0u, 2u, 4u, 6u})
            significant.insert(std::string(header_keyword_text(got[at]).value()));
        EXPECT_EQ(significant.size(), 4u);
        for (const auto& [at, was] :
             {std::pair<std::size_t, std::string>{2, same}, {4, other_end}}) {
            std::string without_pluses = got[at];
            std::erase(without_pluses, '+');
            EXPECT_EQ(without_pluses, was);
            EXPECT_NE(got[at], was);
            EXPECT_LT(got[at].find('+'), 7u + 999u);
        }
        EXPECT_EQ(got[3], "b");
        EXPECT_EQ(got[5], "c");
    }
}

}  // namespace
}  // namespace pindrel
