// A store's file written on a thread of its own: the outcome wait() gives, writes one after the
// other reaching the file in order, the finished call on the writing thread, the destructor
// waiting for a write still running, and a failed write's Status. Each checks the bytes on disk.
#include "store/store_write_job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "store/store_file.h"
#include "support/file_access_for_tests.h"
#include "support/temp_dir.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;
namespace fs = std::filesystem;

// Holds every write back until the test lets it go, so that the test acts while one runs.
class HeldAccess : public FileAccess {
  public:
    std::atomic<bool> released{false};
    Status may_write(const std::string& path) const override {
        while (!released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return FileAccess::may_write(path);
    }
};

TEST(StoreWriteJob, WritesTheSnapshotAsTakenAndGivesTheStampOfTheFileWritten) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "old");
    Store store = Store::from_bytes("~^~^~^~a\nA\r~^~^~^~b");
    StoreWriteJob job;
    EXPECT_FALSE(job.running());
    job.start(path, store.snapshot(), system_file_access());
    store.clear();  // the job keeps what it writes
    store.push_back("changed meanwhile");
    EXPECT_TRUE(job.running());
    const StoreWriteJob::Outcome outcome = job.wait();
    EXPECT_FALSE(job.running());
    ASSERT_TRUE(outcome.status) << outcome.status.message();
    EXPECT_EQ(read_bytes(path), "~^~^~^~a\r\nA\r\n~^~^~^~b\r\n");
    EXPECT_TRUE(outcome.written.exists);
    EXPECT_EQ(outcome.written, stamp_of(path));
}

// Each write started after the last one's wait() finds the file as that one left it, and the
// file ends as the last snapshot: a failed write in between changes nothing and gives no stamp.
TEST(StoreWriteJob, WritesOneAfterTheOtherReachTheFileInOrder) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    test::DeniedAccess refusing;
    StoreWriteJob job;
    std::string last_written;
    FileStamp last_stamp;
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        const bool fails = n == 3;
        if (fails) refusing.unwritable.insert(path);
        const Store store{"~^~^~^~write " + std::to_string(n), std::string(n * 100000, 'x')};
        job.start(path, store.snapshot(), refusing);
        const StoreWriteJob::Outcome outcome = job.wait();
        refusing.unwritable.clear();
        EXPECT_EQ(bool(outcome.status), !fails);
        if (fails) {
            EXPECT_FALSE(outcome.written.exists);
            EXPECT_EQ(stamp_of(path), last_stamp);
        } else {
            last_written = store.to_bytes();
            last_stamp = outcome.written;
            EXPECT_EQ(outcome.written, stamp_of(path));
        }
        EXPECT_EQ(read_bytes(path), last_written);
    }
}

TEST(StoreWriteJob, TheFinishedCallComesOnTheWritingThreadOnceTheFileIsWritten) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    StoreWriteJob job;
    std::thread::id called_on;
    std::string on_disk_when_called;
    std::atomic<bool> called{false};
    job.start(path, Store{"~^~^~^~a", "A"}.snapshot(), system_file_access(), [&] {
        called_on = std::this_thread::get_id();
        on_disk_when_called = read_bytes(path);
        called = true;
    });
    while (!called)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Its outcome is still to be taken.
    EXPECT_TRUE(job.running());
    EXPECT_TRUE(job.wait().status);
    EXPECT_NE(called_on, std::this_thread::get_id());
    EXPECT_EQ(on_disk_when_called, "~^~^~^~a\r\nA\r\n");
}

TEST(StoreWriteJob, TheDestructorWaitsForAWriteStillRunning) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "old");
    HeldAccess held;
    bool finished = false;
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held.released = true;
    });
    {
        StoreWriteJob job;
        job.start(path, Store{"~^~^~^~a", std::string(4 << 20, 'y')}.snapshot(), held,
                  [&] { finished = true; });
        EXPECT_EQ(read_bytes(path), "old");
    }
    EXPECT_TRUE(held.released);
    EXPECT_TRUE(finished);
    EXPECT_EQ(read_bytes(path), "~^~^~^~a\r\n" + std::string(4 << 20, 'y') + "\r\n");
    release.join();
}

// Each write over the version the last one wrote replaces it; once another program has put its
// own version in place, between the new version's flush and its swap, the write keeps that
// program's file byte for byte and its outcome says so. Told of no version, a write replaces
// whatever is there, as before.
TEST(StoreWriteJob, AWriteOverAVersionAnotherProgramReplacedKeepsTheirs) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "~^~^~^~old\r\n");
    test::SteppingAccess access;
    std::thread::id renamed_on;
    StoreWriteJob job;
    FileStamp expected = stamp_of(path);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        job.start(path, Store{"~^~^~^~write " + std::to_string(n)}.snapshot(), access, {},
                  expected);
        const StoreWriteJob::Outcome outcome = job.wait();
        ASSERT_TRUE(outcome.status) << outcome.status.message();
        EXPECT_FALSE(outcome.changed_meanwhile());
        EXPECT_EQ(read_bytes(path), "~^~^~^~write " + std::to_string(n) + "\r\n");
        EXPECT_EQ(outcome.written, stamp_of(path));
        expected = outcome.written;
    }

    const std::string theirs = "~^~^~^~theirs\r\n";
    access.on_rename = [&](const std::string& from, const std::string& to, unsigned flags) {
        if (renamed_on == std::thread::id()) {
            renamed_on = std::this_thread::get_id();
            write_bytes(path + ".theirs", theirs);
            fs::rename(path + ".theirs", path);
        }
        return test::SteppingAccess::system_rename(from, to, flags);
    };
    job.start(path, Store{"~^~^~^~mine"}.snapshot(), access, {}, expected);
    const StoreWriteJob::Outcome refused = job.wait();
    EXPECT_TRUE(refused.changed_meanwhile());
    EXPECT_EQ(refused.status.path(), path);
    EXPECT_FALSE(refused.written.exists);
    EXPECT_NE(renamed_on, std::this_thread::get_id());  // on the writing thread
    EXPECT_EQ(read_bytes(path), theirs);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    job.start(path, Store{"~^~^~^~mine"}.snapshot(), system_file_access());
    const StoreWriteJob::Outcome unasked = job.wait();
    ASSERT_TRUE(unasked.status);
    EXPECT_FALSE(unasked.changed_meanwhile());
    EXPECT_EQ(read_bytes(path), "~^~^~^~mine\r\n");
}

TEST(StoreWriteJob, AFailedWriteSaysWhyAndLeavesTheFile) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "~^~^~^~old\r\n");
    test::DeniedAccess refusing;
    refusing.unwritable.insert(path);
    StoreWriteJob job;
    job.start(path, Store{"~^~^~^~new"}.snapshot(), refusing);
    const StoreWriteJob::Outcome refused = job.wait();
    EXPECT_FALSE(refused.status);
    EXPECT_EQ(refused.status.reason(), Reason::system);
    EXPECT_EQ(refused.status.error_number(), EACCES);
    EXPECT_EQ(refused.status.path(), path);
    EXPECT_EQ(read_bytes(path), "~^~^~^~old\r\n");

    // A folder that is gone: the new version cannot be made beside the file.
    const std::string nowhere = dir.file("gone/notes.pdln");
    job.start(nowhere, Store{"~^~^~^~new"}.snapshot(), system_file_access());
    const StoreWriteJob::Outcome lost = job.wait();
    EXPECT_FALSE(lost.status);
    EXPECT_EQ(lost.status.reason(), Reason::cannot_create_in);
    EXPECT_EQ(lost.status.error_number(), ENOENT);
    EXPECT_EQ(lost.status.path(), nowhere);
}

}  // namespace
}  // namespace pindrel
