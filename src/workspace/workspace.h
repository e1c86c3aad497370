// The running program without its window: the two stores with their files, the index, the search
// and its listing, the shown record, the mode, the filter and the settings, and the user's
// commands as calls that return values. A command that needs the user's decision stops at a
// question (a Reply holding it); the next call, answer() or answer_file(), carries the decision
// and the command goes on. While a question is open every other command is refused, so that one
// user action asks at most once. The workspace never calls into a window: the window reads the
// listing and the shown record after each reply, and fills its panels from them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/file_locations.h"
#include "app/ini_file.h"
#include "app/settings.h"
#include "app/startup.h"
#include "io/file_access.h"
#include "search/headline_rows.h"
#include "search/rating.h"
#include "search/record_display.h"
#include "store/record_edit.h"
#include "store/record_index.h"
#include "tasks/calendar.h"
#include "tasks/task_status.h"
#include "text/code_page.h"
#include "workspace/question.h"
#include "workspace/reminder.h"
#include "workspace/store_slot.h"

namespace pindrel {

enum class Mode { notes = 0, tasks = 1 };
// The colour filter of the task list; the values are the task statuses, and all.
enum class Filter { white = 0, yellow = 1, red = 2, green = 3, all = kAllColours };
enum class Autosave { off = 0, on = 1 };

// What the user typed for the shown record, read from the panels: the keyword text and the lines
// of the text as store bytes, and for a task the task panel's values.
struct Draft {
    std::string keys;
    std::vector<std::string> lines;
    PanelValues task;
    bool weekly = false;
    bool monthly = false;
    // Characters the code page has no place for (UTF-8), told once before they are stored.
    std::string lacking;
};

// What one call gave: what to tell the user, in order, and then the question the command waits
// on, if any. completed says the command ran to its end (it was not cancelled or refused).
struct Reply {
    std::vector<Notice> notices;
    std::optional<Question> question;
    std::optional<FileQuestion> file_question;
    bool completed = false;
    // Export: the file to hand to the desktop.
    std::string open_with_desktop;
};

// The record on screen, for the record editor and the task panel.
struct ShownRecord {
    std::string keys;
    std::string text;  // the lines joined by "\n"
    std::vector<TextRange> marks;  // the search words found, with Search Text ticked
    std::string task_options;  // the options text of a task
};

// Counters that move when the window has something to show again.
struct Versions {
    std::uint64_t listing = 0;  // the rows (a new index or rating)
    std::uint64_t shown = 0;    // the record in the editor, or none
    std::uint64_t search = 0;   // the search box's text (set by the program, not typed)
    std::uint64_t mode = 0;     // the mode, the filter and the current file
    bool operator==(const Versions&) const = default;
};

// The window's geometry as it is kept in the settings at close.
struct WindowGeometry {
    std::int32_t left = 0, top = 0, height = 0;
    std::int32_t full_width = 0;  // with the task panel shown
    std::int32_t headlines_width = 0, keywords_column = 0, days_column = 0;
};

class Workspace {
  public:
    struct Setup {
        FileLocations files;
        ScreenSize screen;
        ScreenArea available;  // where the window may stand; the whole screen when empty
        std::string locale_name;
        std::function<Now()> clock;
        const FileAccess* file_access = nullptr;  // the system's when not given
        // A store whose file is this large or larger is written on a thread of its own.
        std::size_t background_write_from = std::size_t{1} << 20;
        // Called on the writing thread when a background write ends: the owner then calls
        // finish_writes() from its own thread.
        std::function<void()> write_finished;
    };

    explicit Workspace(Setup setup);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Start-up: the settings, both stores, the stale new versions of killed saves, the backups,
    // and the first listing.
    Reply start();

    // What the window shows.
    Mode mode() const { return mode_; }
    Filter filter() const { return filter_; }
    Autosave autosave() const { return autosave_; }
    const Settings& settings() const { return settings_; }
    const CodePage& code_page() const { return code_page_; }
    const StoreKind& kind() const { return current().kind; }
    const std::string& path() const { return current().path; }
    const std::string& search_text() const { return current().search_text; }
    bool text_search() const { return text_search_; }
    std::shared_ptr<const RecordIndex> index() const { return index_; }
    std::shared_ptr<const HeadlineRows> rows() const { return rows_; }
    // The listed row of the shown record; nothing when none is shown or it is not listed.
    std::optional<std::size_t> shown_row() const;
    // The shown record as stored; nothing when the editor is empty. While the user's typing is
    // kept over a reload, the window keeps what it shows.
    std::optional<ShownRecord> shown() const;
    // A record is shown, or typing is kept for one: the user's edits count.
    bool editing() const { return shown_.has_value(); }
    bool edited() const { return edited_; }
    // The shown record's edits, or changes of the current store that did not reach its file.
    bool unsaved() const { return edited_ || current().unwritten; }
    const Versions& versions() const { return versions_; }
    const std::string& today_text() const { return today_text_; }
    bool asking() const { return question_.has_value() || file_question_.has_value(); }
    // Where typing that could not be saved when the session ended is kept for the store at path.
    static std::string recovery_path(const std::string& store_path);
    const Store& store(Mode mode) const { return slot(mode).store; }

    // The user's commands. Each one that leaves the shown record takes what is typed, to be
    // saved first (asked, or at once with autosave).
    Reply type_search(const std::string& box_text, const Draft& draft);
    Reply tick_text_search(bool ticked, const Draft& draft);
    Reply choose_filter(Filter filter, const Draft& draft);
    Reply show_row(std::size_t row, const Draft& draft);
    // The user changed the shown record (keywords, text or task panel).
    void mark_edited();
    // The task panel's completion box was clicked: a repeating task saved next is listed moved
    // on.
    void mark_done_clicked() { done_clicked_ = true; }
    bool done_clicked() const { return done_clicked_; }
    Reply save(const Draft& draft);
    Reply add(const Draft& draft);
    Reply remove();
    Reply switch_mode(const Draft& draft);
    Reply new_store(const Draft& draft);
    Reply open_store(const Draft& draft);
    Reply save_store_as();
    Reply import_store(const Draft& draft);
    Reply export_listed();
    // Closing: the shown record's change and the stores' unwritten changes are saved or let go;
    // completed when the window may close.
    Reply close(const Draft& draft);
    // The session ends (logging out, shutting down, kill -TERM) and nothing can be asked. An
    // open question is dropped, as its Escape would answer it. With autosave the shown record's
    // change is saved as a close would save it; a change not saved so is kept in a private
    // recovery file beside its store, which the next start offers to put back. False when
    // typing is lost all the same (the recovery file could not be written).
    bool end_session(const Draft& draft);
    // The clock is on another day than the workspace (midnight passed, a resume from sleep, a
    // changed clock or time zone): what start-up does for a day is done for the new one. The
    // tasks move on and are refreshed in memory, the list is rated again with the same search
    // and filter, and the day's backups are made. A shown record with unsaved changes stays on
    // screen as typed; it follows when it is left or saved. Nothing happens on the same day.
    Reply notice_day();
    // The day the tasks were last brought to.
    Date day() const { return day_; }
    // The reminder for the desktop to show, looked for once a day, after start-up and after
    // each new day: the tasks that need attention, unless the setting is off or this set was
    // announced today (here or by the reminder at login). Nothing while the clock is on a day
    // notice_day() has not taken up.
    std::optional<Reminder> reminder_due();
    // The desktop took the reminder: it is not repeated today (told when that cannot be kept).
    Reply reminder_sent(const Reminder& reminder);
    // The settings written at close, with the window's geometry.
    Reply write_settings(const WindowGeometry& geometry);
    // The file watcher saw the current store's file or folder change: it is reloaded when
    // nothing is pending.
    Reply notice_disk_change();
    // A background write ended (after write_finished).
    Reply finish_writes();

    // The user's answer to the open question, or the file chosen (nothing: cancelled).
    Reply answer(Answer answer);
    Reply answer_file(std::optional<std::string> path);

    // Options.
    void set_autosave(Autosave autosave) { autosave_ = autosave; }
    bool reminds() const { return settings_.remind == 1; }
    // Written to the settings at once: the reminder at login reads it there.
    Reply set_remind(bool on);
    void set_fonts(const FontSetting& search, const FontSetting& editor, std::int32_t background);

  private:
    using Then = std::function<void()>;

    StoreSlot& slot(Mode mode) { return stores_[mode == Mode::tasks ? 1 : 0]; }
    const StoreSlot& slot(Mode mode) const { return stores_[mode == Mode::tasks ? 1 : 0]; }
    StoreSlot& current() { return slot(mode_); }
    const StoreSlot& current() const { return slot(mode_); }
    bool tasks() const { return mode_ == Mode::tasks; }
    const FileAccess& access() const;

    // Questions.
    Reply reply();
    void ask(Question question, std::function<void(Answer)> then);
    void ask_file(FileQuestion question, std::function<void(std::optional<std::string>)> then);
    void tell(Notice notice) { notices_.push_back(std::move(notice)); }
    void tell_unable_to_read(const std::string& path, const StoreRead& read);
    void tell_unable_to_write(const std::string& path);
    Question file_changed_question(Question::Action action, const std::string& keys) const;

    // The day (workspace_day.cpp).
    void make_days_backups();

    // Recovery (workspace_recovery.cpp).
    bool keep_typing_for_next_start(const Draft& draft);
    void offer_kept_typing();
    void drop_question();

    // Listing (workspace_listing.cpp).
    void rebuild_index(const std::string& shift_header = {});
    struct StoreEdit {
        std::optional<LineRange> removed;
        std::size_t appended_from = 0;
    };
    void pass_edit_to_index(const StoreEdit& edit, const std::string& shift_header);
    // Rates the current store for the search text. Every caller then chooses the record shown.
    void relist(const std::string& search_text);
    void show_keys(const std::string& keys, bool first_otherwise);
    void show_listed(std::size_t row);
    void show_nothing();
    void set_search_text(const std::string& text);
    void add_default_record(Store& store) const;

    // Saving (workspace_save.cpp).
    // What a refused save of the shown record leads to: leaving it drops the change (the user
    // was told), Save keeps it on screen, closing asks whether to close and lose it.
    enum class OnRefusal { drop_and_go_on, stop, ask_to_lose };
    // Before the shown record leaves the screen: its change is saved (asked first, unless
    // autosave), or dropped when the user says so; then `then`. Cancel stops here.
    void leave_shown(const Draft& draft, OnRefusal on_refusal, Then then);
    // Saves the shown record; `then` runs after a save that was done or could not reach the
    // file (told), with moving_on; a refused save runs it only for drop_and_go_on.
    void save_shown(const Draft& draft, bool moving_on, OnRefusal on_refusal, Then then);
    // The header line a save of the draft stores.
    struct TypedHeader {
        std::string line;
        bool recurs = false;
        std::string today_text;
    };
    TypedHeader typed_header(const Draft& draft) const;
    bool refuse_keys(const std::string& keys, bool duplicates_except_shown);
    void tell_lacking(const Draft& draft);
    // Before the current store is written: another program's change is reloaded (Yes), written
    // over (No) or the command cancelled. Runs `write` when the store may be written,
    // `reloaded` after a reload (the typed record kept).
    void check_disk_before_write(Question::Action action, const std::string& keys, Then write,
                                 Then reloaded);
    [[nodiscard]] bool write_current_store();
    void finish_write(StoreSlot& slot);
    void finish_all_writes();
    bool file_changed_on_disk();
    void reload_current_store(bool keep_typing);
    void take_loaded_store(Store loaded, const StoreRead& read);
    void set_current_path(const std::string& path, const FileStamp& written);
    // A store new in the current slot (New, Open, Import) is listed with no search, its first
    // record shown.
    void list_afresh();
    bool write_store_to_new_file(const std::string& path, const Store& store, FileStamp& written);
    void let_unwritten_go(std::size_t from, Then then);
    // Reloads the current store's file when another program changed it and nothing is pending.
    void check_disk();
    void read_chosen_store(const std::string& path);
    void import_chosen(const std::string& path);

    Setup setup_;
    IniFile ini_;
    Settings defaults_;
    Settings settings_;
    CodePage code_page_;

    Mode mode_ = Mode::notes;
    Filter filter_ = Filter::all;
    Autosave autosave_ = Autosave::off;
    bool text_search_ = false;
    StoreSlot stores_[2] = {StoreSlot(kNotesKind), StoreSlot(kTasksKind)};
    // Shared with the headline list's model, which keeps a listing for as long as it shows it.
    std::shared_ptr<RecordIndex> index_ = std::make_shared<RecordIndex>();
    std::vector<std::string> words_;
    std::shared_ptr<const HeadlineRows> rows_ = std::make_shared<HeadlineRows>();
    RatingMemory rating_memory_;
    // The shown record by identity: its keyword text as stored. It may have left the listing or
    // the store (another program's change) while the user's typing is kept for it.
    std::optional<std::string> shown_;
    bool edited_ = false;
    // Typing put back from a recovery file: on screen instead of the shown record's stored text.
    std::optional<ShownRecord> typed_back_;
    bool done_clicked_ = false;
    std::string today_text_;
    Date day_{};
    std::optional<Date> reminder_looked_for_;
    Versions versions_;

    std::vector<Notice> notices_;
    std::optional<Question> question_;
    std::function<void(Answer)> on_answer_;
    std::optional<FileQuestion> file_question_;
    std::function<void(std::optional<std::string>)> on_file_;
    bool completed_ = false;
    std::string open_with_desktop_;
};

}  // namespace pindrel
