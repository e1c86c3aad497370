#include "app/file_locations.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

TEST(FileLocations, TheUserDataFolderFollowsXdgDataHome) {
    EXPECT_EQ(user_data_dir("/xdg", "/home/me"), "/xdg/pindrel/");
    EXPECT_EQ(user_data_dir("/xdg/", "/home/me"), "/xdg/pindrel/");
    EXPECT_EQ(user_data_dir("", "/home/me"), "/home/me/.local/share/pindrel/");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and the home folder is used.
    EXPECT_EQ(user_data_dir("relative/path", "/home/me"), "/home/me/.local/share/pindrel/");
}

TEST(FileLocations, TheUserStateFolderFollowsXdgStateHome) {
    EXPECT_EQ(user_state_dir("/xdg", "/home/me"), "/xdg/pindrel/");
    EXPECT_EQ(user_state_dir("/xdg//", "/home/me"), "/xdg/pindrel/");
    EXPECT_EQ(user_state_dir("", "/home/me"), "/home/me/.local/state/pindrel/");
    EXPECT_EQ(user_state_dir("relative/path", "/home/me"), "/home/me/.local/state/pindrel/");
    // Without an absolute place, nowhere: never a folder below the working one.
    EXPECT_EQ(user_state_dir("", ""), "");
    EXPECT_EQ(user_state_dir("state", "home"), "");
}

TEST(FileLocations, FilesLiveBesideTheProgramWhenItsFolderIsWritable) {
    const FileLocations here = locate_files("/opt/Pindrel/", true, "", "/home/me", "");
    EXPECT_EQ(here.data_dir, "/opt/Pindrel/");
    EXPECT_EQ(here.ini_path, "/opt/Pindrel/pdl.ini");
    EXPECT_EQ(here.backup_dir, "/opt/Pindrel/Backup/");
    EXPECT_EQ(here.export_path, "/opt/Pindrel/pdltmp.txt");

    const FileLocations installed = locate_files("/usr/bin/", false, "", "/home/me", "/xdg-state");
    EXPECT_EQ(installed.ini_path, "/home/me/.local/share/pindrel/pdl.ini");
    EXPECT_EQ(installed.backup_dir, "/home/me/.local/share/pindrel/Backup/");
    // What is kept for the user alone goes to the state folder, wherever the stores are.
    EXPECT_EQ(here.state_dir, "/home/me/.local/state/pindrel/");
    EXPECT_EQ(installed.state_dir, "/xdg-state/pindrel/");
    EXPECT_EQ(installed.help_paths,
              (std::vector<std::string>{"/usr/bin/pindrel_eng.html",
                                        "/usr/share/pindrel/help/pindrel_eng.html"}));

    EXPECT_EQ(folder_of("/Home/Me/Pindrel/pindrel"), "/Home/Me/Pindrel/");  // case kept
}

TEST(FileLocations, WritableFoldersAndCreatingParents) {
    test::TempDir dir;
    EXPECT_TRUE(is_writable_dir(dir.path().string()));
    EXPECT_FALSE(is_writable_dir(dir.file("missing")));
    ASSERT_TRUE(create_folders(dir.file("a/b/c")));
    EXPECT_TRUE(is_writable_dir(dir.file("a/b/c")));
    test::write_bytes(dir.file("file"), "x");
    // A regular file stands where a parent folder is needed, so creation must fail.
    EXPECT_FALSE(create_folders(dir.file("file/sub")));
}

// Where the files go, for program folders of every kind: beside a copy of the user's own (the
// build, a portable copy), in the user's data folder for an installed program, whoever runs it.
struct FolderCase {
    const char* name;
    // Makes the program's folder under a temporary folder and gives its path ("/" at the end).
    std::function<std::string(const test::TempDir&)> make;
    bool beside;             // the files lie in the program's folder
    const char* needs = "";  // "root", "another user than root": else the row is skipped
};

void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.name;
}

std::string folder_in(const test::TempDir& dir, const std::string& name, mode_t mode) {
    const std::string path = dir.file(name);
    std::filesystem::create_directories(path);
    ::chmod(path.c_str(), mode);
    return path + "/";
}

// Nobody's user and group number on Debian: a user and group that are not the one running.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

const FolderCase kFolderCases[] = {
    {"TheBuild",
     [](const test::TempDir& d) {
         const std::string dir = folder_in(d, "build/src", 0755);
         test::write_bytes(dir + std::string(kHelpFileName), "<html></html>");
         return dir;
     },
     true},
    {"APortableCopyInTheUsersFolder",
     [](const test::TempDir& d) { return folder_in(d, "Pindrel", 0700); }, true},
    {"RootsOwnFolderRunByRoot",
     [](const test::TempDir& d) { return folder_in(d, "Pindrel", 0755); }, true, "root"},
    {"WritableByOthers", [](const test::TempDir& d) { return folder_in(d, "Pindrel", 0777); },
     false},
    {"WritableByOthersWithTheStickyBit",
     [](const test::TempDir& d) { return folder_in(d, "Pindrel", 01777); }, false},
    {"WritableByAGroupOfOthers",
     [](const test::TempDir& d) {
         const std::string dir = folder_in(d, "Pindrel", 0775);
         EXPECT_EQ(::chown(dir.c_str(), static_cast<uid_t>(-1), kOtherGroup), 0);
         return dir;
     },
     false, "root"},
    {"AnotherUsersFolder",
     [](const test::TempDir& d) {
         const std::string dir = folder_in(d, "Pindrel", 0755);
         EXPECT_EQ(::chown(dir.c_str(), kOtherUser, kOtherGroup), 0);
         return dir;
     },
     false, "root"},
    {"AFolderTheUserMayNotWriteIn",
     [](const test::TempDir& d) { return folder_in(d, "Pindrel", 0555); }, false,
     "another user than root"},
    // cmake --install --prefix ~/.local: the user's own folder, but an installation's.
    {"AnInstallationInTheUsersOwnPrefix",
     [](const test::TempDir& d) {
         const std::string bin = folder_in(d, "prefix/bin", 0755);
         std::filesystem::create_directories(installed_help_dir(bin));
         return bin;
     },
     false},
};

class ProgramFolders : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolders, TheFilesLieBesideOnlyACopyOfTheUsersOwn) {
    const FolderCase& c = GetParam();
    const bool root = ::geteuid() == 0;
    if (std::string_view(c.needs) == "root" && !root)
        GTEST_SKIP() << "only root may give a folder to another user or be root";
    if (std::string_view(c.needs) == "another user than root" && root)
        GTEST_SKIP() << "root may write in every folder";
    test::TempDir dir;
    const std::string prog_dir = c.make(dir);
    // An installation's manual may lie outside the temporary folder only by a build setting.
    if (!installed_help_dir(prog_dir).starts_with(dir.path().string()))
        GTEST_SKIP() << "the installed manual's folder lies outside " << dir.path();
    const std::string xdg = dir.file("xdg");

    const FileLocations l = locate_files(
        prog_dir, keeps_files_beside(examine_program_folder(prog_dir)), xdg, dir.file("home"),
        dir.file("state"));
    EXPECT_EQ(l.data_dir, c.beside ? prog_dir : xdg + "/pindrel/");
    EXPECT_EQ(l.ini_path, l.data_dir + "pdl.ini");
    EXPECT_EQ(l.prog_dir, prog_dir);
    // The folder is left as it was: choosing never writes in it.
    EXPECT_FALSE(std::filesystem::exists(prog_dir + "pdl.ini"));
}

INSTANTIATE_TEST_SUITE_P(FileLocations, ProgramFolders, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A program in the system's folders never keeps its files beside itself, even when the user
// running it (root) owns the folder and may write in it; folders that only look like them do.
TEST(FileLocations, AProgramInTheSystemsFoldersNeverKeepsItsFilesBesideItself) {
    const struct {
        const char* prog_dir;
        bool system;
    } cases[] = {
        {"/usr/bin/", true},
        {"/usr/local/bin/", true},
        {"/usr/lib/pindrel/", true},
        {"/opt/pindrel/", true},
        {"/opt/pindrel/bin/", true},
        {"/bin/", true},
        {"/sbin/", true},
        {"/snap/pindrel/7/usr/bin/", true},
        {"/app/bin/", true},
        {"/nix/store/abc-pindrel/bin/", true},
        {"/", true},
        {"/usr/bin/../local/bin/", true},
        {"/home/me/usr/bin/", false},
        {"/usrdata/pindrel/", false},
        {"/optical/pindrel/", false},
        {"/root/Pindrel/", false},
        {"/media/me/STICK/Pindrel/", false},
        {"/srv/pindrel/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prog_dir);
        EXPECT_EQ(is_system_folder(c.prog_dir), c.system);
        // As root sees /usr/bin: its own, writable, no installation's manual beside it.
        const ProgramFolder folder{c.prog_dir, true, true, false};
        EXPECT_EQ(keeps_files_beside(folder), !c.system);
        const FileLocations l =
            locate_files(c.prog_dir, keeps_files_beside(folder), "/xdg", "/root", "/state");
        EXPECT_EQ(l.data_dir, c.system ? "/xdg/pindrel/" : c.prog_dir);
    }
    // Each condition alone keeps the files away.
    EXPECT_TRUE(keeps_files_beside({"/home/me/P/", true, true, false}));
    EXPECT_FALSE(keeps_files_beside({"/home/me/P/", false, true, false}));
    EXPECT_FALSE(keeps_files_beside({"/home/me/P/", true, false, false}));
    EXPECT_FALSE(keeps_files_beside({"/home/me/P/", true, true, true}));
}

// The run's private folder: the session's when no one else may enter it, else one made for the
// run (0700) in the temporary folder and removed at its end.
TEST(FileLocations, TheRuntimeFolderIsTheSessionsOnlyWhenItIsPrivate) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.file("tmp"));
    const auto folder = [&](const char* name, std::filesystem::perms perms) {
        std::filesystem::create_directory(dir.file(name));
        std::filesystem::permissions(dir.file(name), perms,
                                     std::filesystem::perm_options::replace);
        return dir.file(name);
    };
    using P = std::filesystem::perms;
    const struct {
        std::string session;
        bool used;
    } cases[] = {
        {folder("private", P::owner_all), true},
        {dir.file("private") + "/", true},
        {"", false},
        {dir.file("missing"), false},
        {"relative", false},
        {folder("all", P::all), false},
        {folder("group", P::owner_all | P::group_read | P::group_exec), false},
        {folder("others", P::owner_all | P::others_exec), false},
        {dir.file("tmp/../private/../tmp/x"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        std::string made;
        {
            const RuntimeFolder runtime(c.session, dir.file("tmp"));
            EXPECT_EQ(runtime.made(), !c.used);
            if (c.used) {
                EXPECT_EQ(runtime.path(), dir.file("private"));
            } else {
                made = runtime.path();
                EXPECT_EQ(folder_of(made), dir.file("tmp") + "/");
                EXPECT_EQ(file_name_of(made).rfind("pindrel-", 0), 0u);
                struct stat st {};
                ASSERT_EQ(::stat(made.c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 07777, 0700u);
                test::write_bytes(made + "/pdl.tmp", "snapshot");
            }
            EXPECT_TRUE(is_private_folder(runtime.path()));
        }
        if (!made.empty()) EXPECT_FALSE(std::filesystem::exists(made)) << "left behind";
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("private")));
    // Nowhere to make one: none.
    const RuntimeFolder nowhere("", dir.file("no/such/tmp"));
    EXPECT_EQ(nowhere.path(), "");
    EXPECT_FALSE(nowhere.made());
}

TEST(FileLocations, AFolderAnotherUserOwnsIsNotPrivate) {
    test::TempDir dir;
    const passwd* nobody = ::getpwnam("nobody");
    std::filesystem::create_directory(dir.file("theirs"));
    ::chmod(dir.file("theirs").c_str(), 0700);
    EXPECT_TRUE(is_private_folder(dir.file("theirs")));
    if (::geteuid() != 0 || !nobody)
        GTEST_SKIP() << "giving a folder to another user needs root and the user nobody";
    ASSERT_EQ(::chown(dir.file("theirs").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    EXPECT_FALSE(is_private_folder(dir.file("theirs")));
    const RuntimeFolder runtime(dir.file("theirs"), dir.path().string());
    EXPECT_TRUE(runtime.made());
    EXPECT_NE(runtime.path(), dir.file("theirs"));
}

TEST(FileLocations, TheRunningProgramsFolderIsKnownWithoutQt) {
    char exe[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", exe, sizeof(exe) - 1), 0);
    EXPECT_EQ(running_program_folder("whatever"), folder_of(exe));
}

}  // namespace
}  // namespace pindrel
