// The two stores, notes and tasks, with their files and the settings file: reading them, writing
// them back (in order, a large store on a thread of its own), and the stamps that tell when
// another program changed a file since the program read or wrote it. Whatever fails is told
// through the conversation; a store whose file did not get its changes stays marked unwritten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/file_locations.h"
#include "app/history_file.h"
#include "app/ini_file.h"
#include "app/settings.h"
#include "app/startup.h"
#include "io/file_access.h"
#include "store/record_change.h"
#include "store/record_merge.h"
#include "store/store.h"
#include "store/store_file.h"
#include "store/store_write_job.h"
#include "workspace/conversation.h"

namespace pindrel {

enum class Mode { notes = 0, tasks = 1 };

// The fixed part: what tells a notes store from a tasks store.
struct StoreKind {
    bool tasks = false;
    const char* noun = "";    // "note" or "task", in messages and hints
    const char* suffix = "";  // the file suffix, without the dot
    std::string Settings::*path_key = nullptr;
    std::string Settings::*search_key = nullptr;
    // Where the settings note that the store's changes could not be kept at a session's end.
    std::string Settings::*unkept_key = nullptr;
};

inline constexpr StoreKind kNotesKind{
    false, "note", "pdln", &Settings::pdln_path, &Settings::filtern, &Settings::pdln_unkept};
inline constexpr StoreKind kTasksKind{
    true, "task", "pdlt", &Settings::pdlt_path, &Settings::filtert, &Settings::pdlt_unkept};

// What belongs to one of the two stores.
struct StoreSlot {
    explicit StoreSlot(const StoreKind& k) : kind(k) {}

    StoreKind kind;
    Store store;       // SFdb_notes or SFdb_tasks
    std::string path;  // notes_path or tasks_path
    // What reading the file gave (whether the store may be written back, and the version seen).
    StoreRead read;
    // The store holds changes that did not reach its file (a write still running included).
    bool unwritten = false;
    // The write of the store's file on its own thread, when one is running.
    StoreWriteJob writing;
    // What the file held when the program last read or wrote it: the version the store's own
    // changes are told from when they are applied to another program's newer version.
    StoreSnapshot synced;
    // What the running write gives the file.
    StoreSnapshot being_written;
    // The search text last used with this store (filtern or filtert).
    std::string search_text;
    // How many times the store moved to another file (New, Open, Save as).
    std::uint64_t moves = 0;
    // How many times the store took in another program's version of its file: its records
    // then stand elsewhere, and the listing is built anew.
    std::uint64_t merges = 0;
    // The history of the file's changes (none without a state folder), and the changes the
    // store holds that its file has not got yet, oldest first: each goes into the history once
    // a write has put it into the file, never before.
    std::unique_ptr<HistoryFile> history;
    std::vector<ChangeEntry> history_pending;
    // A history that could not be read or written was told once.
    bool history_told = false;
};

// The changes of the recurrence pass that moved a task's dates: those that only counted its days
// on are left out (workspace_day.cpp).
std::vector<RecordChange> moved_tasks(std::vector<RecordChange> changes);

class Stores {
  public:
    struct Setup {
        FileLocations files;
        const FileAccess* file_access = nullptr;  // the system's when not given
        // A store whose file is this large or larger is written on a thread of its own.
        std::size_t background_write_from = std::size_t{1} << 20;
        // Called on the writing thread when a write ends (one in the background, or one that
        // ended before write() returned, whose outcome is taken already).
        std::function<void()> write_finished;
        // Seconds since 1970, for the times in the history of changes.
        std::function<std::int64_t()> seconds;
    };

    Stores(Setup setup, Conversation& talk);
    // A write still running ends before the stores it reports to.
    ~Stores();
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    // Start-up: the settings, fitted to the screen (told when the file cannot be read, and then
    // never written over).
    void read_settings(ScreenSize screen, ScreenArea available);
    // Both stores from the files the settings name, once the new versions that killed saves left
    // beside them are removed (started: seconds since 1970, when no writer of them runs); a
    // store read only in part is told. Gives the day text the recurrence pass brought the tasks
    // to.
    std::string load(const Now& now, std::int64_t started);

    StoreSlot& slot(Mode mode) { return slots_[mode == Mode::tasks ? 1 : 0]; }
    const StoreSlot& slot(Mode mode) const { return slots_[mode == Mode::tasks ? 1 : 0]; }
    StoreSlot* begin() { return slots_; }
    StoreSlot* end() { return slots_ + 2; }
    const Settings& settings() const { return settings_; }
    Settings& settings() { return settings_; }
    const Settings& defaults() const { return defaults_; }
    const FileLocations& files() const { return setup_.files; }
    const FileAccess& access() const;

    // Writes the store to its file, after the write before it: a file not read whole is not
    // written (told). When another program changed the file since, the store's own changes are
    // applied to that newer version first (take_in_newer), and when one changes it while the
    // new version is being written, the new version is not put in its place but made again
    // from the newest. True when the file has it, or is being written on its own thread; the
    // slot stays unwritten until the file has it.
    [[nodiscard]] bool write(StoreSlot& slot);
    // A write still running ends, and its outcome is taken (a failure told, unless not).
    void finish_write(StoreSlot& slot, bool tell_failure = true);
    void finish_writes();
    // Another program changed the file since it was read or written (a write running ends
    // first, so that the file is not between two versions).
    bool changed_on_disk(StoreSlot& slot);
    // Reads the file as another program left it: false (told) when it cannot be read whole.
    bool read_newer(StoreSlot& slot, Store& newer, StoreRead& read);
    // The store's own changes since its file was last read or written applied to the newer
    // version of the file, record by record: what the other program changed stays, and a record
    // both changed is kept in both versions (the other program's renamed, and told).
    MergeResult apply_changes_to(StoreSlot& slot, Store newer, const StoreRead& read);
    // Reads the newer version and applies the store's changes to it: false when it cannot be
    // read whole (told).
    bool take_in_newer(StoreSlot& slot);
    // Changes a write failed to keep are written once more, when nobody changed the file since.
    bool write_again_unasked(StoreSlot& slot);
    // Writes a store to another file (New, Save as). Refused onto the slot's own file when that
    // was not read whole. The stamp the file then has goes to written.
    bool write_to_new_file(StoreSlot& slot, const std::string& path, const Store& store,
                           FileStamp& written);
    // The slot's store is now the one at path, as just written or read (kept in the settings for
    // the next start); the file holds `file_holds`.
    void move_to(StoreSlot& slot, const std::string& path, const FileStamp& stamp,
                 StoreSnapshot file_holds);
    // Reads a store file (the slot's own, or one to open or import).
    StoreRead read(const std::string& path, Store& store) const;
    // The slot takes a store just read from its own file (told when only part of it was read).
    void take(StoreSlot& slot, Store store, const StoreRead& read);
    // The history of the slot's file, read anew for its path (told when it cannot be used);
    // changes the store holds for another file are no part of it.
    void open_history(StoreSlot& slot);
    // A change made to the slot's store, for its history once the file has it. An entry that
    // touched no record is no change.
    void note_change(StoreSlot& slot, ChangeKind kind, std::vector<RecordChange> records);
    void note_change(StoreSlot& slot, ChangeEntry entry);

    // The day's backups of both stores, made once a day.
    void make_backups(const std::string& today_text);

    void write_setting(std::string Settings::*member, const std::string& value);
    void write_setting(std::int32_t Settings::*member, std::int32_t value);
    // Takes the key out of the settings file.
    void remove_setting(std::string Settings::*member);
    // The settings at close, with what the slots hold (their paths and searches).
    void write_settings_at_close(Settings values);

    void tell_unable_to_read(const std::string& path, const StoreRead& read);
    void tell_unable_to_write(const std::string& path);

  private:
    bool write_store(StoreSlot& slot, bool tell_failure);
    // The file got the store: its changes go into the history.
    void record_pending(StoreSlot& slot);
    void tell_history_failure(StoreSlot& slot, const Status& failure);
    // Starts writing the store; gives the size of its file form.
    std::size_t start_write(StoreSlot& slot);

    Setup setup_;
    Conversation& talk_;
    IniFile ini_;
    Settings defaults_;
    Settings settings_;
    StoreSlot slots_[2] = {StoreSlot(kNotesKind), StoreSlot(kTasksKind)};
};

}  // namespace pindrel
