#include "app/file_locations.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

TEST(FileLocations, TheUserDataFolderFollowsXdgDataHome) {
    EXPECT_EQ(user_data_dir("/xdg", "/home/me"), "/xdg/pindrel/");
    EXPECT_EQ(user_data_dir("/xdg/", "/home/me"), "/xdg/pindrel/");
    EXPECT_EQ(user_data_dir("", "/home/me"), "/home/me/.local/share/pindrel/");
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
    EXPECT_FALSE(create_folders(dir.file("file/sub")));
}

}  // namespace
}  // namespace pindrel
