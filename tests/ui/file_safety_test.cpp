// Files the program may not or could not wholly read or write: a store or settings file that
// cannot be read is never written over, a file the user may not write is not replaced, a store
// cut short by a NUL byte keeps what follows it, and a change that did not reach the disk stays
// marked unsaved until it does or the user lets it go. Each checks the bytes on disk.
#include <filesystem>

#include "window_fixture.h"

namespace pindrel {
namespace {

using namespace std::string_literals;
using test::WindowTest;

constexpr const char* kTwoNotes = "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB\r\n";

class FileSafety : public WindowTest {
  protected:
    QString qpath(std::string_view name) const { return QString::fromStdString(path(name)); }
    QString unreadable_message(std::string_view name) const {
        return "Unable to read " + qpath(name) +
               ": Permission denied. It is not written over until it can be read.";
    }
    QString unwritable_message(std::string_view name) const {
        return "Unable to write to " + qpath(name);
    }
    QString close_anyway_question(std::string_view name) const {
        return "The changes to " + qpath(name) +
               " could not be written. Close anyway and lose them?";
    }
};

TEST_F(FileSafety, AStoreThatCannotBeReadIsShownAsEmptyAndNeverWrittenOver) {
    write("notes.pdln", kTwoNotes);
    access.unreadable.insert(path("notes.pdln"));
    start();
    EXPECT_EQ(prompts.messages, std::vector<QString>{unreadable_message("notes.pdln")});
    EXPECT_EQ(listed(), QStringList{"keyword1 keyword2"});
    EXPECT_FALSE(std::filesystem::exists(path("Backup/15_notes.pdln")));

    // Saving, adding and deleting are each refused with the same words.
    prompts.messages.clear();
    type_text("typed over the default record");
    click("SpeedButtonSaveArt");
    type_keys("new note");
    click("SpeedButtonAdd");
    prompts.answers = {Press::yes};
    click("SpeedButtonDel");
    EXPECT_EQ(prompts.messages, std::vector<QString>(3, unreadable_message("notes.pdln")));
    EXPECT_EQ(read("notes.pdln"), kTwoNotes);
    EXPECT_TRUE(save_enabled());

    // Closing asks before the changes kept in memory are lost; No keeps the window open.
    prompts.answers = {Press::no};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.questions.back(), close_anyway_question("notes.pdln"));
    prompts.answers = {Press::yes};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(read("notes.pdln"), kTwoNotes);

    // Once the file can be read, its records are back.
    access.unreadable.clear();
    window.reset();
    start();
    EXPECT_EQ(listed(), (QStringList{"bravo", "alpha"}));
}

TEST_F(FileSafety, AStoreTheUserMayNotWriteIsNotReplacedAndTheChangeStaysUnsaved) {
    write("notes.pdln", kTwoNotes);
    access.unwritable.insert(path("notes.pdln"));
    start();
    click_row("alpha");
    type_text("A2");
    prompts.answers = {Press::yes, Press::no};
    // The close question saves; the write fails; the user keeps the window open, and with it
    // the typing, on screen and unsaved.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.messages, std::vector<QString>{unwritable_message("notes.pdln")});
    EXPECT_EQ(prompts.questions, (std::vector<QString>{"Save changes in \"alpha\" ?",
                                                       close_anyway_question("notes.pdln")}));
    EXPECT_EQ(read("notes.pdln"), kTwoNotes);
    EXPECT_TRUE(save_enabled());
    EXPECT_EQ(keys_field()->text(), "alpha");
    EXPECT_EQ(editor()->toPlainText(), "A2");

    // The change is only on screen: moving on asks again, and a save that fails again stays.
    prompts.answers = {Press::yes};
    click_row("bravo");
    EXPECT_EQ(prompts.questions.size(), 3u);
    EXPECT_EQ(prompts.questions.back(), "Save changes in \"alpha\" ?");
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(keys_field()->text(), "alpha");
    EXPECT_EQ(editor()->toPlainText(), "A2");
    EXPECT_TRUE(save_enabled());
    prompts.answers = {Press::yes, Press::no};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.questions.back(), close_anyway_question("notes.pdln"));
    EXPECT_EQ(read("notes.pdln"), kTwoNotes);

    // When the file may be written again, Save writes what was kept.
    access.unwritable.clear();
    click("SpeedButtonSaveArt");
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~bravo\r\nB\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    EXPECT_FALSE(save_enabled());
    prompts.questions.clear();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(FileSafety, TheOtherStoresUnwrittenChangesAreNotForgottenAtClose) {
    write("notes.pdln", kTwoNotes);
    access.unwritable.insert(path("notes.pdln"));
    start();
    type_keys("charlie");
    type_text("C");
    click("SpeedButtonAdd");
    click("SpeedButtonNotes_Tasks");
    ASSERT_EQ(static_cast<int>(window->workspace().mode()), 1);
    EXPECT_FALSE(save_enabled());  // the tasks store is on disk
    prompts.answers = {Press::no};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.questions.back(), close_anyway_question("notes.pdln"));
    // Written at close once the file may be written.
    access.unwritable.clear();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(read("notes.pdln"), std::string(kTwoNotes) + "\r\n~^~^~^~charlie\r\nC\r\n\r\n");
}

TEST_F(FileSafety, SettingsThatCannotBeReadAreNotWrittenOver) {
    const std::string settings = "[Misc]\r\nautosave=1\r\n; a comment the program must keep\r\n";
    write("pdl.ini", settings);
    access.unreadable.insert(path("pdl.ini"));
    start();
    EXPECT_EQ(prompts.messages.front(), unreadable_message("pdl.ini"));
    close();
    EXPECT_EQ(prompts.messages.back(), unwritable_message("pdl.ini"));
    EXPECT_EQ(read("pdl.ini"), settings);
}

TEST_F(FileSafety, NewAndSaveAsDoNotReplaceAFileTheUserMayNotWrite) {
    write("notes.pdln", kTwoNotes);
    write("theirs.pdln", "~^~^~^~theirs\r\n");
    access.unwritable.insert(path("theirs.pdln"));
    start();
    for (const char* command : {"MenuNew", "MenuSaveas"}) {
        SCOPED_TRACE(command);
        prompts.messages.clear();
        prompts.chosen_files = {qpath("theirs.pdln")};
        trigger(command);
        EXPECT_EQ(prompts.messages, std::vector<QString>{unwritable_message("theirs.pdln")});
        EXPECT_EQ(read("theirs.pdln"), "~^~^~^~theirs\r\n");
        EXPECT_EQ(listed(), (QStringList{"bravo", "alpha"}));
    }
    close();
    EXPECT_EQ(read("pdl.ini").find("theirs"), std::string::npos);
}

TEST_F(FileSafety, AStoreCutShortByANulByteKeepsWhatFollowsIt) {
    const std::string file = "~^~^~^~alpha\r\nA\0lost?\r\n~^~^~^~bravo\r\nB\r\n"s;
    write("notes.pdln", file);
    start();
    const QString cut = qpath("notes.pdln") +
                        " holds a NUL byte at offset 15; what follows is not shown. The file is "
                        "not written over, so nothing after it is lost.";
    EXPECT_EQ(prompts.messages, std::vector<QString>{cut});
    EXPECT_EQ(listed(), QStringList{"alpha"});
    // The day's backup is the whole file, not the store that was shown.
    EXPECT_EQ(test::read_bytes(path("Backup/15_notes.pdln")), file);

    type_text("A2");
    click("SpeedButtonSaveArt");
    EXPECT_EQ(prompts.messages.back(), cut);
    EXPECT_EQ(read("notes.pdln"), file);

    // Save as onto the file itself is refused the same way.
    prompts.chosen_files = {qpath("notes.pdln")};
    trigger("MenuSaveas");
    EXPECT_EQ(prompts.messages.back(), cut);
    EXPECT_EQ(read("notes.pdln"), file);

    // Save as keeps what is shown in another file, which can then be saved to.
    prompts.chosen_files = {qpath("rescued.pdln")};
    trigger("MenuSaveas");
    EXPECT_EQ(read("rescued.pdln"), "~^~^~^~alpha\r\nA2\r\n\r\n");
    type_text("A3");
    click("SpeedButtonSaveArt");
    EXPECT_EQ(read("rescued.pdln"), "~^~^~^~alpha\r\nA3\r\n");
    EXPECT_EQ(read("notes.pdln"), file);
}

}  // namespace
}  // namespace pindrel
