// Drives a Workspace as a user would, with another program changing the notes file in between,
// and checks it against a small model of what the file and the store must hold. The choices come
// from a seeded generator (the model test) or from the bytes of a fuzz input (the fuzz target);
// a broken rule ends the run with what broke it and the log of the actions that led there.
//
// The model keeps three lists of records (keyword text and text lines):
//   disk   - what notes.pdln must hold now;
//   mem    - what the workspace's notes store must hold;
//   synced - the version of the file the workspace last read or wrote.
// A change the user makes is a change of records, known by their keyword text. Written over the
// version the workspace has seen, it is the command applied to mem; written over a file another
// program changed since, it is a three-way merge per record (base synced, mine mem with the
// command applied, theirs disk) that keeps both versions of a record changed on both sides. The
// user is asked only when the record a save or an add touches changed on both sides.
//
// Besides the model's own expectations, two lists are checked after every action: the versions
// another program wrote and did not take away again (each must be in the file, under its keyword
// text or renamed with "+" out of a clash), and the changes the user saved (each must be in the
// file until another program changes that record).
//
// Trailing empty lines of a record mean nothing (the store keeps one empty line at its end), so
// records are compared without them; every other byte counts.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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
#include "workspace/recovery_file.h"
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

// The same records in any order (where two orders are both right, or the model is not sure
// which one the workspace keeps, every byte of each record still counts).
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
    // save: one the user said Yes to before moving on, which is taken back out of the store
    // when the file does not get it.
    bool taken_back_unwritten = false;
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
            // Renamed out of a clash with the store, and with the records imported before it.
            for (Rec r : op.imported) {
                while (taken.count(r.keys))
                    r.keys += '+';
                taken.insert(r.keys);
                base.push_back(std::move(r));
            }
            break;
        }
        case Op::Kind::flush:
            break;
    }
    return base;
}

using Lines = std::optional<std::vector<std::string>>;

// A record's text in a list, or nothing when no record has that keyword text.
inline Lines version(const Records& records, std::string_view keys) {
    if (const Rec* r = find(records, keys)) return r->lines;
    return std::nullopt;
}

// A keyword text two records share, which no store may hold.
inline std::optional<std::string> keys_twice(const Records& records) {
    std::set<std::string> seen;
    for (const Rec& r : records)
        if (!seen.insert(r.keys).second) return r.keys;
    return std::nullopt;
}

inline std::set<std::string> keys_of(const Records& records) {
    std::set<std::string> keys;
    for (const Rec& r : records)
        keys.insert(r.keys);
    return keys;
}

// A copy's keyword text: "+" appended until no keyword text in `taken` is the same.
inline std::string free_keys(std::string keys, const std::set<std::string>& taken) {
    do {
        keys += '+';
    } while (taken.count(keys));
    return keys;
}

// `r` is the version `owed`, under its keyword text or renamed out of a clash ("K+", "K++"...).
inline bool same_or_renamed(const Rec& owed, const Rec& r) {
    if (r.lines != owed.lines || !r.keys.starts_with(owed.keys)) return false;
    return std::all_of(r.keys.begin() + static_cast<std::ptrdiff_t>(owed.keys.size()), r.keys.end(),
                       [](char c) { return c == '+'; });
}

inline bool holds(const Records& records, const Rec& owed) {
    return std::any_of(records.begin(), records.end(),
                       [&](const Rec& r) { return same_or_renamed(owed, r); });
}

// The three-way merge of a write over a file another program changed since the workspace read
// it, record by record (by keyword text):
//   the same in mine and base  -> theirs' version, or its absence;
//   the same in theirs and base -> mine's;
//   the same in mine and theirs -> that;
//   otherwise both are kept: mine's under its keyword text, theirs' renamed with "+" until its
//   keyword text is free in the result; against a removal, the changed version is kept.
// Theirs' records come first in theirs' order, then those mine changed or added, in mine's order.
struct Merged {
    Records records;
    std::vector<std::string> both_kept;  // keyword texts kept in two versions
    std::vector<std::string> conflicts;  // those, and the changes kept against a removal
};

inline Merged merge(const Records& base, const Records& mine, const Records& theirs) {
    enum class Take { theirs, mine, both, none };
    const auto decide = [&](const std::string& keys) {
        const Lines b = version(base, keys), m = version(mine, keys), t = version(theirs, keys);
        if (m == b) return t ? Take::theirs : Take::none;
        if (t == b) return m ? Take::mine : Take::none;
        if (m == t) return Take::theirs;
        if (!m) return Take::theirs;
        if (!t) return Take::mine;
        return Take::both;
    };
    Merged out;
    std::vector<std::size_t> to_rename;  // theirs' copies of records kept in both versions
    for (const Rec& t : theirs) {
        const Take take = decide(t.keys);
        if (take == Take::theirs || take == Take::both) {
            if (take == Take::both) {
                to_rename.push_back(out.records.size());
                out.both_kept.push_back(t.keys);
            }
            out.records.push_back(t);
        }
    }
    for (const Rec& m : mine) {
        const Take take = decide(m.keys);
        if (take == Take::mine || take == Take::both) out.records.push_back(m);
    }
    for (const std::string& keys : keys_of(base)) {
        const Lines b = version(base, keys), m = version(mine, keys), t = version(theirs, keys);
        if (m != b && t != b && m != t && (!m || !t)) out.conflicts.push_back(keys);
    }
    out.conflicts.insert(out.conflicts.end(), out.both_kept.begin(), out.both_kept.end());
    std::set<std::string> taken;
    for (std::size_t i = 0; i < out.records.size(); ++i)
        if (std::find(to_rename.begin(), to_rename.end(), i) == to_rename.end())
            taken.insert(out.records[i].keys);
    for (const std::size_t i : to_rename) {
        out.records[i].keys = free_keys(out.records[i].keys, taken);
        taken.insert(out.records[i].keys);
    }
    return out;
}

// What a save or an add asks about before it goes into another program's newer version: the
// record it changes, when that program changed or deleted it since the workspace read the file,
// or one of the keyword text it stores, when that program added one.
struct Asked {
    std::string keys;
    bool removed_there = false;
};

inline std::optional<Asked> asked_about(const Op& op, const Records& seen, const Records& newer) {
    const auto added_there = [&](const std::string& keys) {
        return find(newer, keys) && !find(seen, keys);
    };
    switch (op.kind) {
        case Op::Kind::save:
        case Op::Kind::remove:
            if (version(seen, op.shown) != version(newer, op.shown))
                return Asked{op.shown, !find(newer, op.shown)};
            if (op.kind == Op::Kind::save && op.rec.keys != op.shown && added_there(op.rec.keys))
                return Asked{op.rec.keys, false};
            return std::nullopt;
        case Op::Kind::add:
            if (added_there(op.rec.keys)) return Asked{op.rec.keys, false};
            return std::nullopt;
        case Op::Kind::import:
        case Op::Kind::flush:
            return std::nullopt;
    }
    return std::nullopt;
}

// Yes to that question keeps both versions: the other program's record (unless it deleted it) is
// renamed with "+" until its keyword text is free, and the user's change goes on. A record that
// program added with the keyword text the change stores is renamed too (the question names the
// changed record first): no two records share a keyword text.
inline Records renamed_for(const Op& op, Records store, const Asked& asked) {
    std::set<std::string> taken = keys_of(store);
    taken.insert(op.rec.keys);
    const auto rename = [&](const std::string& keys) {
        for (Rec& r : store)
            if (r.keys == keys) {
                r.keys = free_keys(r.keys, taken);
                taken.insert(r.keys);
                return;
            }
    };
    if (!asked.removed_there) rename(asked.keys);
    if (op.kind == Op::Kind::add || (op.kind == Op::Kind::save && op.rec.keys != op.shown))
        rename(op.rec.keys);
    return store;
}
inline Records keep_both(const Op& op, const Records& store, const Asked& asked) {
    return apply(op, renamed_for(op, store, asked));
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
        files_ = locate_files(folder_ + "/", true, "", "", folder_ + "/state");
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
    enum class Outcome { written, refused, kept, unwritten, taken_back };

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
        const Question::Kind offer = kept_ && kept_->changes ? Question::Kind::restore_changes
                                                             : Question::Kind::restore_typing;
        if (r.question && r.question->kind != offer)
            fail("start asks " + question_name(r.question->kind));
        if (r.question.has_value() != kept_.has_value())
            fail(kept_ ? "what was kept at the session's end is not offered at start"
                       : "start offers what nobody kept");
        mem_ = synced_ = disk_;
        // An empty file (a merge can leave one) is shown with the default record.
        if (mem_.empty()) mem_.push_back(model::default_record());
        write_failed_ = false;
        // Changes a write failed to keep are gone with the window that held them, or kept for
        // the start to offer back (kept_).
        user_pending_.clear();
        typed_ = false;
        ws_->set_autosave(autosave_ ? Autosave::on : Autosave::off);
        check_memory("after start");
        take_shown();
        if (r.question) offered_back(*r.question);
    }

    // ----- the session's end, and the typing it kept -----

    struct Kept {
        // The typing on screen, and the record it was typed into.
        bool typing = false;
        std::string shown;
        Draft draft;
        // The changes the file did not get: the version of the file they were made to, and
        // the store they made of it.
        struct Changes {
            Records base, made;
        };
        std::optional<Changes> changes;
    };

    std::string kept_path() const { return recovery_path(files_.state_dir, notes_path_); }

    // The session ends (a logout, kill -TERM): nothing is asked. With autosave the typed change
    // is saved unless its keywords are refused; a change another program made meanwhile is
    // merged, as any write does. What is not in the file then (the store's changes a refused
    // write left, and the typing not saved) is kept in the state folder.
    void act_session_end() {
        if (ws_->mode() != Mode::notes) return act_switch_mode();
        // Changes kept before and put off are combined with new ones by rules of their own,
        // tested on their own: the model keeps one set at a time.
        if (kept_ && kept_->changes) return act_switch_mode();
        note("the session ends");
        const bool typed = typed_;
        const Draft typed_draft = draft_;
        Op op;
        op.kind = Op::Kind::save;
        op.shown = shown_.value_or("");
        op.rec = model::rec_of(typed_draft);
        const Records caught = caught_up();
        const std::optional<model::Asked> asked = due_for(op);
        const bool may_save = typed && autosave_ && !refused_keys(op);
        // Nobody can answer a question about the other program's change of the same record:
        // it is saved with both versions kept, or kept as No would keep it.
        const bool save_expected = may_save && !asked && !denied_;
        const Records saved =
            asked ? model::keep_both(op, caught, *asked) : model::apply(op, caught);
        std::vector<Unkept> lost;
        call([&] {
            lost = ws_->end_session(draft_, {});
            return Reply{};
        });
        if (!lost.empty()) fail("what the session's end had to keep could not be kept");
        if (ws_->asking()) fail("a question is open after the session ended");
        bool typed_in_file = false;
        if (unaccounted_write_) {
            // The typed change (with autosave), and changes a write failed to keep.
            typed_in_file = may_save && (written_ == saved || model::same_set(written_, saved));
            if (typed_in_file)
                user_applies(op, asked ? model::renamed_for(op, caught, *asked) : caught, saved);
            take_write(typed_in_file ? saved : caught, "at the session's end");
        }
        if (save_expected && !typed_in_file)
            fail("autosave did not save the typed change at the session's end");
        // A refused write: the store holds what the file did not get, over the newest version
        // of the file, which it read first.
        const bool saved_in_memory = may_save && !asked && denied_;
        std::optional<Records> unwritten;
        if (denied_ && (write_failed_ || saved_in_memory)) {
            const Records held = saved_in_memory ? saved : caught;
            if (!model::same_set(held, disk_)) unwritten = held;
        }
        const bool typing_kept = typed && !typed_in_file && !saved_in_memory;
        if (typing_kept || unwritten) {
            if (!kept_) kept_ = Kept{};
            if (typing_kept) {
                kept_->typing = true;
                kept_->shown = op.shown;
                kept_->draft = typed_draft;
            }
            kept_->changes.reset();
            if (unwritten) kept_->changes = Kept::Changes{disk_, *unwritten};
        }
        if (std::filesystem::exists(kept_path()) != kept_.has_value())
            fail(kept_ ? "nothing kept in the state folder" : "kept what is in the file");
        typed_ = false;
        note("  starting again");
        start_workspace();
    }

    // The next start offers what was kept: the changes first (Yes makes them to the file, No
    // throws them away, Cancel keeps them and the typing for the start after), then the typing
    // (Yes puts it on screen unsaved over its record, No throws it away, Cancel keeps it).
    void offered_back(Question q) {
        if (kept_->changes) {
            const Picked p = pick(q);
            Reply r = answer(p);
            if (r.file_question) fail("the offer of kept changes asked for a file");
            if (p.meant == Answer::cancel) {
                no_write("when the kept changes were put off");
                if (r.question) fail("the offer asked again");
                if (!std::filesystem::exists(kept_path()))
                    fail("Cancel threw the kept changes away");
                return;
            }
            if (p.meant == Answer::yes) {
                r = make_kept_changes(std::move(r));
            } else {
                no_write("when kept changes were thrown away");
                check_memory("after the kept changes were thrown away");
            }
            kept_->changes.reset();
            take_shown();
            if (!kept_->typing) {
                if (r.question)
                    fail("asks " + question_name(r.question->kind) + " after the kept changes");
                kept_.reset();
                if (std::filesystem::exists(kept_path())) fail("the kept changes stayed");
                return;
            }
            if (!r.question || r.question->kind != Question::Kind::restore_typing)
                fail("the kept typing is not offered after the kept changes");
            q = *r.question;
        }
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
            typed_over_ = model::version(mem_, shown_.value_or(std::string()));
            typed_ = true;
        } else if (ws_->edited()) {
            fail("No put the kept typing on screen");
        }
        kept_.reset();
    }

    // Yes to the kept changes: they are made to the file as it is now, record by record. A
    // record another program changed since is asked about (Yes keeps both versions, No keeps
    // its version alone); a kept deletion of one is not made. Gives the reply after the last
    // of those questions.
    Reply make_kept_changes(Reply r) {
        const Kept::Changes& changes = *kept_->changes;
        Records base = changes.base, made = changes.made;
        std::set<std::string> asked_about, dropped;
        std::set<std::string> all_keys = model::keys_of(base);
        for (const std::string& keys : model::keys_of(made))
            all_keys.insert(keys);
        for (const std::string& keys : model::keys_of(mem_))
            all_keys.insert(keys);
        std::set<std::string> conflicts;
        for (const std::string& keys : all_keys) {
            const model::Lines b = model::version(base, keys), m = model::version(made, keys),
                               t = model::version(mem_, keys);
            if (m == b || t == b || m == t) continue;
            conflicts.insert(keys);
            if (!m) dropped.insert(keys);  // told, and not made
        }
        while (r.question) {
            const Question q = *r.question;
            if (q.kind != Question::Kind::record_changed_meanwhile) break;
            if (!q.kept_change) fail("a kept change is asked about as if it were typed");
            if (!conflicts.count(q.keys) || dropped.count(q.keys) ||
                !asked_about.insert(q.keys).second)
                fail("asks about the kept change of \"" + q.keys + "\", which no one else changed");
            const Picked p = pick(q);
            r = answer(p);
            if (p.meant != Answer::yes) dropped.insert(q.keys);
        }
        for (const std::string& keys : conflicts)
            if (!dropped.count(keys) && !asked_about.count(keys))
                fail("the kept change of \"" + keys +
                     "\" was made over another program's change unasked");
        for (const std::string& keys : dropped) {
            model::erase_keys(base, keys);
            model::erase_keys(made, keys);
        }
        const Records expected = model::merge(base, made, mem_).records;
        const bool any_left = !model::same_set(base, made);
        if (!any_left) {
            no_write("of kept changes that all gave way");
        } else if (unaccounted_write_) {
            take_write(expected, "of the changes kept at the session's end");
            return r;
        } else if (!denied_) {
            fail("the kept changes were not written");
        }
        // Not written (or nothing to write): the store holds them, marked unsaved.
        adopt({{expected, disk_}}, "after the kept changes were made");
        if (any_left) write_failed_ = true;
        return r;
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
        // What it took away or rewrote is no longer owed to anyone; what it wrote is.
        for (const Rec& old : disk_) {
            if (std::find(next.begin(), next.end(), old) != next.end()) continue;
            std::erase_if(theirs_owed_,
                          [&](const Rec& owed) { return model::same_or_renamed(owed, old); });
            user_owed_.erase(old.keys);
        }
        for (const Rec& r : next)
            if (std::find(disk_.begin(), disk_.end(), r) == disk_.end()) {
                theirs_owed_.push_back(r);
                user_owed_.erase(r.keys);
            }
        disk_ = next;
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
            if (const auto twice = model::keys_twice(written_))
                fail("the workspace wrote two records of the keyword text \"" + *twice +
                     "\": " + model::describe(written_));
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

    // The last call's write is the one expected: the same records in the same order, or, where
    // a merge decided the order, the same records.
    void take_write(const Records& expected, const std::string& when) {
        if (!unaccounted_write_)
            fail("expected a write of " + model::describe(expected) + " " + when);
        unaccounted_write_ = false;
        if (written_ != expected && !model::same_set(written_, expected))
            fail("wrote " + model::describe(written_) + " " + when + ", expected " +
                 model::describe(expected) + differences(expected, written_) +
                 (synced_ != disk_
                      ? " (the file held " + model::describe(disk_) + ", the workspace had read " +
                            model::describe(synced_) + ")"
                      : ""));
        const Records base = synced_;
        disk_ = mem_ = synced_ = written_;
        write_failed_ = false;
        // A keyword text the user took away may come back as the free name of a renamed copy.
        std::erase_if(user_owed_, [&](const auto& owed) {
            return !owed.second && model::find(written_, owed.first);
        });
        owe_pending(base);
    }

    // The user's changes are in the file once written, and owed there from now on. A merge
    // gives up only what its rules give up: a delete against another program's change of the
    // record, and a "change" to the version the workspace had read anyway (a save of unchanged
    // text) against that program's change or delete. `base` is the version the write went from.
    void owe_pending(const Records& base) {
        settle_pending(disk_, base, "the write");
        for (auto& [keys, lines] : user_pending_)
            user_owed_[keys] = lines;
        user_pending_.clear();
    }
    // The same when the store takes in another program's newer version: what the merge gave
    // up by its rules is no longer pending; nothing else may be gone.
    void settle_pending(const Records& now, const Records& base, const std::string& what) {
        std::erase_if(user_pending_, [&](const auto& pending) {
            const auto& [keys, lines] = pending;
            const model::Lines held = model::version(now, keys);
            if (held == lines) return false;
            if ((!lines && held) || lines == model::version(base, keys)) return true;
            fail(what + " lost the user's " +
                 (lines ? model::describe({Rec{keys, *lines}}) : "delete of \"" + keys + "\"") +
                 ": it holds " + model::describe(now));
        });
    }

    // The user's command turned the store `before` into `after`: the other program's versions
    // it changed or took away are the user's to change, and what it stored is owed to the file
    // once written.
    void user_applies(const Op& op, const Records& before, const Records& after) {
        std::erase_if(theirs_owed_, [&](const Rec& owed) {
            return model::holds(before, owed) && !model::holds(after, owed);
        });
        switch (op.kind) {
            case Op::Kind::save:
                if (op.shown != op.rec.keys) user_pending_[op.shown] = std::nullopt;
                user_pending_[op.rec.keys] = op.rec.lines;
                break;
            case Op::Kind::add:
                user_pending_[op.rec.keys] = op.rec.lines;
                break;
            case Op::Kind::remove:
                // (The last record gives way to the default one.)
                user_pending_[op.shown] = model::version(after, op.shown);
                break;
            case Op::Kind::import:
                for (const Rec& r : after)
                    if (!model::find(before, r.keys)) user_pending_[r.keys] = r.lines;
                break;
            case Op::Kind::flush:
                break;
        }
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

    // Escape never drops typing, deletes, loses unwritten changes or keeps a second version.
    static bool safe_escape(const Question& q) {
        switch (q.kind) {
            case Question::Kind::save_changes:
                return q.escape != Answer::no;
            case Question::Kind::record_changed_meanwhile:
            case Question::Kind::changed_before_undo:
            case Question::Kind::delete_record:
            case Question::Kind::lose_unwritten:
            case Question::Kind::lose_refused_change:
                return q.escape != Answer::yes;
            case Question::Kind::restore_typing:
            case Question::Kind::restore_changes:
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
            const bool keeps = q.kind == Question::Kind::record_changed_meanwhile ||
                               q.kind == Question::Kind::delete_record ||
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

    // Another program writes while the user looks at a question: it appends a record, or
    // rewrites one (most often the one the question is about).
    void maybe_change_under_question(const std::string& about = {}) {
        if (!choices_.chance(8)) return;
        Records next = disk_;
        std::string what = "appends under the question";
        if (!next.empty() && choices_.chance(50)) {
            std::size_t i = choices_.below(next.size());
            for (std::size_t j = 0; j < next.size(); ++j)
                if (next[j].keys == about && choices_.chance(70)) i = j;
            next[i].lines = text();
            what = "rewrites \"" + next[i].keys + "\" under the question";
        } else {
            next.push_back({fresh_keys("late"), text()});
        }
        other_program_writes(next, choices_.chance(50), what);
    }

    void open_question(const Question& q) {
        if (!safe_escape(q))
            note("  (Escape on this box answers " + answer_name(q.escape) + ")");
        maybe_try_other_command();
        maybe_change_under_question(q.keys);
    }

    // ----- carrying out one change of the store -----

    static bool has(const Reply& r, Notice::Kind kind) {
        return std::any_of(r.notices.begin(), r.notices.end(),
                           [&](const Notice& n) { return n.kind == kind; });
    }

    // Another program changed the file since the workspace last read or wrote it.
    bool newer_on_disk() const { return synced_ != disk_; }

    // The store once the workspace has read `newer`: that version, with the changes a write
    // failed to keep applied to it.
    Records caught_up_to(const Records& newer) const {
        return newer == synced_ ? mem_ : model::merge(synced_, mem_, newer).records;
    }
    Records caught_up() const { return caught_up_to(disk_); }

    // A save's or an add's keyword text is refused: too short, or another record's in the store
    // in memory.
    bool refused_keys(const Op& op) const {
        if (op.kind != Op::Kind::save && op.kind != Op::Kind::add) return false;
        if (op.rec.keys.size() < 2) return true;
        for (const Rec& r : mem_)
            if (r.keys == op.rec.keys && !(op.kind == Op::Kind::save && r.keys == op.shown))
                return true;
        return false;
    }

    // The store after a command that may have read the file: one of the forms given, each with
    // the version of the file the workspace then holds as read. The workspace keeps its order.
    struct Form {
        Records store;
        Records read;
    };
    void adopt(const std::vector<Form>& forms, const std::string& when) {
        const Records held = memory();
        const Form* found = nullptr;
        for (const Form& f : forms)
            if (!found && held == f.store) found = &f;
        for (const Form& f : forms)
            if (!found && model::same_set(held, f.store)) found = &f;
        if (!found)
            fail("the notes store holds " + model::describe(held) + " " + when + ", expected " +
                 model::describe(forms.front().store) + differences(forms.front().store, held));
        if (found->read != synced_) settle_pending(held, synced_, "the store");
        mem_ = held;
        synced_ = found->read;
    }

    static std::string op_name(const Op& op) {
        switch (op.kind) {
            case Op::Kind::save:
                return "save of \"" + op.shown + "\" as \"" + op.rec.keys + "\"";
            case Op::Kind::add:
                return "add of \"" + op.rec.keys + "\"";
            case Op::Kind::remove:
                return "delete of \"" + op.shown + "\"";
            case Op::Kind::import:
                return "import";
            case Op::Kind::flush:
                return "write of the unwritten changes";
        }
        return "?";
    }

    // The keyword texts a reply told were kept in two versions.
    static std::set<std::string> told_both_kept(const Reply& r) {
        std::set<std::string> keys;
        for (const Notice& n : r.notices) {
            if (n.kind != Notice::Kind::kept_both_versions) continue;
            std::size_t from = 0;
            for (;;) {
                const std::size_t comma = n.keys.find(',', from);
                std::string one =
                    n.keys.substr(from, comma == std::string::npos ? comma : comma - from);
                while (!one.empty() && one.front() == ' ')
                    one.erase(one.begin());
                keys.insert(one);
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
        }
        return keys;
    }

    // The question due before `op`, if any: the record the user typed into is compared as it
    // was when the typing began, so that after No the next save of that typing asks again.
    std::optional<model::Asked> due_for(const Op& op) const {
        if (op.kind == Op::Kind::import || op.kind == Op::Kind::flush) return std::nullopt;
        // The store once the newer version is taken in, against what the user saw.
        const Records now = caught_up();
        if (op.kind == Op::Kind::save || op.kind == Op::Kind::remove) {
            // A record typed into as it was when the typing began; otherwise as shown now (a
            // delete asked about, or Save pressed again for changes a write failed to keep).
            const model::Lines seen = op.kind == Op::Kind::save && typed_
                                          ? typed_over_
                                          : model::version(mem_, op.shown);
            if (model::version(now, op.shown) != seen)
                return model::Asked{op.shown, !model::find(now, op.shown)};
        }
        const bool stores_new_keys =
            op.kind == Op::Kind::add || (op.kind == Op::Kind::save && op.rec.keys != op.shown);
        if (stores_new_keys && !model::find(mem_, op.rec.keys) && model::find(now, op.rec.keys))
            return model::Asked{op.rec.keys, false};
        return std::nullopt;
    }
    // The typing begins over the record as the store holds it.
    void begin_typing() {
        if (!ws_->edited() && shown_) typed_over_ = model::version(mem_, *shown_);
    }

    // The workspace carries out `op` from the call that gave `r`. When another program changed
    // the file since the workspace read it, the change goes into the newer version; only when
    // that program changed the record the op touches is the user asked (a delete is refused
    // instead). `r` is left at the first reply the op does not account for.
    Outcome carry_out(const Op& op, Reply& r) {
        const Records seen = synced_;
        const Records held = mem_;
        const Records read = disk_;  // the version the change goes into
        const model::Merged caught_merge = model::merge(seen, held, read);
        const Records caught = caught_up();
        const std::optional<model::Asked> due = due_for(op);
        const std::string what = "the " + op_name(op);
        const std::string due_text =
            due ? "another program " + std::string(due->removed_there ? "deleted" : "changed") +
                      " \"" + due->keys + "\" meanwhile"
                : "";
        // Keyword texts kept in two versions in this command, which the workspace may tell.
        std::set<std::string> may_tell(caught_merge.conflicts.begin(),
                                       caught_merge.conflicts.end());
        if (due) may_tell.insert(due->keys);
        std::set<std::string> told;
        Records before = caught;
        bool asked = false;
        for (;;) {
            told.merge(told_both_kept(r));
            const Records after = model::apply(op, before);
            const bool refusing_delete = op.kind == Op::Kind::remove && due;
            if (unaccounted_write_) {
                if (refused_keys(op)) fail("wrote a record whose keyword text must be refused");
                if (refusing_delete)
                    fail("the " + op_name(op) + " was written, though " + due_text);
                if (due && !asked) fail(what + " was written without asking, though " + due_text);
                // A write that finds the file changed again (while a question was open) reads
                // it and merges once more.
                const bool again = disk_ != read;
                const model::Merged merged = model::merge(read, after, disk_);
                user_applies(op, before, after);
                take_write(again ? merged.records : after, "for " + what);
                if (again)
                    for (const std::string& keys : merged.both_kept)
                        if (!told.count(keys))
                            fail("kept both versions of \"" + keys + "\" untold");
                may_tell.insert(merged.conflicts.begin(), merged.conflicts.end());
                for (const std::string& keys : told)
                    if (!may_tell.count(keys))
                        fail("told both versions of \"" + keys + "\" were kept; none were");
                return Outcome::written;
            }
            if (has(r, Notice::Kind::duplicate_keys) || has(r, Notice::Kind::short_keys)) {
                if (!refused_keys(op)) fail("refused a keyword text that is free");
                adopt({{held, seen}, {caught, read}, {caught_up(), disk_}}, "after a refusal");
                return Outcome::refused;
            }
            if (has(r, Notice::Kind::changed_not_deleted)) {
                if (!refusing_delete)
                    fail("told the record to delete was changed meanwhile; " +
                         std::string(newer_on_disk() ? "it was not" : "no other program wrote"));
                for (const Notice& n : r.notices)
                    if (n.kind == Notice::Kind::changed_not_deleted && n.keys != op.shown)
                        fail("told \"" + n.keys + "\" was not deleted, \"" + op.shown +
                             "\" was to be");
                adopt({{caught, read}}, "after a delete of a record changed meanwhile");
                return Outcome::kept;
            }
            if (has(r, Notice::Kind::unable_to_write)) {
                if (!denied_) fail("told a write failed that nothing stopped");
                if (refusing_delete) fail("the " + op_name(op) + " went on, though " + due_text);
                if (due && !asked) fail(what + " went on without asking, though " + due_text);
                // A save the user said Yes to before moving on is taken back: the store is as it
                // was, the typing stays. Unless the write took in a newer version first, when it
                // stays in the store as any failed write's change does.
                if (op.taken_back_unwritten && ws_->edited()) {
                    adopt({{before, read}}, "after a failed write taken back");
                    if (mem_ != synced_) write_failed_ = true;
                    return Outcome::taken_back;
                }
                // The store keeps the change, over the newest version it read; the file keeps
                // what it held.
                user_applies(op, before, after);
                std::vector<Form> forms{{after, read}};
                if (disk_ != read)
                    forms.push_back({model::merge(read, after, disk_).records, disk_});
                if (op.taken_back_unwritten && disk_ == read)
                    fail("a save said Yes to was kept in the store when the file did not get it");
                adopt(forms, "after a failed write");
                write_failed_ = true;
                // (unsaved() speaks of the current store: a mode switch may have gone on.)
                if (ws_->mode() == Mode::notes && !ws_->unsaved())
                    fail("a change that did not reach the file is not unsaved");
                return Outcome::unwritten;
            }
            if (r.question && r.question->kind == Question::Kind::record_changed_meanwhile) {
                const Question q = *r.question;
                if (!due)
                    fail("asked about another program's change of \"" + q.keys + "\" before " +
                         what + ", though " +
                         (newer_on_disk() ? "that program changed no record it touches"
                                          : "no other program wrote"));
                if (refusing_delete)
                    fail("asked before the " + op_name(op) + ", which is to be refused, as " +
                         due_text);
                if (asked) fail("asked twice about another program's change");
                if (q.keys != due->keys || q.removed_there != due->removed_there)
                    fail("the question names \"" + q.keys + "\"" +
                         (q.removed_there ? " (deleted there)" : "") + ", but " + due_text);
                if (q.action != op.action) fail("the question names another action");
                if (q.with_cancel || q.escape != Answer::no)
                    fail(
                        "the question about another program's change offers Cancel or its "
                        "Escape is not No");
                asked = true;
                open_question(q);
                const Picked p = pick(q);
                r = answer(p);
                if (p.meant == Answer::yes) {
                    // Both versions kept: the other program's renamed, the user's change saved.
                    before = model::renamed_for(op, caught, *due);
                    continue;
                }
                // No: nothing is written, and the store takes in the newer version.
                no_write("after No to keeping both versions");
                adopt({{caught, read}, {caught_up(), disk_}}, "after No to keeping both versions");
                return Outcome::kept;
            }
            if (refusing_delete)
                fail("the " + op_name(op) + " was not refused, though " + due_text);
            if (due && !asked) fail(what + " did not ask, though " + due_text);
            // Nothing written and nothing said: only right when there was nothing to change.
            if (after != before)
                fail(asked ? "after Yes to keeping both versions, " + what +
                                 " was neither written nor refused"
                           : what + " was neither written nor refused nor asked about");
            adopt({{held, seen}, {caught, read}}, "after a change of nothing");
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
        // After Yes, a save that is refused or does not reach the file stops the command with
        // the typing on screen (closing asks whether to lose it).
        op.taken_back_unwritten = !autosave_;
        switch (carry_out(op, r)) {
            case Outcome::written:
                typed_ = false;
                return true;
            case Outcome::unwritten:
                typed_ = false;
                // Unasked (autosave) the command goes on; after Yes it stops, the change kept
                // in the store, when the write took in a newer version first. Closing goes on to
                // ask whether to lose it.
                if (!autosave_ &&
                    !(r.question && r.question->kind == Question::Kind::lose_unwritten)) {
                    if (ws_->edited()) fail("a save kept in the store left the typing edited");
                    if (r.completed) fail("went on after Yes though the file did not get the save");
                    return false;
                }
                return true;
            case Outcome::taken_back:
                if (!ws_->edited()) fail("a save taken back dropped the typing");
                if (r.question && r.question->kind == Question::Kind::lose_unwritten) {
                    // Closing asks whether to close anyway and lose the change.
                    const Question q = *r.question;
                    open_question(q);
                    const Picked p = pick(q);
                    r = answer(p);
                    if (p.meant == Answer::yes) {
                        typed_ = false;
                        return true;
                    }
                    if (!ws_->edited()) fail("a change taken back was dropped though kept");
                }
                return false;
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
                // Told, then stopped with the typing kept after Yes, or, unasked, gone on
                // without it.
                if (!autosave_) {
                    if (!ws_->edited()) fail("a save refused after Yes dropped the typing");
                    return false;
                }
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
    // another record has, one another program just added, or one too short.
    void act_edit() {
        if (!ws_->editing()) return act_show_row();
        Draft d = draft_;
        const std::size_t roll = choices_.below(100);
        if (roll < 12) {
            d.keys = fresh_keys("u");
        } else if (roll < 18) {
            if (const auto other = other_keys()) d.keys = *other;
        } else if (roll < 21) {
            if (const auto added = keys_added_there()) d.keys = *added;
        } else if (roll < 24) {
            d.keys = "z";
        }
        d.lines = text();
        draft_ = d;
        begin_typing();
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

    // A keyword text another program added to the file since the workspace read it, which the
    // user happens to type too.
    std::optional<std::string> keys_added_there() {
        std::vector<std::string> added;
        for (const Rec& r : disk_)
            if (!model::find(synced_, r.keys) && !model::find(mem_, r.keys))
                added.push_back(r.keys);
        if (added.empty()) return std::nullopt;
        return added[choices_.below(added.size())];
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
            case Outcome::taken_back:
                fail("Save took its change back");
            case Outcome::refused:
            case Outcome::kept:
                if (typed_ && !ws_->edited()) fail("the typed change was dropped by a save");
                // After No to keeping both versions, the screen keeps what it showed, which
                // the store no longer holds.
                if (ws_->edited()) typed_ = true;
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
        } else if (roll < 87) {
            if (const auto other = other_keys()) d.keys = *other;
        } else if (roll < 94) {
            if (const auto added = keys_added_there()) d.keys = *added;
        } else if (roll < 97) {
            d.keys = "q";
        }
        if (choices_.chance(70)) d.lines = text();
        draft_ = d;
        begin_typing();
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
            case Outcome::taken_back:
                fail("Add took its change back");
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
            case Outcome::taken_back:
                fail("a delete was taken back");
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
        // The notes file may be read again on the way back: changes a write failed to keep are
        // applied to the newer version, and stay unwritten. (A store the same either way is
        // taken as read.)
        if (memory() != mem_ || memory() == caught_up())
            adopt({{caught_up(), disk_}}, "back in notes");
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
        // Changes a write failed to keep are written now, into the newer version when another
        // program changed the file, or the user is asked to lose them when the write fails again.
        bool let_go = false;
        if (unaccounted_write_) take_write(caught_up(), "of the unwritten changes at close");
        while (r.question) {
            const Question q = *r.question;
            if (q.kind != Question::Kind::lose_unwritten)
                fail("close asked " + question_name(q.kind));
            if (!write_failed_) fail("asked to lose changes when all were written");
            if (!denied_) fail("asked to lose changes that nothing kept from the file");
            // The failed write may have read the newer version first.
            adopt({{mem_, synced_}, {caught_up(), disk_}}, "when asked to lose unwritten changes");
            open_question(q);
            const Picked p = pick(q);
            r = answer(p);
            if (p.meant == Answer::yes) let_go = true;
        }
        if (unaccounted_write_) take_write(caught_up(), "of the unwritten changes at close");
        if (!r.completed) return end_command(r);
        if (write_failed_ && !let_go) fail("closed with changes not written and not let go");
        if (typed_) fail("closed with a typed change neither saved nor dropped");
        note("  window closed; starting again");
        start_workspace();
    }

    // The file watcher: with nothing typed the store becomes the file as it is, with the changes
    // a write failed to keep applied to it (they stay unwritten); typing holds the reload off.
    void act_notice_disk_change() {
        note("file watcher");
        const Reply r = call([&] { return ws_->notice_disk_change(); });
        if (r.question || r.file_question) fail("the file watcher asked a question");
        no_write("on a file watcher's call");
        if (typed_ || !newer_on_disk()) {
            check_memory(typed_ ? "after the watcher while the user was typing"
                                : "after the watcher with the file unchanged");
        } else if (!write_failed_) {
            if (memory() != disk_)
                fail("the watcher did not reload the changed file: the store holds " +
                     model::describe(memory()) + ", the file " + model::describe(disk_));
            mem_ = synced_ = disk_;
        } else {
            adopt({{caught_up(), disk_}}, "after the watcher with unwritten changes");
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

    // Nothing another program wrote is lost, and nothing the user saved.
    void check_owed() {
        for (const Rec& owed : theirs_owed_)
            if (!model::holds(disk_, owed))
                fail("the file lost another program's " + model::describe({owed}) + ": it holds " +
                     model::describe(disk_));
        for (const auto& [keys, lines] : user_owed_) {
            if (model::version(disk_, keys) == lines) continue;
            fail("the file lost the user's saved " +
                 (lines ? model::describe({Rec{keys, *lines}}) : "delete of \"" + keys + "\"") +
                 ": it holds " + model::describe(disk_));
        }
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
        if (const auto twice = model::keys_twice(mem_))
            fail("the notes store holds two records of the keyword text \"" + *twice + "\"");
        // What was typed and not saved, dropped or refused is still there.
        if (typed_ && (!ws_->edited() || !ws_->editing()))
            fail("the typed change of \"" + shown_.value_or("") + "\" is gone");
        if (!typed_ && ws_->edited()) fail("edited with nothing typed");
        // A failed write keeps the store marked until a write or a reload, even when a later
        // change (a delete of what was added) made it equal to the file again.
        if (mem_ != synced_ && !write_failed_ &&
            !(synced_.empty() && mem_ == Records{model::default_record()}))
            fail("the model lost track of a failed write");
        check_owed();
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
                    fail("the editor shows \"" + shown->keys + "\" with other text: " +
                         model::describe({Rec{shown->keys, model::split_text(shown->text)}}) +
                         ", stored " + model::describe({*stored}));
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
            case Question::Kind::record_changed_meanwhile:
                return "record_changed_meanwhile";
            case Question::Kind::delete_record:
                return "delete_record";
            case Question::Kind::lose_unwritten:
                return "lose_unwritten";
            case Question::Kind::lose_refused_change:
                return "lose_refused_change";
            case Question::Kind::restore_typing:
                return "restore_typing";
            case Question::Kind::restore_changes:
                return "restore_changes";
            case Question::Kind::changed_before_undo:
                return "changed_before_undo";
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
            case Notice::Kind::kept_both_versions:
                return "kept_both_versions";
            case Notice::Kind::changed_not_deleted:
                return "changed_not_deleted";
            case Notice::Kind::conflict_copy_merged:
                return "conflict_copy_merged";
            case Notice::Kind::conflict_copy_unread:
                return "conflict_copy_unread";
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
            case Notice::Kind::records_left_out:
                return "records_left_out";
            case Notice::Kind::no_backups:
                return "no_backups";
            case Notice::Kind::kept_changes_ignored:
                return "kept_changes_ignored";
            case Notice::Kind::changes_not_kept:
                return "changes_not_kept";
            case Notice::Kind::history_not_kept:
                return "history_not_kept";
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
    // The shown record as stored when the typing began.
    model::Lines typed_over_;
    bool write_failed_ = false;  // a write failed since the workspace last wrote
    // What the file owes: the versions another program wrote and did not take away again, and
    // what the user's written changes stored (nothing: took away) until another program changes
    // that record; and the user's changes still in the store only, owed once written.
    Records theirs_owed_;
    std::map<std::string, model::Lines> user_owed_, user_pending_;
    std::optional<std::string> shown_;      // the shown record, by keyword text
    bool typed_ = false;                    // the user typed a change that is still pending
    Draft draft_;
    bool autosave_ = false;
    std::optional<Kept> kept_;  // what a session's end kept in the state folder
};

}  // namespace pindrel::test
