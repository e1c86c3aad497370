// Which names are sync tools' conflict copies of a store, and finding them beside it.
#include "app/conflict_copies.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

// Each row gives a file name, the store's name and whether the first is a conflict copy of the
// second. The near misses mostly change one part of an accepted name, so a failing row points at
// the part that is no longer checked.
TEST(ConflictCopies, NamesOfTheSyncToolsAndNearMisses) {
    struct Case {
        const char* candidate;
        const char* name;
        bool copy;
    };
    // Stem and extension must both be the store's, and the stem must match from its first
    // character: "old notes" is no "notes". The refused sync-conflict names have a date of seven
    // digits, an empty last part, or a slash in it. The bracketed form needs a time after the date
    // when no one is named, but does without it after a name and 's; that name may not be empty.
    const Case cases[] = {
        {"notes.sync-conflict-20270102-150300-7WTCR5D.pdln", "notes.pdln", true},
        {"my.notes.sync-conflict-20270102-150300-7WTCR5D.pdln", "my.notes.pdln", true},
        {"tasks.sync-conflict-20270102-150300-ABCDEFG.pdlt", "tasks.pdlt", true},
        {"notes (conflicted copy 2027-01-02 150300).pdln", "notes.pdln", true},
        {"notes (conflicted copy 2027-01-02 150300) (2).pdln", "notes.pdln", true},
        {"notes (Ann's conflicted copy 2027-01-02).pdln", "notes.pdln", true},
        {"notes (Ann Lee's conflicted copy 2027-01-02) (1).pdln", "notes.pdln", true},
        {"notes_conflict-20270102-150300.pdln", "notes.pdln", true},
        // The other store, another file, or what only looks like a copy.
        {"notes.sync-conflict-20270102-150300-7WTCR5D.pdlt", "notes.pdln", false},
        {"tasks.sync-conflict-20270102-150300-7WTCR5D.pdln", "notes.pdln", false},
        {"notes.pdln", "notes.pdln", false},
        {"notes.sync-conflict-2027012-150300-7WTCR5D.pdln", "notes.pdln", false},
        {"notes.sync-conflict-20270102-150300-.pdln", "notes.pdln", false},
        {"notes.sync-conflict-20270102-150300-7WT/R5D.pdln", "notes.pdln", false},
        {"notes (conflicted copy 2027-01-02).pdln", "notes.pdln", false},
        {"notes ('s conflicted copy 2027-01-02).pdln", "notes.pdln", false},
        {"notes (copy).pdln", "notes.pdln", false},
        {"notes (1).pdln", "notes.pdln", false},
        {".notes.pdln.pdl-new-a1B2c3", "notes.pdln", false},
        {"old notes (conflicted copy 2027-01-02 150300).pdln", "notes.pdln", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_conflict_copy_name(c.candidate, c.name), c.copy) << c.candidate;
}

// The store is opened through a link in the outer folder while its file lies in real, so the
// search has to follow the link before it lists a folder.
TEST(ConflictCopies, FoundBesideTheFileALinkLeadsTo) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "real");
    const std::string real = dir.file("real/notes.pdln");
    test::write_bytes(real, "~^~^~^~a\r\n");
    const std::string second = dir.file("real/notes (conflicted copy 2027-01-02 150300).pdln");
    const std::string first = dir.file("real/notes.sync-conflict-20270102-150300-7WTCR5D.pdln");
    // The copies are empty: they are found by name, whatever they hold.
    test::write_bytes(first, "");
    test::write_bytes(second, "");
    test::write_bytes(dir.file("real/tasks.sync-conflict-20270102-150300-7WTCR5D.pdlt"), "");
    // A well-formed copy name, but beside the link instead of the file, so it must not be found;
    // the tasks copy above is in the right folder but belongs to another store.
    test::write_bytes(dir.file("notes.sync-conflict-20270102-150300-7WTCR5D.pdln"), "");
    ASSERT_EQ(::symlink(real.c_str(), dir.file("notes.pdln").c_str()), 0);

    // The expected order is that of the full paths. They first differ after "notes", where a space
    // (0x20) sorts before a dot (0x2E), so second comes first.
    const std::vector<std::string> sorted_by_name =
        second < first ? std::vector<std::string>{second, first}
                       : std::vector<std::string>{first, second};
    EXPECT_EQ(conflict_copies_of(dir.file("notes.pdln")), sorted_by_name);
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(conflict_copies_of(dir.file("missing/notes.pdln")).empty());
}

}  // namespace
}  // namespace pindrel
