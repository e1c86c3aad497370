// Where the program's files live. The settings file, the default stores, the backup folder and
// the export file sit in the program's folder when it can be written to; otherwise (the program
// installed under /usr, say) in the user's data folder, $XDG_DATA_HOME/pindrel/ or
// ~/.local/share/pindrel/. What the program keeps for the user alone between two runs (the
// changes kept when it was stopped) lies in the user's state folder, $XDG_STATE_HOME/pindrel/ or
// ~/.local/state/pindrel/, wherever the stores are. The help document is looked for beside the
// program and in the installed data folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "io/file_io.h"  // folder_of, for the program file's folder
#include "io/status.h"

namespace pindrel {

struct FileLocations {
    std::string prog_dir;  // the program file's folder, ending with "/"
    std::string data_dir;  // where the files below live, ending with "/"
    std::string ini_path;
    std::string backup_dir;  // ending with "/"
    std::string export_path;
    std::vector<std::string> help_paths;  // in the order to try
    // The user's private state folder, ending with "/"; empty when there is none to be found.
    std::string state_dir;
};

inline constexpr std::string_view kIniFileName = "pdl.ini";
inline constexpr std::string_view kBackupFolderName = "Backup";
inline constexpr std::string_view kExportFileName = "pdltmp.txt";
inline constexpr std::string_view kHelpFileName = "pindrel_eng.html";

// The user's data folder for the program: $XDG_DATA_HOME/pindrel/ when that variable holds an
// absolute path, else $HOME/.local/share/pindrel/.
std::string user_data_dir(std::string_view xdg_data_home, std::string_view home);

// The user's state folder for the program: $XDG_STATE_HOME/pindrel/ when that variable holds an
// absolute path, else $HOME/.local/state/pindrel/; empty when neither is an absolute path.
std::string user_state_dir(std::string_view xdg_state_home, std::string_view home);

FileLocations locate_files(const std::string& prog_dir, bool prog_dir_writable,
                           std::string_view xdg_data_home, std::string_view home,
                           std::string_view xdg_state_home);

// Whether files can be created in the folder.
bool is_writable_dir(const std::string& dir);

// Creates the folder and any missing parents.
Status create_folders(const std::string& dir);
// A folder of the user's own for copies only the user should read (the backups): made with the
// owner's permissions alone when missing; refused when what is there is no folder or belongs to
// another user, who could plant links in it or read what it holds.
Status own_private_folder(const std::string& dir);

}  // namespace pindrel
