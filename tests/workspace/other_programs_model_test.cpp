// The notes store shared with other programs, over thousands of random sequences: the user
// saves, adds and deletes records while another program renames new versions onto the file,
// rewrites it slowly in place (holding it open while the user acts), renames a version onto it
// while a save is being written on its own thread, and a sync tool leaves conflict copies beside
// it. After every action: every record the other program wrote and did not later remove is in
// the file (renamed with "+" where it met a change of the user's), every change the user was
// told was saved is there too unless the other program changed or removed that record later,
// and a question about another program's change comes only when it changed the same record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "io/file_io.h"
#include "search/headline_rows.h"
#include "support/temp_dir.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using namespace std::chrono_literals;
using Records = std::map<std::string, std::string>;  // keyword text -> its one text line

// Steps in where another program could act: just before a write replaces the store.
class HookedAccess : public FileAccess {
  public:
    mutable std::function<void(const std::string&)> on_replacing;
    void replacing(const std::string& target) const override {
        if (!on_replacing) return;
        auto once = std::move(on_replacing);
        on_replacing = nullptr;
        once(target);
    }
};

std::string file_of(const Records& records) {
    std::string bytes;
    for (const auto& [keys, text] : records)
        bytes += "~^~^~^~" + keys + "\r\n" + text + "\r\n";
    return bytes;
}

// The records of the file; several of one keyword text all count.
std::multimap<std::string, std::string> records_in(const std::string& bytes) {
    std::multimap<std::string, std::string> records;
    std::string keys, text;
    bool open = false;
    std::size_t at = 0;
    const auto close = [&] {
        if (open) records.emplace(keys, text);
        open = false;
    };
    while (at < bytes.size()) {
        std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(at, end - at);
        at = end + 2;
        if (line.rfind("~^~^~^~", 0) == 0) {
            close();
            keys = line.substr(7);
            text.clear();
            open = true;
        } else if (open && text.empty() && !line.empty()) {
            text = line;
        }
    }
    close();
    return records;
}

// What must be in the file: each text (every text written is new) with the keyword text of its
// record, which a "+" or more may follow where it met a change of the user's.
using Required = std::map<std::string, std::string>;  // text -> keyword text

// A fresh folder in memory where there is one: thousands of runs that flush every write.
class ScratchFolder {
  public:
    ScratchFolder() {
        namespace fs = std::filesystem;
        const fs::path base = fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0
                                  ? fs::path("/dev/shm")
                                  : fs::temp_directory_path();
        std::string pattern = (base / "pindrel-shared-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

class SharedStore {
  public:
    explicit SharedStore(std::uint64_t seed) : rng_(seed) {}

    // Empty when every rule held; otherwise what broke, and the log of the sequence.
    std::string run(int steps) {
        Records first;
        for (int i = 0; i < 3 + static_cast<int>(below(4)); ++i)
            first["o" + std::to_string(fresh_++)] = "first text " + std::to_string(fresh_++);
        test::write_bytes(path("notes.pdln"), file_of(first));
        test::write_bytes(path("pdl.ini"), "[Misc]\r\ntask_mode=0\r\nautosave=1\r\n");
        for (const auto& [keys, text] : first)
            required_[text] = keys;
        Workspace::Setup setup;
        setup.files = locate_files(dir_.path().string() + "/", true, "", "", dir_.file("state"));
        setup.screen = {1280, 1024};
        setup.locale_name = "C";
        setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        setup.file_access = &access_;
        // Every write on its own thread, as a large store's is, or every write at once.
        const bool background = below(2);
        setup.background_write_from = background ? 1 : SIZE_MAX;
        note(background ? "writes on their own thread" : "writes at once");
        ws_ = std::make_unique<Workspace>(std::move(setup));
        settle(ws_->start());
        for (int step = 0; step < steps && broken_.empty(); ++step) {
            act();
            if (broken_.empty()) check();
        }
        ws_.reset();
        return broken_.empty() ? "" : broken_ + "\n" + log_;
    }

  private:
    std::size_t below(std::size_t n) { return n <= 1 ? 0 : rng_() % n; }
    std::string path(const std::string& name) const { return dir_.file(name); }
    std::string fresh_text(const std::string& what) { return what + " " + std::to_string(fresh_++); }
    void note(const std::string& what) { log_ += what + "\n"; }
    void fail(const std::string& what) {
        if (broken_.empty()) broken_ = what;
    }

    Records disk() const {
        Records records;
        for (const auto& [keys, text] : records_in(test::read_bytes(path("notes.pdln"))))
            records.emplace(keys, text);
        return records;
    }

    // The user answers: Yes or No to a record another program changed meanwhile (which must be
    // one it changed), Yes to anything else. Then the writes end, as the window lets them.
    Reply settle(Reply r, bool finish_writes = true) {
        for (int guard = 0; r.question && guard < 5; ++guard) {
            // A write on its own thread may end while the box is open: the window takes its
            // outcome then.
            if (below(2)) {
                const Reply written = ws_->finish_writes();
                r.notices.insert(r.notices.end(), written.notices.begin(), written.notices.end());
            }
            const Question q = *r.question;
            Answer answer = Answer::yes;
            if (q.kind == Question::Kind::record_changed_meanwhile) {
                if (!changed_by_them_.count(q.keys))
                    fail("asked about \"" + q.keys + "\", which no other program changed");
                answer = below(2) ? Answer::yes : Answer::no;
                kept_both_ = answer == Answer::yes;
            }
            note("  asked " + std::to_string(static_cast<int>(q.kind)) + " \"" + q.keys + "\": " +
                 (answer == Answer::yes ? "yes" : "no"));
            r = ws_->answer(answer);
        }
        if (ws_->asking()) r = ws_->answer(Answer::no);
        if (!finish_writes) return r;
        const Reply written = ws_->finish_writes();
        r.notices.insert(r.notices.end(), written.notices.begin(), written.notices.end());
        for (const Notice& n : r.notices)
            note("  told " + std::to_string(static_cast<int>(n.kind)) + " " + n.keys);
        return r;
    }

    static bool told(const Reply& r, Notice::Kind kind) {
        for (const Notice& n : r.notices)
            if (n.kind == kind) return true;
        return false;
    }

    // ----- the other program -----

    // A new version of the file as the other program reads it now: a record's text changed, a
    // record added, and sometimes one removed.
    Records their_version() {
        Records next = disk();
        if (!next.empty()) {
            auto it = std::next(next.begin(), static_cast<long>(below(next.size())));
            required_.erase(it->second);
            it->second = fresh_text("their text");
            required_[it->second] = it->first;
            changed_by_them_.insert(it->first);
        }
        const std::string added = "o" + std::to_string(fresh_++);
        next[added] = fresh_text("their new");
        required_[next[added]] = added;
        changed_by_them_.insert(added);
        if (next.size() > 3 && below(3) == 0) {
            auto it = std::next(next.begin(), static_cast<long>(below(next.size())));
            note("  they remove " + it->first);
            required_.erase(it->second);
            changed_by_them_.insert(it->first);
            next.erase(it);
        }
        return next;
    }

    void they_rename(const Records& next) {
        test::write_bytes(path("theirs.tmp"), file_of(next));
        std::filesystem::rename(path("theirs.tmp"), path("notes.pdln"));
    }

    // ----- the user -----

    // The typing left on screen by a save that could not be made is saved first.
    void finish_typing() {
        if (!ws_->edited() || !typing_) return;
        note("user saves the typing again");
        save(*typing_);
        if (ws_->edited()) {
            note("  and lets it go");
            drop_typing();
        }
    }
    void drop_typing() {
        // As the user would: No to saving it, by showing another record with autosave off.
        ws_->set_autosave(Autosave::off);
        Reply r = ws_->show_row(0, *typing_->draft());
        if (r.question) r = ws_->answer(Answer::no);
        ws_->set_autosave(Autosave::on);
        typing_.reset();
    }

    struct Typing {
        std::string keys, shown_text, text;
        std::unique_ptr<Draft> made;
        const Draft* draft() {
            if (!made) {
                made = std::make_unique<Draft>();
                made->keys = keys;
                made->lines = {text};
            }
            return made.get();
        }
    };

    std::optional<std::pair<std::string, std::string>> pick_listed() {
        const auto rows = ws_->rows();
        if (!rows || rows->empty()) return std::nullopt;
        if (!ws_->show_row(below(rows->size()), {}).completed) return std::nullopt;
        const auto shown = ws_->shown();
        if (!shown) return std::nullopt;
        const std::size_t end = shown->text.find('\n');
        return std::make_pair(shown->keys, shown->text.substr(0, end));
    }

    void save(Typing& typing, bool finish_writes = true) {
        kept_both_ = false;
        const Reply r = settle(ws_->save(*typing.draft()), finish_writes);
        // A write left running ends under the next command; nothing here stops it.
        if (!r.completed || ws_->edited() || (finish_writes && ws_->unsaved())) return;
        // The version the user saw goes, unless both were kept; the typed one must be there.
        if (!kept_both_) required_.erase(typing.shown_text);
        required_[typing.text] = typing.keys;
        typing_.reset();
    }

    void user_saves(bool finish_writes = true) {
        const auto shown = pick_listed();
        if (!shown) return;
        typing_.emplace();
        typing_->keys = shown->first;
        typing_->shown_text = shown->second;
        typing_->text = fresh_text("user text");
        ws_->mark_edited();
        note("user saves " + typing_->keys + " (" + typing_->shown_text + ") as " + typing_->text);
        save(*typing_, finish_writes);
    }

    void user_adds() {
        Draft draft;
        draft.keys = "u" + std::to_string(fresh_++);
        draft.lines = {fresh_text("user added")};
        note("user adds " + draft.keys);
        const Reply r = settle(ws_->add(draft));
        if (r.completed && !ws_->unsaved()) required_[draft.lines[0]] = draft.keys;
    }

    void user_deletes() {
        const auto shown = pick_listed();
        if (!shown) return;
        note("user deletes " + shown->first + " (" + shown->second + ")");
        const Reply r = settle(ws_->remove());
        if (told(r, Notice::Kind::changed_not_deleted)) {
            if (!changed_by_them_.count(shown->first))
                fail("\"" + shown->first + "\" was not deleted, though no one changed it");
            return;
        }
        if (r.completed && !ws_->unsaved()) required_.erase(shown->second);
    }

    void user_acts() {
        finish_typing();
        if (ws_->edited()) return;
        switch (below(3)) {
            case 0:
                return user_saves();
            case 1:
                return user_adds();
            default:
                return user_deletes();
        }
    }

    // ----- one step -----

    void act() {
        switch (below(6)) {
            case 0:
                note("they rename a new version");
                they_rename(their_version());
                return user_acts();
            case 1: {
                // In place, slowly: half of it, the user's action meanwhile, then the rest.
                const std::string bytes = file_of(their_version());
                note("they write in place, slowly");
                const int fd = ::open(path("notes.pdln").c_str(), O_WRONLY | O_TRUNC);
                const std::size_t half = bytes.size() / 2;
                if (fd < 0 || ::write(fd, bytes.data(), half) != static_cast<ssize_t>(half))
                    return fail("the slow writer could not write");
                user_acts();
                const ssize_t rest = static_cast<ssize_t>(bytes.size() - half);
                if (::write(fd, bytes.data() + half, bytes.size() - half) != rest)
                    return fail("the slow writer could not finish");
                ::close(fd);
                settle(ws_->notice_disk_change());
                return;
            }
            case 2: {
                // Renamed onto the store just as the user's change replaces it (or after, when
                // the action wrote nothing).
                const Records next = their_version();
                note("they rename a version onto the store while it is written");
                bool renamed = false;
                access_.on_replacing = [&](const std::string&) {
                    they_rename(next);
                    renamed = true;
                };
                if (below(2)) {
                    user_acts();
                } else {
                    // A save whose write is still running when the user deletes another record.
                    note("  (a save, then a delete while it is written)");
                    finish_typing();
                    user_saves(false);
                    user_deletes();
                }
                access_.on_replacing = nullptr;
                if (!renamed) they_rename(next);
                return;
            }
            case 3: {
                if (ws_->edited()) return user_acts();
                // Two machines changed it: the sync tool kept this version and put the other
                // beside it, with a record changed and one added.
                Records copy = disk();
                if (!copy.empty()) {
                    auto it = std::next(copy.begin(), static_cast<long>(below(copy.size())));
                    it->second = fresh_text("copy text");
                    required_[it->second] = it->first;
                }
                const std::string added = "c" + std::to_string(fresh_++);
                copy[added] = fresh_text("copy new");
                required_[copy[added]] = added;
                const std::string name = "notes.sync-conflict-20240515-1000" +
                                         std::to_string(10 + fresh_++ % 50) + "-ABCDEFG.pdln";
                note("a conflict copy " + name);
                test::write_bytes(path(name), file_of(copy));
                settle(ws_->notice_disk_change());
                if (std::filesystem::exists(path(name)))
                    fail("the conflict copy is still beside the store");
                return;
            }
            default:
                note("the user alone");
                return user_acts();
        }
    }

    void check() {
        const auto in_file = records_in(test::read_bytes(path("notes.pdln")));
        for (const auto& [text, keys] : required_) {
            bool found = false;
            for (std::string k = keys; !found && k.size() < keys.size() + 8; k += '+') {
                const auto [from, to] = in_file.equal_range(k);
                for (auto it = from; it != to; ++it)
                    found = found || it->second == text;
            }
            if (!found) return fail("\"" + keys + "\" (" + text + ") is not in the file");
        }
    }

    ScratchFolder dir_;
    HookedAccess access_;
    std::unique_ptr<Workspace> ws_;
    std::mt19937_64 rng_;
    Required required_;
    std::set<std::string> changed_by_them_;
    std::optional<Typing> typing_;
    bool kept_both_ = false;
    int fresh_ = 0;
    std::string broken_, log_;
};

std::uint64_t from_environment(const char* name, std::uint64_t otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

// PINDREL_MODEL_SEQUENCES runs more (or fewer) sequences; PINDREL_MODEL_SEED replays one.
TEST(OtherProgramsModel, RandomSequencesLoseNoRecordOfEitherSide) {
    const Settling before = default_settling();
    // A slow writer holds the file open through the user's action: the wait for it is short.
    set_default_settling(Settling{0ms, 5ms});
    const std::uint64_t only = from_environment("PINDREL_MODEL_SEED", 0);
    const std::uint64_t first = only ? only : 1;
    const std::uint64_t last = only ? only : from_environment("PINDREL_MODEL_SEQUENCES", 500);
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        SharedStore world(seed);
        const std::string broken = world.run(20);
        if (!broken.empty()) {
            ADD_FAILURE() << "seed " << seed << ": " << broken;
            break;
        }
    }
    set_default_settling(before);
}

}  // namespace
}  // namespace pindrel
