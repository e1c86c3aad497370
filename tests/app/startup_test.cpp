/*
 * Checks what happens between start and the first window: loading the two stores, moving repeated
 * tasks on, and fitting the remembered window to the screen. Loading takes the current time as an
 * argument, so a fixed date gives fixed results. Sizes are remembered as the full width with the
 * task panel, and mode 0 shows the window without it.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "support/temp_dir.h"

namespace pindrel {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

const Now kNow{make_date(2024, 5, 15), std::chrono::hours(10)};  // a Wednesday

TEST(LoadStoresAtStartup, MissingFilesGiveTheDefaultRecordsAndNothingIsWritten) {
    TempDir dir;
    const StartupStores stores =
        load_stores_at_startup(dir.file("notes.pdln"), dir.file("tasks.pdlt"), kNow);
    ASSERT_FALSE(stores.notes.empty());
    EXPECT_EQ(stores.notes[0], "~^~^~^~keyword1 keyword2");
    ASSERT_FALSE(stores.tasks.empty());
    // The default task is due a week after today.
    EXPECT_NE(stores.tasks[0].find("~-~-~-~20240522,"), std::string_view::npos);
    EXPECT_EQ(stores.today_text, "20240515");
    EXPECT_FALSE(std::filesystem::exists(dir.file("notes.pdln")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("tasks.pdlt")));
}

TEST(LoadStoresAtStartup, MovesDoneWeeklyTasksOnInMemoryOnly) {
    TempDir dir;
    // Due Friday the 10th, the task moves one week to the 17th, the first such day after kNow. The
    // line "x" is an entry of its own, which makes two.
    const std::string tasks = "~^~^~^~report~-~-~-~20240510,5,,2,1,1,1,1,3,0,,,,,,\r\nx\r\n";
    write_bytes(dir.file("tasks.pdlt"), tasks);
    write_bytes(dir.file("notes.pdln"), "~^~^~^~n\r\n");
    const StartupStores stores =
        load_stores_at_startup(dir.file("notes.pdln"), dir.file("tasks.pdlt"), kNow);
    EXPECT_EQ(stores.notes.size(), 1u);
    ASSERT_EQ(stores.tasks.size(), 2u);
    // The first 29 characters run up to the comma after the due date.
    EXPECT_EQ(stores.tasks[0].substr(0, 29), "~^~^~^~report~-~-~-~20240517,");
    // The file keeps the old date: loading changes the store in memory and leaves saving to a
    // later step.
    EXPECT_EQ(read_bytes(dir.file("tasks.pdlt")), tasks);
}

TEST(WindowWidth, IsNarrowerByTheTaskPanelInNotesMode) {
    // The panel takes 1100 - 933 = 167, and full_width_of_window adds it back in mode 0, so the
    // two functions undo each other.
    EXPECT_EQ(window_width_for_mode(1100, 0), 933);
    EXPECT_EQ(window_width_for_mode(1100, 1), 1100);
    EXPECT_EQ(window_width_for_mode(1100, 2), 1100);
    EXPECT_EQ(full_width_of_window(933, 0), 1100);
    EXPECT_EQ(full_width_of_window(1000, 1), 1000);
}

// Remembered geometry that fits the screen is kept; anything else is brought onto it.
TEST(FittedToScreen, KeepsWhatFitsAndBringsTheRestOntoTheScreen) {
    const ScreenArea area{0, 0, 1280, 1000};
    const Settings defaults = default_settings({1280, 1024}, "/d/");
    const Settings kept = fitted_to_screen(defaults, area, 0);
    EXPECT_EQ(std::tie(kept.left, kept.top, kept.widtht, kept.height, kept.HLinesW, kept.KeysW),
              std::tie(defaults.left, defaults.top, defaults.widtht, defaults.height,
                       defaults.HLinesW, defaults.KeysW));

    Settings absurd = defaults;
    absurd.widtht = absurd.height = absurd.HLinesW = absurd.KeysW = absurd.Col2W = 99999999;
    absurd.left = absurd.top = 99999999;
    absurd.editor_font.size = 100000;
    absurd.search_font.size = -13;  // the usual size
    Settings fitted = fitted_to_screen(absurd, area, 0);
    // A quarter of the screen's height in points: 1000 pixels at 96 to the inch are 750 points,
    // which gives 187.
    EXPECT_EQ(fitted.editor_font.size, 1000 * 72 / 96 / 4);
    // Negative sizes are valid and have to pass through unchanged.
    EXPECT_EQ(fitted.search_font.size, -13);
    EXPECT_EQ(kept.editor_font.size, defaults.editor_font.size);
    // The stored width may exceed the screen by the panel's 167, because mode 0 takes that off
    // again before showing the window.
    EXPECT_EQ(fitted.widtht, 1280 + 167);  // the notes window is the screen's width
    EXPECT_EQ(fitted.height, 1000);
    EXPECT_EQ(std::tie(fitted.left, fitted.top), std::tie(area.left, area.top));
    EXPECT_EQ(fitted.HLinesW, 1280 - 20);
    EXPECT_EQ(std::tie(fitted.KeysW, fitted.Col2W), std::tie(area.width, area.width));

    // INT32_MIN tests the lower limits at the far end of the range, where a careless subtraction
    // would overflow.
    absurd.widtht = absurd.height = absurd.left = absurd.top = INT32_MIN;
    absurd.HLinesW = absurd.KeysW = -5;
    fitted = fitted_to_screen(absurd, {100, 50, 1000, 700}, 1);
    EXPECT_EQ(fitted.widtht, 400);  // tasks mode: the window's own width
    EXPECT_EQ(fitted.height, 300);
    // The area starts at 100, 50 here, so the corner must move to the area's own origin and not to
    // 0, 0.
    EXPECT_EQ(fitted.left, 100);
    EXPECT_EQ(fitted.top, 50);
    EXPECT_EQ(fitted.HLinesW, 20);
    EXPECT_EQ(fitted.KeysW, 0);
}

}  // namespace
}  // namespace pindrel
