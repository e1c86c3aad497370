// One version of a file at a time: a read takes the file's bytes only when no other program
// wrote into it or replaced it meanwhile, a settling read waits for a writer to be done, and a
// write told which version it replaces swaps itself in for that version only, leaving another
// program's newer one byte for byte. The other program acts at the points the FileAccess seam
// gives, so that each race happens every time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "io/file_io.h"
#include "support/file_access_for_tests.h"
#include "support/temp_dir.h"

namespace pindrel {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::SteppingAccess;
using test::TempDir;
using test::write_bytes;
using ReadStep = FileAccess::ReadStep;
using namespace std::chrono_literals;

std::size_t files_in(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

// Some file systems stamp times in clock ticks of a few milliseconds: a change made in the tick
// of the last one would carry its time. Waited before a change that only a time can show.
void next_clock_tick() {
    std::this_thread::sleep_for(20ms);
}

struct timespec modification_time(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mtim;
}

void set_modification_time(const std::string& path, const struct timespec& when) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// What another program may do to a file: each leaves `bytes` in it.
enum class Change { rewritten_same_size, appended, replaced_by_rename };

const char* name_of(Change change) {
    switch (change) {
        case Change::rewritten_same_size:
            return "rewritten in place, as long, its modification time put back";
        case Change::appended:
            return "appended to in place";
        case Change::replaced_by_rename:
            return "replaced by a rename, its modification time kept";
    }
    return "";
}

// Changes the file at path as another program would; the bytes it then holds.
std::string change_file(const std::string& path, Change change) {
    const std::string before = read_bytes(path);
    const struct timespec modified = modification_time(path);
    next_clock_tick();
    switch (change) {
        case Change::rewritten_same_size: {
            std::string after = before;
            for (char& c : after)
                c = c == 'Z' ? 'Y' : 'Z';
            write_bytes(path, after);
            set_modification_time(path, modified);
            return after;
        }
        case Change::appended: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
            EXPECT_GE(fd, 0);
            EXPECT_EQ(::write(fd, "+more", 5), 5);
            ::close(fd);
            return before + "+more";
        }
        case Change::replaced_by_rename: {
            const std::string theirs = path + ".theirs";
            write_bytes(theirs, before);
            set_modification_time(theirs, modified);
            EXPECT_EQ(::rename(theirs.c_str(), path.c_str()), 0);
            return before;
        }
    }
    return before;
}

constexpr Change kChanges[] = {Change::rewritten_same_size, Change::appended,
                               Change::replaced_by_rename};

// The file changed at any point of the read, even in a way that leaves its size and its
// modification time as they were: the read gives nothing of it, not even the stamp, whether it
// reads the whole file or a text. The next read gives the new version.
TEST(ReadOneVersion, AFileChangedAtAnyPointOfTheReadIsNotHandedOut) {
    const std::string old_text(100000, 'A');
    for (const ReadStep step : {ReadStep::opening, ReadStep::opened, ReadStep::read}) {
        for (const Change change : kChanges) {
            for (const bool as_text : {false, true}) {
                SCOPED_TRACE(std::string(name_of(change)) + ", at step " +
                             std::to_string(static_cast<int>(step)) + (as_text ? ", text" : ""));
                TempDir dir;
                const std::string path = dir.file("notes.pdln");
                write_bytes(path, old_text);
                std::string now_there;
                SteppingAccess access;
                access.on_reading = [&](const std::string&, ReadStep at) {
                    if (at == step && now_there.empty()) now_there = change_file(path, change);
                };
                FileBytes bytes;
                const Status read = as_text ? read_text_file(path, bytes, access)
                                            : read_whole_file(path, bytes, access);
                EXPECT_EQ(read.reason(), Reason::changed_while_read);
                EXPECT_EQ(read.path(), path);
                EXPECT_EQ(reason_words(read), "it kept changing while it was read");
                EXPECT_EQ(bytes.size, 0u);
                EXPECT_EQ(bytes.data, nullptr);
                EXPECT_FALSE(bytes.stamp.exists);

                ASSERT_TRUE(read_whole_file(path, bytes, access));
                EXPECT_TRUE(bytes.view() == now_there);
                EXPECT_EQ(bytes.stamp, stamp_of(path));
            }
        }
    }
}

// Another program's thread writes the file anew in two pieces while it is read: the read that
// caught the first piece gives nothing, not the half it saw.
TEST(ReadOneVersion, AFileRewrittenInPiecesByAnotherThreadIsNeverHalfRead) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    const std::string old_text(1 << 20, 'A'), new_text(1 << 20, 'B');
    write_bytes(path, old_text);

    std::mutex mutex;
    std::condition_variable turn;
    int pieces_asked = 0, pieces_written = 0;
    std::thread writer([&] {
        const int fd = ::open(path.c_str(), O_WRONLY);
        for (int piece = 1; piece <= 2; ++piece) {
            std::unique_lock lock(mutex);
            turn.wait(lock, [&] { return pieces_asked >= piece; });
            if (piece == 1) {
                next_clock_tick();
                EXPECT_EQ(::ftruncate(fd, 0), 0);
            }
            const std::string half = new_text.substr(0, new_text.size() / 2);
            EXPECT_EQ(::write(fd, half.data(), half.size()), static_cast<ssize_t>(half.size()));
            ::fsync(fd);
            pieces_written = piece;
            turn.notify_all();
        }
        ::close(fd);
    });
    // The first piece once the file is open, the second once the reader has read it.
    const auto ask_for_piece = [&](int piece) {
        std::unique_lock lock(mutex);
        pieces_asked = piece;
        turn.notify_all();
        turn.wait(lock, [&] { return pieces_written >= piece; });
    };
    SteppingAccess access;
    access.on_reading = [&](const std::string&, ReadStep step) {
        if (step == ReadStep::opened && pieces_asked == 0) ask_for_piece(1);
        if (step == ReadStep::read && pieces_asked == 1) ask_for_piece(2);
    };
    FileBytes bytes;
    const Status read = read_whole_file(path, bytes, access);
    writer.join();
    EXPECT_EQ(read.reason(), Reason::changed_while_read);
    EXPECT_EQ(bytes.size, 0u);
    // The file is whole again, as long as before and all new.
    ASSERT_TRUE(read_whole_file(path, bytes, access));
    EXPECT_TRUE(bytes.view() == new_text);
}

// A file no one touches is read at once, with no wait, and costs one look before the read.
TEST(SettledRead, AFileLeftAloneIsReadAtOnce) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "quiet");
    const Settling settling{10ms, 10s};
    std::this_thread::sleep_for(3 * settling.quiet);  // older than quiet
    SteppingAccess access;
    FileBytes bytes;
    const Status read = read_settled(
        path, [&] { return read_whole_file(path, bytes, access); }, settling, access);
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ(bytes.view(), "quiet");
    EXPECT_EQ(access.steps(ReadStep::settling), 0);
    EXPECT_EQ(access.steps(ReadStep::opening), 1);

    // Missing, or no file: the read says why, with no wait either.
    for (const std::string& nothing : {dir.file("missing"), dir.path().string()}) {
        const Status none = read_settled(
            nothing, [&] { return read_whole_file(nothing, bytes, access); }, settling, access);
        EXPECT_EQ(none.reason(), Reason::system) << nothing;
        EXPECT_EQ(access.steps(ReadStep::settling), 0) << nothing;
    }
}

// A writer that pauses between its pieces for less than `quiet` is waited for until its last
// piece is in: the read never sees part of its work. The pieces come while the read waits.
TEST(SettledRead, AWriterPausingBetweenPiecesIsWaitedForUntilItsLastPiece) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    const std::vector<std::string> pieces = {"one,", "two,", "three,", "four."};
    write_bytes(path, pieces[0]);
    std::size_t written = 1;
    SteppingAccess access;
    access.on_reading = [&](const std::string&, ReadStep step) {
        if (step != ReadStep::settling || written == pieces.size()) return;
        std::FILE* out = std::fopen(path.c_str(), "ab");
        std::fputs(pieces[written++].c_str(), out);
        std::fclose(out);
    };
    // Far longer than the pauses between the pieces (a poll each), however slow the machine.
    const Settling settling{500ms, 60s};
    FileBytes bytes;
    const Status read = read_settled(
        path, [&] { return read_whole_file(path, bytes, access); }, settling, access);
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ(written, pieces.size());
    EXPECT_EQ(bytes.view(), "one,two,three,four.");
    EXPECT_EQ(access.steps(ReadStep::opening), 1);
}

// A file changed during each of its first reads is read again each time it is quiet, and the
// first read that holds is the one given.
TEST(SettledRead, AFileChangedWhileReadIsReadAgainUntilOneReadHolds) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "v0");
    int versions = 0;
    SteppingAccess access;
    access.on_reading = [&](const std::string&, ReadStep step) {
        if (step == ReadStep::opened && versions < 3)
            write_bytes(path, "version " + std::to_string(++versions));
    };
    FileBytes bytes;
    const Status read = read_settled(
        path, [&] { return read_whole_file(path, bytes, access); }, Settling{10ms, 60s}, access);
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ(bytes.view(), "version 3");
    EXPECT_EQ(access.steps(ReadStep::opened), 4);
    EXPECT_GT(access.steps(ReadStep::settling), 0);  // it waited before reading again
    EXPECT_EQ(bytes.stamp, stamp_of(path));
}

// A file that never stays alone for `quiet` is still read at the limit, when that read holds;
// one that changes during every read gives up there, and nothing of it is given.
TEST(SettledRead, AtTheLimitOneMoreReadIsTriedAndItsOutcomeIsTheLast) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "x");
    const Settling settling{1s, 50ms};  // the limit comes long before the quiet
    {
        SteppingAccess access;
        access.on_reading = [&](const std::string&, ReadStep step) {
            if (step == ReadStep::settling) write_bytes(path, read_bytes(path) + "x");
        };
        FileBytes bytes;
        const Status read = read_settled(
            path, [&] { return read_whole_file(path, bytes, access); }, settling, access);
        ASSERT_TRUE(read) << read.message();
        EXPECT_EQ(bytes.view(), read_bytes(path));
        EXPECT_EQ(access.steps(ReadStep::opening), 1);
    }
    {
        SteppingAccess access;
        access.on_reading = [&](const std::string&, ReadStep step) {
            if (step == ReadStep::opened) write_bytes(path, read_bytes(path) + "x");
        };
        FileBytes bytes;
        const Status read = read_settled(
            path, [&] { return read_whole_file(path, bytes, access); }, Settling{1ms, 50ms},
            access);
        EXPECT_EQ(read.reason(), Reason::changed_while_read);
        EXPECT_EQ(bytes.size, 0u);
        EXPECT_GE(access.steps(ReadStep::opened), 2);
    }
}

// --- Writes that replace one version only ---------------------------------------------------

// Writes `bytes` to path through a writer told to replace `expected`.
Status write_over(const std::string& path, std::string_view bytes, const FileStamp& expected,
                  const FileAccess& access, FileStamp* written = nullptr) {
    AtomicFileWriter writer(path, access);
    writer.expect(expected);
    if (Status s = writer.open(); !s) return s;
    if (Status s = writer.write(bytes); !s) return s;
    const Status committed = writer.commit();
    if (committed && written) *written = writer.written_stamp();
    return committed;
}

// Replacing the version expected writes as any save does: the new bytes, the old file's
// permissions, a link kept and its target written, no file left beside, and a stamp that the
// next write can expect in turn.
TEST(SwappingWrite, TheVersionExpectedIsReplacedAsByAnyWrite) {
    const struct {
        const char* what;
        bool exists, through_link;
    } cases[] = {
        {"a file", true, false},
        {"a file through a link", true, true},
        {"no file, none expected", false, false},
        {"no file at a link's end, none expected", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::create_directory(dir.path() / "real");
        const std::string target = dir.file("real/notes.pdln");
        std::string path = target;
        if (c.through_link) {
            path = dir.file("notes.pdln");
            fs::create_symlink("real/notes.pdln", path);
        }
        if (c.exists) {
            write_bytes(target, "old");
            ::chmod(target.c_str(), 0640);
        }
        SteppingAccess access;
        std::vector<unsigned> renames;
        access.on_rename = [&](const std::string& from, const std::string& to, unsigned flags) {
            renames.push_back(flags);
            return SteppingAccess::system_rename(from, to, flags);
        };
        FileStamp written;
        ASSERT_TRUE(write_over(path, "new", stamp_of(target), access, &written));
        EXPECT_EQ(read_bytes(target), "new");
        EXPECT_EQ(fs::is_symlink(path), c.through_link);
        EXPECT_EQ(files_in(dir.path() / "real"), 1u);
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.exists ? 0640u : 0600u);
        EXPECT_EQ(renames, std::vector<unsigned>{c.exists ? unsigned{RENAME_EXCHANGE}
                                                          : unsigned{RENAME_NOREPLACE}});
        EXPECT_EQ(written, stamp_of(target));
        // The stamp given is the one the next write expects.
        ASSERT_TRUE(write_over(path, "newer", written, access, &written));
        EXPECT_EQ(read_bytes(target), "newer");
        EXPECT_EQ(written, stamp_of(target));
    }
}

// When another program acts on the file between the new version's flush and its swap (before
// the writer's last look, or after it and before the swap itself), its file stays as it left it,
// byte for byte, the new version is gone and the write says the file changed meanwhile.
TEST(SwappingWrite, AnotherProgramsVersionSurvivesByteForByte) {
    for (const bool after_last_look : {false, true}) {
        for (const Change change : kChanges) {
            // Between the look and the swap, a rewrite as long and as old as the file it
            // replaces is seen only where the swap keeps change times; none of the usual file
            // systems does.
            if (after_last_look && change == Change::rewritten_same_size) continue;
            SCOPED_TRACE(std::string(name_of(change)) +
                         (after_last_look ? ", after the last look" : ", before the last look"));
            TempDir dir;
            const std::string path = dir.file("notes.pdln");
            write_bytes(path, "ZZ old version ZZ");
            const FileStamp read = stamp_of(path);
            std::string theirs;
            SteppingAccess access;
            access.on_replacing = [&](const std::string& target) {
                EXPECT_EQ(target, path);
                if (!after_last_look) theirs = change_file(path, change);
            };
            std::vector<unsigned> renames;
            access.on_rename = [&](const std::string& from, const std::string& to, unsigned flags) {
                if (after_last_look && renames.empty()) theirs = change_file(path, change);
                renames.push_back(flags);
                return SteppingAccess::system_rename(from, to, flags);
            };
            const Status written = write_over(path, "mine", read, access);
            EXPECT_EQ(written.reason(), Reason::changed_meanwhile);
            EXPECT_EQ(written.path(), path);
            EXPECT_EQ(reason_words(written), "another program changed it meanwhile");
            EXPECT_EQ(read_bytes(path), theirs);
            EXPECT_EQ(files_in(dir.path()), 1u);
            // Swapped in and back again, or not swapped at all.
            EXPECT_EQ(renames.size(), after_last_look ? 2u : 0u);
        }
    }
}

// Another program removed the file: there is no version left to replace, and nothing is put
// in its place. A file that must not be there yet (a new store) is left when another program
// put one there first, however late.
TEST(SwappingWrite, AFileRemovedOrOneThatMustNotBeThereIsLeftAsFound) {
    for (const bool after_last_look : {false, true}) {
        SCOPED_TRACE(after_last_look ? "after the last look" : "before the last look");
        TempDir dir;
        const std::string path = dir.file("notes.pdln");
        const auto at_the_step = [&](SteppingAccess& access, std::function<void()> act) {
            access.on_replacing = [=](const std::string&) {
                if (!after_last_look) act();
            };
            access.on_rename = [=](const std::string& from, const std::string& to, unsigned flags) {
                if (after_last_look) act();
                return SteppingAccess::system_rename(from, to, flags);
            };
        };
        {
            write_bytes(path, "old");
            SteppingAccess access;
            at_the_step(access, [&] { fs::remove(path); });
            EXPECT_EQ(write_over(path, "mine", stamp_of(path), access).reason(),
                      Reason::changed_meanwhile);
            EXPECT_FALSE(fs::exists(path));
            EXPECT_EQ(files_in(dir.path()), 0u);
        }
        {
            SteppingAccess access;
            at_the_step(access, [&] { write_bytes(path, "theirs"); });
            EXPECT_EQ(write_over(path, "mine", FileStamp{}, access).reason(),
                      Reason::changed_meanwhile);
            EXPECT_EQ(read_bytes(path), "theirs");
            EXPECT_EQ(files_in(dir.path()), 1u);
        }
    }
    // There before the writer even opened.
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "theirs");
    EXPECT_EQ(write_over(path, "mine", FileStamp{}, system_file_access()).reason(),
              Reason::changed_meanwhile);
    EXPECT_EQ(read_bytes(path), "theirs");
    EXPECT_EQ(files_in(dir.path()), 1u);
}

// A file system that cannot swap files, or refuse to replace one, makes the writer look at the
// file again just before a plain rename: the version expected is replaced, another one (here
// put there between the first look and the swap) is not. Any other failure of the swap is the
// rename's.
TEST(SwappingWrite, WhereTheSwapIsRefusedTheLastLookDecidesBeforeAPlainRename) {
    const struct {
        const char* what;
        int refusal;
        bool exists, changed;
        Reason reason;
    } cases[] = {
        {"unchanged", EINVAL, true, false, Reason::none},
        {"unchanged, no such call", ENOSYS, true, false, Reason::none},
        {"unchanged, not supported", EOPNOTSUPP, true, false, Reason::none},
        {"changed", EINVAL, true, true, Reason::changed_meanwhile},
        {"none expected, none there", EINVAL, false, false, Reason::none},
        {"none expected, one there", EINVAL, false, true, Reason::changed_meanwhile},
        {"another failure", EIO, true, false, Reason::rename_failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("notes.pdln");
        if (c.exists) write_bytes(path, "old");
        const FileStamp read = stamp_of(path);
        std::string theirs = read_bytes(path);
        SteppingAccess access;
        std::vector<unsigned> renames;
        access.on_rename = [&](const std::string& from, const std::string& to, unsigned flags) {
            renames.push_back(flags);
            if (flags == 0) return SteppingAccess::system_rename(from, to, flags);
            // Another program acts between the first look and the refused swap.
            if (c.changed && c.exists) theirs = change_file(path, Change::rewritten_same_size);
            if (c.changed && !c.exists) write_bytes(path, theirs = "theirs");
            errno = c.refusal;
            return -1;
        };
        const Status written = write_over(path, "mine", read, access);
        EXPECT_EQ(written.reason(), c.reason);
        const bool renamed = c.reason == Reason::none;
        EXPECT_EQ(read_bytes(path), renamed ? "mine" : theirs);
        EXPECT_EQ(files_in(dir.path()), 1u);
        EXPECT_EQ(renames.size(), renamed ? 2u : 1u);
        if (c.reason == Reason::rename_failed) {
            EXPECT_EQ(written.error_number(), EIO);
        }
    }
}

// Swapped back is how another program's version is kept: when even that fails, its file stays
// at the new version's name, which the failure names, and is not removed with the new version.
TEST(SwappingWrite, AnotherProgramsVersionThatCannotBeSwappedBackIsKeptBesideTheFile) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "old");
    const FileStamp read = stamp_of(path);
    SteppingAccess access;
    int renames = 0;
    access.on_rename = [&](const std::string& from, const std::string& to, unsigned flags) {
        if (++renames == 1) {
            change_file(path, Change::appended);
            return SteppingAccess::system_rename(from, to, flags);
        }
        errno = EIO;
        return -1;
    };
    const Status written = write_over(path, "mine", read, access);
    EXPECT_EQ(written.reason(), Reason::changed_meanwhile);
    EXPECT_EQ(renames, 3);  // the swap, the swap back and a rename back
    ASSERT_FALSE(written.other().empty());
    EXPECT_TRUE(is_new_version_name(file_name_of(written.other()), "notes.pdln"));
    EXPECT_EQ(read_bytes(written.other()), "old+more");
    EXPECT_EQ(read_bytes(path), "mine");
    EXPECT_EQ(files_in(dir.path()), 2u);
}

// On a real file system of the tester's choice (PINDREL_SWAP_TEST_DIR: a tmpfs, an ext4 or an
// overlayfs folder), the swap works, and another program's version put there just before it
// is kept.
TEST(SwappingWrite, OnTheFileSystemNamedByTheEnvironment) {
    const char* folder = std::getenv("PINDREL_SWAP_TEST_DIR");
    if (!folder) GTEST_SKIP() << "PINDREL_SWAP_TEST_DIR names no folder";
    const std::string path = std::string(folder) + "/pindrel-swap-test.pdln";
    write_bytes(path, "old");
    const FileStamp read = stamp_of(path);
    SteppingAccess access;
    std::vector<int> errors;
    access.on_rename = [&](const std::string& from, const std::string& to, unsigned flags) {
        const int done = SteppingAccess::system_rename(from, to, flags);
        errors.push_back(done == 0 ? 0 : errno);
        return done;
    };
    FileStamp written;
    ASSERT_TRUE(write_over(path, "new", read, access, &written));
    EXPECT_EQ(errors, std::vector<int>{0}) << "the swap was refused";
    EXPECT_EQ(read_bytes(path), "new");
    EXPECT_EQ(written, stamp_of(path));

    errors.clear();
    access.on_rename = [&](const std::string& from, const std::string& to, unsigned flags) {
        if (errors.empty()) change_file(path, Change::replaced_by_rename);
        const int done = SteppingAccess::system_rename(from, to, flags);
        errors.push_back(done == 0 ? 0 : errno);
        return done;
    };
    EXPECT_EQ(write_over(path, "mine", written, access).reason(), Reason::changed_meanwhile);
    EXPECT_EQ(read_bytes(path), "new");
    EXPECT_EQ(errors, (std::vector<int>{0, 0}));
    fs::remove(path);
}

// A program writing the file in place holds it open for writing: a settling read waits for it
// to close the file however long it pauses, and a write that would replace it waits too.
TEST(HeldOpenForWriting, IsSeenUntilTheWriterClosesTheFileAndHoldsUpReadsAndSwaps) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "~^~^~^~a\r\n");
    EXPECT_FALSE(held_open_for_writing(path));
    const int writer = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(writer, 0);
    EXPECT_TRUE(held_open_for_writing(path));
    const int reader = ::open(path.c_str(), O_RDONLY);
    EXPECT_TRUE(held_open_for_writing(path));

    // The read waits past a quiet time far shorter than the writer's pause.
    std::thread finish([&] {
        std::this_thread::sleep_for(150ms);
        EXPECT_EQ(::write(writer, "~^~^~^~b\r\n", 10), 10);
        ::close(writer);
    });
    FileBytes bytes;
    const Status read = read_settled(path, [&] { return read_text_file(path, bytes); },
                                     Settling{1ms, 5s});
    finish.join();
    EXPECT_TRUE(read);
    EXPECT_EQ(bytes.view(), "~^~^~^~a\r\n~^~^~^~b\r\n");
    EXPECT_FALSE(held_open_for_writing(path));
    ::close(reader);

    // A write told to replace the version there refuses while a writer has it open.
    const FileStamp version = stamp_of(path);
    const int again = ::open(path.c_str(), O_WRONLY | O_APPEND);
    AtomicFileWriter replacing(path);
    replacing.expect(version);
    ASSERT_TRUE(replacing.open());
    ASSERT_TRUE(replacing.write("~^~^~^~mine\r\n"));
    EXPECT_EQ(replacing.commit().reason(), Reason::changed_meanwhile);
    ::close(again);
    EXPECT_EQ(read_bytes(path), "~^~^~^~a\r\n~^~^~^~b\r\n");
    EXPECT_EQ(files_in(dir.path()), 1u);
}

}  // namespace
}  // namespace pindrel
