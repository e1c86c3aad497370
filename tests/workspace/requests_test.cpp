// What the desktop asks of the running program (the red tasks when the reminder is chosen, a
// search, a result of the desktop's search shown) and the options dialog's choices, each one
// command: the listing and the shown record they leave, the question they ask first about a
// change, and the files afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "app/ini_file.h"
#include "search/headline_rows.h"
#include "support/temp_dir.h"
#include "workspace/workspace.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

constexpr const char* kNotes = "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB\r\n";
// On Wednesday 15 May 2024: "pay rent" is overdue (red), "paint fence" due in June (white).
constexpr const char* kTasks =
    "~^~^~^~pay rent~-~-~-~20240514,,,3,1,0,0,0,0,0,,,,,,\r\n"
    "~^~^~^~paint fence~-~-~-~20240620,,,3,1,0,0,0,0,0,,,,,,\r\n"
    "~^~^~^~call mum~-~-~-~20240513,,,3,1,0,0,0,0,0,,,,,,\r\n";

class RequestsTest : public ::testing::Test {
  protected:
    TempDir dir;

    std::string path(std::string_view name) const { return dir.file(name); }

    std::unique_ptr<Workspace> start(std::string_view settings = {}) {
        if (!std::filesystem::exists(path("notes.pdln"))) {
            write_bytes(path("notes.pdln"), kNotes);
            write_bytes(path("tasks.pdlt"), kTasks);
        }
        if (!settings.empty()) write_bytes(path("pdl.ini"), settings);
        Workspace::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.file("state"));
        setup.screen = {1280, 1024};
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        setup.background_write_from = std::numeric_limits<std::size_t>::max();
        auto ws = std::make_unique<Workspace>(std::move(setup));
        EXPECT_TRUE(ws->start().completed);
        return ws;
    }
    static std::vector<std::string> listed(const Workspace& ws) {
        std::vector<std::string> keys;
        for (HeadlineRow row : *ws.rows())
            keys.emplace_back(row_keywords(*ws.index(), row));
        return keys;
    }
    static std::string shown(const Workspace& ws) {
        const auto record = ws.shown();
        return record ? record->keys : std::string();
    }
    // The user shows the record and types a line into it.
    static Draft typed_into(Workspace& ws, std::string keys, std::string line) {
        const auto row = row_of_keys(*ws.rows(), *ws.index(), keys);
        EXPECT_TRUE(row && ws.show_row(*row, {}).completed) << keys;
        ws.mark_edited();
        Draft draft;
        draft.keys = std::move(keys);
        draft.lines = {std::move(line)};
        return draft;
    }
};

TEST_F(RequestsTest, TheRedTasksAreListedAsTheModeFilterAndSearchStepsWouldListThem) {
    const std::unique_ptr<Workspace> one = start();
    ASSERT_TRUE(one->type_search("al", {}).completed);
    ASSERT_TRUE(one->show_red_tasks({}).completed);
    // The steps the request stands for, one by one, on a second run over the same files.
    const std::unique_ptr<Workspace> steps = start();
    ASSERT_TRUE(steps->type_search("al", {}).completed);
    ASSERT_TRUE(steps->switch_mode({}).completed);
    ASSERT_TRUE(steps->type_search({}, {}).completed);
    ASSERT_TRUE(steps->choose_filter(Filter::red, {}).completed);
    for (const Workspace* ws : {one.get(), steps.get()}) {
        EXPECT_EQ(ws->mode(), Mode::tasks);
        EXPECT_EQ(ws->filter(), Filter::red);
        EXPECT_EQ(ws->search_text(), "");
        EXPECT_EQ(listed(*ws), (std::vector<std::string>{"pay rent", "call mum"}));
        EXPECT_EQ(shown(*ws), "pay rent");
    }
    // Asked again in tasks mode, it clears a search typed there.
    ASSERT_TRUE(one->type_search("pa", {}).completed);
    ASSERT_TRUE(one->show_red_tasks({}).completed);
    EXPECT_EQ(listed(*one), (std::vector<std::string>{"pay rent", "call mum"}));
}

TEST_F(RequestsTest, AChangedRecordIsAskedAboutOnceAndCancelLeavesEverythingAsItWas) {
    const std::unique_ptr<Workspace> ws = start();
    const Draft draft = typed_into(*ws, "alpha", "A2");
    const Versions before = ws->versions();
    const Reply asked = ws->show_red_tasks(draft);
    ASSERT_TRUE(asked.question);
    EXPECT_EQ(asked.question->kind, Question::Kind::save_changes);
    const Reply cancelled = ws->answer(Answer::cancel);
    EXPECT_FALSE(cancelled.completed);
    EXPECT_FALSE(cancelled.question);
    EXPECT_EQ(ws->mode(), Mode::notes);
    EXPECT_EQ(ws->filter(), Filter::all);
    EXPECT_TRUE(ws->edited());
    EXPECT_EQ(read_bytes(path("notes.pdln")), kNotes);
    // The search box is given back the search the listing is for.
    EXPECT_NE(ws->versions().search, before.search);

    ASSERT_TRUE(ws->show_red_tasks(draft).question);
    const Reply saved = ws->answer(Answer::yes);
    EXPECT_TRUE(saved.completed);
    EXPECT_FALSE(saved.question);  // asked once, not again for the mode, search and filter
    EXPECT_EQ(ws->mode(), Mode::tasks);
    EXPECT_EQ(read_bytes(path("notes.pdln")), "~^~^~^~bravo\r\nB\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
}

TEST_F(RequestsTest, ASearchForTextIsPutInTheBoxAndListed) {
    const std::unique_ptr<Workspace> ws = start();
    const Versions before = ws->versions();
    ASSERT_TRUE(ws->search_for("brav,o", {}).completed);
    // The box shows the text as the search box would keep it, without the comma.
    EXPECT_EQ(ws->search_text(), "bravo");
    EXPECT_NE(ws->versions().search, before.search);
    EXPECT_EQ(listed(*ws), std::vector<std::string>{"bravo"});
    EXPECT_EQ(shown(*ws), "bravo");
}

TEST_F(RequestsTest, AResultIsShownInItsModeWithEveryRecordListed) {
    const std::unique_ptr<Workspace> ws = start();
    ASSERT_TRUE(ws->switch_mode({}).completed);
    ASSERT_TRUE(ws->choose_filter(Filter::white, {}).completed);
    ASSERT_TRUE(ws->type_search("pa", {}).completed);

    ASSERT_TRUE(ws->show_result("t:pay rent", {}).completed);
    EXPECT_EQ(ws->filter(), Filter::all);
    EXPECT_EQ(ws->search_text(), "");
    EXPECT_EQ(listed(*ws).size(), 3u);
    EXPECT_EQ(shown(*ws), "pay rent");

    ASSERT_TRUE(ws->show_result("n:bravo", {}).completed);
    EXPECT_EQ(ws->mode(), Mode::notes);
    EXPECT_EQ(shown(*ws), "bravo");
    // A record that is gone leaves the first row shown; an id that names none changes nothing.
    ASSERT_TRUE(ws->show_result("n:zulu", {}).completed);
    const std::string first = listed(*ws).front();
    EXPECT_EQ(shown(*ws), first);
    ASSERT_TRUE(ws->show_result("n:alpha", {}).completed);
    for (const char* id : {"x:bravo", "n:", "bravo"}) {
        EXPECT_FALSE(ws->show_result(id, {}).completed) << id;
        EXPECT_EQ(shown(*ws), "alpha") << id;
    }
}

TEST_F(RequestsTest, AResultIdInUtf8FindsItsRecordInASingleByteStore) {
    // "привет" and "яблоко" in code page 1251, as the store holds them.
    const std::string privet = "\xEF\xF0\xE8\xE2\xE5\xF2";
    write_bytes(path("notes.pdln"), "~^~^~^~alpha\r\nA\r\n~^~^~^~" + privet +
                                        "\r\nP\r\n~^~^~^~\xFF\xE1\xEB\xEE\xEA\xEE\r\n");
    write_bytes(path("tasks.pdlt"), kTasks);
    const std::unique_ptr<Workspace> ws = start("[Misc]\nCodePage=1251\n");
    // Not the row a record not found falls back to.
    ASSERT_NE(listed(*ws).front(), privet);
    ASSERT_TRUE(
        ws->show_result("n:\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", {}).completed);
    EXPECT_EQ(shown(*ws), privet);
}

TEST_F(RequestsTest, OptionsTakeEffectAtOnceAndAreKeptAtClose) {
    const std::unique_ptr<Workspace> ws = start();
    WindowOptions options = ws->options();
    options.autosave = 1;
    options.editor_font.name = "DejaVu Serif";
    options.editor_font.size = 14;
    options.editor_background = 0x00C0FFEE;
    options.remind = 0;
    EXPECT_TRUE(ws->apply_options(options).completed);
    // The reminders' choice is written at once, for the reminder at login.
    EXPECT_EQ(IniFile(path("pdl.ini")).read_integer("Misc", "remind", 1), 0);
    EXPECT_EQ(ws->options().editor_background, 0x00C0FFEE);
    // Autosave: leaving a changed record saves it without a question.
    const Draft draft = typed_into(*ws, "alpha", "A2");
    const Reply left = ws->type_search("b", draft);
    EXPECT_FALSE(left.question);
    EXPECT_TRUE(left.completed);
    EXPECT_EQ(read_bytes(path("notes.pdln")), "~^~^~^~bravo\r\nB\r\n\r\n~^~^~^~alpha\r\nA2\r\n");

    EXPECT_TRUE(ws->write_settings({}).completed);
    const std::unique_ptr<Workspace> next = start();
    const WindowOptions kept = next->options();
    EXPECT_EQ(kept.autosave, 1);
    EXPECT_EQ(kept.remind, 0);
    EXPECT_EQ(kept.editor_font.name, "DejaVu Serif");
    EXPECT_EQ(kept.editor_font.size, 14);
    EXPECT_EQ(kept.editor_background, 0x00C0FFEE);
}

}  // namespace
}  // namespace pindrel
