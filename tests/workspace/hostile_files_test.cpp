// Files that are no regular files, handed to every reader of the workspace: start-up (the notes
// store and the settings), Open, Import and the reload after another program's change. Each ends
// at once with a message and writes nothing over what is there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <vector>

#include "app/store_conversion.h"
#include "support/file_access_for_tests.h"
#include "support/temp_dir.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

namespace fs = std::filesystem;
using test::DeniedAccess;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

constexpr const char* kNotes = "~^~^~^~alpha\r\nA\r\n";

// The accounts' side of the table: what this user may read, as the system would refuse another
// user (tests run as root in CI, where permissions stop nothing).
DeniedAccess& denied() {
    static DeniedAccess access;
    return access;
}

// Makes a hostile thing at a path; false when it cannot be made here (the case is skipped).
struct Hostile {
    const char* name;
    std::function<bool(const std::string&)> make;
};

const Hostile kHostile[] = {
    {"a link to /dev/zero",
     [](const std::string& p) { return fs::create_symlink("/dev/zero", p), true; }},
    {"a pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    {"a folder", [](const std::string& p) { return fs::create_directory(p); }},
    {"a loop of links",
     [](const std::string& p) {
         fs::create_symlink(p + ".other", p);
         fs::create_symlink(p, p + ".other");
         return true;
     }},
    {"an unreadable file",
     [](const std::string& p) {
         write_bytes(p, kNotes);
         ::chmod(p.c_str(), 0);
         denied().unreadable.insert(p);
         return true;
     }},
    // Another user planted the link (only root can make one that is not its own); without root,
    // the user's own link to a file of another user this one may not read.
    {"a link of another user, or to another user's file",
     [](const std::string& p) {
         if (::geteuid() != 0) {
             fs::create_symlink("/etc/shadow", p);
             return ::access("/etc/shadow", F_OK) == 0 && ::access("/etc/shadow", R_OK) != 0;
         }
         write_bytes(p + ".target", kNotes);
         fs::create_symlink(p + ".target", p);
         return ::lchown(p.c_str(), 65534, 65534) == 0;
     }},
};

std::string read_bytes_upto(const std::string& p, std::size_t n) {
    std::string bytes(n, '\0');
    std::ifstream in(p, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// What stands at a path, to see that nothing was written there or through it.
struct Standing {
    struct stat at {
    }, through{};
    bool operator==(const Standing& o) const {
        auto same = [](const struct stat& a, const struct stat& b) {
            return a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_size == b.st_size &&
                   a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
        };
        return same(at, o.at) && same(through, o.through);
    }
};
Standing standing(const std::string& p) {
    Standing s;
    ::lstat(p.c_str(), &s.at);
    ::stat(p.c_str(), &s.through);
    return s;
}

class HostileFiles : public ::testing::Test {
  protected:
    std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
    std::unique_ptr<Workspace> ws;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    std::string path(std::string_view name) const { return dir->file(name); }
    // Each case in a folder of its own.
    void fresh_folder() { dir = std::make_unique<TempDir>(); }
    Reply start() {
        Workspace::Setup setup;
        setup.files = locate_files(dir->path().string() + "/", true, "", "", dir->file("state"));
        setup.screen = {1280, 1024};
        setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        setup.file_access = &denied();
        ws = std::make_unique<Workspace>(std::move(setup));
        return ws->start();
    }
    static bool told_unable_to_read(const Reply& r, const std::string& path) {
        return told(r, Notice::Kind::unable_to_read, path) ||
               told(r, Notice::Kind::not_imported, path);
    }
    static bool told(const Reply& r, Notice::Kind kind, const std::string& path) {
        for (const Notice& n : r.notices)
            if (n.kind == kind && n.path == path) return true;
        return false;
    }
    void expect_quick(const char* what) {
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << what;
    }
    // What is at the path is as the hostile maker left it.
    static void expect_untouched(const std::string& p, const Standing& before, const char* what) {
        EXPECT_TRUE(standing(p) == before) << what;
    }
    // Makes the hostile thing; false when it cannot be made here.
    bool make(const Hostile& h, const std::string& p) {
        if (h.make(p)) return true;
        std::cout << "skipped here: " << h.name << "\n";
        return false;
    }
};

TEST_F(HostileFiles, AtStartUpTheStoreIsShownEmptyAndNeverWritten) {
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.name);
        fresh_folder();
        if (!make(h, path("notes.pdln"))) continue;
        const Standing before = standing(path("notes.pdln"));
        started = std::chrono::steady_clock::now();
        const Reply r = start();
        EXPECT_TRUE(told_unable_to_read(r, path("notes.pdln")));
        // Closing writes nothing over it either.
        const Reply closed = ws->close({});
        EXPECT_TRUE(closed.completed);
        ws.reset();
        expect_quick(h.name);
        expect_untouched(path("notes.pdln"), before, h.name);
    }
}

TEST_F(HostileFiles, SettingsThatAreNoFileAreToldAndNotWrittenAtClose) {
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.name);
        fresh_folder();
        if (!make(h, path("pdl.ini"))) continue;
        const Standing before = standing(path("pdl.ini"));
        write_bytes(path("notes.pdln"), kNotes);
        started = std::chrono::steady_clock::now();
        const Reply r = start();
        EXPECT_TRUE(told_unable_to_read(r, path("pdl.ini")));
        EXPECT_TRUE(ws->close({}).completed);
        ws->write_settings({});
        ws.reset();
        expect_quick(h.name);
        expect_untouched(path("pdl.ini"), before, h.name);
        EXPECT_EQ(read_bytes(path("notes.pdln")), kNotes);
    }
}

TEST_F(HostileFiles, OpenAndImportRefuseThemAndChangeNothing) {
    write_bytes(path("notes.pdln"), kNotes);
    start();
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.name);
        const std::string chosen = path(std::string("chosen-") + std::to_string(&h - kHostile));
        if (!make(h, chosen)) continue;
        const Standing before = standing(chosen);
        started = std::chrono::steady_clock::now();
        ASSERT_TRUE(ws->open_store({}).file_question);
        EXPECT_TRUE(told_unable_to_read(ws->answer_file(chosen), chosen));
        EXPECT_EQ(ws->path(), path("notes.pdln"));
        ASSERT_TRUE(ws->import_store({}).file_question);
        EXPECT_TRUE(told_unable_to_read(ws->answer_file(chosen), chosen));
        expect_quick(h.name);
        EXPECT_EQ(read_bytes(path("notes.pdln")), kNotes);
        expect_untouched(chosen, before, h.name);
    }
}

TEST_F(HostileFiles, ConvertRefusesThemAtOnceAndWritesNothing) {
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.name);
        const std::string store = path(std::string("convert-") + std::to_string(&h - kHostile));
        if (!make(h, store)) continue;
        const Standing before = standing(store);
        started = std::chrono::steady_clock::now();
        const ConversionResult r = convert_store_file(store, "1251", "65001", denied());
        EXPECT_FALSE(r.converted) << r.message;
        EXPECT_EQ(r.message.rfind("Unable to read " + store + ": ", 0), 0u) << r.message;
        expect_quick(h.name);
        expect_untouched(store, before, h.name);
    }
}

TEST_F(HostileFiles, AStoreReplacedByOneWhileIdleIsToldAndNeverWritten) {
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.name);
        write_bytes(path("notes.pdln"), kNotes);
        start();
        fs::remove(path("notes.pdln"));
        if (!make(h, path("new"))) {
            fresh_folder();
            continue;
        }
        if (denied().unreadable.count(path("new"))) denied().unreadable.insert(path("notes.pdln"));
        fs::rename(path("new"), path("notes.pdln"));
        if (fs::is_symlink(path("new.other"))) {
            // The loop's other half points at the old name: point it at the store.
            fs::remove(path("new.other"));
            fs::create_symlink(path("notes.pdln"), path("new.other"));
            fs::remove(path("notes.pdln"));
            fs::create_symlink(path("new.other"), path("notes.pdln"));
        }
        const Standing before = standing(path("notes.pdln"));
        started = std::chrono::steady_clock::now();
        const Reply noticed = ws->notice_disk_change();
        // A save then writes nothing over it. A loop of links is told only then: it holds no
        // newer version to read.
        ASSERT_TRUE(ws->show_row(0, {}).completed);
        ws->mark_edited();
        Draft typed;
        typed.keys = "alpha";
        typed.lines = {"A2"};
        const Reply saved = ws->save(typed);
        EXPECT_TRUE(told_unable_to_read(noticed, path("notes.pdln")) ||
                    told(saved, Notice::Kind::unable_to_write, path("notes.pdln")));
        EXPECT_TRUE(ws->unsaved());
        EXPECT_TRUE(ws->close(typed).question);  // Save changes?
        ws->answer(Answer::no);
        ws.reset();
        expect_quick(h.name);
        EXPECT_TRUE(standing(path("notes.pdln")) == before) << h.name;
        fresh_folder();
    }
}

TEST_F(HostileFiles, AHugeStoreCutByAnEarlyNulIsReadToItsCutAndBackedUpWithItsHoles) {
    const off_t size = off_t{2} << 30;
    write_bytes(path("notes.pdln"), std::string(kNotes) + std::string(1, '\0') + "after");
    struct stat st {};
    if (::truncate(path("notes.pdln").c_str(), size) != 0 ||
        ::stat(path("notes.pdln").c_str(), &st) != 0 || st.st_blocks * 512 > (off_t{1} << 20))
        GTEST_SKIP() << "no holes in this file system";
    const Standing before = standing(path("notes.pdln"));
    started = std::chrono::steady_clock::now();
    const Reply r = start();
    EXPECT_TRUE(told(r, Notice::Kind::cut_at_nul, path("notes.pdln")));
    EXPECT_EQ(ws->rows()->size(), 1u);
    // The day's and the decade's backups: every byte, and no more disk than the store takes.
    for (const char* copy : {"Backup/15_notes.pdln", "Backup/10__notes.pdln"}) {
        ASSERT_EQ(::stat(path(copy).c_str(), &st), 0) << copy;
        EXPECT_EQ(st.st_size, size) << copy;
        EXPECT_LT(st.st_blocks * 512, off_t{8} << 20) << copy;
        EXPECT_EQ(read_bytes_upto(path(copy), 64), read_bytes_upto(path("notes.pdln"), 64));
    }
    EXPECT_TRUE(ws->close({}).completed);
    ws.reset();
    expect_quick("a 2 GB store");
    expect_untouched(path("notes.pdln"), before, "a 2 GB store");
}

// The copies the program makes of a store (the backups, the export) are as private as the store,
// and a link planted at a copy's name is replaced, its target left byte for byte.
class PrivateCopies : public HostileFiles {
  protected:
    static unsigned mode_of(const std::string& p) {
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0u;
    }
    bool told_no_backups(const Reply& r, Reason reason) const {
        for (const Notice& n : r.notices)
            if (n.kind == Notice::Kind::no_backups && n.failure.reason() == reason) return true;
        return false;
    }
};

TEST_F(PrivateCopies, BackupsAndTheExportOfAPrivateStoreArePrivateAndReplacePlantedLinks) {
    write_bytes(path("notes.pdln"), kNotes);
    ::chmod(path("notes.pdln").c_str(), 0600);
    write_bytes(path("precious.txt"), "precious");
    fs::create_directory(path("Backup"));
    ::chmod(path("Backup").c_str(), 0700);
    fs::create_symlink(path("precious.txt"), path("Backup/15_notes.pdln"));
    fs::create_symlink(path("precious.txt"), path("pdltmp.txt"));
    const Reply started_up = start();
    EXPECT_TRUE(started_up.notices.empty());
    EXPECT_TRUE(ws->export_listed().completed);
    EXPECT_EQ(read_bytes(path("precious.txt")), "precious");
    for (const char* copy : {"Backup/15_notes.pdln", "Backup/10__notes.pdln", "pdltmp.txt"}) {
        EXPECT_FALSE(fs::is_symlink(path(copy))) << copy;
        EXPECT_EQ(mode_of(path(copy)), 0600u) << copy;
    }
    // The store as listed, with the empty line the index keeps at its end.
    EXPECT_EQ(read_bytes(path("Backup/15_notes.pdln")), std::string(kNotes) + "\r\n");
}

// Another local user, with folders open to everyone along the way: the copies' own permissions
// are all that keeps them private, and the links that user planted lead nowhere.
TEST_F(PrivateCopies, AnotherUserReadsNoCopyOfAPrivateStoreAndTheirLinksChangeNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to be another user and to plant links";
    ::chmod(dir->path().c_str(), 0755);
    write_bytes(path("notes.pdln"), kNotes);
    ::chmod(path("notes.pdln").c_str(), 0600);
    fs::create_directory(path("Backup"));
    ::chmod(path("Backup").c_str(), 0755);
    write_bytes(path("precious.txt"), "precious");
    for (const char* planted : {"Backup/15_notes.pdln", "pdltmp.txt"}) {
        fs::create_symlink(path("precious.txt"), path(planted));
        ASSERT_EQ(::lchown(path(planted).c_str(), 65534, 65534), 0);
    }
    start();
    ASSERT_TRUE(ws->show_row(0, {}).completed);
    ws->mark_edited();
    Draft typed;
    typed.keys = "alpha";
    typed.lines = {"the PIN is 1234"};
    ASSERT_TRUE(ws->save(typed).completed);
    EXPECT_TRUE(ws->export_listed().completed);
    EXPECT_TRUE(ws->close({}).completed);
    ws->write_settings({});
    EXPECT_EQ(read_bytes(path("precious.txt")), "precious");

    const std::vector<std::string> copies = {path("notes.pdln"), path("Backup/15_notes.pdln"),
                                             path("Backup/10__notes.pdln"), path("pdltmp.txt"),
                                             path("pdl.ini")};
    for (const std::string& copy : copies)
        EXPECT_TRUE(fs::is_regular_file(copy)) << copy;
    EXPECT_NE(read_bytes(path("pdltmp.txt")).find("the PIN is 1234"), std::string::npos);
    // In a child process as the user nobody: every one of them refused, the folder not.
    EXPECT_TRUE(test::as_another_user([&] {
        if (::access(path("Backup").c_str(), R_OK | X_OK) != 0) return false;
        for (const std::string& copy : copies)
            if (::open(copy.c_str(), O_RDONLY) >= 0 || errno != EACCES) return false;
        return true;
    }));
}

TEST_F(PrivateCopies, ANewBackupFolderIsTheUsersAloneAndNewStoresAndSettingsToo) {
    start();  // no store and no settings yet: both are made, and the backup folder
    ws->close({});
    ws->write_settings({});
    EXPECT_EQ(mode_of(path("Backup")), 0700u);
    EXPECT_EQ(mode_of(path("pdl.ini")), 0600u);
    // The default records are not written until a change; a store saved new is private.
    ASSERT_TRUE(ws->new_store({}).file_question);
    ws->answer_file(path("fresh.pdln"));
    EXPECT_EQ(mode_of(path("fresh.pdln")), 0600u);
}

TEST_F(PrivateCopies, ABackupPathThatIsNoFolderOfTheUsersOwnIsToldAndGetsNothing) {
    write_bytes(path("notes.pdln"), kNotes);
    write_bytes(path("Backup"), "a plain file");
    EXPECT_TRUE(told_no_backups(start(), Reason::not_a_folder));
    EXPECT_EQ(read_bytes(path("Backup")), "a plain file");

    fresh_folder();
    write_bytes(path("notes.pdln"), kNotes);
    fs::create_directory(path("Backup"));
    if (::chown(path("Backup").c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "needs root to give the folder to another user";
    EXPECT_TRUE(told_no_backups(start(), Reason::foreign_owner));
    EXPECT_TRUE(fs::is_empty(path("Backup")));
}

}  // namespace
}  // namespace pindrel
