/*
 * Checks the text export_text makes of a store: for each exported record a bar, its name, an empty
 * line and its text lines. The tests build a store, export it with a tasks flag, a search text and
 * a list of keyword texts, and compare the result byte for byte with what lines() joins. The name
 * lines are also checked on their own, above all for length and blanks.
 */
#include "transfer/export_text.h"

#include <gtest/gtest.h>

#include "support/store_builder.h"
#include "text/text_bytes.h"

namespace pindrel {
namespace {

using test::StoreBuilder;

const std::string kBar(70, '=');

// The last line gets its CR LF too, and an empty list gives an empty text.
std::string lines(std::initializer_list<std::string> l) {
    std::string out;
    for (const std::string& s : l)
        out += s + "\r\n";
    return out;
}

// The loose first line belongs to no record and is dropped. A marker counts only at the start of a
// line, so the indented one stays with "c" as text.
TEST(Export, EveryRecordWithAnEmptySearchInStoreOrder) {
    const Store store = StoreBuilder()
                            .line("before the first header")
                            .note("a b", {"x", "y"})
                            .note("c")
                            .line("  ~^~^~^~ indented: a text line")
                            .lines();
    EXPECT_EQ(export_text({&store, false, "", {}}),
              lines({kBar, "a b", "", "x", "y", kBar, "c", "", "  ~^~^~^~ indented: a text line"}));
}

TEST(Export, ATaskIsNamedWithoutItsOptions) {
    const Store store = StoreBuilder()
                            .record(test::task_header("shop", 1, 3), {"milk"})
                            .record("~^~^~^~  no options  ")
                            .record("~^~^~^~keep ~-~-~-~1,2")
                            .lines();
    // Blanks go only from the ends of the whole header: "keep ~-~-~-~1,2" gives "keep " with its
    // blank.
    EXPECT_EQ(export_text({&store, true, "", {}}),
              lines({kBar, "shop", "", "milk", kBar, "no options", "", kBar, "keep ", ""}));
}

TEST(Export, WithASearchOnlyTheListedRecords) {
    const Store store =
        StoreBuilder().note("shop", {"1"}).note("shopping", {"2"}).note("work").lines();
    // "shopping" holds the search word too, but the list decides.
    EXPECT_EQ(export_text({&store, false, "shop", {"shop"}}), lines({kBar, "shop", "", "1"}));
    EXPECT_EQ(export_text({&store, false, "zzz", {}}), "");
}

TEST(Export, NameLinesAreTrimmedAndKeptWhole) {
    EXPECT_EQ(export_name_line("~^~^~^~\t name \t", false), "name");
    EXPECT_EQ(export_name_line("~^~^~^~" + std::string(1200, 'k'), false), std::string(1200, 'k'));
    EXPECT_EQ(export_name_line("~^~^~^~" + std::string(1200, 'k') + "~-~-~-~1,2", true),
              std::string(1200, 'k'));
    // A notes header keeps an options marker as text.
    EXPECT_EQ(export_name_line("~^~^~^~a~-~-~-~b", false), "a~-~-~-~b");
}

// A listed row carries the significant part of a long keyword text: the record it names is
// exported under its whole name.
TEST(Export, WithASearchALongKeywordTextIsMatchedByItsSignificantPart) {
    std::string keys;
    for (int i = 0; keys.size() < 1500; ++i)
        keys += "word" + std::to_string(i) + " ";
    // The name is exported trimmed, so a blank left at the end would break the comparison.
    keys.pop_back();
    const std::string listed(trim(std::string_view(keys).substr(0, 999)));
    for (const bool tasks : {false, true}) {
        SCOPED_TRACE(tasks);
        const std::string header =
            "~^~^~^~" + keys + (tasks ? "~-~-~-~20240520,,,3,1,0,0,0,0,5,,,,,," : "");
        const Store store =
            StoreBuilder().record(header, {"its text"}).note("word other", {"other"}).lines();
        EXPECT_EQ(export_text({&store, tasks, "word", {listed}}),
                  lines({kBar, keys, "", "its text"}));
    }
}

}  // namespace
}  // namespace pindrel
