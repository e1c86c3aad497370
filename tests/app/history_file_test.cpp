/*
 * Checks how the change history of one store is kept on disk, from the name of its file to the
 * trimming of old entries. Entries made by saved() go through a HistoryFile in a temporary Folder,
 * and the result is compared as bytes with file_with() or as entries with entries_of(). A
 * HistoryFile is loaded before anything is recorded, and both calls are handed the time and the
 * store's size, so limits on age and size can be tested without waiting and without a real store.
 * The history gives out the ids, so expected entries get theirs by hand.
 */
#include "app/history_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "store/history_format.h"
#include "support/file_access_for_tests.h"
#include "support/store_builder.h"
#include "support/temp_dir.h"

namespace pindrel {
namespace {

namespace fs = std::filesystem;
using test::note_header;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// Time is passed in as a fixed number of seconds, so these results do not depend on the machine's
// clock.
constexpr std::int64_t kNow = 1714557600;
constexpr std::int64_t kDay = kSecondsPerDay;
// Far above what the tests using it record (at the most 301 entries of up to 2000 text bytes), so
// nothing is dropped for size there.
constexpr std::size_t kLargeStore = 10'000'000;
const std::string kStore = "/home/u/notes.pdln";

// The id is left for the history to give. Only the text after the change grows with text_bytes, so
// a test can choose the size of an entry while the version before the change stays the same.
ChangeEntry saved(int n, std::int64_t time = kNow, std::size_t text_bytes = 20) {
    ChangeEntry e;
    e.kind = ChangeKind::save;
    e.time = time;
    const std::string keys = "record " + std::to_string(n);
    e.records.push_back({RecordVersion{3, {note_header(keys), "old"}},
                         RecordVersion{9, {note_header(keys), std::string(text_bytes, 'x')}}});
    return e;
}

// The file as it must be: the start, then each entry with its id.
std::string file_with(const std::vector<ChangeEntry>& entries) {
    // Comparing the whole file with this also catches a wrong order of entries and stray bytes
    // after the last one.
    std::string bytes = history_file_start(kStore);
    for (const ChangeEntry& e : entries)
        bytes += encode_entry(e);
    return bytes;
}

// dir is declared before state because state is initialized from it. state ends in a slash so that
// path() can append the file name directly.
struct Folder {
    TempDir dir;
    std::string state = dir.file("state") + "/pindrel/";
    std::string path() const { return state + history_file_name(kStore); }
};

std::vector<ChangeEntry> entries_of(const HistoryFile& file) {
    std::vector<ChangeEntry> out;
    for (const auto& held : file.history().entries())
        out.push_back(held.entry);
    return out;
}

TEST(HistoryFile, LivesInTheUsersStateFolderNamedAfterTheStoresWholePath) {
    // A trailing slash is not doubled. An empty or relative folder gives way to the one under
    // home, since a relative one would change with the working directory.
    EXPECT_EQ(user_state_dir("/x/state", "/home/u"), "/x/state/pindrel/");
    EXPECT_EQ(user_state_dir("/x/state/", "/home/u"), "/x/state/pindrel/");
    EXPECT_EQ(user_state_dir("", "/home/u"), "/home/u/.local/state/pindrel/");
    EXPECT_EQ(user_state_dir("relative/state", "/home/u"), "/home/u/.local/state/pindrel/");

    // The same base name in two folders must give two file names, or both stores would share one
    // history.
    const std::string a = history_file_name("/a/notes.pdln");
    const std::string b = history_file_name("/b/notes.pdln");
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.starts_with("notes.pdln-")) << a;
    EXPECT_TRUE(a.ends_with(".history")) << a;
    EXPECT_FALSE(a.ends_with(".recovery"));
    EXPECT_EQ(a, history_file_name("/a/notes.pdln"));
    EXPECT_EQ(history_file_name("/a/b\nc/x y\xFF.pdln").find_first_of("\n /\xFF"),
              std::string::npos);
    // 255 bytes is the usual limit for one file name on Linux, so a base name of 4000 characters
    // has to be shortened.
    EXPECT_LE(history_file_name("/a/" + std::string(4000, 'n')).size(), 255u);
}

TEST(HistoryFile, ChangesAreAppendedToAPrivateFileAndReadBackAtTheNextStart) {
    Folder f;
    std::vector<ChangeEntry> expected;
    {
        HistoryFile file(f.state, kStore);
        ASSERT_TRUE(file.load(kNow, kLargeStore));  // none yet: an empty history
        EXPECT_TRUE(file.history().empty());
        // Loading creates nothing on disk; the folder and the file come with the first record().
        EXPECT_FALSE(fs::exists(f.state));
        for (int n = 1; n <= 3; ++n) {
            ASSERT_TRUE(file.record(saved(n), kNow, kLargeStore));
            const std::uint64_t id = file.history().entries().back().entry.id;
            EXPECT_EQ(id, static_cast<std::uint64_t>(n));
            expected.push_back(saved(n));
            expected.back().id = id;
            EXPECT_EQ(read_bytes(f.path()), file_with(expected));
            EXPECT_FALSE(file.unwritten());
        }
        // Made once, then only appended to.
        EXPECT_EQ(file.rewrites(), 1u);
    }
    EXPECT_EQ(fs::status(f.path()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(f.state).permissions(), fs::perms::owner_all);
    HistoryFile again(f.state, kStore);
    ASSERT_TRUE(again.load(kNow, kLargeStore));
    EXPECT_EQ(entries_of(again), expected);
    // The next id continues from the entries read back: after 1, 2 and 3 comes 4.
    EXPECT_EQ(again.history().next_id(), 4u);
}

TEST(HistoryFile, AnEntryACrashCutShortIsLeftOutAndWrittenOverByTheNext) {
    Folder f;
    std::vector<ChangeEntry> entries;
    {
        HistoryFile file(f.state, kStore);
        ASSERT_TRUE(file.load(kNow, kLargeStore));
        for (int n = 1; n <= 3; ++n) {
            ASSERT_TRUE(file.record(saved(n), kNow, kLargeStore));
            entries.push_back(saved(n));
            entries.back().id = static_cast<std::uint64_t>(n);
        }
    }
    const std::string whole = read_bytes(f.path());
    const std::size_t last = encode_entry(entries.back()).size();
    // Tries every length from exactly two whole entries up to one byte short of three, so the cut
    // falls at each place inside the last entry.
    for (std::size_t cut = whole.size() - last; cut < whole.size(); ++cut) {
        write_bytes(f.path(), whole.substr(0, cut));
        HistoryFile file(f.state, kStore);
        ASSERT_TRUE(file.load(kNow, kLargeStore)) << cut;
        ASSERT_EQ(entries_of(file), std::vector<ChangeEntry>(entries.begin(), entries.end() - 1))
            << cut;
        // The next change goes where the cut one began.
        ASSERT_TRUE(file.record(saved(9), kNow, kLargeStore));
        std::vector<ChangeEntry> now(entries.begin(), entries.end() - 1);
        now.push_back(saved(9));
        // The cut entry was not loaded, so its id 3 is free and the new entry takes it.
        now.back().id = 3;
        ASSERT_EQ(read_bytes(f.path()), file_with(now)) << cut;
    }
}

// One kind of thing found where the history should be. make puts it there, and error_number stays
// 0 unless the refusal comes from a system call.
struct Refused {
    std::string what;
    std::function<void(const Folder&)> make;
    Reason reason;
    int error_number = 0;
};

TEST(HistoryFile, AFileThatIsNoPrivateHistoryOfThisStoreIsToldAndLeftAlone) {
    // A well-formed history with its id set, so that a row fails only for the property it is
    // about.
    const auto history_of = [](const std::string& store) {
        ChangeEntry e = saved(1);
        e.id = 1;
        return history_file_start(store) + encode_entry(e);
    };
    const Refused table[] = {
        {"a link to a history",
         [&](const Folder& f) {
             // The target is a valid private history, which leaves the link itself as the only
             // reason to refuse.
             write_bytes(f.dir.file("elsewhere"), history_of(kStore));
             ::chmod(f.dir.file("elsewhere").c_str(), 0600);
             fs::create_symlink(f.dir.file("elsewhere"), f.path());
         },
         Reason::not_regular_file},
        {"mode 0644",
         [&](const Folder& f) {
             write_bytes(f.path(), history_of(kStore));
             ::chmod(f.path().c_str(), 0644);
         },
         Reason::not_private},
        {"a folder", [](const Folder& f) { fs::create_directory(f.path()); }, Reason::system,
         EISDIR},
        {"a pipe", [](const Folder& f) { ::mkfifo(f.path().c_str(), 0600); },
         Reason::not_regular_file},
        {"another store's history",
         [&](const Folder& f) {
             write_bytes(f.path(), history_of("/home/u/other.pdln"));
             ::chmod(f.path().c_str(), 0600);
         },
         Reason::unknown_format},
        {"a later format",
         [](const Folder& f) {
             // The store line names the right store, so the refusal has to come from the first
             // line.
             write_bytes(f.path(), "Pindrel change history 2\r\nstore /home/u/notes.pdln\r\n");
             ::chmod(f.path().c_str(), 0600);
         },
         Reason::unknown_format},
    };
    for (const Refused& c : table) {
        SCOPED_TRACE(c.what);
        Folder f;
        // The folder must exist before make can place anything in it.
        ASSERT_TRUE(own_state_folder(f.state));
        c.make(f);
        // Describes what is at the path without following a link: its target, its bytes if it is a
        // regular file, and its type. A pipe is not read, because opening one without a writer
        // would block the test.
        const auto snapshot = [&] {
            std::string s =
                fs::is_symlink(f.path()) ? "link:" + fs::read_symlink(f.path()).string() : "";
            if (fs::is_regular_file(fs::symlink_status(f.path()))) s += read_bytes(f.path());
            if (fs::exists(f.dir.file("elsewhere"))) s += "|" + read_bytes(f.dir.file("elsewhere"));
            return s + "|" + std::to_string(static_cast<int>(fs::symlink_status(f.path()).type()));
        };
        const std::string before = snapshot();
        HistoryFile file(f.state, kStore);
        const Status loaded = file.load(kNow, kLargeStore);
        EXPECT_EQ(loaded.reason(), c.reason);
        EXPECT_EQ(loaded.error_number(), c.error_number);
        EXPECT_TRUE(file.refused());
        EXPECT_TRUE(file.history().empty());
        // Changes are still kept for this session, and the file is never written.
        EXPECT_FALSE(file.record(saved(2), kNow, kLargeStore));
        EXPECT_TRUE(file.unwritten());
        EXPECT_EQ(file.history().entries().size(), 1u);
        EXPECT_TRUE(file.history().undoable());
        EXPECT_EQ(snapshot(), before);
        // Still one item in the folder, so the failed record() left no temporary file or renamed
        // copy behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(f.state), {}), 1);
    }
}

TEST(HistoryFile, AFolderOthersMayWriteIntoIsNotWrittenIn) {
    Folder f;
    ASSERT_TRUE(own_state_folder(f.state));
    ::chmod(f.state.c_str(), 0777);
    HistoryFile file(f.state, kStore);
    // Loading succeeds because there is no history yet; it is record() that reports the folder's
    // mode.
    ASSERT_TRUE(file.load(kNow, kLargeStore));
    EXPECT_EQ(file.record(saved(1), kNow, kLargeStore).reason(), Reason::not_private);
    EXPECT_FALSE(fs::exists(f.path()));
    EXPECT_TRUE(file.unwritten());
}

TEST(HistoryFile, AChangeThatDidNotReachTheFileIsWrittenWithTheNext) {
    Folder f;
    // Declared before the HistoryFile that uses it, so it outlives it. Paths added to unwritable
    // later still take effect, which lets the test make writing fail and work again midway.
    test::DeniedAccess denied;
    HistoryFile file(f.state, kStore, denied);
    ASSERT_TRUE(file.load(kNow, kLargeStore));
    ASSERT_TRUE(file.record(saved(1), kNow, kLargeStore));
    denied.unwritable.insert(f.path());
    EXPECT_FALSE(file.record(saved(2), kNow, kLargeStore));
    EXPECT_TRUE(file.unwritten());
    std::vector<ChangeEntry> expected = {saved(1), saved(2), saved(3)};
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i].id = i + 1;
    // The failed write left the file as it was, with the first entry whole. Entry 2 is held only
    // in memory until the next record() writes 2 and 3 in order.
    EXPECT_EQ(read_bytes(f.path()), file_with({expected[0]}));
    denied.unwritable.clear();
    ASSERT_TRUE(file.record(saved(3), kNow, kLargeStore));
    EXPECT_FALSE(file.unwritten());
    EXPECT_EQ(read_bytes(f.path()), file_with(expected));
}

TEST(HistoryFile, AnotherProgramsEntriesAreKeptAndOursFollowThem) {
    Folder f;
    HistoryFile ours(f.state, kStore), theirs(f.state, kStore);
    ASSERT_TRUE(ours.load(kNow, kLargeStore));
    ASSERT_TRUE(ours.record(saved(1), kNow, kLargeStore));
    ASSERT_TRUE(theirs.load(kNow, kLargeStore));
    ASSERT_TRUE(theirs.record(saved(2), kNow, kLargeStore));
    // ours has seen only entry 1 in memory. It has to take in entry 2 from the file first, or it
    // would give id 2 a second time or write over the other entry.
    ASSERT_TRUE(ours.record(saved(3), kNow, kLargeStore));
    std::vector<ChangeEntry> expected = {saved(1), saved(2), saved(3)};
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i].id = i + 1;
    EXPECT_EQ(read_bytes(f.path()), file_with(expected));
    // The other program's entry is now in the memory of ours too, not just in the file.
    EXPECT_EQ(entries_of(ours), expected);
}

TEST(HistoryFile, AppendingCostsTheEntryNotTheHistory) {
    Folder f;
    HistoryFile file(f.state, kStore);
    ASSERT_TRUE(file.load(kNow, kLargeStore));
    for (int n = 1; n <= 300; ++n)
        ASSERT_TRUE(file.record(saved(n, kNow, 2000), kNow, kLargeStore));
    EXPECT_EQ(file.rewrites(), 1u);
    const auto size = fs::file_size(f.path());
    // The id is set before encoding because the file holds each entry with its id; the growth of
    // the file must equal this one entry exactly.
    ChangeEntry next = saved(301, kNow, 200);
    next.id = 301;
    ASSERT_TRUE(file.record(saved(301, kNow, 200), kNow, kLargeStore));
    EXPECT_EQ(fs::file_size(f.path()), size + encode_entry(next).size());
    EXPECT_EQ(file.rewrites(), 1u);
}

TEST(HistoryFile, TheFileKeepsWithinTwiceTheStoresSizeAndMemoryWithinIt) {
    Folder f;
    // Small enough that 300 entries pass the limit many times. If an entry took 250 bytes, memory
    // would keep 5000 / 250 = 20 of them, and the bound on rewrites would be 300 * 250 / 5000 + 2
    // = 17.
    constexpr std::size_t kStoreBytes = 5000;
    const std::size_t start = history_file_start(kStore).size();
    const std::size_t entry = encode_entry(saved(100, kNow, 100)).size();
    HistoryFile file(f.state, kStore);
    ASSERT_TRUE(file.load(kNow, kStoreBytes));
    // Three-digit numbers throughout keep the keys equally long, so the size measured for number
    // 100 holds for the others.
    for (int n = 100; n < 400; ++n) {
        ASSERT_TRUE(file.record(saved(n, kNow, 100), kNow, kStoreBytes));
        // The file may grow to twice the store's size plus its start before it is written anew,
        // while memory is held to the store's size after each change.
        ASSERT_LE(fs::file_size(f.path()), 2 * kStoreBytes + start) << n;
        ASSERT_LE(file.history().file_bytes(), kStoreBytes);
    }
    // Written anew only now and then: each time it has doubled.
    EXPECT_LE(file.rewrites(), 300 * entry / kStoreBytes + 2);
    HistoryFile again(f.state, kStore);
    // The file may hold more than the limit at this point, so loading has to drop the oldest
    // entries itself.
    ASSERT_TRUE(again.load(kNow, kStoreBytes));
    const auto entries = entries_of(again);
    ASSERT_EQ(entries.size(), kStoreBytes / entry);
    // The newest, oldest dropped first.
    EXPECT_EQ(entries.back(), entries_of(file).back());
    EXPECT_EQ(entries.back().records[0].after->keys(), "record 399");
    // The ids left have no gap: 20 entries ending at id 300 would have to begin at 281, as 281 +
    // 20 - 1 = 300.
    EXPECT_EQ(entries.front().id + entries.size() - 1, entries.back().id);
}

TEST(HistoryFile, EntriesOlderThanNinetyDaysGo) {
    Folder f;
    HistoryFile file(f.state, kStore);
    ASSERT_TRUE(file.load(kNow, kLargeStore));
    // One change a day for two hundred days, the clock moving on with them.
    for (int day = 0; day < 200; ++day) {
        const std::int64_t now = kNow + day * kDay;
        ASSERT_TRUE(file.record(saved(day, now), now, kLargeStore));
        // Decodes the file directly, since the entries in memory are trimmed sooner than those on
        // disk: 90 days in memory against up to 92 in the file.
        const auto read = decode_history(read_bytes(f.path()));
        ASSERT_TRUE(read);
        // The file is trimmed a day after its oldest entry is due.
        ASSERT_GE(read->entries.front().time, now - 92 * kDay) << day;
        ASSERT_GE(file.history().entries().front().entry.time, now - 90 * kDay) << day;
    }
    const std::int64_t later = kNow + 199 * kDay;
    HistoryFile again(f.state, kStore);
    ASSERT_TRUE(again.load(later, kLargeStore));
    // An entry exactly 90 days old is still kept. At day 199 that leaves days 109 to 199, which is
    // 91 entries.
    EXPECT_EQ(again.history().entries().size(), 91u);
    EXPECT_EQ(again.history().entries().front().entry.time, later - 90 * kDay);
    // Shows that old entries are removed in batches. Rewriting on each day from day 91 on would
    // make 109 rewrites and the creation one more, above the 100 allowed.
    EXPECT_LE(file.rewrites(), 200u / 2);
}

}  // namespace
}  // namespace pindrel
