#include "app/file_locations.h"

#include <cerrno>

#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace pindrel {

std::string user_data_dir(std::string_view xdg_data_home, std::string_view home) {
    std::string base;
    if (!xdg_data_home.empty() && xdg_data_home.front() == '/') {
        base = xdg_data_home;
    } else {
        base = std::string(home) + "/.local/share";
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/pindrel/";
}

std::string user_state_dir(std::string_view xdg_state_home, std::string_view home) {
    std::string base;
    if (!xdg_state_home.empty() && xdg_state_home.front() == '/') {
        base = xdg_state_home;
    } else if (!home.empty() && home.front() == '/') {
        base = std::string(home) + "/.local/state";
    } else {
        return {};
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/pindrel/";
}

// Where an installed program's manual lies, from the program's folder; the build sets it from
// the installation's folders.
#ifndef PINDREL_HELP_FROM_BIN
#define PINDREL_HELP_FROM_BIN "../share/pindrel/help/"
#endif

FileLocations locate_files(const std::string& prog_dir, bool prog_dir_writable,
                           std::string_view xdg_data_home, std::string_view home,
                           std::string_view xdg_state_home) {
    FileLocations l;
    l.prog_dir = prog_dir;
    l.data_dir = prog_dir_writable ? prog_dir : user_data_dir(xdg_data_home, home);
    l.ini_path = l.data_dir + std::string(kIniFileName);
    l.backup_dir = l.data_dir + std::string(kBackupFolderName) + "/";
    l.export_path = l.data_dir + std::string(kExportFileName);
    const std::filesystem::path installed_help =
        std::filesystem::path(prog_dir + std::string(PINDREL_HELP_FROM_BIN) +
                              std::string(kHelpFileName))
            .lexically_normal();
    l.help_paths = {prog_dir + std::string(kHelpFileName), installed_help.string()};
    l.state_dir = user_state_dir(xdg_state_home, home);
    return l;
}

bool is_writable_dir(const std::string& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

Status create_folders(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec))
        return ec ? Status::system_error(dir, ec.value())
                  : Status::error(dir, Reason::not_a_folder);
    return Status::ok();
}

Status own_private_folder(const std::string& dir) {
    std::string folder = dir;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        if (Status s = create_folders(folder_of(folder)); !s) return s;
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return Status::system_error(dir, errno);
        if (::lstat(folder.c_str(), &st) != 0) return Status::system_error(dir, errno);
    }
    if (!S_ISDIR(st.st_mode)) return Status::error(dir, Reason::not_a_folder);
    if (st.st_uid != ::geteuid()) return Status::error(dir, Reason::foreign_owner);
    return Status::ok();
}

}  // namespace pindrel
