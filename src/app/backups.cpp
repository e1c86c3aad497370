#include "app/backups.h"

#include <unistd.h>

#include <algorithm>

#include "app/file_locations.h"
#include "io/file_io.h"
#include "store/store_file.h"

namespace pindrel {
namespace {

// Holds for 0 to 99: 7 gives "07", but 100 would give ":0".
std::string two_digits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

Status write_copy(const std::string& backup_dir, const std::string& prefix,
                  const BackupSource& source, const FileAccess& access) {
    const std::string copy = backup_dir + prefix + file_name_of(source.path);
    if (source.read_whole) return save_store_copy(copy, *source.store, source.path, access);
    // A file that cannot be read has nothing to copy; that it cannot be read is told already.
    // Only a copy that cannot be written is a backup that failed.
    const Status copied = copy_file_bytes(source.path, copy, access);
    return copied || copied.path() != copy ? Status::ok() : copied;
}

// Notes first, then tasks: with two stores of one file name the tasks copy wins. Both are
// tried; the first failure is the one told.
Status write_copies(const std::string& backup_dir, const std::string& prefix,
                    const BackupSources& sources, const FileAccess& access) {
    const Status notes = write_copy(backup_dir, prefix, sources.notes, access);
    const Status tasks = write_copy(backup_dir, prefix, sources.tasks, access);
    return notes ? tasks : notes;
}

}  // namespace

std::vector<int> daily_copies_to_delete(int day) {
    std::vector<int> kept;
    // Adding 30 before the remainder keeps it from going negative: day 2 keeps 2, 1, 31 and 30.
    for (int back = 0; back < 4; ++back)
        kept.push_back((day - back + 30) % 31 + 1);
    std::vector<int> deleted;
    for (int n = 1; n <= 31; ++n)
        if (std::find(kept.begin(), kept.end(), n) == kept.end()) deleted.push_back(n);
    return deleted;
}

Status make_backups(const std::string& backup_dir, std::string_view today_text,
                    const BackupSources& sources, IniFile& ini, const Settings& defaults,
                    const FileAccess& access) {
    if (today_text.size() != 8) return Status::ok();
    if (Status s = own_private_folder(backup_dir); !s) return s;
    const std::string day(today_text.substr(6, 2));
    const std::string decade = std::string(1, today_text[6]) + "0";

    if (read_setting(ini, &Settings::daybak, defaults) != day) {
        // A copy that failed is not recorded as made: the next start or day tries again.
        if (Status s = write_copies(backup_dir, day + "_", sources, access); !s) return s;
        if (Status s = write_setting(ini, &Settings::daybak, day); !s) return s;
        const int d = (day[0] - '0') * 10 + (day[1] - '0');
        for (int n : daily_copies_to_delete(d)) {
            const std::string prefix = backup_dir + two_digits(n) + "_";
            ::unlink((prefix + file_name_of(sources.notes.path)).c_str());
            ::unlink((prefix + file_name_of(sources.tasks.path)).c_str());
        }
    }
    if (read_setting(ini, &Settings::decbak, defaults) != decade) {
        if (Status s = write_copies(backup_dir, decade + "__", sources, access); !s) return s;
        if (Status s = write_setting(ini, &Settings::decbak, decade); !s) return s;
    }
    return Status::ok();
}

}  // namespace pindrel
