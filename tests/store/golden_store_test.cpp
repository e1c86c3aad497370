// Store files read, edited and written by the core, compared with golden files byte for byte.
#include <gtest/gtest.h>

#include "store/record_edit.h"
#include "store/record_index.h"
#include "store/store.h"
#include "support/golden.h"

namespace pindrel {
namespace {

TEST(GoldenStore, WritingBackChangesOnlyTheLineEnds) {
    // Every line ends in CR LF, the last one too; no other byte changes.
    const Store store = Store::from_bytes(test::read_golden("mixed.pdln"));
    test::expect_golden("mixed.written.pdln", store.to_bytes());
}

TEST(GoldenStore, ASavedRecordMovesToTheEndWithItsNewText) {
    // Listing the store ended its last record with an empty line. The record runs up to the next
    // line that begins with the marker: the indented header is a line of its text. The user
    // added "eggs"; empty lines at the end are not stored.
    Store store = Store::from_bytes(test::read_golden("mixed.pdln"));
    add_trailing_empty_line(store);
    ASSERT_TRUE(
        remove_record_by_keys(store, RecordIndex::build(store, ascii_lower_table()), "shop list"));
    append_record(
        store, "~^~^~^~shop list",
        {"milk\xa0"
         "and bread",
         "eggs", "", "  ~^~^~^~ indented header ", "caf\xe9 \x80 lone LF", "lone CR", "", ""});
    test::expect_golden("mixed.saved.pdln", store.to_bytes());
}

}  // namespace
}  // namespace pindrel
