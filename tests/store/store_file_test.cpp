// Reading a store from its file and writing it back: what reading gave for each kind of path, a
// text cut at its NUL byte wherever it stands, every line break written back as CR LF over the
// file read, and the copies the program makes of a store. Each checks the bytes on disk.
#include "store/store_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "support/file_access_for_tests.h"
#include "support/temp_dir.h"

namespace pindrel {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;
using Lines = std::vector<std::string>;
using Outcome = StoreRead::Outcome;
using ReadStep = FileAccess::ReadStep;
using namespace std::chrono_literals;

Lines lines_of(const Store& store) {
    return Lines(store.begin(), store.end());
}

unsigned mode_of(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Nothing at the path may be created; anything else there that is no readable file is
// unreadable, and never written over.
TEST(ReadStore, TellsAMissingFileFromOneThatCannotBeRead) {
    const struct {
        const char* what;
        std::function<void(const TempDir&)> make;
        Outcome outcome;
        int error_number;
    } cases[] = {
        {"nothing there", [](const TempDir&) {}, Outcome::missing, ENOENT},
        {"a link to nothing",
         [](const TempDir& dir) { fs::create_symlink(dir.file("gone.pdln"), dir.file("notes")); },
         Outcome::missing, ENOENT},
        {"a folder", [](const TempDir& dir) { fs::create_directory(dir.file("notes")); },
         Outcome::unreadable, EISDIR},
        {"a loop of links",
         [](const TempDir& dir) {
             fs::create_symlink(dir.file("other"), dir.file("notes"));
             fs::create_symlink(dir.file("notes"), dir.file("other"));
         },
         Outcome::unreadable, ELOOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.make(dir);
        const std::string path = dir.file("notes");
        Store store{"kept"};
        const StoreRead read = read_store(path, store);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.failure.error_number(), c.error_number);
        EXPECT_EQ(read.failure.path(), path);
        EXPECT_EQ(read.may_write_back(), c.outcome == Outcome::missing);
        EXPECT_EQ(read.stamp, stamp_of(path));
        EXPECT_EQ(lines_of(store), Lines{"kept"});
        // Written back over what was read: refused, with why, unless there was nothing.
        const Status saved = save_store(path, read, store);
        EXPECT_EQ(bool(saved), c.outcome == Outcome::missing);
        if (c.outcome == Outcome::unreadable) {
            EXPECT_EQ(saved.error_number(), c.error_number);
            EXPECT_EQ(saved.path(), path);
        }
    }
}

// A store in a folder this user may not look into may well exist: it cannot be read, which is
// not the same as missing.
TEST(ReadStore, AStoreInAFolderThisUserMayNotSearchIsUnreadable) {
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    fs::create_directory(dir.file("closed"));
    const std::string path = dir.file("closed/notes.pdln");
    write_bytes(path, "~^~^~^~secret\r\n");
    fs::permissions(dir.file("closed"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(test::as_another_user([&] {
        Store store{"kept"};
        const StoreRead read = read_store(path, store);
        return read.outcome == Outcome::unreadable && read.failure.error_number() == EACCES &&
               !read.may_write_back() && store.size() == 1 && store[0] == "kept";
    }));
    fs::permissions(dir.file("closed"), fs::perms::owner_all);
    EXPECT_EQ(read_bytes(path), "~^~^~^~secret\r\n");
}

TEST(ReadStore, ANulByteCutsTheTextWhereverItStandsAndTheFileIsKept) {
    const struct {
        std::string bytes;
        Lines lines;
        std::size_t offset;
    } cases[] = {
        {"\0~^~^~^~a\r\n"s, {}, 0},  // cut at once: still no whole read
        {"~^~^~^~a\r\n\0"s, {"~^~^~^~a"}, 10},
        {"~^~^~^~a\r\0\nb"s, {"~^~^~^~a"}, 9},  // between the CR and its LF
        {"~^~^~^~a\r\nte\0xt\r\n"s, {"~^~^~^~a", "te"}, 12},
        {"a\0b\0c"s, {"a"}, 1},  // the first NUL
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        TempDir dir;
        const std::string path = dir.file("notes.pdln");
        write_bytes(path, c.bytes);
        Store store{"before"};
        const StoreRead read = read_store(path, store);
        EXPECT_EQ(read.outcome, Outcome::cut);
        EXPECT_EQ(read.nul_offset, c.offset);
        EXPECT_FALSE(read.may_write_back());
        EXPECT_EQ(read.stamp, stamp_of(path));
        EXPECT_EQ(lines_of(store), c.lines);
        const Status saved = save_store(path, read, store);
        EXPECT_EQ(saved.reason(), Reason::nul_byte);
        EXPECT_EQ(saved.offset(), c.offset);
        EXPECT_EQ(saved.path(), path);
        EXPECT_EQ(read_bytes(path), c.bytes);
        // Loading for whether the whole file was read says it was not.
        Store loaded;
        const Status load = load_store(path, loaded);
        EXPECT_FALSE(load);
        EXPECT_EQ(load.reason(), Reason::nul_byte);
        EXPECT_EQ(load.offset(), c.offset);
        EXPECT_EQ(lines_of(loaded), c.lines);
    }
}

// Lines of a store's file: a header, then `count` lines of `tag`.
std::string store_text(const std::string& tag, std::size_t count) {
    std::string text = "~^~^~^~" + tag + "\r\n";
    for (std::size_t n = 0; n < count; ++n)
        text += tag + " line " + std::to_string(n) + "\r\n";
    return text;
}

// Another program writes a new version of the store while it is read, small or large enough to
// be cut into lines while it is read, in place or by a rename: the store gets the new version
// whole, read again once the file was quiet, and never a mix of the two.
TEST(ReadStore, AFileRewrittenWhileReadIsReadAgainOnceItIsQuiet) {
    for (const std::size_t count : {std::size_t{3}, std::size_t{400000}}) {
        for (const ReadStep step : {ReadStep::opened, ReadStep::read}) {
            SCOPED_TRACE(std::to_string(count) + " lines, step " +
                         std::to_string(static_cast<int>(step)));
            TempDir dir;
            const std::string path = dir.file("notes.pdln");
            write_bytes(path, store_text("old", count));
            const std::string new_text = store_text("new", count + 1);
            test::SteppingAccess access;
            bool changed = false;
            access.on_reading = [&](const std::string&, ReadStep at) {
                if (at != step || changed) return;
                changed = true;
                if (step == ReadStep::opened) {
                    write_bytes(path, new_text);
                } else {
                    write_bytes(path + ".new", new_text);
                    fs::rename(path + ".new", path);
                }
            };
            Store store{"kept"};
            const StoreRead read = read_store(path, store, access, Settling{10ms, 60s});
            ASSERT_EQ(read.outcome, Outcome::whole) << read.failure.message();
            EXPECT_EQ(access.steps(ReadStep::opened), 2);
            ASSERT_EQ(store.size(), count + 2);
            EXPECT_EQ(store[0], "~^~^~^~new");
            EXPECT_EQ(store[count + 1], "new line " + std::to_string(count));
            EXPECT_EQ(store.to_bytes(), new_text);
            EXPECT_EQ(read.stamp, stamp_of(path));
        }
    }
}

// A file that changes during every read is, at the limit, a store that could not be read: it
// stays as it was and is not written over the file, which keeps the other program's bytes.
TEST(ReadStore, AFileThatKeepsChangingIsNotLoadedAndNeverWrittenOver) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, store_text("theirs", 2));
    test::SteppingAccess access;
    access.on_reading = [&](const std::string&, ReadStep step) {
        if (step == ReadStep::opened) write_bytes(path, read_bytes(path) + "more\r\n");
    };
    Store store{"kept"};
    const StoreRead read = read_store(path, store, access, Settling{1ms, 30ms});
    EXPECT_EQ(read.outcome, Outcome::unreadable);
    EXPECT_EQ(read.failure.reason(), Reason::changed_while_read);
    EXPECT_EQ(read.failure.path(), path);
    EXPECT_FALSE(read.may_write_back());
    EXPECT_EQ(lines_of(store), Lines{"kept"});
    EXPECT_GE(access.steps(ReadStep::opened), 2);
    const std::string theirs = read_bytes(path);
    const Status saved = save_store(path, read, store);
    EXPECT_EQ(saved.reason(), Reason::changed_while_read);
    EXPECT_EQ(read_bytes(path), theirs);
}

// Saved over the version read, a store replaces it and may be saved again over what it wrote;
// over a version another program changed since, or over a file that was not there when the
// store was read, it is refused and the other program's file stays.
TEST(SaveStore, OverTheVersionReadOnly) {
    TempDir dir;
    const std::string path = dir.file("notes.pdln");
    write_bytes(path, "~^~^~^~a\r\n");
    Store store;
    StoreRead read = read_store(path, store, system_file_access(), Settling{1ms, 60s});
    ASSERT_EQ(read.outcome, Outcome::whole);
    store.push_back("mine");
    FileStamp written;
    ASSERT_TRUE(save_store(path, read, store, system_file_access(), &written, read.stamp));
    EXPECT_EQ(read_bytes(path), "~^~^~^~a\r\nmine\r\n");
    store.push_back("more");
    ASSERT_TRUE(save_store(path, read, store, system_file_access(), &written, written));
    EXPECT_EQ(read_bytes(path), "~^~^~^~a\r\nmine\r\nmore\r\n");

    std::this_thread::sleep_for(20ms);  // past a coarse clock's tick
    write_bytes(path, "~^~^~^~theirs\r\n");
    const Status over_theirs =
        save_store(path, read, store, system_file_access(), nullptr, written);
    EXPECT_EQ(over_theirs.reason(), Reason::changed_meanwhile);
    EXPECT_EQ(over_theirs.path(), path);
    EXPECT_EQ(read_bytes(path), "~^~^~^~theirs\r\n");
    // Read where there was no file yet; another program has made one since.
    const Status over_new =
        save_snapshot(path, store.snapshot(), system_file_access(), nullptr, FileStamp{});
    EXPECT_EQ(over_new.reason(), Reason::changed_meanwhile);
    EXPECT_EQ(read_bytes(path), "~^~^~^~theirs\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// Read whole and saved over its file, a store writes every line and CR LF: a file of CR LF lines
// comes back byte for byte, and every other break becomes one.
TEST(SaveStore, OverTheFileReadEveryLineEndsInCrLf) {
    const struct {
        std::string file, saved;
    } cases[] = {
        {"", ""},
        {"~^~^~^~a\r\ntext\r\n\r\n~^~^~^~b\r\n", "~^~^~^~a\r\ntext\r\n\r\n~^~^~^~b\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},  // the last line without its break
        {"a\r\r\nb\n\nc\n\r", "a\r\n\r\nb\r\n\r\nc\r\n\r\n"},
        {"\n", "\r\n"},
        {"\r", "\r\n"},
        {" \t\x80\xFF\x01\r\n", " \t\x80\xFF\x01\r\n"},  // bytes of any code page, and blanks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.file));
        TempDir dir;
        const std::string path = dir.file("notes.pdln");
        write_bytes(path, c.file);
        Store store;
        const StoreRead read = read_store(path, store);
        ASSERT_EQ(read.outcome, Outcome::whole);
        EXPECT_EQ(read.stamp, stamp_of(path));
        FileStamp written;
        ASSERT_TRUE(save_store(path, read, store, system_file_access(), &written));
        EXPECT_EQ(read_bytes(path), c.saved);
        EXPECT_EQ(written, stamp_of(path));
        EXPECT_NE(written, read.stamp);  // a new version, which another program's is not
    }
}

TEST(SaveStore, ASnapshotWritesTheStoreAsItWasWhenTaken) {
    TempDir dir;
    Store store = Store::from_bytes("~^~^~^~a\nA\r~^~^~^~b\r\n");
    const StoreSnapshot shot = store.snapshot();
    store.clear();
    store.push_back("changed");
    FileStamp written;
    ASSERT_TRUE(save_snapshot(dir.file("notes.pdln"), shot, system_file_access(), &written));
    EXPECT_EQ(read_bytes(dir.file("notes.pdln")), "~^~^~^~a\r\nA\r\n~^~^~^~b\r\n");
    EXPECT_EQ(written, stamp_of(dir.file("notes.pdln")));

    test::DeniedAccess access;
    access.unwritable.insert(dir.file("notes.pdln"));
    const Status refused = save_snapshot(dir.file("notes.pdln"), store.snapshot(), access);
    EXPECT_EQ(refused.error_number(), EACCES);
    EXPECT_EQ(refused.path(), dir.file("notes.pdln"));
    EXPECT_EQ(read_bytes(dir.file("notes.pdln")), "~^~^~^~a\r\nA\r\n~^~^~^~b\r\n");
}

// A backup replaces a link planted at its name (the link's target keeps its bytes) and may be
// read by no one the store keeps out: of a store read whole it is the store's file form, of one
// that was not it is the file's bytes as they are.
TEST(StoreCopies, ReplaceALinkAtTheirNameAndAreNoWiderToReadThanTheStore) {
    TempDir dir;
    const std::string original = dir.file("notes.pdln"), precious = dir.file("precious");
    const std::string cut = "~^~^~^~a\r\nA\0rest\rlone CR, no last break"s;
    write_bytes(original, cut);
    ::chmod(original.c_str(), 0640);
    write_bytes(precious, "mine");
    const struct {
        const char* what;
        std::function<Status(const std::string&)> copy;
        std::string bytes;
    } cases[] = {
        {"the store",
         [&](const std::string& to) {
             return save_store_copy(to, Store::from_bytes("x\ny"), original);
         },
         "x\r\ny\r\n"},
        {"the file's bytes", [&](const std::string& to) { return copy_file_bytes(original, to); },
         cut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string copy = dir.file("15_notes.pdln");
        fs::remove(copy);
        fs::create_symlink(precious, copy);
        ASSERT_TRUE(c.copy(copy));
        EXPECT_FALSE(fs::is_symlink(copy));
        EXPECT_EQ(read_bytes(copy), c.bytes);
        EXPECT_EQ(mode_of(copy), 0640u);
        EXPECT_EQ(read_bytes(precious), "mine");
    }
    // Nothing to copy: nothing is made.
    const Status none = copy_file_bytes(dir.file("gone.pdln"), dir.file("16_notes.pdln"));
    EXPECT_EQ(none.error_number(), ENOENT);
    EXPECT_FALSE(fs::exists(dir.file("16_notes.pdln")));
    EXPECT_EQ(read_bytes(original), cut);
}

}  // namespace
}  // namespace pindrel
