/*
 * Compares whole exports with their exact expected text: for each record a bar of 70 equals signs,
 * its name, an empty line and its text lines, all ended by CRLF. The stores are built in memory,
 * and the last test calls the name-line function directly.
 */
#include "transfer/export_text.h"

#include <gtest/gtest.h>

#include "support/store_builder.h"

namespace pindrel {
namespace {

using test::StoreBuilder;

const std::string kBar(70, '=');

std::string lines(std::initializer_list<std::string> l) {
    std::string out;
    for (const std::string& s : l)
        out += s + "\r\n";
    return out;
}

// The line before the first header belongs to no record and is left out. The indented marker does
// not start a record, so it comes out as text of "c".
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
    // Trimming reaches only the ends of the whole header, so "keep " retains the space that stood
    // before its options marker.
    EXPECT_EQ(export_text({&store, true, "", {}}),
              lines({kBar, "shop", "", "milk", kBar, "no options", "", kBar, "keep ", ""}));
}

TEST(Export, WithASearchOnlyTheListedRecords) {
    const Store store =
        StoreBuilder().note("shop", {"1"}).note("shopping", {"2"}).note("work").lines();
    EXPECT_EQ(export_text({&store, false, "shop", {"shop"}}), lines({kBar, "shop", "", "1"}));
    // A non-empty search with no listed records exports nothing; with an empty search the same
    // empty list means every record.
    EXPECT_EQ(export_text({&store, false, "zzz", {}}), "");
}

TEST(Export, NameLinesAreTrimmedAndCutAt999Characters) {
    EXPECT_EQ(export_name_line("~^~^~^~\t name \t", false), "name");
    EXPECT_EQ(export_name_line("~^~^~^~" + std::string(1200, 'k'), false), std::string(999, 'k'));
    // A notes header keeps an options marker as text.
    EXPECT_EQ(export_name_line("~^~^~^~a~-~-~-~b", false), "a~-~-~-~b");
}

}  // namespace
}  // namespace pindrel
