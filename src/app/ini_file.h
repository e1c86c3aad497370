// The settings file: a sectioned key=value text file. Section and key names match without
// regard to case. A write replaces the value in place, appends a missing key at the end of its
// section, or a missing section (named as the write names it) at the end of the file, and goes
// to disk at once through the crash-safe writer. Reads come from the file's text as last read
// or written. A write that fails leaves both the file and the text as they were. A file another
// program changed since it was read is read again and gets only this program's changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/file_access.h"
#include "io/file_stamp.h"
#include "io/status.h"

namespace pindrel {

inline constexpr std::size_t kMaxIniString = 2047;

class IniFile {
  public:
    // Reads the file when it exists; a missing file reads as empty and is created by the first
    // write. A file that exists but cannot be read also reads as empty, and is never written
    // over: every write then fails with the reason it could not be read.
    explicit IniFile(std::string path, const FileAccess& access = system_file_access());

    const std::string& path() const { return path_; }
    // Ok, or why the existing file could not be read.
    const Status& read_status() const { return read_status_; }

    // Signed decimal, or hexadecimal after "0x"/"0X" (when longer than two characters) or "$";
    // anything that is not a valid 32-bit integer gives the default.
    std::int32_t read_integer(std::string_view section, std::string_view key,
                              std::int32_t default_value) const;
    // At most 2047 characters; the default when the key is missing.
    std::string read_string(std::string_view section, std::string_view key,
                            std::string_view default_value) const;
    // A failed write leaves the file as it was and names it in the Status.
    Status write_integer(std::string_view section, std::string_view key, std::int32_t value);
    Status write_string(std::string_view section, std::string_view key, std::string_view value);
    // Takes the key's line out of the file (the first of that name in the section), at once.
    Status remove_key(std::string_view section, std::string_view key);

    // For writing many keys with one rewrite of the file: set changes the text in memory only
    // (refusing a value with a line break, which would break the file's form), flush writes it.
    Status set_integer(std::string_view section, std::string_view key, std::int32_t value);
    Status set_string(std::string_view section, std::string_view key, std::string_view value);
    Status flush();

  private:
    struct Found {
        std::size_t section_line = npos;  // the section's header line
        std::size_t section_end = npos;   // one past its last key line
        std::size_t key_line = npos;
    };
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    Found find(std::string_view section, std::string_view key) const;
    // Reads the file into lines_ and saved_ (both empty when there is none).
    Status read_file();
    // A change set since the last flush, made again over the file when another program
    // changed it meanwhile: a value, or the key taken out.
    struct Pending {
        std::string section, key;
        std::optional<std::string> value;
    };
    void remember(Pending change);
    // Puts key=value into lines_, or takes the key's line out.
    void apply(const Pending& change);

    std::string path_;
    const FileAccess& access_;
    Status read_status_;
    std::vector<std::string> lines_;  // the text to be written
    std::vector<std::string> saved_;  // the text as last read or written
    FileStamp stamp_;                 // the file as last read or written
    std::vector<Pending> pending_;
};

// The integer reading rule on its own.
bool parse_ini_integer(std::string_view text, std::int32_t& value);

}  // namespace pindrel
