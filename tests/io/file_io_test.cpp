/*
 * Exercises reading, atomic replacing, copying, stamping and cleaning up on real files in
 * temporary folders. Reads fill a FileBytes and return a Status, whose reason, path and words are
 * checked along with what was left in the buffer. Writes go through one-call functions or through
 * an AtomicFileWriter, which is opened, filled and then committed; without a successful commit the
 * old file must stand. Many tests count the folder's entries afterwards, because a forgotten
 * temporary file shows only there. The stamp a write gives must equal the one a later look or read
 * gives, which is how another program's change is told apart.
 */
#include "io/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// Counts hidden entries too, so a leftover named like .notes.pdln.pdl-new-Ab3xY9 is seen. The
// empty braces make the end iterator.
std::size_t files_in(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

TEST(ReadWholeFile, ReadsEveryByteAndRefusesDirectoriesAndMissingFiles) {
    TempDir dir;
    std::string bytes;
    // Each byte value once, so that stopping at a NUL or converting line ends would show.
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    write_bytes(dir.file("all"), bytes);
    write_bytes(dir.file("empty"), "");

    FileBytes got;
    ASSERT_TRUE(read_whole_file(dir.file("all"), got));
    EXPECT_EQ(got.view(), bytes);
    // The same FileBytes still holds 256 bytes from the read before, so this also shows that an
    // empty file sets the size back to 0.
    ASSERT_TRUE(read_whole_file(dir.file("empty"), got));
    EXPECT_EQ(got.size, 0u);

    const Status on_dir = read_whole_file(dir.path().string(), got);
    EXPECT_FALSE(on_dir);
    EXPECT_EQ(on_dir.path(), dir.path().string());
    EXPECT_FALSE(read_whole_file(dir.file("missing"), got));
}

// What is no regular file is refused at once: a device that never ends (/dev/zero), a pipe with
// no writer (which would block an ordinary open forever), a folder, a loop of links.
TEST(ReadWholeFile, RefusesAtOnceWhatIsNoRegularFile) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    // This link belongs to the user running the test, so it is followed, and the refusal is about
    // the device at its end.
    fs::create_symlink("/dev/zero", dir.file("zero"));
    fs::create_directory(dir.file("folder"));
    // The first link points at a name that does not exist yet, which symlinks allow; the second
    // one closes the loop.
    fs::create_symlink(dir.file("loop-b"), dir.file("loop-a"));
    fs::create_symlink(dir.file("loop-a"), dir.file("loop-b"));
    // An error number of 0 goes with a refusal that is the reader's own judgement; the rows with
    // Reason::system carry the errno and the system's words for it.
    const struct {
        const char* name;
        Reason reason;
        int error_number;
        const char* words;
    } cases[] = {
        {"pipe", Reason::not_regular_file, 0, "it is not a regular file"},
        {"zero", Reason::not_regular_file, 0, "it is not a regular file"},
        {"folder", Reason::system, EISDIR, "Is a directory"},
        {"loop-a", Reason::system, ELOOP, "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        FileBytes got;
        const Status read = read_whole_file(dir.file(c.name), got);
        EXPECT_FALSE(read) << c.name;
        EXPECT_EQ(read.reason(), c.reason) << c.name;
        EXPECT_EQ(read.error_number(), c.error_number) << c.name;
        EXPECT_EQ(reason_words(read), c.words) << c.name;
        EXPECT_EQ(got.size, 0u) << c.name;
        // Catches a read that goes on for long before it gives up. An open that blocks on the pipe
        // would never get here and would hang the test instead.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.name;
    }
}

// A sparse file of `size` bytes that starts with `head`; false where the file system has no holes.
bool make_sparse(const std::string& path, std::string_view head, off_t size) {
    write_bytes(path, head);
    // Growing a file with truncate leaves a hole after the head. st_blocks counts units of 512
    // bytes, so the check below asks for less than 1 MiB on disk, or 2048 blocks. It tells
    // something only for sizes well above that, such as the 64 and 256 MiB used here.
    if (::truncate(path.c_str(), size) != 0) return false;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && st.st_blocks * 512 < (off_t{1} << 20);
}

TEST(ReadTextFile, StopsInTheChunkOfTheFirstNulAndSaysWhereItStands) {
    TempDir dir;
    const std::string p = dir.file("cut");
    // The length 5 is given because the text holds a NUL; without it the string would end after
    // "ab".
    if (!make_sparse(p, std::string("ab\0cd", 5), off_t{256} << 20))
        GTEST_SKIP() << "no holes in this file system";
    FileBytes bytes;
    ASSERT_TRUE(read_text_file(p, bytes));
    ASSERT_TRUE(bytes.nul_searched);
    EXPECT_EQ(bytes.nul_at, std::optional<std::size_t>(2));
    // Only the first five bytes are compared, since the bytes kept may run on into the zeros of
    // the hole.
    EXPECT_EQ(bytes.view().substr(0, 5), std::string_view("ab\0cd", 5));
    EXPECT_LT(bytes.size, std::size_t{16} << 20);  // not the 256 MB of the whole file

    write_bytes(p, "no nul here");
    ASSERT_TRUE(read_text_file(p, bytes));
    // The position 2 found by the read before must not linger in the reused FileBytes.
    EXPECT_EQ(bytes.nul_at, std::nullopt);
    EXPECT_EQ(bytes.view(), "no nul here");
}

// Records what a reader tells; on the first chunk, may add bytes to the file being read, as
// another program could.
class RecordingWatcher : public ReadWatcher {
  public:
    std::vector<std::size_t> sizes;
    std::vector<const char*> places;
    int moves = 0;
    std::string path_to_grow;
    std::string added;

    void arrived(const char* data, std::size_t size, std::size_t expected) override {
        // After a move the address given belongs to a buffer no longer in use, so arrived must not
        // be called again.
        EXPECT_EQ(moves, 0) << "told of bytes after they moved";
        // True only in the first call, as sizes gets its first entry further down; the bytes are
        // therefore added once. The stream is closed at the end of this block, so they are in the
        // file before the reader goes on.
        if (sizes.empty() && !path_to_grow.empty()) {
            std::ofstream out(path_to_grow, std::ios::binary | std::ios::app);
            out << added;
        }
        sizes.push_back(size);
        // Kept only to compare addresses, never to read through, as the buffer may be gone by
        // then.
        places.push_back(data);
        expected_ = expected;
    }
    void moving() override { ++moves; }
    std::size_t expected() const { return expected_; }

  private:
    std::size_t expected_ = 0;
};

TEST(ReadTextFile, AWatcherHearsOfEachChunkBeforeTheNulAndOfTheMoveWhenTheFileGrows) {
    TempDir dir;
    const std::string p = dir.file("text");
    std::string text(5 << 20, 'x');
    write_bytes(p, text);
    {
        RecordingWatcher watcher;
        FileBytes bytes;
        ASSERT_TRUE(read_text_file(p, bytes, system_file_access(), &watcher));
        EXPECT_EQ(bytes.view(), text);
        ASSERT_GE(watcher.sizes.size(), 3u);  // in chunks
        // The sizes are running totals from the start of the text, not the lengths of single
        // chunks: they never shrink, and the last one is the whole text.
        EXPECT_TRUE(std::is_sorted(watcher.sizes.begin(), watcher.sizes.end()));
        EXPECT_EQ(watcher.sizes.back(), text.size());
        EXPECT_EQ(watcher.expected(), text.size());
        // The first address told is still that of the finished buffer, which fits with no move
        // having been reported.
        EXPECT_EQ(watcher.places.front(), bytes.data.get());
        EXPECT_EQ(watcher.moves, 0);
    }
    {
        // Nothing from the chunk that holds the NUL on.
        text[(3 << 20) + 5] = '\0';
        // The NUL stands at 3145728 + 5 = 3145733, while the last size told may be at most
        // 3145728, so the watcher never hears of the bytes just before it in its chunk.
        write_bytes(p, text);
        RecordingWatcher watcher;
        FileBytes bytes;
        ASSERT_TRUE(read_text_file(p, bytes, system_file_access(), &watcher));
        EXPECT_EQ(bytes.nul_at, std::optional<std::size_t>((3 << 20) + 5));
        ASSERT_FALSE(watcher.sizes.empty());
        EXPECT_LE(watcher.sizes.back(), std::size_t{3} << 20);
    }
    {
        // The file grows while it is read: the watcher hears of the move, and of nothing after.
        // Another program is writing it: what was read is no one version, and is not given.
        text[(3 << 20) + 5] = 'x';
        write_bytes(p, text);
        RecordingWatcher watcher;
        watcher.path_to_grow = p;
        // 4 MiB on top of 5 MiB make 9 MiB, far more than the size the reader was told at the
        // start, so the buffer has to move.
        watcher.added = std::string(4 << 20, 'y');
        FileBytes bytes;
        const Status read = read_text_file(p, bytes, system_file_access(), &watcher);
        EXPECT_EQ(read.reason(), Reason::changed_while_read);
        EXPECT_EQ(bytes.size, 0u);
        EXPECT_EQ(watcher.moves, 1);
        // Read again, it is the grown file.
        ASSERT_TRUE(read_text_file(p, bytes));
        EXPECT_EQ(bytes.view(), text + watcher.added);
    }
}

TEST(AtomicWrite, ACopyOfASparseFileKeepsItsBytesAndItsHoles) {
    TempDir dir;
    const std::string from = dir.file("sparse"), to = dir.file("copy");
    const off_t size = off_t{64} << 20;
    if (!make_sparse(from, "head", size)) GTEST_SKIP() << "no holes in this file system";
    {  // data in the middle and at the end too
        // Opened without O_TRUNC, so the holes stay. "end" is written at size - 3 and so finishes
        // exactly at the old end, leaving the file 64 MiB long.
        const int fd = ::open(from.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, "middle", 6, size / 2), 6);
        ASSERT_EQ(::pwrite(fd, "end", 3, size - 3), 3);
        ::close(fd);
    }
    write_bytes(to, "old copy");
    AtomicFileWriter writer(to);
    writer.make_copy_of(from);
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.copy_bytes_of(from));
    ASSERT_TRUE(writer.commit());
    struct stat st {};
    ASSERT_EQ(::stat(to.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, size);
    // A copy that wrote the holes out as zeros would take about 64 MiB on disk; the three small
    // pieces of data stay far below 8 MiB.
    EXPECT_LT(st.st_blocks * 512, off_t{8} << 20);
    FileBytes a, b;
    ASSERT_TRUE(read_whole_file(from, a));
    ASSERT_TRUE(read_whole_file(to, b));
    // Compared inside EXPECT_TRUE, so that a mismatch does not print two texts of 64 MiB.
    EXPECT_TRUE(a.view() == b.view());
}

TEST(AtomicWrite, ACopyOfWhatIsNoRegularFileWritesNothing) {
    TempDir dir;
    const std::string to = dir.file("copy");
    write_bytes(to, "old copy");
    AtomicFileWriter writer(to);
    ASSERT_TRUE(writer.open());
    // A failed copy must make the commit fail as well, or a new version with part of the data or
    // none would replace the old copy.
    EXPECT_FALSE(writer.copy_bytes_of("/dev/zero"));
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(read_bytes(to), "old copy");
    // Counted while the writer still exists: the temporary file must be gone once the commit has
    // failed, not only when the writer is destroyed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(AtomicWrite, ReplacesTheFileAndLeavesNoTemporaryFileBehind) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "old");
    ASSERT_TRUE(write_file_atomically(path, "new content"));
    EXPECT_EQ(read_bytes(path), "new content");
    EXPECT_EQ(files_in(dir.path()), 1u);
}

TEST(AtomicWrite, KeepsTheOldFilesPermissions) {
    TempDir dir;
    const std::string path = dir.file("tasks.pdlt");
    write_bytes(path, "old");
    // 0640 differs from the 0600 a new file gets, so a writer that forgot to carry the permissions
    // over would be caught.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(write_file_atomically(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicWrite, ANewFileIsItsOwnersAloneWhateverTheUmask) {
    // A new store or settings file may hold what the user would not share.
    TempDir dir;
    const std::string path = dir.file("fresh.pdln");
    // With this mask a file created with 0666 would end up as 0644, so finding 0600 shows that the
    // mode was asked for and not left to the mask. The mask belongs to the whole process and is
    // put back for the other tests.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(write_file_atomically(path, "x"));
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// A copy the program makes for itself (a backup, the export) replaces whatever link is at its
// name, leaving the link's target byte for byte, and is no wider to read than its original.
TEST(AtomicWrite, ACopyReplacesALinkAtItsNameAndTakesItsOriginalsPermissions) {
    TempDir dir;
    const std::string precious = dir.file("precious.txt");
    write_bytes(precious, "mine");
    ::chmod(precious.c_str(), 0600);
    for (const mode_t original_mode : {0600u, 0640u, 0644u}) {
        const std::string original = dir.file("notes.pdln");
        write_bytes(original, "notes");
        ::chmod(original.c_str(), original_mode);
        const std::string copy = dir.file("16_notes.pdln");
        // Removes the link or file itself, never a link's target. From the second round on, a
        // regular file stands here, left by the round before, and the link has to be planted anew.
        fs::remove(copy);
        fs::create_symlink(precious, copy);
        ASSERT_TRUE(write_copy_atomically(copy, "notes", original));
        EXPECT_EQ(read_bytes(precious), "mine");
        EXPECT_FALSE(fs::is_symlink(copy));
        EXPECT_EQ(read_bytes(copy), "notes");
        struct stat st {};
        ASSERT_EQ(::stat(copy.c_str(), &st), 0);
        // In the 0640 and 0644 rounds this also rules out that the mode came from the link's
        // target, which has 0600.
        EXPECT_EQ(st.st_mode & 07777, original_mode);
    }
}

// The user's own link into a synced folder is followed; one that another user planted is not,
// for reading or for writing.
TEST(AtomicWrite, ALinkAnotherUserPlantedIsNeitherReadNorWrittenThrough) {
    TempDir dir;
    const std::string target = dir.file("elsewhere.pdln");
    write_bytes(target, "theirs");
    const std::string link = dir.file("notes.pdln");
    fs::create_symlink(target, link);
    // lchown changes the owner of the link and not of its target. Giving a file away needs
    // privileges, so without them the test is skipped.
    if (::lchown(link.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "needs root to plant a link";
    FileBytes got;
    const Status read = read_whole_file(link, got);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.reason(), Reason::foreign_link);
    EXPECT_EQ(reason_words(read), "a link on its way belongs to another user");
    EXPECT_FALSE(write_file_atomically(link, "mine"));
    EXPECT_EQ(read_bytes(target), "theirs");
    // The refused write must not replace the link by a regular file either.
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST(AtomicWrite, APrivateFileIsForItsOwnerOnlyNewOrReplaced) {
    TempDir dir;
    const std::string path = dir.file("pdl.tmp");
    // The second round starts from the file the first one left, widened to 0644. Unlike
    // write_file_atomically, which keeps the old permissions, the private write must narrow them
    // to 0600 again.
    for (bool existed : {false, true}) {
        if (existed) {
            ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        }
        ASSERT_TRUE(write_private_file_atomically(path, "secret"));
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u) << existed;
        EXPECT_EQ(read_bytes(path), "secret");
    }
}

TEST(AtomicWrite, APrivateFileReplacesALinkAtItsPathInsteadOfFollowingIt) {
    TempDir dir;
    const std::string victim = dir.file("victim");
    const std::string path = dir.file("pdl.tmp");
    write_bytes(victim, "keep me");
    std::filesystem::create_symlink(victim, path);
    // Here even the user's own link is not followed, whereas write_file_atomically would write
    // through it into the victim.
    ASSERT_TRUE(write_private_file_atomically(path, "secret"));
    EXPECT_EQ(read_bytes(victim), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(read_bytes(path), "secret");
}

TEST(AtomicWrite, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    const std::string target = dir.file("real/notes.pdln");
    write_bytes(target, "old");
    const std::string link = dir.file("link.pdln");
    // The link's text is relative, so it must be resolved from the folder the link is in and not
    // from the process's working directory.
    fs::create_symlink("real/notes.pdln", link);

    ASSERT_TRUE(write_file_atomically(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_bytes(target), "new");
    // Counted in the target's folder, as the new version is made beside the target and not beside
    // the link.
    EXPECT_EQ(files_in(dir.path() / "real"), 1u);
}

TEST(AtomicWrite, RefusesALoopOfSymbolicLinksAndKeepsTheLinks) {
    TempDir dir;
    const std::string a = dir.file("notes.pdln");
    fs::create_symlink("loop.pdln", a);
    fs::create_symlink("notes.pdln", dir.file("loop.pdln"));
    const Status s = write_file_atomically(a, "data");
    EXPECT_FALSE(s);
    // The failure names the path the caller gave, not the other link in the loop.
    EXPECT_EQ(s.path(), a);
    EXPECT_TRUE(fs::is_symlink(a));
    EXPECT_TRUE(fs::is_symlink(dir.file("loop.pdln")));
    EXPECT_EQ(files_in(dir.path()), 2u);
}

TEST(AtomicWrite, FailureLeavesTheOldFileUntouchedAndNamesThePath) {
    TempDir dir;
    // The target is a directory: nothing may replace it.
    fs::create_directory(dir.path() / "taken");
    const std::string taken = dir.file("taken");
    const Status s = write_file_atomically(taken, "data");
    EXPECT_FALSE(s);
    EXPECT_EQ(s.path(), taken);
    EXPECT_TRUE(fs::is_directory(taken));
    // The one entry is the folder "taken" itself; a temporary file left by the failed write would
    // make it two.
    EXPECT_EQ(files_in(dir.path()), 1u);

    // The folder does not exist.
    EXPECT_FALSE(write_file_atomically(dir.file("no/such/folder/x"), "data"));
}

TEST(AtomicWrite, AnUncommittedWriterLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "old");
    {
        // The block ends without a commit, so the writer's destructor has to remove the temporary
        // file before the checks after it run.
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write(std::string(3 << 20, 'x')));  // past the buffer: hits the disk
    }
    EXPECT_EQ(read_bytes(path), "old");
    EXPECT_EQ(files_in(dir.path()), 1u);
}

TEST(FileStamps, TellAnotherProgramsWriteFromTheVersionReadOrWritten) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    EXPECT_FALSE(stamp_of(path).exists);

    FileStamp written;
    ASSERT_TRUE(write_file_atomically(path, "one", system_file_access(), &written));
    EXPECT_TRUE(written.exists);
    // The stamp handed out by the write must describe the file as it stands under its final name,
    // or the program would take its own save for another's change.
    EXPECT_EQ(stamp_of(path), written);
    FileBytes bytes;
    ASSERT_TRUE(read_whole_file(path, bytes));
    EXPECT_EQ(bytes.stamp, written);

    // Another program rewrites it in place with as many bytes, or replaces it.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // "two" is as long as "one", so the size cannot tell the versions apart.
    write_bytes(path, "two");
    EXPECT_NE(stamp_of(path), written);
    const FileStamp in_place = stamp_of(path);
    const std::string other = dir.file("other");
    write_bytes(other, "two");
    // The replacement has the same bytes, size and modification time as the file it replaces, so
    // the stamp has to differ in something else.
    fs::last_write_time(other, fs::last_write_time(path));
    fs::rename(other, path);
    EXPECT_NE(stamp_of(path), in_place);
    EXPECT_TRUE(changed_since(path, in_place));
    EXPECT_FALSE(changed_since(path, stamp_of(path)));
    // Removed since: nothing newer to keep.
    fs::remove(path);
    // A missing file counts as unchanged here, although its stamp, with exists false, is not equal
    // to the old one.
    EXPECT_FALSE(changed_since(path, in_place));
}

TEST(FileStamps, AnEditOfTheSameSizeWithItsModificationTimePutBackIsStillSeen) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    FileStamp written;
    ASSERT_TRUE(write_file_atomically(path, "alpha", system_file_access(), &written));
    EXPECT_FALSE(changed_since(path, written));
    const auto modified = fs::last_write_time(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    write_bytes(path, "bravo");
    // A program can set the modification time back but not the inode's change time, which moves
    // with the write and with this call too.
    fs::last_write_time(path, modified);
    EXPECT_EQ(stamp_of(path).size, written.size);
    EXPECT_EQ(stamp_of(path).modified_ns, written.modified_ns);
    // Size and modification time were just shown to be equal, so comparing those two alone would
    // miss this edit.
    EXPECT_TRUE(changed_since(path, written));
}

TEST(NewVersionNames, AreTheWritersPatternForThatFileOnly) {
    struct Case {
        const char* candidate;
        const char* name;
        bool expected;
    };
    // A match needs a dot, the file's name, ".pdl-new-" and exactly six letters or digits. The
    // last row shows why the mark matters: "backup" has six letters too, so without it a user's
    // own .bashrc.backup would count as a leftover of bashrc.
    const Case cases[] = {
        {".notes.pdln.pdl-new-Ab3xY9", "notes.pdln", true},
        {".notes.pdln.pdl-new-Ab3xY", "notes.pdln", false},    // five random characters
        {".notes.pdln.pdl-new-Ab3xY9z", "notes.pdln", false},  // seven
        {".notes.pdln.pdl-new-Ab3-Y9", "notes.pdln", false},   // not a letter or digit
        {"notes.pdln.pdl-new-Ab3xY9", "notes.pdln", false},    // no leading dot
        {".tasks.pdlt.pdl-new-Ab3xY9", "notes.pdln", false},   // another file's
        {".notes.pdln.Ab3xY9", "notes.pdln", false},           // no mark
        {".bashrc.backup", "bashrc", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_new_version_name(c.candidate, c.name), c.expected) << c.candidate;
}

// A file's modification time set seconds ago.
void age(const std::string& path, int seconds) {
    const auto t = fs::last_write_time(path) - std::chrono::seconds(seconds);
    fs::last_write_time(path, t);
}

TEST(StaleNewVersions, OnlyOldLeftoversOfThatFileAreRemovedAndThroughItsLink) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    const std::string store = dir.file("real/notes.pdln");
    write_bytes(store, "kept");
    const std::string link = dir.file("notes.pdln");
    fs::create_symlink("real/notes.pdln", link);
    for (const char* name :
         {".notes.pdln.pdl-new-AAAAAA", ".notes.pdln.pdl-new-BBBBBB", ".notes.pdln.pdl-new-young1",
          ".tasks.pdlt.pdl-new-CCCCCC", ".notes.pdln.keep"}) {
        write_bytes(dir.file(std::string("real/") + name), "leftover");
        // With a limit of now - 5, files aged by 60 seconds lie about 55 seconds before it, while
        // this one, just written, lies after it and must stay.
        if (std::string_view(name) != ".notes.pdln.pdl-new-young1")
            age(dir.file(std::string("real/") + name), 60);
    }
    // The store is made as old as the leftovers, so it is its name that spares it and not its age.
    age(store, 60);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();

    // The link's path is given, yet the leftovers lie beside its target in "real", so the cleaning
    // has to follow the link. The 2 are the AAAAAA and BBBBBB files.
    EXPECT_EQ(remove_stale_new_versions(link, now - 5), 2u);
    EXPECT_FALSE(fs::exists(dir.file("real/.notes.pdln.pdl-new-AAAAAA")));
    EXPECT_FALSE(fs::exists(dir.file("real/.notes.pdln.pdl-new-BBBBBB")));
    // Younger than the start: another writer may be at work on it.
    EXPECT_TRUE(fs::exists(dir.file("real/.notes.pdln.pdl-new-young1")));
    EXPECT_TRUE(fs::exists(dir.file("real/.tasks.pdlt.pdl-new-CCCCCC")));
    EXPECT_TRUE(fs::exists(dir.file("real/.notes.pdln.keep")));
    EXPECT_EQ(read_bytes(store), "kept");
    EXPECT_TRUE(fs::is_symlink(link));

    // The backup folder: every file's leftovers.
    EXPECT_EQ(remove_stale_new_versions_in(dir.file("real"), now - 5), 1u);
    // This was the one file removed: the two old leftovers of notes.pdln were already gone, and
    // the young one is still after the limit. The .keep file is old enough but carries no mark.
    EXPECT_FALSE(fs::exists(dir.file("real/.tasks.pdlt.pdl-new-CCCCCC")));
    EXPECT_TRUE(fs::exists(dir.file("real/.notes.pdln.keep")));
}

}  // namespace
}  // namespace pindrel
