#include "app/file_locations.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

TEST(FileLocations, TheUserDataFolderFollowsXdgDataHome) {
    EXPECT_EQ(user_data_dir("/xdg", "/home/me"), "/xdg/pindrel/");
    EXPECT_EQ(user_data_dir("/xdg/", "/home/me"), "/xdg/pindrel/");
    EXPECT_EQ(user_data_dir("", "/home/me"), "/home/me/.local/share/pindrel/");
    EXPECT_EQ(user_data_dir("relative/path", "/home/me"), "/home/me/.local/share/pindrel/");
}

TEST(FileLocations, FilesLiveBesideTheProgramWhenItsFolderIsWritable) {
    const FileLocations here = locate_files("/opt/Pindrel/", true, "", "/home/me");
    EXPECT_EQ(here.data_dir, "/opt/Pindrel/");
    EXPECT_EQ(here.ini_path, "/opt/Pindrel/pdl.ini");
    EXPECT_EQ(here.backup_dir, "/opt/Pindrel/Backup/");
    EXPECT_EQ(here.export_path, "/opt/Pindrel/pdltmp.txt");

    const FileLocations installed = locate_files("/usr/bin/", false, "", "/home/me");
    EXPECT_EQ(installed.ini_path, "/home/me/.local/share/pindrel/pdl.ini");
    EXPECT_EQ(installed.backup_dir, "/home/me/.local/share/pindrel/Backup/");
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
    EXPECT_FALSE(create_folders(dir.file("file/sub")));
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
