/*
 * Checks reading a file meant for its user alone and appending to it, against real files in a
 * temporary folder. Reading yields the bytes together with a stamp of the file; an append is given
 * the stamp its caller knows and hands back the one that holds afterwards, so successive appends
 * form a chain. The tests first settle what is refused outright, by kind, mode or owner, then what
 * is refused because the file no longer matches the known stamp. Refusals are checked by reason
 * and, where contents can be read, by the bytes left behind.
 */
#include "io/private_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "support/file_access_for_tests.h"
#include "support/temp_dir.h"

namespace pindrel {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// The mode is set explicitly because the one a newly created file gets depends on the umask.
void make_private(const std::string& path, std::string_view bytes) {
    write_bytes(path, bytes);
    ::chmod(path.c_str(), 0600);
}

// One row of the table: make puts the unsuitable thing at path, and reason is what reading it must
// report. error_number stays 0 unless the system's own error is expected, as EISDIR is for the
// folder.
struct Refused {
    std::string what;
    std::function<void(const TempDir&, const std::string& path)> make;
    Reason reason;
    int error_number = 0;
};

// What may stand at the name of a file kept for the user alone, and is not one.
std::vector<Refused> refused_table() {
    // The inner lambda copies mode, since it runs long after with_mode has returned. The bytes go
    // in before the mode changes, so each row differs from an acceptable file by its mode alone.
    const auto with_mode = [](mode_t mode) {
        return [mode](const TempDir&, const std::string& path) {
            make_private(path, "kept");
            ::chmod(path.c_str(), mode);
        };
    };
    return {
        {"a link to a private file",
         [](const TempDir& dir, const std::string& path) {
             // The target is itself private, so only the link can be the cause of the refusal.
             make_private(dir.file("elsewhere"), "kept");
             fs::create_symlink(dir.file("elsewhere"), path);
         },
         Reason::not_regular_file},
        {"a dangling link",
         [](const TempDir& dir, const std::string& path) {
             // Expecting not_regular_file here, not ENOENT, shows that the link itself is judged
             // and not followed.
             fs::create_symlink(dir.file("nowhere"), path);
         },
         Reason::not_regular_file},
        {"mode 0644", with_mode(0644), Reason::not_private},
        {"mode 0640", with_mode(0640), Reason::not_private},
        {"mode 0602", with_mode(0602), Reason::not_private},
        {"mode 0700", with_mode(0700), Reason::not_private},
        {"mode 04600", with_mode(04600), Reason::not_private},
        {"a folder", [](const TempDir&, const std::string& path) { fs::create_directory(path); },
         Reason::system, EISDIR},
        {"a pipe", [](const TempDir&, const std::string& path) { ::mkfifo(path.c_str(), 0600); },
         Reason::not_regular_file},
    };
}

TEST(PrivateFile, ReadsThePrivateFileOfTheUserWhole) {
    TempDir dir;
    std::string bytes;
    // Every byte value from 0 to 255 appears once, so stopping at a zero byte or translating line
    // breaks would show.
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    make_private(dir.file("h"), bytes);
    FileBytes got;
    ASSERT_TRUE(read_private_file(dir.file("h"), got));
    EXPECT_EQ(got.view(), bytes);
    EXPECT_EQ(got.stamp, stamp_of(dir.file("h")));
    const Status missing = read_private_file(dir.file("none"), got);
    EXPECT_EQ(missing.reason(), Reason::system);
    EXPECT_EQ(missing.error_number(), ENOENT);
}

TEST(PrivateFile, WhatIsNoPrivateRegularFileIsNeitherReadNorAppendedTo) {
    for (const Refused& c : refused_table()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("h");
        c.make(dir, path);
        FileBytes got;
        const Status read = read_private_file(path, got);
        EXPECT_EQ(read.reason(), c.reason);
        EXPECT_EQ(read.error_number(), c.error_number);
        FileStamp written;
        // The stamp is taken right here, so an outdated one is not what makes the append fail.
        const Status append = append_to_private_file(path, "more", stamp_of(path), written);
        EXPECT_FALSE(append);
        // Whatever stood there is as it was.
        if (fs::is_regular_file(path)) {
            // is_regular_file follows links, so the row with a link to a private file gets here
            // too and reads its target. The pipe does not, which matters because opening it to
            // read would wait for a writer.
            EXPECT_EQ(read_bytes(path), "kept");
        }
        if (fs::exists(dir.file("elsewhere"))) {
            EXPECT_EQ(read_bytes(dir.file("elsewhere")), "kept");
        }
    }
}

TEST(PrivateFile, AnotherUsersFileIsNeitherReadNorAppendedTo) {
    TempDir dir;
    const std::string path = dir.file("h");
    make_private(path, "theirs");
    // chown is tried only when running as root; otherwise the test is skipped.
    if (::geteuid() != 0 || ::chown(path.c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    FileBytes got;
    EXPECT_EQ(read_private_file(path, got).reason(), Reason::foreign_owner);
    FileStamp written;
    EXPECT_EQ(append_to_private_file(path, "more", stamp_of(path), written).reason(),
              Reason::foreign_owner);
    EXPECT_EQ(read_bytes(path), "theirs");
}

TEST(PrivateFile, AppendsOntoTheVersionKnownAndFlushes) {
    TempDir dir;
    const std::string path = dir.file("h");
    make_private(path, "first\r\n");
    FileBytes read;
    ASSERT_TRUE(read_private_file(path, read));
    FileStamp stamp = read.stamp;
    // The empty piece must succeed as well and leave a stamp that the third append can build on.
    for (const std::string_view more : {"second\r\n", "", "third\r\n"}) {
        FileStamp written;
        ASSERT_TRUE(append_to_private_file(path, more, stamp, written));
        EXPECT_EQ(written, stamp_of(path));
        stamp = written;
    }
    EXPECT_EQ(read_bytes(path), "first\r\nsecond\r\nthird\r\n");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(PrivateFile, AFileChangedOrGoneSinceGetsNothing) {
    const std::pair<std::string, std::function<void(const std::string&)>> table[] = {
        {"appended to", [](const std::string& p) { make_private(p, "one\r\ntheirs\r\n"); }},
        {"replaced",
         [](const std::string& p) {
             // The new file holds the same five bytes under the same name, so comparing size or
             // contents would not reveal the swap.
             make_private(p + ".new", "one\r\n");
             fs::rename(p + ".new", p);
         }},
        {"removed", [](const std::string& p) { fs::remove(p); }},
    };
    for (const auto& [what, change] : table) {
        SCOPED_TRACE(what);
        TempDir dir;
        const std::string path = dir.file("h");
        make_private(path, "one\r\n");
        const FileStamp known = stamp_of(path);
        change(path);
        const std::string left = fs::exists(path) ? read_bytes(path) : "";
        FileStamp written;
        EXPECT_EQ(append_to_private_file(path, "ours\r\n", known, written).reason(),
                  Reason::changed_meanwhile);
        EXPECT_EQ(fs::exists(path) ? read_bytes(path) : "", left);
        // A missing file and an empty one both give "" above, so this catches an append that
        // recreates the removed file.
        EXPECT_EQ(fs::exists(path), what != "removed");
    }
}

TEST(PrivateFile, AFileTheUserMayNotWriteGetsNothing) {
    TempDir dir;
    const std::string path = dir.file("h");
    make_private(path, "one\r\n");
    // The denial comes from the object passed to the append while the file keeps mode 0600, so the
    // result holds for root too, whom mode bits would not stop.
    test::DeniedAccess denied;
    denied.unwritable.insert(path);
    FileStamp written;
    EXPECT_EQ(append_to_private_file(path, "x", stamp_of(path), written, denied).error_number(),
              EACCES);
    EXPECT_EQ(read_bytes(path), "one\r\n");
}

}  // namespace
}  // namespace pindrel
