/*
 * Works out where the program's files lie and tests or makes the folders that hold them.
 * locate_files only joins texts; whether files go beside the program is a flag it is given, and
 * keeps_files_beside answers that question from what examine_program_folder read from the disk.
 * Folder paths carry a closing "/" so that a file name can be appended, and it is stripped before
 * lstat or mkdir. RuntimeFolder holds a folder for its own lifetime and deletes it only if it made
 * it.
 */
#include "app/file_locations.h"

#include <cerrno>
#include <cstdlib>

#include <grp.h>
#include <pwd.h>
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

// Unlike user_data_dir, this gives an empty text when neither path is absolute, so an empty
// state_dir means there is no such folder.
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

// Works on the text alone: with the default above, "/usr/bin/" gives "/usr/share/pindrel/help/".
std::string installed_help_dir(const std::string& prog_dir) {
    return std::filesystem::path(prog_dir + std::string(PINDREL_HELP_FROM_BIN))
        .lexically_normal()
        .string();
}

FileLocations locate_files(const std::string& prog_dir, bool files_beside_program,
                           std::string_view xdg_data_home, std::string_view home,
                           std::string_view xdg_state_home) {
    FileLocations l;
    l.prog_dir = prog_dir;
    l.data_dir = files_beside_program ? prog_dir : user_data_dir(xdg_data_home, home);
    l.ini_path = l.data_dir + std::string(kIniFileName);
    l.backup_dir = l.data_dir + std::string(kBackupFolderName) + "/";
    l.export_path = l.data_dir + std::string(kExportFileName);
    l.help_paths = {prog_dir + std::string(kHelpFileName),
                    installed_help_dir(prog_dir) + std::string(kHelpFileName)};
    l.state_dir = user_state_dir(xdg_state_home, home);
    return l;
}

namespace {

// A group of the user's alone, as Debian gives each user: others in it could write in a folder
// the group may write in.
bool is_users_private_group(gid_t gid) {
    if (gid != ::getegid()) return false;
    const passwd* user = ::getpwuid(::geteuid());
    if (!user || !user->pw_name) return false;
    // getpwuid returns static storage that a later lookup may overwrite, so the name is copied
    // before the group is read.
    const std::string user_name = user->pw_name;
    const group* g = ::getgrgid(gid);
    if (!g || !g->gr_name || user_name != g->gr_name) return false;
    for (char** member = g->gr_mem; member && *member; ++member)
        if (user_name != *member) return false;
    return true;
}

}  // namespace

ProgramFolder examine_program_folder(const std::string& prog_dir) {
    ProgramFolder f;
    f.path = prog_dir;
    std::string folder = prog_dir;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    struct stat st {};
    // With a trailing slash lstat would follow a symbolic link. Without it a link is seen as a
    // link, fails the test, and the result keeps its defaults apart from path.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return f;
    f.writable = is_writable_dir(folder);
    // Mode 0777 always counts as writable by others; 0775 does so only when the group is not the
    // user's private one.
    const bool others_write = (st.st_mode & S_IWOTH) != 0 ||
                              ((st.st_mode & S_IWGRP) != 0 && !is_users_private_group(st.st_gid));
    f.users_own = st.st_uid == ::geteuid() && !others_write;
    std::error_code ec;
    f.installed = std::filesystem::is_directory(installed_help_dir(prog_dir), ec);
    return f;
}

bool is_system_folder(std::string_view dir) {
    const std::string path = std::filesystem::path(dir).lexically_normal().string();
    if (path == "/") return true;
    // Folders of the file system's own layout, and where packages of other kinds install.
    static constexpr std::string_view kSystemFolders[] = {
        "/usr", "/opt",  "/bin",  "/sbin",      "/lib",       "/lib32", "/lib64",  "/libx32",
        "/etc", "/boot", "/snap", "/nix/store", "/gnu/store", "/app",   "/var/lib"};
    for (const std::string_view top : kSystemFolders) {
        // A match must end at a path boundary: "/usr/bin/" lies under "/usr", while "/usrdata/"
        // shares its first letters but goes on with "d".
        if (path.compare(0, top.size(), top) != 0) continue;
        if (path.size() == top.size() || path[top.size()] == '/') return true;
    }
    return false;
}

// The system folder test still matters for root, who owns and may write in places such as
// "/usr/bin".
bool keeps_files_beside(const ProgramFolder& folder) {
    return folder.writable && folder.users_own && !folder.installed &&
           !is_system_folder(folder.path);
}

bool is_writable_dir(const std::string& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

Status create_folders(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // If creation failed, the second test is skipped and ec keeps its error; otherwise
    // is_directory sets ec anew, and a clear ec means something other than a folder is there.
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
        // Another process may make the folder after the first lstat, so EEXIST is no failure; the
        // second lstat reads what is there now, and the checks below judge it. Mode 0700 applies
        // only to a folder made here.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return Status::system_error(dir, errno);
        if (::lstat(folder.c_str(), &st) != 0) return Status::system_error(dir, errno);
    }
    if (!S_ISDIR(st.st_mode)) return Status::error(dir, Reason::not_a_folder);
    if (st.st_uid != ::geteuid()) return Status::error(dir, Reason::foreign_owner);
    return Status::ok();
}

// No permission bit for group or others may be set: 0700 passes, 0750 leaves 050 and is refused.
// stat follows links, so a link to such a folder passes.
bool is_private_folder(const std::string& dir) {
    if (dir.empty() || dir.front() != '/') return false;
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

RuntimeFolder::RuntimeFolder(const std::string& session_folder, const std::string& temp_folder) {
    std::string session = session_folder;
    while (session.size() > 1 && session.back() == '/')
        session.pop_back();
    if (is_private_folder(session)) {
        path_ = session;
        return;
    }
    std::string pattern = (temp_folder.empty() ? std::string("/tmp") : temp_folder);
    while (pattern.size() > 1 && pattern.back() == '/')
        pattern.pop_back();
    pattern += "/pindrel-XXXXXX";
    // mkdtemp writes the chosen name over the X characters in pattern itself. On failure path_
    // stays empty and made_ false.
    if (!::mkdtemp(pattern.data())) return;
    made_ = true;
    path_ = pattern;
    if (!is_private_folder(path_)) {
        // Another user may enter it after all (an absolute path was not given): not used.
        std::error_code ec;
        std::filesystem::remove(path_, ec);
        made_ = false;
        path_.clear();
    }
}

RuntimeFolder::~RuntimeFolder() {
    // A session folder taken over by the constructor belongs to the session and must outlive this
    // object.
    if (!made_) return;
    // Links in it are removed, not followed.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string running_program_folder(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.is_absolute()) return folder_of(exe.string());
    // A relative argv0 is resolved against the current folder, so this fallback depends on that
    // folder being unchanged since the start.
    const std::filesystem::path given = std::filesystem::absolute(argv0 ? argv0 : "", ec);
    return folder_of(ec ? std::string(argv0 ? argv0 : "") : given.lexically_normal().string());
}

}  // namespace pindrel
