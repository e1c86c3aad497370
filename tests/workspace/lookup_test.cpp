// Finding records from the terminal: the rows agree with the window's listing for the same
// store, search and filter; the commands' arguments, output and exit status; nothing is written,
// and a store is read again only when its file changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <filesystem>
#include <iostream>
#include <limits>

#include "search/headline_rows.h"
#include "support/temp_dir.h"
#include "text/utf8_text.h"
#include "workspace/desktop_search.h"
#include "workspace/lookup_command.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using test::TempDir;
using test::write_bytes;

// All day counts in these tests are measured from this day: a task dated 20240516 has 1 day left.
Now fixed_now() { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; }

// Notes of two words sharing beginnings, and tasks of every colour, one of them a weekly task
// done a week ago that the recurrence pass moves on.
constexpr const char* kNotes =
    "~^~^~^~linux shell\r\ngrep -i\r\n~^~^~^~linux kernel\r\nmake menuconfig\r\n"
    "~^~^~^~shell scripts\r\nset -eu\r\n~^~^~^~shopping list\r\nmilk, bread\r\n"
    "~^~^~^~\"quoted\" keys\r\n\ttabbed line\r\n";
// The first date drives the results below. "weekly report" stands at 20240508, seven days back, so
// one weekly step lands on 15 May and shows 0 days. "pay rent" is dated the day before and shows 0
// as well, while "paint fence" shows "completed" in place of a number.
constexpr const char* kTasks =
    "~^~^~^~pay rent~-~-~-~20240514,20240510,20240512,4,2,1,1,0,2,-1,,,,,,\r\nbank\r\n"
    "~^~^~^~renew passport~-~-~-~20991231,,,30,10,0,0,0,0,0,,,,,,\r\noffice\r\n"
    "~^~^~^~file taxes~-~-~-~20240520,20240513,20240518,7,2,1,0,0,1,5,,,,,,\r\nforms\r\n"
    "~^~^~^~weekly report~-~-~-~20240508,3,,2,1,1,1,1,3,0,,,,,,\r\nsend it\r\n"
    "~^~^~^~paint fence~-~-~-~20240501,,,3,1,0,0,1,3,0,,,,,,\r\ndone\r\n";

class LookupTest : public ::testing::Test {
  protected:
    TempDir dir;
    FileLocations files = locate_files(dir.path().string() + "/", true, "", "", dir.file("state"));

    void write_stores(const std::string& notes = kNotes, const std::string& tasks = kTasks,
                      const std::string& ini = "") {
        write_bytes(dir.file("notes.pdln"), notes);
        write_bytes(dir.file("tasks.pdlt"), tasks);
        if (!ini.empty()) write_bytes(dir.file("pdl.ini"), ini);
    }
    Lookup lookup() const {
        Lookup::Setup setup;
        setup.files = files;
        setup.locale_name = "en_US.UTF-8";
        setup.clock = fixed_now;
        return Lookup(std::move(setup));
    }
    std::unique_ptr<Workspace> window() const {
        Workspace::Setup setup;
        setup.files = files;
        setup.screen = {1280, 1024};
        setup.locale_name = "en_US.UTF-8";
        setup.clock = fixed_now;
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        auto ws = std::make_unique<Workspace>(std::move(setup));
        ws->start();
        return ws;
    }
    // What the window lists: keywords, and for tasks the days column.
    static std::vector<std::string> listed(const Workspace& ws) {
        std::vector<std::string> rows;
        for (const HeadlineRow row : *ws.rows()) {
            std::string r(row_keywords(*ws.index(), row));
            if (ws.mode() == Mode::tasks) r += "|" + std::string(row_days_text(*ws.index(), row));
            rows.push_back(r);
        }
        return rows;
    }
    // What the lookup finds, its days as the list shows them: 0 once a task's date has passed,
    // where the lookup counts the days since.
    static std::vector<std::string> found(const std::vector<FoundRow>& rows, Mode mode) {
        std::vector<std::string> out;
        for (const FoundRow& f : rows) {
            const std::string days = f.days_left.starts_with('-') ? "0" : f.days_left;
            out.push_back(f.keys + (mode == Mode::tasks ? "|" + days : ""));
        }
        return out;
    }
    // As the program runs it: the arguments parsed, then the command.
    int run(std::vector<std::string> args, std::string& out, std::string& err) {
        const auto parsed = parse_command_line(args);
        if (const auto* mistake = std::get_if<CommandLineMistake>(&parsed)) {
            err += mistake->text();
            return kWrongArguments;
        }
        Lookup l = lookup();
        return run_lookup_command(std::get<CommandLine>(parsed).lookup, l, out, err);
    }
};

// The same store, search, Search Text tick and filter give the same rows in the same order.
TEST_F(LookupTest, RowsAgreeWithTheWindowsListing) {
    write_stores();
    struct Case {
        Mode mode;
        const char* search;
        bool text;
        Filter filter;
    };
    // No expected rows are written out, since the window's listing is the expectation. The notes
    // cases stand before the tasks cases, so the window changes mode once on the way through.
    const Case cases[] = {
        {Mode::notes, "", false, Filter::all},         {Mode::notes, "li", false, Filter::all},
        {Mode::notes, "sh", false, Filter::all},       {Mode::notes, "lin sh", false, Filter::all},
        {Mode::notes, "li, ke", false, Filter::all},   {Mode::notes, "MAKE", true, Filter::all},
        {Mode::notes, "milk", true, Filter::all},      {Mode::notes, "zz", false, Filter::all},
        {Mode::tasks, "", false, Filter::all},         {Mode::tasks, "re", false, Filter::all},
        {Mode::tasks, "", false, Filter::red},         {Mode::tasks, "", false, Filter::yellow},
        {Mode::tasks, "", false, Filter::green},       {Mode::tasks, "", false, Filter::white},
        {Mode::tasks, "bank", true, Filter::all},      {Mode::tasks, "p", false, Filter::green},
    };
    std::unique_ptr<Workspace> ws = window();
    Lookup l = lookup();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.search) + (c.mode == Mode::tasks ? " in tasks" : " in notes"));
        // One window serves all the cases, so mode, filter, tick and search are set again each
        // time; otherwise the red filter of one case would still hold in the next. A switch that
        // did not complete would compare rows of different stores, hence the assertion.
        if (ws->mode() != c.mode) ASSERT_TRUE(ws->switch_mode({}).completed);
        ws->choose_filter(c.filter, {});
        ws->tick_text_search(c.text, {});
        ws->type_search(c.search, {});
        LookupQuery q;
        q.mode = c.mode;
        q.search_text = c.search;
        q.text = c.text;
        q.filter = c.filter;
        std::vector<std::string> problems;
        const std::vector<FoundRow> rows = l.find(q, problems);
        EXPECT_TRUE(problems.empty());
        EXPECT_EQ(found(rows, c.mode), listed(*ws));
    }
}

TEST_F(LookupTest, AStoreInTheUsersCodePageIsSearchedAndPrintedInUtf8) {
    // "Москва" and "мост" in code page 1251.
    write_stores("~^~^~^~\xCC\xEE\xF1\xEA\xE2\xE0\r\n\xE3\xEE\xF0\xEE\xE4\r\n~^~^~^~\xEC\xEE\xF1\xF2\r\nx\r\n",
                 kTasks, "[Misc]\r\nCodePage=1251\r\n");
    // The search is typed in UTF-8 capitals while the store holds single bytes in mixed case, so
    // both the conversion and the case matching must work for Cyrillic. "мост" comes out first
    // although it is second in the store.
    std::string out, err;
    EXPECT_EQ(run({"--find", "МОС"}, out, err), 0) << err;
    EXPECT_EQ(out, "мост\nМосква\n");
    // The string is used again, so it is emptied to hold the second command's output alone.
    out.clear();
    EXPECT_EQ(run({"--show", "Москва"}, out, err), 0) << err;
    EXPECT_EQ(out, "город\n");
}

TEST_F(LookupTest, TheCommandsPrintRowsAndTellByTheirExitStatus) {
    write_stores();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* out;
    };
    const Case cases[] = {
        {{"--find", "lin"}, 0, "linux shell\nlinux kernel\n"},
        {{"--find", "--limit", "1", "lin"}, 0, "linux shell\n"},
        {{"--find", "zz"}, 1, ""},
        {{"--find", "--format", "json", "quo"}, 0,
         "{\"keywords\":\"\\\"quoted\\\" keys\",\"first_line\":\"\\ttabbed line\"}\n"},
        // The weekly task done a week ago moved on to today; the rent was due yesterday.
        {{"--find", "--tasks", "--filter", "red"}, 0, "weekly report\t0\tred\npay rent\t-1\tred\n"},
        {{"--find", "--filter", "green", "--format", "json", "pa"}, 0,
         "{\"keywords\":\"paint fence\",\"days_left\":\"completed\",\"status\":\"green\","
         "\"first_line\":\"done\"}\n"},
        {{"--find", "--text", "bread"}, 0, "shopping list\n"},
        {{"--show", "linux", "kernel"}, 0, "make menuconfig\n"},
        {{"--show", "--tasks", "file taxes"}, 0, "forms\n"},
        {{"--show", "linux"}, 1, ""},
        {{"--find", "--limit", "0"}, 2, ""},
        {{"--find", "--filter", "blue"}, 2, ""},
        {{"--find", "--format"}, 2, ""},
        {{"--find", "--colour", "x"}, 2, ""},
        {{"--show"}, 2, ""},
        {{"--show", "--text", "x"}, 2, ""},
    };
    for (const Case& c : cases) {
        std::string out, err, shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        EXPECT_EQ(run(c.args, out, err), c.status) << err;
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(c.status == 2, err.find("Usage: pindrel") != std::string::npos) << err;
    }
}

TEST_F(LookupTest, NothingIsWrittenAndAStoreIsReadAgainOnlyWhenItChanged) {
    write_stores();
    // Lists the directory as "name:write time" entries, so a file that was added, removed or
    // rewritten changes the list. It is sorted because a directory iterator promises no order.
    const auto before = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string() + ":" +
                            std::to_string(e.last_write_time().time_since_epoch().count()));
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> files_before = before();
    Lookup l = lookup();
    std::vector<std::string> problems;
    LookupQuery q;
    q.search_text = "li";
    EXPECT_EQ(l.find(q, problems).size(), 3u);
    q.mode = Mode::tasks;  // the weekly task moves on in memory only
    EXPECT_EQ(l.find(q, problems).size(), 0u);
    q.search_text = "";
    EXPECT_EQ(l.find(q, problems).size(), 5u);
    // Three searches but two reads: one for the notes, one for the tasks, and the third search
    // uses the tasks already in memory.
    EXPECT_EQ(l.reads(), 2u);
    EXPECT_EQ(before(), files_before);  // no backup, no settings, no moved task written

    // Only the notes change here, so the count goes from 2 to 3 and the single new record is
    // found.
    write_bytes(dir.file("notes.pdln"), "~^~^~^~linux\r\nx\r\n");
    q.mode = Mode::notes;
    q.search_text = "li";
    EXPECT_EQ(l.find(q, problems).size(), 1u);
    EXPECT_EQ(l.reads(), 3u);
    EXPECT_TRUE(problems.empty());
}

TEST_F(LookupTest, AStoreThatCannotBeReadIsTold) {
    write_stores();
    std::filesystem::remove(dir.file("notes.pdln"));
    // A directory in the file's place exists but cannot be read as a file, even by a user whom
    // file permissions would not stop. The exit status is 1, the same as for no match, so the
    // message is what tells the two apart.
    std::filesystem::create_directory(dir.file("notes.pdln"));
    std::string out, err;
    EXPECT_EQ(run({"--find", "x"}, out, err), 1);
    EXPECT_NE(err.find("Unable to read " + dir.file("notes.pdln")), std::string::npos) << err;
}

}  // namespace
}  // namespace pindrel

namespace pindrel {
namespace {

// Takes over the stores and helpers of LookupTest under a name of its own, so these tests are
// reported and can be selected separately.
class DesktopSearchTest : public LookupTest {};

// The desktop is given the best notes and tasks together, rated as the window rates its lists:
// the higher rating first whatever the store, a note first at an equal rating, each store's rows
// in the window's order, at most ten. A result's id names its store and record, and its
// description tells a note's first line or a task's days and colour.
TEST_F(DesktopSearchTest, TheBestOfBothStoresAsTheWindowRatesThem) {
    std::string notes;
    for (int i = 0; i < 8; ++i) notes += "~^~^~^~report " + std::to_string(i) + "\r\nline " + std::to_string(i) + "\r\n";
    write_stores(notes + kNotes);
    Lookup l = lookup();
    DesktopSearch search(l);
    struct Case {
        std::vector<std::string> terms;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        // Eight notes and "renew passport" rate 49, the note first; then 48, the window's order.
        {{"re"}, {"n:report 7", "n:report 6", "n:report 5", "n:report 4", "n:report 3",
                  "n:report 2", "n:report 1", "n:report 0", "t:renew passport",
                  "t:weekly report"}},
        // Both words match the task (49 + 46), one the notes (48).
        {{"pay", "re"}, {"t:pay rent", "n:report 7", "n:report 6", "n:report 5", "n:report 4",
                         "n:report 3", "n:report 2", "n:report 1", "n:report 0",
                         "t:renew passport"}},
        {{"fi"}, {"t:file taxes"}},
        {{"lin"}, {"n:linux shell", "n:linux kernel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DesktopSearch::search_text(c.terms));
        const std::vector<DesktopResult> results = search.search(c.terms);
        std::vector<std::string> ids;
        for (const DesktopResult& r : results) ids.push_back(r.id);
        EXPECT_EQ(ids, c.ids);

        // Written plainly: every row --find lists of either store, sorted by its rating alone,
        // the notes before the tasks where that leaves them equal.
        std::vector<std::pair<int, std::string>> every;
        std::vector<std::string> problems;
        for (const Mode mode : {Mode::notes, Mode::tasks}) {
            LookupQuery q;
            q.mode = mode;
            q.search_text = DesktopSearch::search_text(c.terms);
            for (const FoundRow& row : l.find(q, problems))
                every.emplace_back(row.rating, result_id(mode, row.key_bytes));
        }
        std::stable_sort(every.begin(), every.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < every.size() && i < kDesktopResults; ++i)
            expected.push_back(every[i].second);
        EXPECT_EQ(ids, expected);
        for (std::size_t i = 1; i < results.size(); ++i)
            EXPECT_GT(results[i - 1].relevance, results[i].relevance) << i;
    }

    const std::vector<DesktopResult> described =
        search.describe({"n:linux shell", "t:pay rent", "t:paint fence", "n:gone", "x"});
    ASSERT_EQ(described.size(), 3u);
    EXPECT_EQ(described[0].name, "linux shell");
    EXPECT_EQ(described[0].description, "grep -i");
    EXPECT_EQ(described[1].id, "t:pay rent");
    EXPECT_TRUE(described[1].task);
    EXPECT_EQ(described[1].days_left, "-1");  // due yesterday
    EXPECT_EQ(described[1].colour, StatusColour::red);
    EXPECT_EQ(described[2].days_left, "completed");
    EXPECT_EQ(described[2].colour, StatusColour::green);

    EXPECT_TRUE(search.search({}).empty());
    EXPECT_TRUE(search.search({"", ""}).empty());
    EXPECT_EQ(DesktopSearch::search_text({"li", "", "sh"}), "li sh");

    write_stores(kNotes,
                 "~^~^~^~overdue~-~-~-~20240510,,,3,1,0,0,0,2,0,,,,,,\r\nx\r\n"
                 "~^~^~^~tomorrow~-~-~-~20240516,,,30,10,0,0,0,0,0,,,,,,\r\ny\r\n");
    const std::vector<DesktopResult> days = search.describe({"t:overdue", "t:tomorrow"});
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].days_left, "-5");
    EXPECT_EQ(days[1].days_left, "1");
    EXPECT_EQ(days[1].colour, StatusColour::red);
}

TEST(ResultIds, NameAStoreAndAKeywordTextAndNothingElse) {
    for (const auto& [id, mode, keys] : {std::tuple{"n:linux shell", Mode::notes, "linux shell"},
                                        std::tuple{"t:a:b", Mode::tasks, "a:b"}}) {
        const auto target = result_target(id);
        ASSERT_TRUE(target) << id;
        EXPECT_EQ(target->mode, mode);
        EXPECT_EQ(target->keys, keys);
        EXPECT_FALSE(target->typed);
        EXPECT_EQ(result_id(mode, keys), id);
    }
    for (const char* id : {"", "n:", "x:ab", "nab", "t"}) EXPECT_FALSE(result_target(id)) << id;
}

// Whatever bytes the keywords hold, the id spells them in printable ASCII, which the desktop
// takes, and gives them back exactly.
TEST(ResultIds, CarryTheKeywordBytesExactly) {
    struct Case {
        std::string keys;
        const char* id;
    };
    const Case cases[] = {
        {"linux shell", "n:linux shell"},
        {"caf\xC3\xA9 cr\xC3\xA8me", "n:caf%C3%A9 cr%C3%A8me"},  // UTF-8
        {"caf\xE9 latin", "n:caf%E9 latin"},                     // a single-byte page
        {"bad\xC3\x28 \xFF\xFE\x80", "n:bad%C3( %FF%FE%80"},     // no UTF-8
        {"caf\xEF\xBF\xBD", "n:caf%EF%BF%BD"},                   // U+FFFD itself
        {"100% sure", "n:100%25 sure"},
        {"%41 %zz %", "n:%2541 %25zz %25"},
        {"n:t: a:b", "n:n:t: a:b"},
        {"tab\there\x7F", "n:tab%09here%7F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(result_id(Mode::notes, c.keys), c.id);
        const auto target = result_target(c.id);
        ASSERT_TRUE(target);
        EXPECT_FALSE(target->typed);
        EXPECT_EQ(target->keys, c.keys);
        const std::string id = result_id(Mode::notes, c.keys);
        EXPECT_TRUE(
            std::all_of(id.begin(), id.end(), [](char b) { return b >= 0x20 && b < 0x7F; }));
    }
    std::string every_byte;
    for (int b = 1; b < 256; ++b)
        every_byte += static_cast<char>(b);
    const auto target = result_target(result_id(Mode::tasks, every_byte));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->mode, Mode::tasks);
    EXPECT_EQ(target->keys, every_byte);
}

// An id spelled otherwise than the program spells ids was typed by hand (--show-record): its
// keywords are UTF-8 text, put into the store's code page.
TEST(ResultIds, AnIdTypedByHandNamesItsKeywordsInUtf8) {
    const CodePage cp1252 = choose_code_page(1252, "en_US.UTF-8");
    const CodePage utf8 = choose_code_page(kUtf8CodePage, "en_US.UTF-8");
    struct Case {
        const char* id;
        const char* keys;  // as typed
        const char* in_1252;
    };
    const Case cases[] = {
        {"n:caf\xC3\xA9", "caf\xC3\xA9", "caf\xE9"},
        {"n:100% sure", "100% sure", "100% sure"},
        {"n:%41", "%41", "%41"},  // "A" is spelled as itself
        {"n:%e9", "%e9", "%e9"},  // hex digits are capitals
        {"n:%E", "%E", "%E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto target = result_target(c.id);
        ASSERT_TRUE(target);
        EXPECT_TRUE(target->typed);
        EXPECT_EQ(target->keys, c.keys);
        EXPECT_EQ(keys_in_store(*target, cp1252), c.in_1252);
        EXPECT_EQ(keys_in_store(*target, utf8), c.keys);
    }
    // The program's own spelling is bytes, whatever the code page.
    const auto spelled = result_target("n:caf%E9");
    ASSERT_TRUE(spelled);
    EXPECT_EQ(keys_in_store(*spelled, cp1252), "caf\xE9");
    EXPECT_EQ(keys_in_store(*spelled, utf8), "caf\xE9");
}

}  // namespace
}  // namespace pindrel
