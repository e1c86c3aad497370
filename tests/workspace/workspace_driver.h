// Drives a Workspace as a user would, with another program changing the notes file in between,
// and checks it against a small model of what the file and the store must hold. The choices come
// from a seeded generator (the model test) or from the bytes of a fuzz input (the fuzz target);
// a broken rule ends the run with what broke it and the log of the actions that led there.
//
// The model keeps three lists of records (keyword text and text lines):
//   disk   - what notes.pdln must hold now;
//   mem    - what the workspace's notes store must hold;
//   synced - what the workspace believes the file holds (as it last read or wrote it).
// A write without a "No" to the file-changed question is only right when synced equals disk, and
// its result must be the command applied to mem. Trailing empty lines of a record mean nothing
// (the store keeps one empty line at its end), so records are compared without them; every other
// byte counts.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/file_locations.h"
#include "io/file_stamp.h"
#include "search/headline_rows.h"
#include "store/header_line.h"
#include "store/store.h"
#include "support/file_access_for_tests.h"
#include "workspace/workspace.h"

namespace pindrel::test {

// Where the driver's random choices come from.
class Choices {
  public:
    virtual ~Choices() = default;
    // A number below n (0 when n is 0 or 1).
    virtual std::size_t below(std::size_t n) = 0;
    // The source has nothing more to give: the run ends at the next action.
    virtual bool exhausted() const { return false; }
    bool chance(unsigned percent) { return below(100) < percent; }
};

class SeededChoices : public Choices {
  public:
    explicit SeededChoices(std::uint64_t seed) : random_(seed) {}
    std::size_t below(std::size_t n) override {
        return n <= 1 ? 0 : static_cast<std::size_t>(random_() % n);
    }

  private:
    std::mt19937_64 random_;
};

class ByteChoices : public Choices {
  public:
    ByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t below(std::size_t n) override {
        if (n <= 1) return 0;
        std::size_t value = next();
        if (n > 256) value = value << 8 | next();
        return value % n;
    }
    bool exhausted() const override { return at_ >= size_; }

  private:
    std::size_t next() { return at_ < size_ ? data_[at_++] : 0; }
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

namespace model {

struct Rec {
    std::string keys;
    std::vector<std::string> lines;  // without trailing empty lines
    bool operator==(const Rec&) const = default;
};
using Records = std::vector<Rec>;

inline constexpr std::string_view kMarker = "~^~^~^~";
// Lines before the first header, which no file here should have.
inline constexpr std::string_view kNoRecord = "(lines before the first header)";

template <typename Lines>
Records records_of_lines(const Lines& lines) {
    Records out;
    for (std::string_view line : lines) {
        if (line.starts_with(kMarker)) {
            out.push_back({std::string(line.substr(kMarker.size())), {}});
        } else {
            if (out.empty()) out.push_back({std::string(kNoRecord), {}});
            out.back().lines.emplace_back(line);
        }
    }
    for (Rec& r : out)
        while (!r.lines.empty() && r.lines.back().empty())
            r.lines.pop_back();
    return out;
}

inline Records records_of(const Store& store) {
    return records_of_lines(store);
}

// The records of a file; an error when its lines do not all end with CR LF.
inline Records parse_file(std::string_view bytes, std::string& error) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        if (end == std::string_view::npos || bytes.substr(end, 2) != "\r\n") {
            error = "a line does not end with CR LF";
            break;
        }
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 2);
    }
    return records_of_lines(lines);
}

inline std::string file_bytes(const Records& records) {
    std::string out;
    for (const Rec& r : records) {
        out.append(kMarker).append(r.keys).append("\r\n");
        for (const std::string& line : r.lines)
            out.append(line).append("\r\n");
    }
    return out;
}

inline std::string describe(const Records& records) {
    std::string out = "[";
    for (const Rec& r : records) {
        out += " " + r.keys + "{";
        for (std::size_t i = 0; i < r.lines.size(); ++i)
            out += (i ? "|" : "") + r.lines[i];
        out += "}";
    }
    return out + " ]";
}

inline const Rec* find(const Records& records, std::string_view keys) {
    for (const Rec& r : records)
        if (r.keys == keys) return &r;
    return nullptr;
}

inline bool erase_keys(Records& records, std::string_view keys) {
    for (auto it = records.begin(); it != records.end(); ++it)
        if (it->keys == keys) {
            records.erase(it);
            return true;
        }
    return false;
}

// The same records in any order (the order a merge of reloaded and kept changes puts them in is
// the workspace's own choice).
inline bool same_set(Records a, Records b) {
    auto by_keys = [](const Rec& x, const Rec& y) {
        return std::tie(x.keys, x.lines) < std::tie(y.keys, y.lines);
    };
    std::sort(a.begin(), a.end(), by_keys);
    std::sort(b.begin(), b.end(), by_keys);
    return a == b;
}

inline Rec default_record() {
    return records_of_lines(std::vector<std::string>{default_note_record()}).front();
}

inline Rec rec_of(const Draft& draft) {
    Rec r{draft.keys, draft.lines};
    while (!r.lines.empty() && r.lines.back().empty())
        r.lines.pop_back();
    return r;
}

inline std::vector<std::string> split_text(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end == std::string::npos ? end : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// What a command does to a store.
struct Op {
    enum class Kind { save, add, remove, import, flush };
    Kind kind = Kind::flush;
    std::string shown;  // save, remove: the shown record's keyword text
    Rec rec;            // save, add: what was typed
    Records imported;   // import: the other file's records
    Question::Action action = Question::Action::save_staying;
};

inline Records apply(const Op& op, Records base) {
    switch (op.kind) {
        case Op::Kind::save:
            // The record is known by its keyword text: when another program took it away, the
            // typed one is added, and no other record goes.
            erase_keys(base, op.shown);
            base.push_back(op.rec);
            break;
        case Op::Kind::add:
            base.push_back(op.rec);
            break;
        case Op::Kind::remove:
            if (erase_keys(base, op.shown) && base.empty()) base.push_back(default_record());
            break;
        case Op::Kind::import: {
            std::set<std::string> taken;
            for (const Rec& r : base)
                taken.insert(r.keys);
            for (Rec r : op.imported) {
                if (taken.count(r.keys)) {
                    while (taken.count(r.keys))
                        r.keys += '+';
                    taken.insert(r.keys);
                }
                base.push_back(std::move(r));
            }
            break;
        }
        case Op::Kind::flush:
            break;
    }
    return base;
}

}  // namespace model

// One run: a fresh folder, a workspace started in it, and up to `steps` actions.
class WorkspaceDriver {
  public:
    explicit WorkspaceDriver(Choices& choices) : choices_(choices) {
        namespace fs = std::filesystem;
        // Every save is flushed to disk: memory-backed files keep thousands of runs quick.
        const fs::path base = fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0
                                  ? fs::path("/dev/shm")
                                  : fs::temp_directory_path();
        std::string pattern = (base / "pindrel-model-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        files_ = locate_files(folder_ + "/", true, "", "");
        notes_path_ = folder_ + "/notes.pdln";
        import_path_ = folder_ + "/other.pdln";
        fake_time_ = fs::file_time_type::clock::now() + std::chrono::hours(24 * 30);
    }
    ~WorkspaceDriver() {
        ws_.reset();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    WorkspaceDriver(const WorkspaceDriver&) = delete;
    WorkspaceDriver& operator=(const WorkspaceDriver&) = delete;

    // True when every rule held for up to `steps` actions.
    bool run(std::size_t steps) {
        try {
            if (folder_.empty()) fail("no temporary folder");
            begin();
            for (std::size_t i = 0; i < steps && !choices_.exhausted(); ++i) {
                step_ = i + 1;
                act();
                check_state();
            }
            return failure_.empty();
        } catch (const Broken&) {
            return false;
        }
    }
    const std::string& failure() const { return failure_; }
    const std::string& log() const { return log_; }

  private:
    using Records = model::Records;
    using Rec = model::Rec;
    using Op = model::Op;
    struct Broken {};
    enum class Outcome { written, refused, kept, unwritten };

    // ----- the world -----

    Workspace::Setup setup() const {
        Workspace::Setup s;
        s.files = files_;
        s.screen = {1280, 1024};
        s.locale_name = "C";
        s.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        s.file_access = &access_;
        s.background_write_from = SIZE_MAX;  // every write ends before the call returns
        return s;
    }

    void begin() {
        Records first;
        const std::size_t count = 2 + choices_.below(5);
        for (std::size_t i = 0; i < count; ++i)
            first.push_back({fresh_keys("rec"), text()});
        other_program_writes(first, false, "writes the first file");
        start_workspace();
        if (choices_.chance(30)) set_autosave(true);
    }

    void start_workspace() {
        ws_.reset();
        ws_ = std::make_unique<Workspace>(setup());
        note("start");
        const Reply r = call([&] { return ws_->start(); });
        if (r.file_question) fail("start asks for a file");
        if (r.question && r.question->kind != Question::Kind::restore_typing)
            fail("start asks " + question_name(r.question->kind));
        if (r.question.has_value() != kept_.has_value())
            fail(kept_ ? "the typing kept at the session's end is not offered at start"
                       : "start offers typing nobody kept");
        mem_ = synced_ = disk_;
        touched_ = false;
        write_failed_ = false;
        typed_ = false;
        ws_->set_autosave(autosave_ ? Autosave::on : Autosave::off);
        check_memory("after start");
        take_shown();
        if (r.question) offered_back(*r.question);
    }

    // ----- the session's end, and the typing it kept -----

    struct Kept {
        std::string shown;  // the record it was typed into
        Draft draft;
    };

    std::string kept_path() const { return notes_path_ + ".recovery"; }

    // The session ends (a logout, kill -TERM): nothing is asked. With autosave the typed change
    // is saved unless another program changed the file unseen, its keywords are refused or the
    // file cannot be written; a typed change that is not in the file then is kept beside it.
    void act_session_end() {
        if (ws_->mode() != Mode::notes) return act_switch_mode();
        note("the session ends");
        const bool typed = typed_;
        const Draft typed_draft = draft_;
        Op op;
        op.kind = Op::Kind::save;
        op.shown = shown_.value_or("");
        op.rec = model::rec_of(typed_draft);
        const bool save_expected =
            typed && autosave_ && !touched_ && !denied_ && !may_refuse(op);
        bool kept = false;
        call([&] {
            kept = ws_->end_session(draft_);
            return Reply{};
        });
        if (!kept) fail("the typing could not be kept");
        if (ws_->asking()) fail("a question is open after the session ended");
        bool typed_in_file = false;
        if (unaccounted_write_) {
            // The typed change (with autosave), and changes a write failed to keep: only over
            // the version of the file the workspace has seen.
            const Records saved = model::apply(op, mem_);
            typed_in_file = typed && autosave_ && written_ == saved;
            take_write(typed_in_file ? saved : mem_);
        }
        if (save_expected && !typed_in_file)
            fail("autosave did not save the typed change at the session's end");
        if (typed && !typed_in_file) kept_ = Kept{op.shown, typed_draft};
        if (std::filesystem::exists(kept_path()) != kept_.has_value())
            fail(kept_ ? "no typing kept beside the file" : "typing kept that is in the file");
        typed_ = false;
        note("  starting again");
        start_workspace();
    }

    // The next start offers the kept typing: Yes puts it on screen unsaved over its record,
    // No throws it away, Cancel keeps it for the start after.
    void offered_back(const Question& q) {
        if (q.keys != kept_->draft.keys)
            fail("offers \"" + q.keys + "\" back, \"" + kept_->draft.keys + "\" was kept");
        const Picked p = pick(q);
        const Reply r = answer(p);
        no_write("when kept typing was offered");
        if (r.question || r.file_question) fail("the offer asked again");
        const bool still_kept = std::filesystem::exists(kept_path());
        if (still_kept != (p.meant == Answer::cancel))
            fail(still_kept ? "the kept typing stayed after the answer"
                            : "Cancel threw the kept typing away");
        if (p.meant == Answer::cancel) return;
        if (p.meant == Answer::yes) {
            const auto shown = ws_->shown();
            if (!shown || !ws_->edited()) fail("Yes did not put the kept typing on screen");
            std::string text;
            for (std::size_t i = 0; i < kept_->draft.lines.size(); ++i)
                text += (i ? "\n" : "") + kept_->draft.lines[i];
            if (shown->keys != kept_->draft.keys || shown->text != text)
                fail("the typing put back is \"" + shown->keys + "\" " + shown->text);
            shown_ = kept_->shown;
            draft_ = kept_->draft;
            typed_ = true;
        } else if (ws_->edited()) {
            fail("No put the kept typing on screen");
        }
        kept_.reset();
    }

    // The file cannot be written for a while (a full disk, a permission taken away).
    void deny_writes(bool deny) {
        denied_ = deny;
        if (deny)
            access_.unwritable.insert(notes_path_);
        else
            access_.unwritable.clear();
        note(deny ? "the notes file cannot be written" : "the notes file can be written again");
    }

    bool listed(const std::string& keys) const {
        const auto rows = ws_->rows();
        for (const HeadlineRow row : *rows)
            if (row_keywords(*ws_->index(), row) == keys) return true;
        return false;
    }

    void set_autosave(bool on) {
        autosave_ = on;
        ws_->set_autosave(on ? Autosave::on : Autosave::off);
        note(on ? "autosave on" : "autosave off");
    }

    std::string read_file() const {
        std::ifstream in(notes_path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Another program rewrites the notes file, in place or by renaming a new file over it, with
    // a modification time of its own.
    void other_program_writes(const Records& next, bool in_place, const std::string& what) {
        namespace fs = std::filesystem;
        const std::string bytes = model::file_bytes(next);
        const std::string target = in_place ? notes_path_ : folder_ + "/.other-program.tmp";
        {
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        fake_time_ += std::chrono::seconds(1);
        fs::last_write_time(target, fake_time_);
        if (!in_place) fs::rename(target, notes_path_);
        disk_ = next;
        touched_ = true;
        stamp_ = stamp_of(notes_path_);
        bytes_ = bytes;
        note("other program " + what + (in_place ? " in place" : " by rename") + " -> " +
             model::describe(disk_));
    }

    // ----- calls, and what they wrote -----

    template <typename F>
    Reply call(F&& f) {
        if (unaccounted_write_) fail("the file was written when no command could write it");
        Reply r = f();
        const FileStamp now = stamp_of(notes_path_);
        if (!(now == stamp_)) {
            stamp_ = now;
            bytes_ = read_file();
            std::string error;
            written_ = model::parse_file(bytes_, error);
            if (!error.empty()) fail("the workspace wrote a broken file: " + error);
            unaccounted_write_ = true;
            note("  wrote " + model::describe(written_));
        } else if (read_file() != bytes_) {
            fail("the file changed without a new stamp");
        }
        for (const Notice& n : r.notices)
            note("  notice " + notice_name(n.kind) + (n.keys.empty() ? "" : " " + n.keys));
        if (r.question)
            note("  question " + question_name(r.question->kind) + " \"" + r.question->keys +
                 "\"" + (r.question->with_cancel ? " with cancel" : ""));
        if (r.file_question) note("  file question");
        if (r.completed) note("  completed");
        return r;
    }

    // The last call's write is the one expected. The workspace must have seen what the file
    // held, or have been told by the user's "No" to write over it.
    void take_write(const Records& expected, const Records* or_as_set = nullptr) {
        if (!unaccounted_write_) fail("expected a write of " + model::describe(expected));
        unaccounted_write_ = false;
        if (synced_ != disk_)
            fail("wrote over another program's change without asking: the file held " +
                 model::describe(disk_) + ", the workspace had seen " + model::describe(synced_) +
                 ", it wrote " + model::describe(written_));
        if (written_ != expected && !(or_as_set && model::same_set(written_, *or_as_set)))
            fail("wrote " + model::describe(written_) + ", expected " +
                 model::describe(expected) + differences(expected, written_));
        disk_ = mem_ = synced_ = written_;
        touched_ = false;
        write_failed_ = false;
        unwritten_keys_.clear();
    }

    void no_write(const char* when) {
        if (unaccounted_write_)
            fail(std::string("wrote ") + model::describe(written_) + " " + when +
                 "; the file held " + model::describe(disk_) + differences(disk_, written_));
    }

    // What a write lost and what it put in that it should not have.
    static std::string differences(const Records& expected, const Records& written) {
        std::string lost, extra;
        for (const Rec& r : expected)
            if (std::find(written.begin(), written.end(), r) == written.end())
                lost += " " + model::describe({r});
        for (const Rec& r : written)
            if (std::find(expected.begin(), expected.end(), r) == expected.end())
                extra += " " + model::describe({r});
        return (lost.empty() ? "" : "; lost" + lost) + (extra.empty() ? "" : "; not expected" + extra);
    }

    Records memory() const { return model::records_of(ws_->store(Mode::notes)); }

    void check_memory(const std::string& when) {
        const Records held = memory();
        if (held != mem_)
            fail("the notes store holds " + model::describe(held) + " " + when + ", expected " +
                 model::describe(mem_));
    }

    // ----- questions -----

    struct Picked {
        Answer sent;   // what the workspace is given
        Answer meant;  // what the user chose: Escape chooses nothing that loses anything
    };

    // Escape never drops typing, deletes, loses unwritten changes or writes over a file.
    static bool safe_escape(const Question& q) {
        switch (q.kind) {
            case Question::Kind::save_changes:
            case Question::Kind::file_changed:
                return q.escape != Answer::no;
            case Question::Kind::delete_record:
            case Question::Kind::lose_unwritten:
            case Question::Kind::lose_refused_change:
                return q.escape != Answer::yes;
            case Question::Kind::restore_typing:
                return q.escape == Answer::cancel;
        }
        return false;
    }

    Picked pick(const Question& q) {
        if (!q.offers(q.escape)) fail("Escape gives an answer the box does not offer");
        const std::size_t n = q.with_cancel ? 4 : 3;
        switch (choices_.below(n)) {
            case 0:
                note("  answer yes");
                return {Answer::yes, Answer::yes};
            case 1:
                note("  answer no");
                return {Answer::no, Answer::no};
            case 3:
                note("  answer cancel");
                return {Answer::cancel, Answer::cancel};
            default:
                break;
        }
        note("  press Escape");
        if (!safe_escape(q)) {
            // What the user may expect: the fault is reported here and, through the file, below.
            record_failure(std::string("Escape on ") + question_name(q.kind) +
                           " answers what loses the user's or another program's work");
            const bool keeps = q.kind == Question::Kind::delete_record ||
                               q.kind == Question::Kind::lose_unwritten ||
                               q.kind == Question::Kind::lose_refused_change;
            return {q.escape, keeps ? Answer::no : q.with_cancel ? Answer::cancel : Answer::yes};
        }
        return {q.escape, q.escape};
    }

    Reply answer(const Picked& p) {
        return call([&] { return ws_->answer(p.sent); });
    }

    // While a question is open every other command is refused and changes nothing.
    void maybe_try_other_command() {
        if (!choices_.chance(25)) return;
        const Records held = memory();
        const bool edited = ws_->edited();
        const std::size_t listed = ws_->rows()->size();
        std::string what;
        Reply r = call([&] {
            switch (choices_.below(9)) {
                case 0:
                    what = "show_row";
                    return ws_->show_row(choices_.below(listed + 1), draft_);
                case 1:
                    what = "type_search";
                    return ws_->type_search("zz", draft_);
                case 2:
                    what = "save";
                    return ws_->save(draft_);
                case 3:
                    what = "add";
                    return ws_->add(draft_);
                case 4:
                    what = "remove";
                    return ws_->remove();
                case 5:
                    what = "close";
                    return ws_->close(draft_);
                case 6:
                    what = "switch_mode";
                    return ws_->switch_mode(draft_);
                case 7:
                    what = "import_store";
                    return ws_->import_store(draft_);
                default:
                    what = "notice_disk_change";
                    return ws_->notice_disk_change();
            }
        });
        note("  (" + what + " while asking)");
        if (r.question || r.file_question || !r.notices.empty() || r.completed)
            fail(what + " while a question is open was not refused");
        no_write("by a command refused under a question");
        if (!ws_->asking()) fail(what + " under a question closed the question");
        if (memory() != held || ws_->edited() != edited)
            fail(what + " under a question changed the workspace");
    }

    // Another program appends a record while the user looks at a question.
    void maybe_change_under_question() {
        if (!choices_.chance(8)) return;
        Records next = disk_;
        next.push_back({fresh_keys("late"), text()});
        other_program_writes(next, choices_.chance(50), "appends under the question");
    }

    void open_question(const Question& q) {
        if (!safe_escape(q))
            note("  (Escape on this box answers " + answer_name(q.escape) + ")");
        maybe_try_other_command();
        maybe_change_under_question();
    }

    // ----- carrying out one change of the store -----

    static bool has(const Reply& r, Notice::Kind kind) {
        return std::any_of(r.notices.begin(), r.notices.end(),
                           [&](const Notice& n) { return n.kind == kind; });
    }

    bool may_refuse(const Op& op) const {
        if (op.kind != Op::Kind::save && op.kind != Op::Kind::add) return false;
        return op.rec.keys.size() < 2 || taken(op, mem_) || taken(op, disk_);
    }
    bool must_refuse(const Op& op) const {
        if (op.kind != Op::Kind::save && op.kind != Op::Kind::add) return false;
        return op.rec.keys.size() < 2 || (taken(op, mem_) && taken(op, disk_));
    }
    static bool taken(const Op& op, const Records& base) {
        for (const Rec& r : base)
            if (r.keys == op.rec.keys && !(op.kind == Op::Kind::save && r.keys == op.shown))
                return true;
        return false;
    }

    // What reloading the file gives when changes are kept that never reached it: the file, or
    // the file with those changes laid over it.
    Records merged_reload() const {
        Records merged = disk_;
        for (const std::string& keys : unwritten_keys_) {
            model::erase_keys(merged, keys);
            if (const Rec* kept = model::find(mem_, keys)) merged.push_back(*kept);
        }
        return merged;
    }

    // The store after a reload (and `applied`, when given, on top): the file as read, or, when
    // changes were kept that never reached the file, the file with those laid over it.
    void adopt_store(const std::optional<Records>& merged, const Op* applied) {
        const Records held = memory();
        const Records expected = applied ? model::apply(*applied, mem_) : mem_;
        if (held != expected &&
            !(merged && model::same_set(held, applied ? model::apply(*applied, *merged) : *merged)))
            fail("the notes store holds " + model::describe(held) + ", expected " +
                 model::describe(expected));
        mem_ = held;
        if (mem_ == synced_) unwritten_keys_.clear();
        if (mem_ != synced_) write_failed_ = true;
    }

    // The workspace carries out `op` from the call that gave `r`, asking first when another
    // program changed the file. `r` is left at the first reply the op does not account for.
    Outcome carry_out(const Op& op, Reply& r) {
        bool asked = false;
        bool reloaded = false;
        std::optional<Records> merged;  // a reload that kept unwritten changes
        for (;;) {
            if (unaccounted_write_) {
                if (must_refuse(op)) fail("wrote a record whose keyword text must be refused");
                const Records as_merged = merged ? model::apply(op, *merged) : Records{};
                take_write(model::apply(op, mem_), merged ? &as_merged : nullptr);
                return Outcome::written;
            }
            if (has(r, Notice::Kind::duplicate_keys) || has(r, Notice::Kind::short_keys)) {
                if (!may_refuse(op)) fail("refused a keyword text that is free");
                adopt_store(merged, nullptr);
                return Outcome::refused;
            }
            const bool changed = has(r, Notice::Kind::changed_not_written_over);
            const bool unable = has(r, Notice::Kind::unable_to_write);
            if (changed || unable) {
                if (changed && !touched_) fail("told of a change no other program made");
                if (unable && !denied_) fail("told a write failed that nothing stopped");
                // The store keeps the change; the file keeps what it held.
                write_failed_ = true;
                adopt_store(merged, &op);
                for (const std::string& keys : {op.shown, op.rec.keys})
                    if (!keys.empty()) unwritten_keys_.insert(keys);
                for (const Rec& i : op.imported)
                    unwritten_keys_.insert(i.keys);
                // (unsaved() speaks of the current store: a mode switch may have gone on.)
                if (ws_->mode() == Mode::notes && !ws_->unsaved())
                    fail("a change that did not reach the file is not unsaved");
                return Outcome::unwritten;
            }
            if (r.question && r.question->kind == Question::Kind::file_changed) {
                const Question q = *r.question;
                if (asked) fail("asked twice whether to write over the file");
                asked = true;
                if (!touched_) fail("asked about a change no other program made");
                if (q.action != op.action)
                    fail("the file-changed question names another action");
                // The version the box speaks of; another program may write again under it.
                const Records asked_about = disk_;
                const FileStamp stamp_asked_about = stamp_;
                open_question(q);
                const Picked p = pick(q);
                r = answer(p);
                if (p.meant == Answer::no) {
                    // The user chose to write over the file as the box found it; a version
                    // written while it was open is still unseen.
                    synced_ = asked_about;
                    touched_ = !(stamp_ == stamp_asked_about);
                    continue;
                }
                if (p.meant == Answer::cancel) {
                    no_write("after Cancel");
                    check_memory("after Cancel");
                    return Outcome::kept;
                }
                // Yes: the file is read again; what was typed is kept.
                const bool lenient = mem_ != synced_;
                if (lenient) merged = merged_reload();
                // The command may go on into the file as read (leaving the record must).
                mem_ = synced_ = disk_;
                touched_ = false;
                write_failed_ = false;
                reloaded = true;
                continue;
            }
            if (reloaded && op.action != Question::Action::save_moving_on) {
                adopt_store(merged, nullptr);
                return Outcome::kept;
            }
            // Nothing written and nothing said: only right when there was nothing to change.
            if (model::apply(op, mem_) != mem_)
                fail(reloaded ? "after Yes to reloading, the typed change of \"" + op.shown +
                                    "\" was neither saved into the file nor refused"
                              : "the change was neither written nor refused nor asked about");
            return Outcome::written;
        }
    }

    // ----- leaving the shown record -----

    // The first reply of a command that leaves the shown record. The typed change is saved
    // (asked first unless autosave), dropped when the user says so, or the command stops.
    // Returns whether the command goes on; `r` is left at the reply that follows.
    bool leave(Reply& r) {
        if (!typed_) {
            if (r.question && r.question->kind == Question::Kind::save_changes)
                fail("asked to save changes nobody typed");
            return true;
        }
        if (!autosave_) {
            if (!r.question || r.question->kind != Question::Kind::save_changes)
                fail("the typed change of \"" + *shown_ + "\" was left without a question");
            const Question q = *r.question;
            if (q.keys != *shown_ && q.keys != draft_.keys)
                fail("the save question names \"" + q.keys + "\", shown is \"" + *shown_ + "\"");
            open_question(q);
            const Picked p = pick(q);
            r = answer(p);
            if (r.question && r.question->kind == Question::Kind::save_changes)
                fail("one command asked twice to save the same changes");
            if (p.meant == Answer::no) {
                typed_ = false;
                return true;
            }
            if (p.meant == Answer::cancel) {
                no_write("after Cancel");
                if (!ws_->edited()) fail("Cancel dropped the typed change");
                return false;
            }
        } else if (r.question && r.question->kind == Question::Kind::save_changes) {
            fail("asked to save changes with autosave on");
        }
        Op op;
        op.kind = Op::Kind::save;
        op.shown = *shown_;
        op.rec = model::rec_of(draft_);
        op.action = Question::Action::save_moving_on;
        switch (carry_out(op, r)) {
            case Outcome::written:
            case Outcome::unwritten:
                typed_ = false;
                return true;
            case Outcome::refused:
                // Closing asks whether to close anyway and lose the refused change.
                if (r.question && r.question->kind == Question::Kind::lose_refused_change) {
                    const Question q = *r.question;
                    open_question(q);
                    const Picked p = pick(q);
                    r = answer(p);
                    if (p.meant == Answer::yes) {
                        typed_ = false;
                        return true;
                    }
                    if (!ws_->edited()) fail("a refused change was dropped though kept");
                    return false;
                }
                // Told, then either stopped with the typing kept or gone on without it.
                if (ws_->edited()) return false;
                typed_ = false;
                return true;
            case Outcome::kept:
                if (!ws_->edited()) fail("the typed change was dropped when the save stopped");
                return false;
        }
        return false;
    }

    // ----- actions -----

    void act() {
        const std::size_t roll = choices_.below(100);
        if (roll < 18) return act_edit();
        if (roll < 28) return act_save();
        if (roll < 40) return act_show_row();
        if (roll < 48) return act_type_search();
        if (roll < 55) return act_add();
        if (roll < 61) return act_remove();
        if (roll < 76) return act_other_program();
        if (roll < 84) return act_notice_disk_change();
        if (roll < 88) return act_switch_mode();
        if (roll < 90) return act_tick_text_search();
        if (roll < 93) return act_import();
        if (roll < 95) return act_close();
        if (roll < 96) return act_session_end();
        if (roll < 97) return deny_writes(!denied_);
        if (roll < 99) return set_autosave(!autosave_);
        return act_stray_answer();
    }

    std::string fresh_keys(const char* prefix) {
        static constexpr const char* kWords[] = {"alpha", "bravo", "delta", "echo"};
        return std::string(prefix) + kWords[choices_.below(4)] + std::to_string(++fresh_);
    }

    std::vector<std::string> text() {
        static constexpr const char* kWords[] = {"lorem", "ipsum", "dolor", "amet", "sit"};
        std::vector<std::string> lines(1 + choices_.below(3));
        for (std::string& line : lines) {
            line = kWords[choices_.below(5)];
            line += " t" + std::to_string(++fresh_);
        }
        return lines;
    }

    // The user types into the shown record: new text, and now and then a new keyword text, one
    // another record has, or one too short.
    void act_edit() {
        if (!ws_->editing()) return act_show_row();
        Draft d = draft_;
        const std::size_t roll = choices_.below(100);
        if (roll < 12) {
            d.keys = fresh_keys("u");
        } else if (roll < 20) {
            if (const auto other = other_keys()) d.keys = *other;
        } else if (roll < 24) {
            d.keys = "z";
        }
        d.lines = text();
        draft_ = d;
        typed_ = true;
        ws_->mark_edited();
        note("type \"" + d.keys + "\" " + model::describe({model::rec_of(d)}));
    }

    // A keyword text of another record that both the store and the file hold.
    std::optional<std::string> other_keys() {
        std::vector<std::string> both;
        for (const Rec& r : mem_)
            if (r.keys != shown_.value_or("") && model::find(disk_, r.keys)) both.push_back(r.keys);
        if (both.empty()) return std::nullopt;
        return both[choices_.below(both.size())];
    }

    void act_save() {
        if (!ws_->unsaved()) return act_edit();
        Op op;
        // A listed record is saved (moved to the end) even when nothing was typed.
        if (typed_ || ws_->shown_row()) {
            note("save \"" + draft_.keys + "\"");
            op.kind = Op::Kind::save;
            op.shown = *shown_;
            op.rec = model::rec_of(draft_);
            op.action = Question::Action::save_staying;
        } else {
            // Nothing typed: the store's changes that did not reach the file are written again.
            note("save the unwritten changes");
        }
        Reply r = call([&] { return ws_->save(draft_); });
        switch (carry_out(op, r)) {
            case Outcome::written:
                typed_ = false;
                break;
            case Outcome::unwritten:
                typed_ = ws_->edited();
                break;
            case Outcome::refused:
            case Outcome::kept:
                if (typed_ && !ws_->edited()) fail("the typed change was dropped by a save");
                break;
        }
        end_command(r);
        if (op.kind == Op::Kind::save && !typed_ && listed(op.rec.keys) && shown_ != op.rec.keys)
            fail("after saving \"" + op.rec.keys + "\" the editor shows " +
                 (shown_ ? "\"" + *shown_ + "\"" : "nothing"));
    }

    void act_add() {
        if (!ws_->editing()) return act_show_row();
        Draft d = draft_;
        const std::size_t roll = choices_.below(100);
        if (roll < 80) {
            d.keys = fresh_keys("n");
        } else if (roll < 90) {
            if (const auto other = other_keys()) d.keys = *other;
        } else if (roll < 95) {
            d.keys = "q";
        }
        if (choices_.chance(70)) d.lines = text();
        draft_ = d;
        typed_ = true;
        ws_->mark_edited();
        note("add \"" + d.keys + "\" " + model::describe({model::rec_of(d)}));
        Op op;
        op.kind = Op::Kind::add;
        op.shown = *shown_;
        op.rec = model::rec_of(d);
        op.action = Question::Action::add;
        Reply r = call([&] { return ws_->add(draft_); });
        switch (carry_out(op, r)) {
            case Outcome::written:
            case Outcome::unwritten:
                typed_ = false;
                break;
            case Outcome::refused:
            case Outcome::kept:
                if (!ws_->edited()) fail("the typed change was dropped by Add");
                break;
        }
        end_command(r);
    }

    void act_remove() {
        note("delete " + (shown_ ? "\"" + *shown_ + "\"" : std::string("(nothing shown)")));
        // Only a listed record can be chosen for deleting.
        const bool chosen = ws_->shown_row().has_value();
        Reply r = call([&] { return ws_->remove(); });
        if (!chosen) {
            if (r.question) fail("asked to delete with no record chosen");
            return end_command(r);
        }
        if (!r.question || r.question->kind != Question::Kind::delete_record)
            fail("delete did not ask first");
        const Question q = *r.question;
        if (q.keys != *shown_) fail("the delete question names \"" + q.keys + "\"");
        open_question(q);
        const Picked p = pick(q);
        r = answer(p);
        if (p.meant != Answer::yes) {
            no_write("after not deleting");
            return end_command(r);
        }
        Op op;
        op.kind = Op::Kind::remove;
        op.shown = *shown_;
        op.action = Question::Action::remove;
        const bool was_typed = typed_;
        switch (carry_out(op, r)) {
            case Outcome::written:
            case Outcome::unwritten:
                typed_ = false;
                break;
            case Outcome::refused:
                fail("a delete was refused");
            case Outcome::kept:
                if (was_typed && !ws_->edited()) fail("a stopped delete dropped the typing");
                break;
        }
        end_command(r);
    }

    // The listing is checked by a rule of its own; the shown record follows the listing.
    void act_type_search() {
        std::string text;
        const std::size_t roll = choices_.below(10);
        if (roll < 6 && !mem_.empty()) {
            const std::string& keys = mem_[choices_.below(mem_.size())].keys;
            std::size_t letters = 0;
            while (letters < keys.size() && keys[letters] >= 'a' && keys[letters] <= 'z')
                ++letters;
            text = keys.substr(0, letters == 0 ? keys.size() : 1 + choices_.below(letters));
            if (roll < 2) text = keys;
        } else if (roll < 7) {
            text = "zzqx";
        }
        note("search \"" + text + "\"");
        Reply r = call([&] { return ws_->type_search(text, draft_); });
        leave(r);
        end_command(r);
    }

    void act_show_row() {
        const auto rows = ws_->rows();
        if (rows->empty()) return act_type_search();
        const std::size_t row = choices_.below(rows->size());
        const std::string target(row_keywords(*ws_->index(), (*rows)[row]));
        note("show row " + std::to_string(row) + " \"" + target + "\"");
        const bool same = ws_->shown_row() == row;
        Reply r = call([&] { return ws_->show_row(row, draft_); });
        // The shown record's own row may show it again or leave it be.
        if (same && !r.question && !r.completed && r.notices.empty()) return end_command(r);
        const bool went_on = leave(r);
        end_command(r);
        if (went_on && listed(target) && shown_ != target)
            fail("clicked \"" + target + "\", the editor shows " +
                 (shown_ ? "\"" + *shown_ + "\"" : "nothing"));
    }

    void act_tick_text_search() {
        const bool tick = !ws_->text_search();
        note(tick ? "tick Search Text" : "untick Search Text");
        Reply r = call([&] { return ws_->tick_text_search(tick, draft_); });
        leave(r);
        end_command(r);
    }

    void act_switch_mode() {
        note("switch to tasks");
        Reply r = call([&] { return ws_->switch_mode(draft_); });
        if (!leave(r)) return end_command(r);
        if (ws_->mode() != Mode::tasks) fail("switching went on but stayed in notes");
        if (r.question || r.file_question) fail("switching to tasks asked a question");
        no_write("on switching to tasks");
        note("switch back to notes");
        const Reply back = call([&] { return ws_->switch_mode(Draft{}); });
        if (ws_->mode() != Mode::notes) fail("switching back stayed in tasks");
        // The notes file may be read again on the way back, when nothing is pending.
        if (const Records held = memory(); held != mem_) {
            if (held != disk_ || write_failed_)
                fail("back in notes the store holds " + model::describe(held));
            mem_ = synced_ = disk_;
            touched_ = false;
            write_failed_ = false;
        }
        end_command(back);
    }

    void act_import() {
        // Now and then a record of the notes file's name, which the import renames.
        Records file;
        for (std::size_t n = 1 + choices_.below(2); n > 0; --n) {
            const std::string& clash = disk_.empty() ? "" : disk_[choices_.below(disk_.size())].keys;
            const bool again = !clash.empty() && model::find(file, clash);
            file.push_back({choices_.chance(25) && !again ? clash : fresh_keys("i"), text()});
        }
        {
            const std::string bytes = model::file_bytes(file);
            std::ofstream out(import_path_, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        note("import " + model::describe(file));
        Reply r = call([&] { return ws_->import_store(draft_); });
        if (!leave(r)) return end_command(r);
        if (!r.file_question) fail("import chose no file");
        if (r.file_question->kind != FileQuestion::Kind::import_store)
            fail("import asked for another kind of file");
        maybe_try_other_command();
        maybe_change_under_question();
        if (choices_.chance(15)) {
            note("  cancel the file chooser");
            r = call([&] { return ws_->answer_file(std::nullopt); });
            no_write("after the chooser was cancelled");
            return end_command(r);
        }
        r = call([&] { return ws_->answer_file(import_path_); });
        Op op;
        op.kind = Op::Kind::import;
        op.imported = file;
        op.action = Question::Action::import;
        carry_out(op, r);
        end_command(r);
    }

    // Closing: the typed change is asked about, unwritten changes are written or let go, and a
    // closed window is started again on the same files.
    void act_close() {
        note("close");
        Reply r = call([&] { return ws_->close(draft_); });
        if (!leave(r)) {
            if (r.completed) fail("closed although the typed change was kept");
            return end_command(r);
        }
        bool let_go = false;
        while (r.question) {
            const Question q = *r.question;
            if (q.kind == Question::Kind::file_changed) {
                Op op;
                op.kind = Op::Kind::flush;
                op.action = q.action;
                carry_out(op, r);
                continue;
            }
            if (q.kind != Question::Kind::lose_unwritten)
                fail("close asked " + question_name(q.kind));
            if (!write_failed_) fail("asked to lose changes when all were written");
            open_question(q);
            const Picked p = pick(q);
            r = answer(p);
            if (p.meant == Answer::yes) let_go = true;
        }
        if (unaccounted_write_) take_write(mem_);  // the unwritten changes, at last
        if (!r.completed) return end_command(r);
        if (write_failed_ && !let_go) fail("closed with changes not written and not let go");
        if (typed_) fail("closed with a typed change neither saved nor dropped");
        note("  window closed; starting again");
        start_workspace();
    }

    void act_notice_disk_change() {
        note("file watcher");
        const bool pending = typed_ || write_failed_;
        const Reply r = call([&] { return ws_->notice_disk_change(); });
        if (r.question || r.file_question) fail("the file watcher asked a question");
        no_write("on a file watcher's call");
        if (pending) {
            check_memory("after the watcher while changes were pending");
        } else if (memory() != disk_) {
            fail("the watcher did not reload the changed file: the store holds " +
                 model::describe(memory()) + ", the file " + model::describe(disk_));
        } else if (mem_ != disk_) {
            mem_ = synced_ = disk_;
            touched_ = false;
            write_failed_ = false;
        }
        end_command(r);
    }

    // Another program's change of notes.pdln.
    void act_other_program() {
        Records next = disk_;
        std::string what;
        const auto pick_index = [&] {
            if (shown_ && choices_.chance(50))
                for (std::size_t i = 0; i < next.size(); ++i)
                    if (next[i].keys == *shown_) return i;
            return choices_.below(next.size());
        };
        switch (next.empty() ? 0 : choices_.below(5)) {
            case 0:
                next.push_back({fresh_keys("o"), text()});
                what = "appends \"" + next.back().keys + "\"";
                break;
            case 1: {
                if (next.size() < 2) return act_notice_disk_change();
                const std::size_t i = pick_index();
                what = "deletes \"" + next[i].keys + "\"";
                next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
            case 2: {
                // Same size: one letter of the first line changes.
                const std::size_t i = pick_index();
                Rec& r = next[i];
                if (r.lines.empty()) r.lines.push_back("x");
                char& c = r.lines.front().front();
                c = c == 'x' ? 'y' : 'x';
                what = "rewrites \"" + r.keys + "\" (same size)";
                break;
            }
            case 3: {
                const std::size_t i = pick_index();
                next[i].lines = text();
                what = "rewrites \"" + next[i].keys + "\"";
                break;
            }
            default: {
                const std::size_t i = pick_index();
                const std::string old = next[i].keys;
                next[i].keys = fresh_keys("o");
                what = "renames \"" + old + "\" to \"" + next[i].keys + "\"";
                break;
            }
        }
        other_program_writes(next, choices_.chance(40), what);
    }

    // An answer with no question open is refused.
    void act_stray_answer() {
        note("answer with no question open");
        const Records held = memory();
        const Reply r = call([&] {
            return choices_.chance(50) ? ws_->answer(Answer::yes)
                                       : ws_->answer_file(import_path_);
        });
        if (r.question || r.file_question || !r.notices.empty() || r.completed)
            fail("an answer with no question open did something");
        no_write("on an answer with no question open");
        if (memory() != held) fail("an answer with no question open changed the store");
    }

    // ----- after each command -----

    void end_command(const Reply& r) {
        if (r.question) fail("left a question open: " + question_name(r.question->kind));
        if (r.file_question) fail("left a file question open");
        no_write("that no command accounts for");
        take_shown();
    }

    // Who the editor shows, when nothing typed is kept.
    void take_shown() {
        if (typed_) return;
        const auto shown = ws_->shown();
        if (!shown) {
            // Kept for a record no longer listed, the editor keeps what it shows.
            if (!ws_->editing()) {
                shown_.reset();
                draft_ = Draft{};
            }
            return;
        }
        shown_ = shown->keys;
        draft_ = Draft{};
        draft_.keys = shown->keys;
        draft_.lines = model::split_text(shown->text);
    }

    void check_state() {
        if (ws_->asking()) fail("a question is open between commands");
        if (ws_->mode() != Mode::notes) return;
        std::string error;
        const Records in_file = model::parse_file(read_file(), error);
        if (!error.empty()) fail("the file is broken: " + error);
        if (in_file != disk_)
            fail("the file holds " + model::describe(in_file) + ", expected " +
                 model::describe(disk_));
        check_memory("between commands");
        // What was typed and not saved, dropped or refused is still there.
        if (typed_ && (!ws_->edited() || !ws_->editing()))
            fail("the typed change of \"" + shown_.value_or("") + "\" is gone");
        if (!typed_ && ws_->edited()) fail("edited with nothing typed");
        // A failed write keeps the store marked until a write or a reload, even when a later
        // change (a delete of what was added) made it equal to the file again.
        if (mem_ != synced_ && !write_failed_) fail("the model lost track of a failed write");
        if (ws_->unsaved() != (typed_ || write_failed_))
            fail(std::string("unsaved() is ") + (ws_->unsaved() ? "true" : "false") +
                 (write_failed_ ? " with changes not written" : " with every change written"));
        // The editor shows a record as stored.
        if (!typed_) {
            if (ws_->editing() != shown_.has_value()) fail("editing() and shown() disagree");
            if (const auto shown = ws_->shown()) {
                const Rec* stored = model::find(mem_, shown->keys);
                if (!stored) fail("the editor shows \"" + shown->keys + "\", which is not stored");
                if (stored->lines != model::split_text(shown->text))
                    fail("the editor shows \"" + shown->keys + "\" with other text");
            }
        }
        // The listing: each record at most once, every one for an empty search.
        const auto rows = ws_->rows();
        const auto index = ws_->index();
        std::multiset<std::string> listed;
        for (const HeadlineRow row : *rows)
            listed.insert(std::string(row_keywords(*index, row)));
        for (const std::string& keys : listed) {
            if (listed.count(keys) > 1) fail("\"" + keys + "\" is listed twice");
            if (!model::find(mem_, keys)) fail("\"" + keys + "\" is listed but not stored");
        }
        if (ws_->search_text().empty() && !ws_->text_search() && listed.size() != mem_.size())
            fail("an empty search lists " + std::to_string(listed.size()) + " of " +
                 std::to_string(mem_.size()) + " records");
        if (const auto row = ws_->shown_row(); row && !typed_) {
            if (*row >= rows->size()) fail("the shown row is beyond the listing");
            if (row_keywords(*index, (*rows)[*row]) != shown_.value_or(""))
                fail("the shown row is another record's");
        }
    }

    // ----- reporting -----

    static std::string question_name(Question::Kind kind) {
        switch (kind) {
            case Question::Kind::save_changes:
                return "save_changes";
            case Question::Kind::file_changed:
                return "file_changed";
            case Question::Kind::delete_record:
                return "delete_record";
            case Question::Kind::lose_unwritten:
                return "lose_unwritten";
            case Question::Kind::lose_refused_change:
                return "lose_refused_change";
            case Question::Kind::restore_typing:
                return "restore_typing";
        }
        return "?";
    }
    static std::string answer_name(Answer a) {
        return a == Answer::yes ? "yes" : a == Answer::no ? "no" : "cancel";
    }
    static std::string notice_name(Notice::Kind kind) {
        switch (kind) {
            case Notice::Kind::unable_to_read:
                return "unable_to_read";
            case Notice::Kind::cut_at_nul:
                return "cut_at_nul";
            case Notice::Kind::unable_to_write:
                return "unable_to_write";
            case Notice::Kind::changed_not_written_over:
                return "changed_not_written_over";
            case Notice::Kind::duplicate_keys:
                return "duplicate_keys";
            case Notice::Kind::short_keys:
                return "short_keys";
            case Notice::Kind::characters_lacking:
                return "characters_lacking";
            case Notice::Kind::cannot_create:
                return "cannot_create";
            case Notice::Kind::not_imported:
                return "not_imported";
            case Notice::Kind::no_backups:
                return "no_backups";
        }
        return "?";
    }

    void note(const std::string& line) {
        log_ += std::to_string(step_) + ": " + line + "\n";
    }
    // A rule broken: the run goes on only to show what follows from it.
    void record_failure(const std::string& what) {
        failure_ += (failure_.empty() ? "" : "; then ") + std::string("step ") +
                    std::to_string(step_) + ": " + what;
        note("FAILED: " + what);
    }
    [[noreturn]] void fail(const std::string& what) {
        record_failure(what);
        throw Broken{};
    }

    Choices& choices_;
    DeniedAccess access_;
    bool denied_ = false;
    std::string folder_;
    FileLocations files_;
    std::string notes_path_, import_path_;
    std::unique_ptr<Workspace> ws_;
    std::filesystem::file_time_type fake_time_;
    int fresh_ = 0;
    std::size_t step_ = 0;
    std::string log_, failure_;

    // The file as last seen, and what the last call wrote when nothing has accounted for it.
    FileStamp stamp_;
    std::string bytes_;
    Records written_;
    bool unaccounted_write_ = false;

    Records disk_, mem_, synced_;
    bool touched_ = false;  // another program wrote since the workspace last read or wrote
    bool write_failed_ = false;  // a write failed since the workspace last read or wrote
    std::set<std::string> unwritten_keys_;  // records whose change did not reach the file
    std::optional<std::string> shown_;      // the shown record, by keyword text
    bool typed_ = false;                    // the user typed a change that is still pending
    Draft draft_;
    bool autosave_ = false;
    std::optional<Kept> kept_;  // typing kept beside the file at a session's end
};

}  // namespace pindrel::test
