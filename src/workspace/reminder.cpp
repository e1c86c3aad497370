/*
 * Turns the tasks that need attention into a reminder and decides whether it is still due. The day
 * and a digest of the whole set form one string, which reminder_due compares with the text in the
 * memory file. Nothing is stored until the caller passes the reminder to remember_reminder, so an
 * unrecorded one stays due.
 */
#include "workspace/reminder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "io/file_io.h"
#include "text/text_bytes.h"

namespace pindrel {
namespace {

// The set's digest: the same tasks in the same colours give the same digest in any order.
std::string digest_of(const std::vector<AttentionTask>& tasks) {
    std::vector<std::string> items;
    items.reserve(tasks.size());
    for (const AttentionTask& t : tasks)
        items.push_back(std::string(status_text(t.status)) + t.keys);
    std::sort(items.begin(), items.end());
    std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a, 64 bits
    // The newline keeps item boundaries in the digest: "ab", "c" and "a", "bc" hash differently.
    for (const std::string& item : items)
        for (const unsigned char c : item + '\n') {
            h ^= c;
            h *= 0x100000001b3ULL;
        }
    // Sixteen zero-padded hex digits and the closing NUL.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

}  // namespace

std::optional<Reminder> reminder_for(const std::vector<AttentionTask>& tasks, Date today,
                                     const CodePage& page) {
    if (tasks.empty()) return std::nullopt;
    Reminder r;
    r.count = tasks.size();
    // With seven tasks, count is 7 but only five names are listed; the digest still covers all
    // seven.
    const std::size_t listed = std::min(tasks.size(), kReminderNames);
    for (std::size_t i = 0; i < listed; ++i) r.names.push_back(readable_utf8(page, tasks[i].keys));
    r.seen = date_text(today) + ' ' + digest_of(tasks);
    return r;
}

std::string reminder_memory_path(const FileLocations& files) {
    return files.data_dir + std::string(kReminderMemoryName);
}

std::optional<Reminder> reminder_due(const Store& tasks, const Now& now, const CodePage& page,
                                     const std::string& memory_path, const FileAccess& access) {
    std::optional<Reminder> r = reminder_for(tasks_needing_attention(tasks, now), now.today, page);
    if (!r) return r;
    // A memory that cannot be read is no memory: the reminder comes once more at worst.
    FileBytes kept;
    if (read_whole_file(memory_path, kept, access) && trim(kept.view()) == r->seen)
        return std::nullopt;
    return r;
}

Status remember_reminder(const std::string& memory_path, const Reminder& reminder,
                         const FileAccess& access) {
    // Replaces the previous entry, so sets A, B and A again on one day are each due; trim drops
    // the newline on reading.
    return write_private_file_atomically(memory_path, reminder.seen + '\n', access);
}

}  // namespace pindrel
