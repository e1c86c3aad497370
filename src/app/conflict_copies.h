// The copies sync tools leave beside a file when two machines changed it before they synced:
// the tool keeps one version under the file's name and renames the other. Finding them lets the
// program merge what the other machine wrote instead of leaving it where nobody looks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pindrel {

// Whether `candidate` is a name a sync tool gives a conflict copy of the file named `name`
// ("notes.pdln"):
//   notes.sync-conflict-20270102-150300-7WTCR5D.pdln      (a device id of seven letters or digits)
//   notes (conflicted copy 2027-01-02 150300).pdln         (also with " (1)" and the like after it)
//   notes (Ann's conflicted copy 2027-01-02).pdln          (also with " (1)" and the like after it)
//   notes_conflict-20270102-150300.pdln
bool is_conflict_copy_name(std::string_view candidate, std::string_view name);

// The conflict copies beside the file at path (in the folder a symbolic link at path leads to),
// by name, oldest name first; whatever they are (the caller reads them through the guarded
// path, which refuses what is not a regular file of the user's).
std::vector<std::string> conflict_copies_of(const std::string& path);

}  // namespace pindrel
