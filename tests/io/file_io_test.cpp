#include "io/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

std::size_t files_in(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

TEST(ReadWholeFile, ReadsEveryByteAndRefusesDirectoriesAndMissingFiles) {
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    write_bytes(dir.file("all"), bytes);
    write_bytes(dir.file("empty"), "");

    FileBytes got;
    ASSERT_TRUE(read_whole_file(dir.file("all"), got));
    EXPECT_EQ(got.view(), bytes);
    ASSERT_TRUE(read_whole_file(dir.file("empty"), got));
    EXPECT_EQ(got.size, 0u);

    const Status on_dir = read_whole_file(dir.path().string(), got);
    EXPECT_FALSE(on_dir);
    EXPECT_EQ(on_dir.path(), dir.path().string());
    EXPECT_FALSE(read_whole_file(dir.file("missing"), got));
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
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(write_file_atomically(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicWrite, NewFileGetsTheUsualPermissionsNotTheTemporaryFilesOnes) {
    TempDir dir;
    const std::string path = dir.file("fresh.pdln");
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(write_file_atomically(path, "x"));
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST(AtomicWrite, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    const std::string target = dir.file("real/notes.pdln");
    write_bytes(target, "old");
    const std::string link = dir.file("link.pdln");
    fs::create_symlink("real/notes.pdln", link);

    ASSERT_TRUE(write_file_atomically(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_bytes(target), "new");
    EXPECT_EQ(files_in(dir.path() / "real"), 1u);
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
    EXPECT_EQ(files_in(dir.path()), 1u);

    // The folder does not exist.
    EXPECT_FALSE(write_file_atomically(dir.file("no/such/folder/x"), "data"));
}

TEST(AtomicWrite, AnUncommittedWriterLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "old");
    {
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write(std::string(3 << 20, 'x')));  // past the buffer: hits the disk
    }
    EXPECT_EQ(read_bytes(path), "old");
    EXPECT_EQ(files_in(dir.path()), 1u);
}

}  // namespace
}  // namespace pindrel
