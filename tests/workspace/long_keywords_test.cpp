// Keyword texts longer than the 999 significant characters after the header marker: the record
// editor gets them whole and a save writes them back whole, while only their significant part
// tells records apart. So do the tasks' saves, the renames that keep two versions, the terminal's
// --find and --show and the desktop's search. Each checks the bytes on disk.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>

#include "search/headline_rows.h"
#include "support/temp_dir.h"
#include "tasks/task_panel_fill.h"
#include "workspace/desktop_search.h"
#include "workspace/lookup_command.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// "word000 word001 ..." of `count` keywords: 190 make 1,519 bytes, 999 of them significant.
std::string keywords(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) {
        std::string number = std::to_string(i);
        if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
        if (i > 0) keys += ' ';
        keys += "word" + number;
    }
    return keys;
}

Now fixed_now() {
    return Now{make_date(2024, 5, 15), std::chrono::hours(10)};
}

class LongKeywords : public ::testing::Test {
  protected:
    TempDir dir;
    std::unique_ptr<Workspace> ws;

    std::string path(std::string_view name) const { return dir.file(name); }
    std::string read(std::string_view name) const { return read_bytes(path(name)); }
    void write(std::string_view name, std::string_view bytes) { write_bytes(path(name), bytes); }

    void start() {
        Workspace::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.path().string() + "/state");
        setup.screen = {1280, 1024};
        setup.locale_name = "en_US.UTF-8";
        setup.clock = fixed_now;
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        ws = std::make_unique<Workspace>(std::move(setup));
        ASSERT_TRUE(ws->start().completed);
    }
    // The listed row whose keyword text begins so.
    std::size_t row_beginning(std::string_view keys) const {
        const auto& rows = *ws->rows();
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (row_keywords(*ws->index(), rows[r]).starts_with(keys)) return r;
        ADD_FAILURE() << "no row begins with " << keys;
        return 0;
    }
    // What the window reads back from its panels, the text changed.
    Draft typed_into_shown(std::vector<std::string> lines) const {
        Draft draft;
        const std::optional<ShownRecord> shown = ws->shown();
        if (!shown) return draft;
        draft.keys = shown->keys;
        draft.lines = std::move(lines);
        if (ws->mode() == Mode::tasks) {
            const TaskPanelFill fill = task_panel_fill(shown->task_options, fixed_now());
            draft.task = {fill.completed.date, fill.yellow,   fill.red,
                          fill.yellow_days,    fill.red_days, fill.done};
            draft.weekly = fill.weekly;
            draft.monthly = fill.monthly;
        }
        return draft;
    }
};

// The tester's store: one letter of the long record's text changed and saved. The record stands
// last, where a save puts it, so that the file must come back byte for byte but that letter.
TEST_F(LongKeywords, ASaveKeepsTheWholeKeywordTextAndChangesOnlyTheText) {
    const struct {
        const char* store;
        const char* ini;
        std::string options;
    } stores[] = {
        {"notes.pdln", "", ""},
        {"tasks.pdlt", "[Misc]\ntask_mode=1\n", "~-~-~-~20240520,,,3,1,0,0,0,0,5,,,,,,"},
    };
    for (const int count : {190, 100000}) {
        for (const auto& s : stores) {
            SCOPED_TRACE(std::string(s.store) + ", " + std::to_string(count) + " keywords");
            const std::string keys = keywords(count);
            const std::string other =
                s.options.empty() ? "~^~^~^~other\r\nO\r\n"
                                  : "~^~^~^~other~-~-~-~20240530,,,3,1,0,0,0,0,15,,,,,,\r\nO\r\n";
            const std::string before = other + "~^~^~^~" + keys + s.options + "\r\nA letter\r\n";
            std::filesystem::remove(path("notes.pdln"));
            std::filesystem::remove(path("tasks.pdlt"));
            std::filesystem::remove(path("pdl.ini"));
            if (*s.ini) write("pdl.ini", s.ini);
            write(s.store, before);
            start();
            ASSERT_TRUE(ws->show_row(row_beginning("word000"), {}).completed);
            ASSERT_TRUE(ws->shown());
            EXPECT_EQ(ws->shown()->keys, keys);
            ws->mark_edited();
            ASSERT_TRUE(ws->save(typed_into_shown({"B letter"})).completed);
            std::string after = before;
            after[after.rfind("A letter")] = 'B';
            EXPECT_EQ(read(s.store), after);
            // Shown again as saved, whole.
            ASSERT_TRUE(ws->shown());
            EXPECT_EQ(ws->shown()->keys, keys);
            EXPECT_EQ(ws->shown()->text, "B letter");
            EXPECT_FALSE(ws->unsaved());
        }
    }
}

// Only the significant part is compared: a keyword text that differs from another record's
// only past it is the same record's, and Add and Save refuse it.
TEST_F(LongKeywords, KeywordsThatDifferOnlyPastTheSignificantPartAreRefused) {
    const std::string keys = keywords(190);
    const std::string file = "~^~^~^~alpha\r\nA\r\n~^~^~^~" + keys + "\r\nL\r\n";
    write("notes.pdln", file);
    start();
    ASSERT_TRUE(ws->show_row(row_beginning("alpha"), {}).completed);
    ws->mark_edited();
    Draft typed = typed_into_shown({"typed"});
    typed.keys = keys.substr(0, 999) + " another ending";
    for (const bool add : {false, true}) {
        const Reply r = add ? ws->add(typed) : ws->save(typed);
        ASSERT_EQ(r.notices.size(), 1u);
        EXPECT_EQ(r.notices[0].kind, Notice::Kind::duplicate_keys);
        EXPECT_FALSE(r.completed);
    }
    EXPECT_EQ(read("notes.pdln"), file);
    // Past that part it is new: added whole, and shown.
    typed.keys = keys.substr(0, 990) + " a new beginning";
    ASSERT_TRUE(ws->add(typed).completed);
    EXPECT_EQ(read("notes.pdln"), file + "\r\n~^~^~^~" + typed.keys + "\r\ntyped\r\n");
    ASSERT_TRUE(ws->shown());
    EXPECT_EQ(ws->shown()->keys, typed.keys);
}

// Another program changed the long record while it was typed into: Yes keeps both versions,
// theirs under a keyword text whose significant part is new, each with its whole keyword text.
TEST_F(LongKeywords, BothVersionsKeptKeepTheirWholeKeywordTexts) {
    const std::string keys = keywords(190);
    write("notes.pdln", "~^~^~^~" + keys + "\r\nmine\r\n");
    start();
    ASSERT_TRUE(ws->show_row(0, {}).completed);
    ws->mark_edited();
    const Draft typed = typed_into_shown({"my edit"});
    write_bytes(path("theirs.tmp"), "~^~^~^~" + keys + "\r\ntheir edit\r\n");
    std::filesystem::rename(path("theirs.tmp"), path("notes.pdln"));
    const Reply asked = ws->save(typed);
    ASSERT_TRUE(asked.question);
    ASSERT_EQ(asked.question->kind, Question::Kind::record_changed_meanwhile);
    ASSERT_TRUE(ws->answer(Answer::yes).completed);

    const Store saved = Store::from_bytes(read("notes.pdln"));
    std::vector<std::string> headers, significant;
    for (const std::string_view line : saved)
        if (line.starts_with("~^~^~^~")) {
            headers.emplace_back(line);
            significant.emplace_back(*header_keyword_text(line));
        }
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_NE(significant[0], significant[1]);
    // Theirs renamed: every byte kept, the pluses inside the significant part.
    std::string theirs = headers[0];
    std::erase(theirs, '+');
    EXPECT_EQ(theirs, "~^~^~^~" + keys);
    EXPECT_LT(headers[0].find('+'), 7u + 999u);
    EXPECT_EQ(headers[1], "~^~^~^~" + keys);
    EXPECT_NE(read("notes.pdln").find("\r\ntheir edit\r\n"), std::string::npos);
    EXPECT_TRUE(read("notes.pdln").ends_with("~^~^~^~" + keys + "\r\nmy edit\r\n"));
}

// The terminal and the desktop: rows and results name the whole keyword text, --show finds the
// record by it (or by its significant part), and a result chosen shows the record.
TEST_F(LongKeywords, TheTerminalAndTheDesktopCarryTheWholeKeywordText) {
    const std::string keys = keywords(190);
    write("notes.pdln", "~^~^~^~other\r\nO\r\n~^~^~^~" + keys + "\r\nits text\r\n");
    Lookup::Setup setup;
    setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.path().string() + "/state");
    setup.locale_name = "en_US.UTF-8";
    setup.clock = fixed_now;
    Lookup lookup(std::move(setup));

    LookupArguments find;
    find.find = true;
    find.query.search_text = "word000";
    std::string out, err;
    EXPECT_EQ(run_lookup_command(find, lookup, out, err), 0);
    EXPECT_EQ(out, keys + "\n");
    for (const std::string& given : {keys, keys.substr(0, 999)}) {
        LookupArguments show;
        show.find = false;
        show.query.search_text = given;
        out.clear();
        EXPECT_EQ(run_lookup_command(show, lookup, out, err), 0) << given.size();
        EXPECT_EQ(out, "its text\n");
    }
    EXPECT_EQ(err, "");

    DesktopSearch desktop(lookup);
    const std::vector<DesktopResult> found = desktop.search({"word000"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, keys);
    const std::vector<DesktopResult> described = desktop.describe({found[0].id});
    ASSERT_EQ(described.size(), 1u);
    EXPECT_EQ(described[0].name, keys);
    start();
    ASSERT_TRUE(ws->show_result(found[0].id, {}).completed);
    ASSERT_TRUE(ws->shown());
    EXPECT_EQ(ws->shown()->keys, keys);
}

}  // namespace
}  // namespace pindrel
