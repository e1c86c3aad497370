// Export and Import driven from the File menu: the files' bytes afterwards, what the desktop was
// asked to open, and the list and search box the user sees.
#include <csignal>

#include <QTimer>

#include "ui/session_end.h"
#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

// Checks records going out to a plain text file and coming in from another store, against exact
// bytes. Each test writes its stores and settings before start(), scripts the prompts, and fires
// the menu action; the results are compared as soon as trigger() returns. The progress hooks act
// in the middle of an import, where a test can look at the store, cancel or raise a signal. The 70
// signs of kBar make the line that stands above each exported record.
const std::string kBar(70, '=');

class Transfer : public WindowTest {
  protected:
    QString qpath(std::string_view name) const { return QString::fromStdString(path(name)); }
};

TEST_F(Transfer, ExportWritesEveryRecordAsLastSavedAndOpensTheFile) {
    write("notes.pdln", "loose\r\n~^~^~^~a b\r\nx\r\ny\r\n~^~^~^~c\r\n");
    start();
    click_row("a b");
    type_text("unsaved");
    trigger("MenuExport");
    // Neither the line above the first header nor the typed text is in the export. A record is the
    // bar, its keywords, an empty line and its text; "c" has no text, so its empty line is
    // followed at once by the one that closes the file.
    EXPECT_EQ(read("pdltmp.txt"), kBar + "\r\na b\r\n\r\nx\r\ny\r\n" + kBar + "\r\nc\r\n\r\n\r\n");
    EXPECT_EQ(desktop.opened, (std::vector<QString>{qpath("pdltmp.txt")}));
    // A pending change does not make the export ask whether to save first.
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(save_enabled());  // the change is still pending, not saved or dropped

    // A second export replaces the file; with a search only the listed records go.
    click("SpeedButtonSaveArt");
    type_search("c");
    trigger("MenuExport");
    EXPECT_EQ(read("pdltmp.txt"), kBar + "\r\nc\r\n\r\n\r\n");
}

TEST_F(Transfer, ExportOfTasksNamesThemWithoutOptionsAndIgnoresTheFilterWithoutASearch) {
    write("tasks.pdlt",
          "~^~^~^~late~-~-~-~20240510,,,0,0,1,1,0,2,0,,,,,,\r\n~^~^~^~due~-~-~-~20240601,,,3,1,0,0,"
          "0,0,17,,,,,,\r\ncall\r\n");
    write("pdl.ini", "[Misc]\r\ntask_mode=1\r\n");
    start();
    click("SpeedButtonR");
    ASSERT_EQ(listed(), (QStringList{"late"}));
    trigger("MenuExport");
    // The button's filter lists only "late", yet both tasks are written, each without the
    // separator and the options behind its name.
    EXPECT_EQ(read("pdltmp.txt"), kBar + "\r\nlate\r\n\r\n" + kBar + "\r\ndue\r\n\r\ncall\r\n\r\n");
}

TEST_F(Transfer, AnExportThatCannotBeWrittenIsToldAndOpensNothing) {
    write("notes.pdln", "~^~^~^~a\r\n");
    // A directory under the export's name makes creating the file fail whatever rights the tests
    // run with.
    std::filesystem::create_directory(path("pdltmp.txt"));
    start();
    trigger("MenuExport");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(
        prompts.messages[0].startsWith("Cannot create file \"" + qpath("pdltmp.txt") + "\". "))
        << prompts.messages[0].toStdString();
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(Transfer, ImportMergesRenamesCollisionsSavesAndListsEverything) {
    write("notes.pdln", "~^~^~^~shop\r\na\r\n~^~^~^~work\r\n");
    write("other.pdln", "lead\r\n~^~^~^~shop\r\nb\r\n~^~^~^~Shop\r\n~^~^~^~home\r\n");
    start();
    // An active search that matches only "work" shows below that the import clears it, in the box
    // and in the workspace alike.
    type_search("wo");
    prompts.chosen_files = {qpath("other.pdln")};
    trigger("MenuImport");
    ASSERT_EQ(prompts.open_choices.size(), 1u);
    EXPECT_EQ(prompts.open_choices[0].filter, "(*.pdln)");
    // Names are compared without regard to case: "Shop" meets "shop", "Shop+" meets the "shop+"
    // just imported, so it becomes "Shop++" and keeps its capital. An empty line parts the old
    // records from the new ones, and "lead", which has no header of its own, lands in the text of
    // "work".
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~shop\r\na\r\n~^~^~^~work\r\n\r\nlead\r\n~^~^~^~shop+\r\nb\r\n"
              "~^~^~^~Shop++\r\n~^~^~^~home\r\n");
    EXPECT_EQ(search_box()->text(), "");
    EXPECT_EQ(window->workspace().search_text(), "");
    EXPECT_EQ(listed().size(), 5);
    EXPECT_EQ(selected_row(), 0u);
    EXPECT_FALSE(save_enabled());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Transfer, AFileThatCannotBeReadWholeImportsNothingWritesNothingAndIsTold) {
    // The length is given because a plain C string would end at the embedded NUL. The header with
    // its line end takes offsets 0 to 9 and "B" offset 10, so the NUL stands at 11, as the message
    // says.
    write("with-nul.pdln", std::string("~^~^~^~b\r\nB\0rest\r\n", 19));
    const struct {
        const char* file;
        QString message;
    } cases[] = {
        {"missing.pdln", "Unable to read " + qpath("missing.pdln") +
                             ": No such file or directory. Nothing was imported."},
        {"with-nul.pdln", qpath("with-nul.pdln") + " holds a NUL byte at offset 11. Nothing was "
                                                   "imported."},
    };
    write("notes.pdln", "~^~^~^~a\r\n");
    start();
    for (const auto& c : cases) {
        // Messages pile up across imports, so they are emptied for the comparison to see this
        // case's alone.
        prompts.messages.clear();
        prompts.chosen_files = {qpath(c.file)};
        trigger("MenuImport");
        EXPECT_EQ(prompts.messages, std::vector<QString>{c.message});
        EXPECT_EQ(listed(), (QStringList{"a"}));
        EXPECT_EQ(read("notes.pdln"), "~^~^~^~a\r\n");
    }

    // A cancelled dialog reads and changes nothing.
    trigger("MenuImport");
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~a\r\n");
}

// A file of `count` records of one keyword text, each with a text line of its own.
std::string records_named(const std::string& keywords, int count) {
    std::string bytes;
    for (int n = 0; n < count; ++n)
        bytes += "~^~^~^~" + keywords + "\r\ntext " + std::to_string(n) + "\r\n";
    return bytes;
}

TEST_F(Transfer, ALongImportShowsHowFarItGotAndTheWindowTakesItsEventsMeanwhile) {
    write("notes.pdln", "~^~^~^~alpha\r\nA\r\n");
    write("other.pdln", records_named("alpha", 100));
    import_piece_lines = 20;
    start();
    bool timer_ran_under_the_box = false;
    // Called at each showing of the box. The timer set at 20 has until 60 to fire, and the store
    // must still hold its old bytes every time: it is written only once the import is through.
    prompts.while_working = [&](const Progress& p) {
        // A timer the window set meanwhile fires before the import is through.
        if (p.done == 20) QTimer::singleShot(0, [&] { timer_ran_under_the_box = true; });
        if (p.done == 60) EXPECT_TRUE(timer_ran_under_the_box);
        EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\nA\r\n");
    };
    prompts.chosen_files = {qpath("other.pdln")};
    trigger("MenuImport");
    EXPECT_EQ(prompts.progress_texts, std::vector<QString>{"Importing records..."});
    // 3 lines of the store and 200 of the file, 20 at a time.
    ASSERT_EQ(prompts.progress_shown.size(), 10u);
    // The total is 203, so the tenth showing stands at 200 and the last 3 lines bring no further
    // one.
    for (std::size_t n = 0; n < prompts.progress_shown.size(); ++n)
        EXPECT_EQ(prompts.progress_shown[n], (Progress{20 * (n + 1), 203}));
    EXPECT_TRUE(timer_ran_under_the_box);
    const std::string file = read("notes.pdln");
    EXPECT_TRUE(file.starts_with("~^~^~^~alpha\r\nA\r\n\r\n~^~^~^~alpha+\r\ntext 0\r\n"));
    // Record n, counted from 0, finds the names with 0 to n signs taken and gets n + 1 of them;
    // the last, "text 99", gets 100.
    EXPECT_TRUE(file.ends_with("~^~^~^~alpha" + std::string(100, '+') + "\r\ntext 99\r\n"));
    EXPECT_EQ(listed().size(), 101);
    EXPECT_FALSE(save_enabled());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Transfer, AnImportCancelledInItsBoxImportsNothing) {
    write("notes.pdln", "~^~^~^~alpha\r\nA\r\n~^~^~^~work\r\n");
    write("other.pdln", records_named("alpha", 100));
    import_piece_lines = 20;
    start();
    type_search("wo");
    prompts.cancel_at_show = 3;
    prompts.chosen_files = {qpath("other.pdln")};
    trigger("MenuImport");
    EXPECT_EQ(prompts.progress_shown.size(), 3u);
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\nA\r\n~^~^~^~work\r\n");
    // Unlike a finished import, a cancelled one keeps the search and the list it gave.
    EXPECT_EQ(listed(), (QStringList{"work"}));
    EXPECT_EQ(search_box()->text(), "wo");
    EXPECT_FALSE(save_enabled());
    EXPECT_TRUE(prompts.messages.empty());
    // The next import runs whole.
    prompts.cancel_at_show.reset();
    prompts.chosen_files = {qpath("other.pdln")};
    trigger("MenuImport");
    // 2 records of the store and 100 imported: the cancelled run left none behind, and the search
    // is cleared again.
    EXPECT_EQ(listed().size(), 102);
}

TEST_F(Transfer, ATermSignalUnderAnImportEndsTheSessionAndLeavesTheStoreAsItWas) {
    write("notes.pdln", "~^~^~^~alpha\r\nA\r\n");
    write("other.pdln", records_named("alpha", 100));
    import_piece_lines = 20;
    start();
    // Must exist before the signal is raised, as SIGTERM by default ends the process, here the
    // test program itself.
    SessionEnd session_end;
    int ended = 0;
    QObject::connect(&session_end, &SessionEnd::ending, window.get(), [&] {
        ++ended;
        // Runs while trigger() is still inside the import, so the import has to stop and unwind
        // after the session has ended around it.
        window->end_session();
    });
    prompts.while_working = [](const Progress& p) {
        if (p.done == 40) std::raise(SIGTERM);
    };
    prompts.chosen_files = {qpath("other.pdln")};
    trigger("MenuImport");
    EXPECT_EQ(ended, 1);
    // The import went no further than the box it was shown in when the signal came.
    EXPECT_LT(prompts.progress_shown.size(), 10u);
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\nA\r\n");
    // Nothing was kept for the next start: there was nothing to keep.
    std::error_code none;
    // With an error code, a missing "state" directory gives an empty loop instead of an exception,
    // and so counts as nothing kept.
    for (const auto& kept : std::filesystem::recursive_directory_iterator(path("state"), none))
        ADD_FAILURE() << "kept: " << kept.path();
    EXPECT_FALSE(window->workspace().asking());
    EXPECT_FALSE(window->workspace().unsaved());
}

TEST_F(Transfer, RecordsNoNameIsLeftForAreToldAndTheRestIsImported) {
    write("notes.pdln", "~^~^~^~same keywords\r\nA\r\n");
    // One more than a thousand: the store's own record has no sign, 999 copies take 1 to 999
    // signs, and the last 2 find no name.
    write("other.pdln", records_named("same keywords", 1001));
    start();
    prompts.chosen_files = {qpath("other.pdln")};
    trigger("MenuImport");
    EXPECT_EQ(prompts.messages,
              std::vector<QString>{"Not every record of " + qpath("other.pdln") +
                                   " was imported. Records left out: 2. Their keywords were "
                                   "taken, and \"+\" signs within the first 999 characters of "
                                   "the keywords could not make them new (the first: \"same "
                                   "keywords\")."});
    EXPECT_EQ(listed().size(), 1000);
    const std::string file = read("notes.pdln");
    // The last copy that fits, "text 998", has 999 signs. They fill the first 999 characters, so
    // the keywords stand behind them and not in front as in "alpha+".
    EXPECT_TRUE(
        file.ends_with("~^~^~^~" + std::string(999, '+') + "same keywords\r\ntext 998\r\n"));
    EXPECT_FALSE(save_enabled());
}

}  // namespace
}  // namespace pindrel
