// Where the program's files live. The settings file, the default stores, the backup folder and
// the export file sit in the program's folder only for a copy of the user's own: the build, or a
// portable copy unpacked into a folder that belongs to the user. An installed program (under
// /usr, /opt and the like, or any installation that has its manual in share/pindrel/) keeps them
// in the user's data folder, $XDG_DATA_HOME/pindrel/ or ~/.local/share/pindrel/, whoever runs
// it, root too: a folder of programs is no place for one user's notes. What the program keeps
// for the user alone between two runs (the changes kept when it was stopped) lies in the user's
// state folder, $XDG_STATE_HOME/pindrel/ or ~/.local/state/pindrel/, wherever the stores are.
// The help document is looked for beside the program and in the installed data folder.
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

FileLocations locate_files(const std::string& prog_dir, bool files_beside_program,
                           std::string_view xdg_data_home, std::string_view home,
                           std::string_view xdg_state_home);

// What tells whether the program's folder may hold the files.
struct ProgramFolder {
    std::string path;        // ending with "/"
    bool writable = false;   // the user may create files in it
    bool users_own = false;  // the running user's, and no other user may write in it
    bool installed = false;  // an installation's: the installed manual lies beside it
};

// The program's folder as the system has it, for the user running the program.
ProgramFolder examine_program_folder(const std::string& prog_dir);

// Whether the folder is one of the system's own (/usr, /usr/local, /opt, /bin, ...), where
// programs are installed for every user.
bool is_system_folder(std::string_view dir);

// Whether the files lie beside the program: in a writable folder of the user's own that is no
// installation and no system folder.
bool keeps_files_beside(const ProgramFolder& folder);

// Where the manual of an installed program lies, from the program's folder.
std::string installed_help_dir(const std::string& prog_dir);

// Whether files can be created in the folder.
bool is_writable_dir(const std::string& dir);

// Creates the folder and any missing parents.
Status create_folders(const std::string& dir);
// A folder of the user's own for copies only the user should read (the backups): made with the
// owner's permissions alone when missing; refused when what is there is no folder or belongs to
// another user, who could plant links in it or read what it holds.
Status own_private_folder(const std::string& dir);

// Whether the folder is the user's own and no one else may enter it (no permission for the group
// or others): what is put there is safe from other users, and nothing they made lies there.
bool is_private_folder(const std::string& dir);

// A folder only the user may enter, for this run's socket and passing files: the session's
// ($XDG_RUNTIME_DIR) when it is one (see is_private_folder), else one made for the run in the
// temporary folder (0700, under a name no one can take first), removed with what it holds when
// the run ends. A session folder another user owns or may write to is never used.
class RuntimeFolder {
  public:
    RuntimeFolder(const std::string& session_folder, const std::string& temp_folder);
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;
    // Without "/" at the end; empty when none could be had.
    const std::string& path() const { return path_; }
    // Made for the run (and removed at its end), not the session's.
    bool made() const { return made_; }

  private:
    std::string path_;
    bool made_ = false;
};

// The folder of the running program file, ending with "/": from the system, else from argv0.
std::string running_program_folder(const char* argv0);

}  // namespace pindrel
