// The file that keeps what was typed when the session ended and nobody could be asked: private,
// beside its store ("notes.pdln.recovery"), offered back at the next start. Its first line marks
// it as ours; then the keyword text of the record that was shown, the typed keyword text, the
// typed task options (empty for a note) and the typed lines, each ended by CR LF.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "io/file_access.h"
#include "io/status.h"

namespace pindrel {

struct KeptTyping {
    std::string shown_keys;  // the record typed into; empty when none was shown
    std::string keys;
    std::string task_options;
    std::string text;  // the lines joined by "\n"
};

std::string recovery_path(const std::string& store_path);

Status write_recovery_file(const std::string& path, const std::string& shown_keys,
                           const std::string& keys, const std::string& task_options,
                           const std::vector<std::string>& lines, const FileAccess& access);
// Nothing when the file is missing, cannot be read, or is not one of ours.
std::optional<KeptTyping> read_recovery_file(const std::string& path, const FileAccess& access);

}  // namespace pindrel
