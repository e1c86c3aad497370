/*
 * Decides whether this start opens a window or passes its request to one already running on the
 * same files. claim_window tries the lock and, while another process holds it, reads the socket
 * path noted there and sends the request to it, until one of the two succeeds or the time is up. A
 * first claim becomes reachable only after announce has noted its socket, so the window has to be
 * listening before that call.
 */
#include "app/window_claim.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <thread>

#include "app/file_locations.h"
#include "app/window_hand_over.h"
#include "io/file_io.h"

namespace pindrel {
namespace {

using Clock = std::chrono::steady_clock;

// The folder as the system names it, links and "..", resolved; as given when it is not there.
std::string real_folder(const std::string& folder) {
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved)) return resolved;
    return folder;
}

// Where a noted socket may be trusted: a socket of this user's in a private folder of theirs.
// Another user could have put neither there.
bool is_own_socket(const std::string& path) {
    // A relative path would be resolved against this process's working folder, which may differ
    // from the window's.
    if (path.empty() || path.front() != '/') return false;
    if (!is_private_folder(folder_of(path))) return false;
    struct stat st {};
    // lstat does not follow a symbolic link, so a link to a socket is refused too.
    return ::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
}

}  // namespace

std::string window_lock_path(const std::string& settings_path) {
    // The folder is joined without a separator, so it must end in its own slash: "/a/b.ini" gives
    // "/a/.b.ini.lock".
    return folder_of(settings_path) + "." + file_name_of(settings_path) + ".lock";
}

std::string window_socket_name(const std::string& settings_path) {
    std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a, 64 bits
    for (const char c : real_folder(folder_of(settings_path))) {
        // Where char is signed, a byte of 0x80 or more would otherwise be sign-extended and flip
        // the upper bits of h as well.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    constexpr char kDigits[] = "0123456789abcdef";
    // The name has 31 characters however deep the folder lies (8, then 16 hex digits with leading
    // zeros kept, then 7), which matters because socket paths have a small length limit.
    std::string name = "pindrel-";
    for (int shift = 60; shift >= 0; shift -= 4)
        name += kDigits[(h >> shift) & 0xF];
    return name + ".socket";
}

Status WindowClaim::announce(const std::string& socket_path) {
    if (!guarded()) return Status::ok();
    return lock_->write_note(socket_path);
}

WindowClaim claim_window(const std::string& settings_path,
                         const std::vector<std::string>& request, std::chrono::milliseconds wait) {
    WindowClaim claim;
    claim.settings_path_ = settings_path;
    claim.lock_ = std::make_unique<InstanceLock>(window_lock_path(settings_path));
    const std::optional<std::string> line = hand_over_line(request);
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
        switch (claim.lock_->try_take()) {
            case InstanceLock::Outcome::taken:
            case InstanceLock::Outcome::unavailable:
                claim.role_ = WindowClaim::Role::first;
                return claim;
            case InstanceLock::Outcome::held:
                break;
        }
        // Checked only once the lock is found held: a request too large to send still opens its
        // own window when none is running.
        if (!line) {
            claim.role_ = WindowClaim::Role::too_large;
            return claim;
        }
        // Negative when the deadline has passed; the send below gets at least 500 ms, so with 100
        // ms left the call may outlast wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Read again on each pass, since a window that is starting writes its note only after it
        // has taken the lock.
        if (const std::optional<std::string> socket = claim.lock_->read_note();
            socket && is_own_socket(*socket) &&
            say_to_window(*socket, *line, std::max(left, std::chrono::milliseconds(500)))) {
            claim.role_ = WindowClaim::Role::handed_over;
            return claim;
        }
        // Tested after the attempt, so even a wait of 0 gives one try. The next pass begins with
        // the lock again and becomes first if the holder has let go.
        if (Clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    claim.role_ = WindowClaim::Role::no_answer;
    return claim;
}

}  // namespace pindrel
