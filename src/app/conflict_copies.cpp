/*
 * Tells by name alone whether a file is a sync tool's conflict copy of another, and lists the
 * copies beside it. The original's name is cut at its last dot; a candidate must begin with the
 * first piece and end with the second, and what stands between is tested against the tools'
 * patterns. The folder scan resolves symbolic links first, so the folder searched and the name
 * compared are the target's.
 */
#include "app/conflict_copies.h"

#include <dirent.h>

#include <algorithm>

#include "io/file_io.h"

namespace pindrel {
namespace {

bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool letters_or_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// "yyyymmdd-hhmmss"
bool is_packed_time(std::string_view s) {
    return s.size() == 15 && all_digits(s.substr(0, 8)) && s[8] == '-' && all_digits(s.substr(9));
}

// "yyyy-mm-dd"
bool is_dashed_day(std::string_view s) {
    return s.size() == 10 && all_digits(s.substr(0, 4)) && s[4] == '-' &&
           all_digits(s.substr(5, 2)) && s[7] == '-' && all_digits(s.substr(8, 2));
}

// Takes a trailing " (n)" off, as the tools add when a copy of that name exists already.
std::string_view without_number(std::string_view s) {
    if (s.size() < 4 || s.back() != ')') return s;
    const std::size_t open = s.rfind(" (");
    if (open == std::string_view::npos) return s;
    // The length leaves out the two opening characters and the closing parenthesis: in "x (12)",
    // size 6 and open 1 leave 6 - 1 - 3 = 2 characters, "12".
    if (!all_digits(s.substr(open + 2, s.size() - open - 3))) return s;
    return s.substr(0, open);
}

bool consume_prefix(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// What stands between the name's stem and its suffix in a copy's name.
bool is_conflict_middle(std::string_view middle) {
    std::string_view s = middle;
    // Syncthing: ".sync-conflict-20270102-150300-7WTCR5D"
    if (consume_prefix(s, ".sync-conflict-"))
        return s.size() > 16 && is_packed_time(s.substr(0, 15)) && s[15] == '-' &&
               letters_or_digits(s.substr(16));
    // ownCloud's older form: "_conflict-20270102-150300"
    if (consume_prefix(s, "_conflict-")) return is_packed_time(s);
    // The number after the tool's own parentheses goes first, or the day test below would see
    // "2027-01-02) (1". A middle of " (1)" alone becomes empty and is refused, so "notes (1).pdln"
    // is no conflict copy.
    s = without_number(s);
    if (!consume_prefix(s, " (") || !s.ends_with(')')) return false;
    s.remove_suffix(1);
    // Nextcloud and ownCloud: " (conflicted copy 2027-01-02 150300)"
    if (consume_prefix(s, "conflicted copy "))
        return s.size() == 17 && is_dashed_day(s.substr(0, 10)) && s[10] == ' ' &&
               all_digits(s.substr(11));
    // Dropbox: " (Ann's conflicted copy 2027-01-02)"
    const std::size_t mark = s.rfind("'s conflicted copy ");
    if (mark == std::string_view::npos || mark == 0) return false;
    return is_dashed_day(s.substr(mark + 19));
}

}  // namespace

bool is_conflict_copy_name(std::string_view candidate, std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
    const std::string_view suffix = dot == std::string_view::npos ? "" : name.substr(dot);
    // Stem and suffix together are as long as name, so a longer candidate leaves at least one
    // character between them and the subtraction below cannot wrap.
    if (stem.empty() || candidate.size() <= name.size()) return false;
    if (!candidate.starts_with(stem) || !candidate.ends_with(suffix)) return false;
    return is_conflict_middle(
        candidate.substr(stem.size(), candidate.size() - stem.size() - suffix.size()));
}

std::vector<std::string> conflict_copies_of(const std::string& path) {
    const std::string target = resolve_symlinks(path);
    const std::string folder = folder_of(target);
    const std::string name = file_name_of(target);
    std::vector<std::string> copies;
    // A folder that cannot be opened gives the same empty list as one without copies.
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return copies;
    while (const dirent* entry = ::readdir(dir))
        if (is_conflict_copy_name(entry->d_name, name)) copies.push_back(folder + entry->d_name);
    ::closedir(dir);
    std::sort(copies.begin(), copies.end());
    return copies;
}

}  // namespace pindrel
