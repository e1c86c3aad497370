// The daily and ten-day copies of both stores, made at start-up. A daily copy is named with the
// day of the month ("07_notes.pdln") and kept for four day numbers; a ten-day copy is named with
// the decade ("10__tasks.pdlt") and replaced a month later. The settings keys daybak and decbak
// record the last copies, so only the first start of a day or decade makes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/ini_file.h"
#include "app/settings.h"
#include "io/status.h"
#include "store/store.h"

namespace pindrel {

// One store to copy. A store that holds less than its file (not read whole) is not copied: the
// file's own bytes are, so the copy keeps what the program could not show.
struct BackupSource {
    const Store* store = nullptr;
    std::string path;
    bool read_whole = true;
};

struct BackupSources {
    BackupSource notes;
    BackupSource tasks;
};

// The day numbers (1 to 31) whose daily copies are deleted on day d of the month: all but d and
// the three day numbers before it, where the day before 1 is 31.
std::vector<int> daily_copies_to_delete(int day);

// Makes the copies for today_text ("yyyymmdd") in backup_dir (ending with "/"). Old copies that
// cannot be deleted are skipped without a word. A copy that cannot be written ends the step
// before daybak or decbak records it (so the next start tries again), and so do a backup folder
// that is no folder of the user's own and a failed write of daybak or decbak: the Status names
// the copy, the folder or the settings file, for the window to report.
Status make_backups(const std::string& backup_dir, std::string_view today_text,
                    const BackupSources& sources, IniFile& ini, const Settings& defaults,
                    const FileAccess& access = system_file_access());

}  // namespace pindrel
