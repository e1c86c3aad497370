#include "store/store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>

#include "store/store_file.h"
#include "support/file_access_for_tests.h"
#include "support/temp_dir.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;
using Lines = std::vector<std::string>;

Lines lines_of(const Store& store) {
    return Lines(store.begin(), store.end());
}

struct ReadCase {
    std::string bytes;
    Lines lines;
};

class ReadLines : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLines, SplitsAsTheFileFormatSays) {
    EXPECT_EQ(lines_of(Store::from_bytes(GetParam().bytes)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    StoreFormat, ReadLines,
    ::testing::Values(ReadCase{"", {}}, ReadCase{"a\r\nb\r\n", {"a", "b"}},
                      ReadCase{"a\nb\n", {"a", "b"}}, ReadCase{"a\rb\r", {"a", "b"}},
                      ReadCase{"a\r\nb", {"a", "b"}},  // no break after the last line
                      ReadCase{"\n", {""}}, ReadCase{"\r\n\r\n", {"", ""}},
                      ReadCase{"\n\r", {"", ""}},            // LF, then a lone CR
                      ReadCase{"a\r\r\nb", {"a", "", "b"}},  // lone CR, then CR LF
                      ReadCase{"a\n\nb", {"a", "", "b"}},
                      ReadCase{std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},  // NUL cuts
                      ReadCase{std::string("\0abc", 4), {}},
                      ReadCase{"\x80\xff\r\n\xe9", {"\x80\xff", "\xe9"}}));

TEST(StoreFile, FixtureRoundTripsByteForByte) {
    const std::string fixture =
        "lines before the first header stay\r\n"
        "~^~^~^~a b\r\n"
        "text with bytes \x80\x9f\xe9\xff and ~-~-~-~ inside\r\n"
        "\r\n"
        "  ~^~^~^~  indented header  \r\n"
        "~^~^~^~task~-~-~-~20261215,,,3,1,1,1,0,2,0,,,,,,\r\n";
    TempDir dir;
    const std::string path = dir.file("fixture.pdln");
    write_bytes(path, fixture);

    Store store{"previous"};
    ASSERT_TRUE(load_store(path, store));
    EXPECT_EQ(store.size(), 6u);
    EXPECT_EQ(store[1], "~^~^~^~a b");
    ASSERT_TRUE(save_store(dir.file("copy.pdln"), store));
    EXPECT_EQ(read_bytes(dir.file("copy.pdln")), fixture);
}

TEST(StoreFile, WritesCrLfAfterEveryLineAndNothingForAnEmptyStore) {
    TempDir dir;
    ASSERT_TRUE(save_store(dir.file("a"), Store::from_bytes("x\ny\rz")));
    EXPECT_EQ(read_bytes(dir.file("a")), "x\r\ny\r\nz\r\n");
    ASSERT_TRUE(save_store(dir.file("b"), Store()));
    EXPECT_EQ(read_bytes(dir.file("b")), "");
}

TEST(StoreFile, AnUnreadableFileKeepsThePreviousLines) {
    TempDir dir;
    Store store{"kept"};
    EXPECT_FALSE(load_store(dir.file("missing.pdln"), store));
    EXPECT_FALSE(load_store(dir.path().string(), store));  // a directory given as a file
    EXPECT_EQ(lines_of(store), Lines{"kept"});
}

// What reading gave decides whether the store may be written back: a missing file may be
// created, while a file that could not be read, or whose text a NUL byte cut short, is never
// written over, and keeps every byte.
TEST(StoreFile, OnlyAStoreReadWholeIsWrittenBackOverItsFile) {
    using namespace std::string_literals;
    using Outcome = StoreRead::Outcome;
    TempDir dir;
    const std::string with_nul = "~^~^~^~a\r\nkept\0lost?\r\n~^~^~^~b\r\n"s;
    write_bytes(dir.file("nul.pdln"), with_nul);
    write_bytes(dir.file("locked.pdln"), "~^~^~^~locked\r\n");
    test::DeniedAccess access;
    access.unreadable.insert(dir.file("locked.pdln"));

    Store store{"before"};
    const StoreRead missing = read_store(dir.file("missing.pdln"), store, access);
    EXPECT_EQ(missing.outcome, Outcome::missing);
    EXPECT_EQ(lines_of(store), Lines{"before"});

    const StoreRead locked = read_store(dir.file("locked.pdln"), store, access);
    EXPECT_EQ(locked.outcome, Outcome::unreadable);
    EXPECT_EQ(locked.failure.error_number(), EACCES);
    EXPECT_EQ(reason_words(locked.failure), "Permission denied");
    EXPECT_EQ(lines_of(store), Lines{"before"});

    const StoreRead cut = read_store(dir.file("nul.pdln"), store, access);
    EXPECT_EQ(cut.outcome, Outcome::cut);
    EXPECT_EQ(cut.nul_offset, 14u);
    EXPECT_EQ(lines_of(store), (Lines{"~^~^~^~a", "kept"}));

    const Status refused_cut = save_store(dir.file("nul.pdln"), cut, store, access);
    EXPECT_FALSE(refused_cut);
    EXPECT_EQ(refused_cut.reason(), Reason::nul_byte);
    EXPECT_EQ(reason_words(refused_cut), "holds a NUL byte at offset 14");
    EXPECT_FALSE(save_store(dir.file("locked.pdln"), locked, store, access));
    EXPECT_EQ(read_bytes(dir.file("nul.pdln")), with_nul);
    EXPECT_EQ(read_bytes(dir.file("locked.pdln")), "~^~^~^~locked\r\n");

    ASSERT_TRUE(save_store(dir.file("missing.pdln"), missing, store, access));
    EXPECT_EQ(read_bytes(dir.file("missing.pdln")), "~^~^~^~a\r\nkept\r\n");
}

// The system's own answer, asked as a user without root's rights: a store file that user may not
// read is reported unreadable, and one the user may not write is not replaced, although the
// folder would let a new file be renamed over it.
TEST(StoreFile, TheSystemsPermissionsAreHeldForAUserWithoutRootsRights) {
    TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const std::string secret = dir.file("secret.pdln"), read_only = dir.file("read-only.pdln");
    write_bytes(secret, "~^~^~^~secret\r\n");
    write_bytes(read_only, "~^~^~^~read-only\r\n");
    std::filesystem::permissions(secret, std::filesystem::perms::owner_write);
    std::filesystem::permissions(read_only, std::filesystem::perms::owner_read |
                                                std::filesystem::perms::group_read |
                                                std::filesystem::perms::others_read);

    EXPECT_TRUE(test::as_another_user([&] {
        Store store;
        return read_store(secret, store).outcome == StoreRead::Outcome::unreadable;
    }));
    EXPECT_TRUE(test::as_another_user([&] {
        Store store;
        const StoreRead read = read_store(read_only, store);
        const Status s = save_store(read_only, read, Store{"~^~^~^~replaced"});
        return read.outcome == StoreRead::Outcome::whole && !s && s.error_number() == EACCES;
    }));
    EXPECT_EQ(read_bytes(read_only), "~^~^~^~read-only\r\n");
}

TEST(StoreFile, LoadsHugeLinesAndFilesOfOnlyLineBreaks) {
    TempDir dir;
    const std::string huge(50 << 20, 'q');
    write_bytes(dir.file("huge"), huge + "\r\nend");
    Store store;
    ASSERT_TRUE(load_store(dir.file("huge"), store));
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[0].size(), huge.size());
    EXPECT_EQ(store[1], "end");

    std::string breaks;
    for (int i = 0; i < 100000; ++i)
        breaks += "\r\n\n\r";
    write_bytes(dir.file("breaks"), breaks);
    ASSERT_TRUE(load_store(dir.file("breaks"), store));
    EXPECT_EQ(store.size(), 300000u);  // CR LF, LF, and a lone CR: three empty lines each

    write_bytes(dir.file("empty"), "");
    ASSERT_TRUE(load_store(dir.file("empty"), store));
    EXPECT_TRUE(store.empty());
}

TEST(StoreFile, ALargeFileCutIntoLinesWhileReadGivesTheLinesOfTheWholeText) {
    // Over a few megabytes, lines are cut on a second thread as each chunk of the file arrives.
    // Line breaks of every kind, CR LF pairs and lone CRs at the ends of chunks (every 2 MiB),
    // and a NUL in a later chunk must come out as from the whole text at once.
    std::mt19937 rng(8);
    std::string text;
    while (text.size() < (std::size_t{9} << 20)) {
        const unsigned r = rng() % 16;
        text += r == 0 ? "\r" : r == 1 ? "\n" : r < 5 ? "\r\n" : std::string(rng() % 90, 'a' + r);
    }
    const auto at_chunk_end = [&](std::size_t chunk, std::string_view bytes) {
        text.replace((chunk << 21) - 1, bytes.size(), bytes);
    };
    at_chunk_end(1, "\r\n");  // a pair split between two chunks
    at_chunk_end(2, "\rx");   // a lone CR ending a chunk
    at_chunk_end(3, "\n\r");
    TempDir dir;
    const std::string path = dir.file("large.pdln");
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "with a NUL" : "whole");
        std::string bytes = text;
        if (cut) bytes[(std::size_t{7} << 20) + 3] = '\0';
        write_bytes(path, bytes);
        Store store;
        const StoreRead read = read_store(path, store);
        const Store whole = Store::from_bytes(bytes);
        EXPECT_EQ(lines_of(store), lines_of(whole));
        EXPECT_EQ(read.outcome, cut ? StoreRead::Outcome::cut : StoreRead::Outcome::whole);
        EXPECT_EQ(read.nul_offset, cut ? (std::size_t{7} << 20) + 3 : 0);
        // Saved back, a store of mixed breaks writes them all as CR LF; a cut one is not
        // written over its file.
        std::string crlf;
        for (const std::string_view line : whole)
            crlf.append(line).append("\r\n");
        const Status saved = save_store(path, read, store);
        EXPECT_EQ(bool(saved), !cut);
        EXPECT_EQ(read_bytes(path), cut ? bytes : crlf);
    }
}

TEST(StoreFile, RandomBytesLoadWithoutCrashAndReachAFixedPointAfterOneSave) {
    std::mt19937 rng(42);
    for (int round = 0; round < 500; ++round) {
        std::string bytes(rng() % 300, '\0');
        for (char& c : bytes) {
            const unsigned r = rng() % 10;
            c = r == 0 ? '\r' : r == 1 ? '\n' : static_cast<char>(rng() % 256);
        }
        const Store store = Store::from_bytes(bytes);
        for (std::string_view line : store)
            ASSERT_EQ(line.find_first_of(std::string_view("\r\n\0", 3)), std::string_view::npos);
        const std::string saved = store.to_bytes();
        EXPECT_EQ(Store::from_bytes(saved).to_bytes(), saved);
    }
}

TEST(Store, EditsKeepOtherLinesAndCopiesAreIndependent) {
    Store store = Store::from_bytes("h1\r\nt1\r\nh2\r\n");
    const std::string_view kept = store[0];
    store.push_back("appended");
    store.insert(1, std::string(100000, 'L'));  // a line larger than a block
    store.erase(2, 3);                          // t1
    EXPECT_EQ(kept, "h1");
    EXPECT_EQ(store.size(), 4u);
    EXPECT_EQ(store[1].size(), 100000u);
    EXPECT_EQ(store[2], "h2");
    EXPECT_EQ(store[3], "appended");

    Store copy = store;
    store.clear();
    store.push_back("other");
    EXPECT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy[3], "appended");
}

TEST(Store, ASnapshotWritesEveryLineWithCrLfThroughEditsAndMixedBreaks) {
    // Loaded lines side by side make one piece; the pieces' file form must still be each line
    // and CR LF, whatever breaks the file had, whatever was erased between and added after.
    // The snapshot stays readable when the store is cleared, and gives back the store's lines.
    std::mt19937 rng(9);
    const std::string_view breaks[] = {"\r\n", "\n", "\r", "\r\n", "\r\n"};
    for (int round = 0; round < 2000; ++round) {
        std::string file;
        for (unsigned n = rng() % 12; n > 0; --n)
            file += std::string(rng() % 3, 'a' + static_cast<char>(rng() % 3)) +
                    std::string(breaks[rng() % std::size(breaks)]);
        Store store = Store::from_bytes(file);
        for (unsigned edit = rng() % 5; edit > 0; --edit) {
            if (!store.empty() && rng() % 2) {
                const std::size_t first = rng() % store.size();
                // Mostly one line: an empty line erased between two others leaves two breaks.
                const std::size_t count = rng() % 4 ? 1 : 1 + rng() % (store.size() - first);
                store.erase(first, std::min(store.size(), first + count));
            } else if (rng() % 2 && !store.empty()) {
                store.insert(rng() % store.size(), rng() % 2 ? "new" : "");
            } else {
                store.push_back(rng() % 2 ? "pushed" : "");
            }
        }
        std::string expected;
        for (std::string_view line : store)
            expected.append(line).append("\r\n");
        const std::vector<std::string> lines(store.begin(), store.end());
        const StoreSnapshot shot = store.snapshot();
        store.clear();
        const Store back = Store::from_snapshot(shot);
        ASSERT_EQ(std::vector<std::string>(back.begin(), back.end()), lines) << "round " << round;
        std::string written;
        shot.write_file_form([&](std::string_view chunk) { written.append(chunk); });
        ASSERT_EQ(written, expected) << "round " << round;
        ASSERT_EQ(shot.file_size, expected.size());
    }
    // An unchanged store of CR LF lines is one piece.
    EXPECT_EQ(Store::from_bytes("a\r\n\r\nb\r\n").snapshot().pieces.size(), 1u);
}

TEST(Store, SharedLinesStayReadableWhenTheirStoresAreGone) {
    // Lines of 3 MB have blocks of their own, mapped apart: one not shared would be unmapped
    // with its store, and reading it would fault.
    const std::string big(std::size_t{3} << 20, 'B');
    Store merged;
    {
        Store loaded = Store::from_bytes("l1\r\nl2" + big + "\r\n");
        Store edited{"e1"};
        merged.append_shared(edited, 0, 1);
        // Blocks the store gains after it was first shared are shared too.
        edited.push_back(big);
        edited.push_back("e3");
        merged.append_shared(edited, 1, 3);
        // So are those of a third store it shares lines of.
        Store between;
        between.append_shared(loaded, 1, 2);
        between.push_back(big + "x");
        merged.append_shared(between, 0, 2);
        merged.append_shared(merged, 0, 1);  // its own lines
        loaded.clear();
        edited.clear();
    }
    EXPECT_EQ(lines_of(merged), (Lines{"e1", big, "e3", "l2" + big, big + "x", "e1"}));
    Store copy = merged;
    merged.clear();
    EXPECT_EQ(copy[4], big + "x");
}

TEST(Store, SharedRunsOfALoadedFileWriteAsOnePieceWhateverTheirBreaks) {
    // Lines taken from loaded files in and out of order, between lines of the store's own: the
    // file form is still each line and CR LF, and lines that stood side by side in the first
    // file shared stay one piece.
    std::mt19937 rng(17);
    const std::string_view breaks[] = {"\r\n", "\n", "\r", "\r\n", "\r\n"};
    const auto random_file = [&] {
        std::string file;
        const bool crlf_only = rng() % 2;
        for (unsigned n = 1 + rng() % 10; n > 0; --n)
            file += std::string(rng() % 3, 'a' + static_cast<char>(rng() % 3)) +
                    std::string(crlf_only ? "\r\n" : breaks[rng() % std::size(breaks)]);
        return file;
    };
    for (int round = 0; round < 2000; ++round) {
        const Store first = Store::from_bytes(random_file());
        const Store second = Store::from_bytes(random_file());
        Store store;
        for (unsigned step = rng() % 6; step > 0; --step) {
            const Store& from = rng() % 3 ? first : second;
            if (rng() % 4 == 0) {
                store.push_back("own");
                continue;
            }
            const std::size_t a = rng() % (from.size() + 1), b = rng() % (from.size() + 1);
            store.append_shared(from, std::min(a, b), std::max(a, b));
        }
        std::string expected;
        for (std::string_view line : store)
            expected.append(line).append("\r\n");
        std::string written;
        store.snapshot().write_file_form([&](std::string_view chunk) { written.append(chunk); });
        ASSERT_EQ(written, expected) << "round " << round;
    }
    // The store's first loaded file is the one whose runs join.
    const Store file = Store::from_bytes("a\r\nb\r\nc\r\nd\r\n");
    const Store other = Store::from_bytes("x\r\ny\r\n");
    Store store;
    store.share_memory_of(file);
    store.append_shared(other, 0, 2);
    store.append_shared(file, 0, 2);
    store.push_back("new");
    store.append_shared(file, 2, 4);
    EXPECT_EQ(store.snapshot().pieces.size(), 5u);  // x, y, a b, new, c d
    EXPECT_EQ(store.contiguous_lines(2, 4), "a\r\nb");
    EXPECT_EQ(store.contiguous_lines(0, 2), std::nullopt);
    EXPECT_EQ(store.to_bytes(), "x\r\ny\r\na\r\nb\r\nnew\r\nc\r\nd\r\n");
}

TEST(DefaultRecord, IsAddedOnlyToAnEmptyStore) {
    Store empty;
    add_default_record_if_empty(empty, "~^~^~^~keyword1 keyword2");
    EXPECT_EQ(lines_of(empty), Lines{"~^~^~^~keyword1 keyword2"});
    Store full{"~^~^~^~x"};
    add_default_record_if_empty(full, "~^~^~^~keyword1 keyword2");
    EXPECT_EQ(lines_of(full), Lines{"~^~^~^~x"});
}

}  // namespace
}  // namespace pindrel
