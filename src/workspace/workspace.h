// The running program without its window: the two stores with their files (Stores), the
// listing of the current one and the record shown (Listing), the mode, the filter and the
// user's typing, and the user's commands on top of them, as calls that return values. A command
// that needs the user's decision stops at a question (a Reply holding it); the next call,
// answer() or answer_file(), carries the decision and the command goes on. While a question is
// open every other command is refused, so that one user action asks at most once. The workspace
// never calls into a window: the window reads the listing and the shown record after each reply,
// and fills its panels from them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/file_locations.h"
#include "app/settings.h"
#include "app/startup.h"
#include "io/file_access.h"
#include "search/headline_rows.h"
#include "search/record_display.h"
#include "store/header_line.h"
#include "store/record_index.h"
#include "tasks/calendar.h"
#include "tasks/task_panel_fill.h"
#include "tasks/task_status.h"
#include "text/code_page.h"
#include "transfer/import_lines.h"
#include "workspace/conversation.h"
#include "workspace/listing.h"
#include "workspace/question.h"
#include "workspace/recovery_file.h"
#include "workspace/reminder.h"
#include "workspace/stores.h"

namespace pindrel {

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

// The record on screen, for the record editor and the task panel.
struct ShownRecord {
    std::string keys;
    std::string text;              // the lines joined by "\n"
    std::vector<TextRange> marks;  // the search words found, with Search Text ticked
    std::string task_options;      // the options text of a task
    TaskPanelFill task;            // what the task panel shows of them today
};

// Counters that move when the window has something to show again.
struct Versions {
    std::uint64_t listing = 0;  // the rows (a new index or rating)
    std::uint64_t shown = 0;    // the record in the editor, or none
    std::uint64_t search = 0;   // the search box's text (set by the program, not typed)
    std::uint64_t mode = 0;     // the mode, the filter, Search Text and the current file
    bool operator==(const Versions&) const = default;
};

// The window's geometry as it is kept in the settings at close.
struct WindowGeometry {
    std::int32_t left = 0, top = 0, height = 0;
    std::int32_t full_width = 0;  // with the task panel shown
    std::int32_t headlines_width = 0, keywords_column = 0, days_column = 0;
};

// A store whose changes could not be kept at the session's end, and why.
struct Unkept {
    std::string store_path;
    Status failure;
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
        // An import goes through this many lines (of the store and of the file) between its
        // pauses, at which the window shows how far it got and takes its events.
        std::size_t import_piece_lines = std::size_t{1} << 16;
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
    const Settings& settings() const { return stores_.settings(); }
    const CodePage& code_page() const { return code_page_; }
    const StoreKind& kind() const { return current().kind; }
    const std::string& path() const { return current().path; }
    const std::string& search_text() const { return current().search_text; }
    bool text_search() const { return text_search_; }
    std::shared_ptr<const RecordIndex> index() const { return listing_.index(); }
    std::shared_ptr<const HeadlineRows> rows() const { return listing_.rows(); }
    // The listed row of the shown record; nothing when none is shown or it is not listed.
    std::optional<std::size_t> shown_row() const { return listing_.shown_row(); }
    // The shown record as stored; nothing when the editor is empty. While the user's typing is
    // kept over a reload, the window keeps what it shows.
    std::optional<ShownRecord> shown() const;
    // A record is shown, or typing is kept for one: the user's edits count.
    bool editing() const { return listing_.shown_keys().has_value(); }
    bool edited() const { return typing_ && typing_->showing == listing_.shown_version(); }
    // The shown record's edits, or changes of the current store that did not reach its file.
    bool unsaved() const { return edited() || current().unwritten; }
    Versions versions() const;
    const std::string& today_text() const { return today_text_; }
    bool asking() const { return talk_.asking(); }
    const Store& store(Mode mode) const { return stores_.slot(mode).store; }
    // The options as the options dialog shows them.
    WindowOptions options() const;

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
    // The options chosen take effect: autosave, the fonts and colours and the wrapping of long
    // lines (kept at close) and the reminders (written at once, for the reminder at login).
    Reply apply_options(const WindowOptions& options);

    // What the desktop asks for. Each leaves the shown record first, as a click would.
    // The red tasks (the reminder chosen): the tasks, an empty search and the red filter.
    Reply show_red_tasks(const Draft& draft);
    // The search box gets this text, as if typed (its store bytes).
    Reply search_for(const std::string& text, const Draft& draft);
    // One record shown, by the id the desktop's search gave it (its mode and keywords), with
    // every record listed; an id that is no record's changes nothing.
    Reply show_result(const std::string& result_id, const Draft& draft);

    // Closing: the shown record's change and the stores' unwritten changes are saved or let go;
    // completed when the window may close.
    Reply close(const Draft& draft);
    // The session ends (logging out, shutting down, kill -TERM) and nothing can be asked. An
    // open question is dropped, as its Escape would answer it. With autosave the shown record's
    // change is saved as a close would save it. What the files did not get then (the records a
    // failed write left unwritten, in either store, and the typing on screen) is kept in a
    // private file in the user's state folder, which the next start offers back; then the
    // settings are written, with the window's geometry. Gives the stores whose changes could
    // not be kept, which the settings then note for the next start to tell.
    std::vector<Unkept> end_session(const Draft& draft, const WindowGeometry& geometry);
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

    // Undo and Redo of the current store's changes (workspace_undo.cpp): the last change the
    // store's history holds taken back, or the last one taken back made again, as one more
    // change of records. A record another program changed since is asked about, never written
    // over. Nothing happens while the shown record has typing not yet saved: that is the
    // editor's own to undo.
    Reply undo_change();
    Reply redo_change();
    // What Undo or Redo would take back or make again: the kind of change, the keyword text that
    // names it, and how many records it touched. Nothing when there is no such step.
    struct ChangeHint {
        ChangeKind kind = ChangeKind::save;
        std::string keys;
        std::size_t records = 0;
    };
    std::optional<ChangeHint> undo_hint() const;
    std::optional<ChangeHint> redo_hint() const;

    // The user's answer to the open question, or the file chosen (nothing: cancelled).
    Reply answer(Answer answer);
    Reply answer_file(std::optional<std::string> path);
    // A command paused between pieces of its work (Reply::working) goes on, or is given up:
    // an import given up changes nothing.
    Reply go_on();
    Reply give_up();

    // Options.
    void set_autosave(Autosave autosave) { autosave_ = autosave; }
    bool reminds() const { return settings().remind == 1; }
    bool wraps() const { return settings().wrap == 1; }

  private:
    StoreSlot& current() { return stores_.slot(mode_); }
    const StoreSlot& current() const { return stores_.slot(mode_); }
    bool tasks() const { return mode_ == Mode::tasks; }
    Reply run(Command command);

    // The commands, each from its first step to its last.
    Command start_up();
    Command search_command(std::string box_text, Draft draft);
    Command text_search_command(bool ticked, Draft draft);
    Command filter_command(Filter filter, Draft draft);
    Command show_row_command(std::size_t row, Draft draft);
    Command save_command(Draft draft);
    Command add_command(Draft draft);
    Command remove_command();
    Command switch_mode_command(Draft draft);
    Command new_store_command(Draft draft);
    Command open_store_command(Draft draft);
    Command save_store_as_command();
    Command import_command(Draft draft);
    Command export_command();
    Command options_command(WindowOptions options);
    Command red_tasks_command(Draft draft);
    Command search_for_command(std::string text, Draft draft);
    Command show_result_command(std::string result_id, Draft draft);
    Command close_command(Draft draft);
    Command save_unasked_command(Draft draft);
    Command day_command();
    Command settings_command(WindowGeometry geometry);
    Command disk_change_command();
    Command undo_change_command();
    Command redo_change_command();
    // The step of Undo (or Redo) made on the current store and written (workspace_undo.cpp).
    Step<bool> take_change_step(bool redo);
    // The current store's history is brought up to date with its file before a step: another
    // program's version taken in, the store's own changes written. False when they cannot be.
    bool history_up_to_date();

    // The steps commands share (workspace_save.cpp).
    // What a refused save of the shown record leads to: leaving it unasked (autosave) drops the
    // change (the user was told), Save or a Yes to saving it keeps it on screen, closing asks
    // whether to close and lose it.
    enum class OnRefusal { drop_and_go_on, stop, ask_to_lose };
    // What a save that does not reach the file leads to: the change stays in the store, marked
    // unwritten (Save, autosave), or it is taken back out of the store and counts as refused, so
    // that the user who said Yes to saving it sees the typing stay on screen, unsaved.
    enum class OnWriteFailure { keep_in_store, take_back };
    // Before the shown record leaves the screen: its change is saved (asked first, unless
    // autosave), or dropped when the user says so. False when the command is to stop: the user
    // cancelled, or the save the user said Yes to was refused or did not reach the file.
    // on_refusal is what a refused autosave leads to.
    Step<bool> leave_shown(Draft draft, OnRefusal on_refusal);
    // Saves the shown record (moved to the end of its store, and shown no more). True after a
    // save that was done or, kept in the store, could not reach the file (told), and, with
    // drop_and_go_on, after a refused one.
    Step<bool> save_shown(Draft draft, bool moving_on, OnRefusal on_refusal,
                          OnWriteFailure on_write_failure = OnWriteFailure::keep_in_store);
    // What a refused save leads to (the user was told why): true when the command goes on. A
    // save taken back from the store because the file did not get it counts as unwritten.
    Step<bool> after_refusal(OnRefusal on_refusal, bool unwritten = false);
    // A save the file did not get, taken back out of the current store: the lines it took out
    // (kept only when it may be taken back), where it appended, and what it changed besides.
    struct SaveTakenBack {
        bool unwritten = false;
        std::uint64_t merges = 0;
        bool done_clicked = false;
        std::string today_text;
        std::optional<LineRange> removed;
        std::vector<std::string> lines;
        std::size_t appended_from = 0;
        std::size_t history_pending = 0;
    };
    // The store as it was before the save, its listing rated again; the shown record and its
    // typing are left as they are. False when another program's version came in meanwhile.
    bool take_back_save(const SaveTakenBack& before);
    // What the look at the current store's file before a change decided.
    enum class BeforeWrite { write, cancelled };
    // What a change touches: the record it changes, as the user saw it (nothing: not in the
    // store), and the keyword text it stores.
    struct Touched {
        std::optional<std::string> keys;
        std::optional<std::vector<std::string>> seen;
        std::string new_keys;
    };
    // Another program's newer version of the current store's file is taken in before the user's
    // change is applied to it. Only when that program changed or deleted the record the user
    // changed, or added one of the new keyword text, is the user asked: Yes keeps both versions,
    // No cancels the change (a deletion is not asked about: it is not made, and told).
    Step<BeforeWrite> catch_up_before_change(Question::Action action, Touched touched);
    // Closing: either store's changes a write failed to keep are written now, or the user
    // agrees to lose them.
    Step<bool> let_unwritten_go();
    // What a stopped session kept is offered back, the shown store's first
    // (workspace_recovery.cpp).
    Step<void> offer_what_was_kept();
    // The changes kept in the file at path for the store of the mode; beside_store for the file
    // an older version kept beside it.
    Step<void> offer_kept_in(Mode mode, std::string path, bool beside_store);
    // Changes kept of records made to the store as it is now, as a save makes its change: a
    // record another program changed meanwhile is asked about (or, for a deletion, told and
    // kept).
    Step<void> make_kept_changes(Mode mode, RecordChanges changes);

    // Rules the commands share.
    // The header line a save of the draft stores.
    struct TypedHeader {
        std::string line;
        bool recurs = false;
        std::string today_text;
    };
    TypedHeader typed_header(const Draft& draft) const;
    // The same for a save over the record `over` (a task's unused fields come from it).
    TypedHeader typed_header(const Draft& draft, const std::optional<std::string>& over) const;
    // The option fields a save does not set come from the stored header of the task `over`.
    void carry_unused_fields(std::vector<std::string>& fields,
                             const std::optional<std::string>& over) const;
    // The keyword text a record typed with these keys is known by in the current store.
    std::string significant_keys(const std::string& typed_keys) const {
        return significant_keyword_text(typed_keys, tasks());
    }
    bool refuse_keys(const std::string& keys, bool duplicates_except_shown);
    void tell_lacking(const Draft& draft);

    // The listing of the current store (workspace_listing.cpp).
    void reindex(const std::string& shift_header = {});
    // The current store written after an edit, and the listing passed the edit (built anew when
    // the write took in another program's version).
    void write_and_index(const StoreEdit& edit, const std::string& shift_header = {});
    // The listing built anew when a write took in another program's version meanwhile.
    void follow_merged_store();
    void pass_edit(const StoreEdit& edit, const std::string& shift_header = {});
    void relist(const std::string& search_text);
    // The search box is given the text (the user did not type it).
    void set_search_text(const std::string& text);
    void set_mode(Mode mode);
    void set_filter(Filter filter);
    // The record shown; the typing of the one before is let go.
    void show_keys(const std::string& keys, bool first_otherwise) {
        listing_.show_keys(keys, first_otherwise);
    }
    void show_nothing() { listing_.show_nothing(); }
    // The user's typing is let go: the record shows as stored.
    void drop_typing() { typing_.reset(); }
    // A store new in the current slot (New, Open, Import) is listed with no search, its first
    // record shown.
    void list_afresh();
    // What the desktop asks to see: the store of the mode listed with no search and the filter.
    void list_for_request(Mode mode, Filter filter);
    void add_default_record(Store& store) const;

    // The files (workspace_files.cpp).
    bool read_chosen_store(const std::string& path);
    // The file chosen for Import read whole; false (told) when it cannot be.
    bool read_imported(const std::string& path, Store& imported);
    // The import's records appended to the current store, which is written and listed anew.
    void take_imported(const StoreImport& import, const std::string& path);
    // The current store's file is reloaded when another program changed it and nothing is
    // pending.
    void check_disk();
    // Another program's newer version of the current store's file, just read, taken in: the
    // store's own unwritten changes are applied to it; the list follows, and the shown record
    // unless the user is typing in it (keep_typing).
    void take_newer_version(Store newer, const StoreRead& read, bool keep_typing);
    // Sync tools' conflict copies beside either store are merged into it, written, moved to
    // the backup folder and told (workspace_copies.cpp).
    void merge_conflict_copies();
    void merge_conflict_copy(StoreSlot& slot, const std::string& copy);
    // The day's backup of a store, or what its file held when last read or written: a version
    // both a copy and the store grew from, as far as the program knows.
    Store common_version(const StoreSlot& slot) const;
    // The slot's new store from its file: an empty one gets its default record, and tasks move
    // on.
    void take_store(Store loaded, const StoreRead& read);

    // The day (workspace_day.cpp).
    void bring_tasks_to_today();
    // The recurrence pass over the slot's store, its moves noted as a change of records.
    std::string move_tasks_on(StoreSlot& slot, const Now& now);

    // A change of the current store's records, recorded in its history once the file has it.
    void note_change(ChangeKind kind, std::vector<RecordChange> records) {
        stores_.note_change(current(), kind, std::move(records));
    }
    // Seconds since 1970 by the workspace's clock, for the history's times.
    std::int64_t seconds_now() const;

    // Recovery (workspace_recovery.cpp).
    KeptTyping typing_to_keep(const Draft& draft) const;
    // The stores whose changes the last session's end could not keep are told, once.
    void tell_changes_not_kept();

    Setup setup_;
    Conversation talk_;
    Stores stores_;
    Listing listing_;
    CodePage code_page_;

    Mode mode_ = Mode::notes;
    Filter filter_ = Filter::all;
    Autosave autosave_ = Autosave::off;
    bool text_search_ = false;
    // The user's change of the shown record, for as long as that record stays shown (as of the
    // listing's shown version), and the typing put back from a recovery file, which is shown
    // instead of the stored text until it is saved or dropped.
    struct Typing {
        std::uint64_t showing = 0;
        std::optional<ShownRecord> typed_back;
        // The record as stored when the typing began (nothing: the store did not have it): a
        // version another program put in its place since is asked about before it is replaced.
        std::optional<std::vector<std::string>> typed_over;
    };
    // The typing of the shown record begins now, over the record as stored.
    Typing typing_over_shown(std::optional<ShownRecord> typed_back = std::nullopt) const;
    // A record of the current store as stored, without its trailing empty lines.
    std::optional<std::vector<std::string>> stored_version(const std::string& keys) const;
    std::optional<Typing> typing_;
    bool done_clicked_ = false;
    std::string today_text_;
    Date day_{};
    std::optional<Date> reminder_looked_for_;
    // What the window shows of the mode and of the search box, besides the listing.
    std::uint64_t mode_version_ = 0;
    std::uint64_t search_version_ = 0;
    // The current store's merges when the listing was last built from it.
    std::uint64_t indexed_merges_ = 0;
    // Conflict copies that could not be taken in, as they were then: told once.
    std::set<std::pair<std::string, std::int64_t>> copies_told_;
};

}  // namespace pindrel
