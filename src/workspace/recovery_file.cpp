// Writing and reading the file of typing kept for the next start.
#include "workspace/recovery_file.h"

#include <string_view>

#include "io/file_io.h"
#include "store/store.h"

namespace pindrel {
namespace {

constexpr std::string_view kRecoveryMark = "Pindrel: typing kept when the program was stopped";

}  // namespace

std::string recovery_path(const std::string& store_path) {
    return store_path + ".recovery";
}

Status write_recovery_file(const std::string& path, const std::string& shown_keys,
                           const std::string& keys, const std::string& task_options,
                           const std::vector<std::string>& lines, const FileAccess& access) {
    std::string bytes(kRecoveryMark);
    for (const std::string_view line :
         {std::string_view(shown_keys), std::string_view(keys), std::string_view(task_options)}) {
        bytes += "\r\n";
        bytes += line;
    }
    for (const std::string& line : lines) {
        bytes += "\r\n";
        bytes += line;
    }
    bytes += "\r\n";
    return write_private_file_atomically(path, bytes, access);
}

std::optional<KeptTyping> read_recovery_file(const std::string& path, const FileAccess& access) {
    if (!file_exists(path)) return std::nullopt;
    FileBytes bytes;
    if (!read_text_file(path, bytes, access)) return std::nullopt;
    const Store lines = Store::from_file_bytes(std::move(bytes));
    if (lines.size() < 4 || lines[0] != kRecoveryMark) return std::nullopt;
    KeptTyping kept;
    kept.shown_keys = std::string(lines[1]);
    kept.keys = std::string(lines[2]);
    kept.task_options = std::string(lines[3]);
    for (std::size_t i = 4; i < lines.size(); ++i) {
        if (i > 4) kept.text += '\n';
        kept.text += lines[i];
    }
    return kept;
}

}  // namespace pindrel
