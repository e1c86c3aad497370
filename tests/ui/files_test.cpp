// The file commands New, Open and Save as, and the keys users expect.
#include <QApplication>
#include <filesystem>

#include "window_fixture.h"

namespace pindrel {
namespace {

using test::WindowTest;

// Runs New, Open and Save as from menu entries, buttons and keys, and checks which file the
// program works on afterwards. Tests queue file names or a cancel in prompts.chosen_files and
// answers in prompts.answers before the command; the dialogs requested and messages shown are
// recorded in the same object. The outcome is read from the list, the path in the window title,
// the settings file and the bytes on disk. A command that fails or is cancelled must leave path,
// list and settings alone.
constexpr const char* kNotes = "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB\r\n";

class FileCommands : public WindowTest {
  protected:
    // Both files are written before start(), which reads them. Mode 0 works on notes and mode 1 on
    // tasks; the notes file is written in either case.
    void start_in(int mode) {
        write("pdl.ini", "[Misc]\ntask_mode=" + std::to_string(mode) + "\n");
        write("notes.pdln", kNotes);
        start();
    }
    QString qpath(std::string_view name) const { return QString::fromStdString(path(name)); }
    // Cuts a prefix of fixed length off the title and returns the rest. The title must be at least
    // that long, as sliced() requires.
    std::string caption_path() const {
        return window->windowTitle()
            .sliced(std::string_view("Pindrel 1.03      ").size())
            .toStdString();
    }
};

TEST_F(FileCommands, NewStartsAFileWithTheDefaultRecordOfTheMode) {
    const struct {
        int mode;
        const char* name;
        const char* filter;
        const char* key;
        std::string content;
    } cases[] = {
        {0, "fresh.pdln", "(*.pdln)", "pdln_path=", "~^~^~^~keyword1 keyword2\r\n"},
        {1, "fresh.pdlt", "(*.pdlt)",
         "pdlt_path=", "~^~^~^~keyword1 keyword2~-~-~-~20240515,,,0,0,0,0,0,0,0,,,,,,\r\n"},
    };
    for (const auto& c : cases) {
        // The old window goes before its files are rewritten. start_in() also replaces the
        // settings of the round before, whose pdln_path would otherwise fail the last check of the
        // tasks round.
        window.reset();
        start_in(c.mode);
        // Nothing matches zz, so the new record can be listed only if New clears the search.
        type_search("zz");
        prompts.save_choices.clear();
        prompts.chosen_files = {qpath(c.name)};
        trigger("MenuNew");

        ASSERT_EQ(prompts.save_choices.size(), 1u);
        const FileChoice& choice = prompts.save_choices.front();
        EXPECT_EQ(choice.title, "Enter new file name");
        EXPECT_EQ(choice.filter, c.filter);
        // Skips the first three characters of the filter and takes four: "(*.pdln)" gives "pdln".
        EXPECT_EQ(choice.default_suffix, QString(c.filter).mid(3, 4));
        EXPECT_EQ(choice.folder.toStdString() + "/", prog_dir());

        EXPECT_EQ(read(c.name), c.content);
        EXPECT_EQ(listed(), QStringList{"keyword1 keyword2"});
        EXPECT_EQ(search_box()->text(), "");
        EXPECT_EQ(caption_path(), path(c.name));
        // Only the current mode's key is written, and at once.
        const std::string ini = read("pdl.ini");
        EXPECT_NE(ini.find(c.key + path(c.name) + "\n"), std::string::npos) << ini;
        EXPECT_EQ(ini.find(c.mode ? "pdln_path" : "pdlt_path"), std::string::npos) << ini;
    }
    // The next start opens the new file.
    restart();
    // The last round ran in mode 1, so the tasks path is the one that counts here.
    EXPECT_EQ(caption_path(), path("fresh.pdlt"));
}

TEST_F(FileCommands, OpenListsEveryRecordOfTheFileWithTheRecurrenceApplied) {
    // Monday 6 May, weekly on Mondays, done: it moves on to Monday 20 May.
    write("other.pdlt",
          "~^~^~^~gym~-~-~-~20240506,1,,0,0,1,1,1,3,0,,,,,,\r\n~^~^~^~tax~-~-~-~20240601,,,0,0,0,0,"
          "0,0,17,,,,,,\r\n");
    start_in(1);
    // This search matches neither gym nor tax; both are listed below only because Open drops it.
    type_search("keyw");
    prompts.chosen_files = {qpath("other.pdlt")};
    click("SpeedButtonOpen");

    ASSERT_EQ(prompts.open_choices.size(), 1u);
    EXPECT_EQ(prompts.open_choices.front().title, "");
    EXPECT_EQ(prompts.open_choices.front().folder, "");
    EXPECT_EQ(prompts.open_choices.front().filter, "(*.pdlt)");
    EXPECT_EQ(listed(), (QStringList{"gym", "tax"}));
    // The file stores 0 days left for gym. The shown 5 is counted from 15 to 20 May, so it comes
    // from the moved date.
    EXPECT_EQ(cell(0, 2), "5");
    EXPECT_EQ(search_box()->text(), "");
    EXPECT_EQ(window->workspace().search_text(), "");
    EXPECT_EQ(caption_path(), path("other.pdlt"));
    EXPECT_NE(read("pdl.ini").find("pdlt_path=" + path("other.pdlt")), std::string::npos);
    // Opening writes nothing back.
    EXPECT_EQ(read("other.pdlt").substr(0, 35), "~^~^~^~gym~-~-~-~20240506,1,,0,0,1,");
}

TEST_F(FileCommands, OpeningAnEmptyNotesFileListsItsDefaultRecord) {
    write("empty.pdln", "");
    start_in(0);
    prompts.chosen_files = {qpath("empty.pdln")};
    trigger("MenuOpen");
    // The default record exists only in memory: the file stays empty after being opened.
    EXPECT_EQ(listed(), QStringList{"keyword1 keyword2"});
    EXPECT_EQ(read("empty.pdln"), "");
}

TEST_F(FileCommands, ACancelledDialogChangesNothing) {
    start_in(0);
    const std::string settings = read("pdl.ini");
    type_search("al");
    for (const char* command : {"MenuNew", "MenuOpen", "MenuSaveas"}) {
        SCOPED_TRACE(command);
        // An empty optional stands for a cancelled dialog.
        prompts.chosen_files = {std::nullopt};
        trigger(command);
        EXPECT_EQ(listed(), QStringList{"alpha"});
        EXPECT_EQ(search_box()->text(), "al");
        EXPECT_EQ(caption_path(), path("notes.pdln"));
    }
    EXPECT_EQ(read("notes.pdln"), kNotes);
    EXPECT_EQ(read("pdl.ini"), settings);
}

TEST_F(FileCommands, AFileThatCannotBeReadLeavesPathStoreAndSettingsAsTheyWere) {
    // A directory with a store's name exists but cannot be read as a file, which gives a second
    // reason beside the missing one.
    std::filesystem::create_directory(path("folder.pdln"));
    start_in(0);
    const std::string settings = read("pdl.ini");
    type_search("al");
    for (const auto& [name, reason] : {std::pair{"missing.pdln", "No such file or directory"},
                                       std::pair{"folder.pdln", "Is a directory"}}) {
        SCOPED_TRACE(name);
        prompts.messages.clear();
        prompts.chosen_files = {qpath(name)};
        trigger("MenuOpen");
        EXPECT_EQ(prompts.messages,
                  std::vector<QString>{"Unable to read " + qpath(name) + ": " + reason +
                                       ". It is not written over until it can be read."});
        EXPECT_EQ(caption_path(), path("notes.pdln"));
        EXPECT_EQ(listed(), QStringList{"alpha"});
        EXPECT_EQ(read("pdl.ini"), settings);
    }
    // A later save still goes to the file the records came from.
    type_text("A2");
    click("SpeedButtonSaveArt");
    // The saved alpha now follows bravo, with an empty line between them, so the order of the
    // records is checked as well as the text.
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~bravo\r\nB\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    EXPECT_FALSE(std::filesystem::exists(path("missing.pdln")));
}

TEST_F(FileCommands, SaveAsWritesTheStoreWithoutThePendingEditsAndSwitchesToIt) {
    start_in(0);
    type_text("pending");
    prompts.chosen_files = {qpath("copy.pdln")};
    trigger("MenuSaveas");
    EXPECT_EQ(prompts.save_choices.front().title, "");
    EXPECT_EQ(read("copy.pdln"), std::string(kNotes) + "\r\n");  // with the list's end line
    EXPECT_EQ(read("notes.pdln"), kNotes);
    EXPECT_EQ(caption_path(), path("copy.pdln"));
    EXPECT_NE(read("pdl.ini").find("pdln_path=" + path("copy.pdln")), std::string::npos);
    // The pending text is in neither file yet, so the record must stay marked after the switch.
    EXPECT_TRUE(save_enabled());
    EXPECT_EQ(editor()->toPlainText(), "pending");
    // The pending edits reach the new file with the next save.
    click("SpeedButtonSaveArt");
    EXPECT_EQ(read("copy.pdln"), "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\npending\r\n");
}

TEST_F(FileCommands, ANewFileThatCannotBeWrittenIsReported) {
    start_in(0);
    for (const char* command : {"MenuNew", "MenuSaveas"}) {
        prompts.messages.clear();
        // The folder gone does not exist, so the file cannot be created.
        prompts.chosen_files = {qpath("gone/new.pdln")};
        trigger(command);
        EXPECT_EQ(prompts.messages,
                  std::vector<QString>{"Unable to write to " + qpath("gone/new.pdln")});
        // Nothing switches to a file that was not written.
        EXPECT_EQ(caption_path(), path("notes.pdln"));
        EXPECT_EQ(read("pdl.ini").find("new.pdln"), std::string::npos);
        EXPECT_EQ(listed(), (QStringList{"bravo", "alpha"}));
    }
}

TEST_F(FileCommands, NewAndOpenAskAboutUnsavedChangesFirst) {
    start_in(0);
    for (const char* command : {"MenuNew", "MenuOpen"}) {
        type_text("pending");
        prompts.questions.clear();
        prompts.answers = {Press::no};
        // The question comes before the file dialog. Answering No drops the edit even though the
        // dialog is then cancelled, so the mark is gone and the second round starts without one.
        prompts.chosen_files = {std::nullopt};
        trigger(command);
        EXPECT_EQ(prompts.questions, std::vector<QString>{"Save changes in \"bravo\" ?"});
        EXPECT_FALSE(save_enabled());
    }
}

TEST_F(FileCommands, KeysUsersExpect) {
    start_in(0);
    // Shortcuts and hasFocus() depend on the window being active, so the test stops here if it
    // does not become so.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    editor()->setFocus();
    QTest::keyClicks(editor(), "x");
    // The keys are sent to the editor, the list and the search box in turn, to show that the
    // shortcuts work wherever the focus is. The x was typed at the start of the text, hence xB.
    QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nxB\r\n");

    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(search_box()->hasFocus());

    QTest::keyClick(search_box(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(prompts.open_choices.size(), 1u);

    // Quit comes last because it closes the window the other keys need.
    QTest::keyClick(search_box(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace pindrel
