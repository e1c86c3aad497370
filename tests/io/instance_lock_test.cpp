// The lock one process at a time holds: taken once, held against every other opening of it,
// free again when its holder lets go, its note read only whole, and nothing another user could
// put at its name (a link, a pipe) used.
#include "io/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

using Outcome = InstanceLock::Outcome;

TEST(InstanceLock, OneHolderAtATimeAndFreeAgainWhenItLetsGo) {
    test::TempDir dir;
    const std::string path = dir.file(".pdl.ini.lock");
    auto first = std::make_unique<InstanceLock>(path);
    ASSERT_EQ(first->try_take(), Outcome::taken);
    EXPECT_TRUE(first->taken());
    EXPECT_EQ(first->try_take(), Outcome::taken);  // still its own
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    InstanceLock second(path);
    EXPECT_EQ(second.try_take(), Outcome::held);
    EXPECT_EQ(second.try_take(), Outcome::held);
    EXPECT_FALSE(second.taken());

    first.reset();
    EXPECT_EQ(second.try_take(), Outcome::taken);
}

TEST(InstanceLock, TheHoldersNoteIsReadWholeAndGoesWithIt) {
    test::TempDir dir;
    const std::string path = dir.file(".pdl.ini.lock");
    // A note an ended holder left is not the next one's.
    test::write_bytes(path, "/run/user/1000/old.socket\n");
    ::chmod(path.c_str(), 0600);
    auto holder = std::make_unique<InstanceLock>(path);
    ASSERT_EQ(holder->try_take(), Outcome::taken);
    InstanceLock other(path);
    ASSERT_EQ(other.try_take(), Outcome::held);
    EXPECT_EQ(other.read_note(), std::nullopt);

    ASSERT_TRUE(holder->write_note("/tmp/pindrel-abc/pindrel-1.socket"));
    EXPECT_EQ(other.read_note(), "/tmp/pindrel-abc/pindrel-1.socket");
    EXPECT_EQ(test::read_bytes(path), "/tmp/pindrel-abc/pindrel-1.socket\n");
    ASSERT_TRUE(holder->write_note("/b"));
    EXPECT_EQ(other.read_note(), "/b");

    // One caught half written (no line break yet), or of more than one line, is no note.
    for (const char* bytes : {"/tmp/pindrel-abc/pind", "/a\n/b\n"}) {
        test::write_bytes(path, bytes);
        EXPECT_EQ(other.read_note(), std::nullopt) << bytes;
    }
    holder.reset();
    EXPECT_EQ(test::read_bytes(path), "");
}

TEST(InstanceLock, NothingButARegularFileOfTheUsersOwnIsUsed) {
    test::TempDir dir;
    test::write_bytes(dir.file("target"), "kept\n");
    std::filesystem::create_symlink(dir.file("target"), dir.file("link.lock"));
    ASSERT_EQ(::mkfifo(dir.file("pipe.lock").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder.lock"));
    for (const char* name : {"link.lock", "pipe.lock", "folder.lock", "missing/x.lock"}) {
        SCOPED_TRACE(name);
        InstanceLock lock(dir.file(name));
        EXPECT_EQ(lock.try_take(), Outcome::unavailable);
        EXPECT_FALSE(lock.failure());
        EXPECT_FALSE(lock.taken());
        EXPECT_FALSE(lock.write_note("/x"));
    }
    EXPECT_EQ(test::read_bytes(dir.file("target")), "kept\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.lock")));
}

}  // namespace
}  // namespace pindrel
