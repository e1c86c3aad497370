// The store files as other programs and the system treat them: what a killed save left behind
// is cleaned up at the next start, a full disk leaves the old file and tells the user, and a
// file changed by another program is never written over unseen. Each checks the bytes on disk.
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <QTimer>

#include "window_fixture.h"

namespace pindrel {
namespace {

namespace fs = std::filesystem;
using test::WindowTest;

constexpr const char* kTwoNotes = "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB\r\n";

class SharedFiles : public WindowTest {
  protected:
    void age(std::string_view name, int seconds) {
        fs::last_write_time(path(name),
                            fs::last_write_time(path(name)) - std::chrono::seconds(seconds));
    }
};

TEST_F(SharedFiles, NewVersionsLeftByAKilledSaveAreRemovedAtStartUp) {
    write("notes.pdln", kTwoNotes);
    fs::create_directory(path("Backup"));
    for (const char* name : {".notes.pdln.pdl-new-a1B2c3", ".pdl.ini.pdl-new-a1B2c3",
                             "Backup/.15_notes.pdln.pdl-new-a1B2c3", ".pdltmp.txt.pdl-new-a1B2c3",
                             ".notes.pdln.keep"}) {
        write(name, "half a save");
        age(name, 60);
    }
    start();
    EXPECT_FALSE(fs::exists(path(".notes.pdln.pdl-new-a1B2c3")));
    EXPECT_FALSE(fs::exists(path(".pdl.ini.pdl-new-a1B2c3")));
    EXPECT_FALSE(fs::exists(path("Backup/.15_notes.pdln.pdl-new-a1B2c3")));
    EXPECT_FALSE(fs::exists(path(".pdltmp.txt.pdl-new-a1B2c3")));  // a killed export's
    EXPECT_TRUE(fs::exists(path(".notes.pdln.keep")));
    EXPECT_EQ(read("notes.pdln"), kTwoNotes);
}

// Writes fail with "File too large" above this size, as they would on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_handler_);
    }

  private:
    rlimit saved_{};
    void (*previous_handler_)(int) = nullptr;
};

TEST_F(SharedFiles, AFullDiskLeavesTheOldStoreTellsTheUserAndKeepsTheChangeUnsaved) {
    // A store larger than the disk has room for a second copy of.
    std::string store = kTwoNotes;
    for (int n = 0; n < 3000; ++n)
        store += "~^~^~^~filler " + std::to_string(n) + "\r\n" + std::string(300, 'x') + "\r\n";
    write("notes.pdln", store);
    start();
    click_row("alpha");
    type_text("A2");
    {
        FileSizeLimit full(512 * 1024);
        click("SpeedButtonSaveArt");
    }
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0],
              "Unable to write to " + QString::fromStdString(path("notes.pdln")));
    EXPECT_EQ(read("notes.pdln"), store);
    EXPECT_TRUE(save_enabled());

    // With room again, the same change reaches the file.
    click("SpeedButtonSaveArt");
    EXPECT_FALSE(save_enabled());
    EXPECT_EQ(last_record("notes.pdln"), "~^~^~^~alpha\r\nA2\r\n");
}

// What another program writes: the two notes and a third one.
constexpr const char* kTheirVersion =
    "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n";

class ChangedByAnotherProgram : public SharedFiles {
  protected:
    void SetUp() override {
        write("notes.pdln", kTwoNotes);
        start();
        click_row("alpha");
        type_text("A2");
        write("notes.pdln", kTheirVersion);
    }
    QString question() const {
        return QString::fromStdString(path("notes.pdln")) +
               " was changed by another program since Pindrel read it.\nYes reloads it: " +
               "your change to \"alpha\" stays on screen, to be saved again.\nNo writes over " +
               "it: it gets your \"alpha\" and loses the other program's changes.";
    }
};

TEST_F(ChangedByAnotherProgram, ReloadingKeepsTheTypedChangeOnScreenToSaveAgain) {
    prompts.answers = {Press::yes};
    click("SpeedButtonSaveArt");
    EXPECT_EQ(prompts.questions, std::vector<QString>{question()});
    EXPECT_EQ(read("notes.pdln"), kTheirVersion);
    EXPECT_TRUE(listed().contains("charlie"));
    EXPECT_EQ(shown_keys(), "alpha");
    EXPECT_EQ(editor()->toPlainText(), "A2");
    EXPECT_TRUE(save_enabled());

    // Saved again, the change joins the other program's version.
    click("SpeedButtonSaveArt");
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    EXPECT_FALSE(save_enabled());
}

TEST_F(ChangedByAnotherProgram, WritingOverItIsTheUsersChoiceAndCancelWritesNothing) {
    prompts.answers = {Press::cancel};
    click("SpeedButtonSaveArt");
    EXPECT_EQ(read("notes.pdln"), kTheirVersion);
    EXPECT_EQ(editor()->toPlainText(), "A2");
    EXPECT_TRUE(save_enabled());

    prompts.answers = {Press::no};
    click("SpeedButtonSaveArt");
    EXPECT_EQ(prompts.questions, std::vector<QString>(2, question()));
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~bravo\r\nB\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    EXPECT_FALSE(save_enabled());
}

TEST_F(ChangedByAnotherProgram, AChangeSavedOnLeavingTheRecordGoesIntoTheReloadedFile) {
    // Save changes? Yes; then the file question: Yes reloads and the change is saved into it.
    prompts.answers = {Press::yes, Press::yes};
    click_row("bravo");
    ASSERT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    EXPECT_FALSE(save_enabled());
}

TEST_F(ChangedByAnotherProgram, EscapeOnTheQuestionWhileClosingWritesOverNothing) {
    // Save changes? Yes; then the box about the other program's change is dismissed.
    prompts.answers = {Press::yes, Press::escape};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(prompts.questions[1],
              QString::fromStdString(path("notes.pdln")) +
                  " was changed by another program since Pindrel read it.\nYes reloads it: "
                  "your change to \"alpha\" is then saved into it.\nNo writes over it: it gets "
                  "your \"alpha\" and loses the other program's changes.");
    EXPECT_EQ(read("notes.pdln"), kTheirVersion);
    EXPECT_EQ(editor()->toPlainText(), "A2");
    EXPECT_TRUE(save_enabled());
}

// Another program took out the record being edited: its save adds it again and touches no
// other record, whether it is saved by Save, on leaving it or at close.
class EditedRecordTakenOut : public SharedFiles {
  protected:
    static constexpr const char* kWithoutAlpha = "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n";
    static constexpr const char* kWithAlphaAdded =
        "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n";
    void edit_alpha_then_take_it_out(const char* search = "") {
        write("notes.pdln", kTwoNotes);
        start();
        type_search(search);
        click_row("alpha");
        type_text("A2");
        write("notes.pdln", kWithoutAlpha);
    }
};

TEST_F(EditedRecordTakenOut, SaveReloadsThenAddsItAsANewRecord) {
    edit_alpha_then_take_it_out();
    prompts.answers = {Press::yes};  // reload
    click("SpeedButtonSaveArt");
    EXPECT_EQ(read("notes.pdln"), kWithoutAlpha);
    EXPECT_EQ(editor()->toPlainText(), "A2");
    EXPECT_TRUE(save_enabled());
    click("SpeedButtonSaveArt");
    EXPECT_EQ(read("notes.pdln"), kWithAlphaAdded);
    EXPECT_FALSE(save_enabled());
}

TEST_F(EditedRecordTakenOut, WithNothingListedAfterTheReloadTheTypingStaysToBeSaved) {
    edit_alpha_then_take_it_out("al");
    prompts.answers = {Press::yes};
    click("SpeedButtonSaveArt");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(editor()->toPlainText(), "A2");
    EXPECT_TRUE(save_enabled());
    // Closing asks, and Yes saves it.
    prompts.answers = {Press::yes};
    EXPECT_TRUE(window->close());
    window.reset();
    EXPECT_EQ(read("notes.pdln"), kWithAlphaAdded);
}

TEST_F(EditedRecordTakenOut, ClosingWithYesAndReloadSavesItIntoTheReloadedFile) {
    edit_alpha_then_take_it_out();
    prompts.answers = {Press::yes, Press::yes};  // save changes; reload
    EXPECT_TRUE(window->close());
    window.reset();
    EXPECT_EQ(read("notes.pdln"), kWithAlphaAdded);
}

TEST_F(SharedFiles, AddAndDeleteAskBeforeWritingOverAnotherProgramsChange) {
    write("notes.pdln", kTwoNotes);
    start();
    write("notes.pdln", kTheirVersion);
    click_row("bravo");
    prompts.answers = {Press::yes, Press::yes};  // delete it? then: reload
    click("SpeedButtonDel");
    EXPECT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(read("notes.pdln"), kTheirVersion);
    EXPECT_EQ(listed().size(), 3);

    write("notes.pdln", kTwoNotes);
    type_keys("delta");
    prompts.answers = {Press::yes};  // reload; what was typed stays
    click("SpeedButtonAdd");
    EXPECT_EQ(read("notes.pdln"), kTwoNotes);
    EXPECT_EQ(keys_field()->text(), "delta");
    prompts.answers = {};
    click("SpeedButtonAdd");
    EXPECT_EQ(last_record("notes.pdln"), "~^~^~^~delta\r\nB\r\n");
    EXPECT_EQ(prompts.questions.size(), 3u);
}

TEST_F(SharedFiles, ImportMergesIntoWhatAnotherProgramWroteOrNothingWhenCancelled) {
    write("notes.pdln", kTwoNotes);
    write("other.pdln", "~^~^~^~delta\r\nD\r\n");
    start();
    write("notes.pdln", kTheirVersion);
    prompts.chosen_files = {QString::fromStdString(path("other.pdln"))};
    prompts.answers = {Press::escape};  // cancel
    trigger("MenuImport");
    EXPECT_EQ(read("notes.pdln"), kTheirVersion);

    prompts.chosen_files = {QString::fromStdString(path("other.pdln"))};
    prompts.answers = {Press::yes};  // reload, then import
    trigger("MenuImport");
    EXPECT_EQ(read("notes.pdln"), std::string(kTheirVersion) + "\r\n~^~^~^~delta\r\nD\r\n");
    EXPECT_EQ(listed().size(), 4);
}

TEST_F(SharedFiles, AChangeOnDiskWhileIdleShowsUpInTheListKeepingSearchAndShownRecord) {
    write("notes.pdln", kTwoNotes);
    start();
    type_search("a");
    click_row("alpha");
    // Rewritten in place, as a simple editor does.
    write("notes.pdln", "~^~^~^~alpha\r\nA\r\n~^~^~^~bravo\r\nB\r\n~^~^~^~apple\r\nP\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed().contains("apple"); }, 3000));
    EXPECT_EQ(search_box()->text(), "a");
    EXPECT_EQ(shown_keys(), "alpha");

    // Replaced by a rename, as careful writers (sync tools, this program) do.
    write("new.tmp", "~^~^~^~avocado\r\nV\r\n~^~^~^~alpha\r\nA2\r\n");
    fs::rename(path("new.tmp"), path("notes.pdln"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed().contains("avocado"); }, 3000));
    EXPECT_EQ(editor()->toPlainText(), "A2");
    EXPECT_FALSE(save_enabled());

    // A pending change is not reloaded over; its save asks.
    type_text("mine");
    write("notes.pdln", kTwoNotes);
    QTest::qWait(1000);
    EXPECT_TRUE(listed().contains("avocado"));
    EXPECT_EQ(editor()->toPlainText(), "mine");
    EXPECT_EQ(read("notes.pdln"), kTwoNotes);
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(SharedFiles, AStreamOfChangesIsFollowedBeforeItStops) {
    write("notes.pdln", kTwoNotes);
    start();
    // Another program appends a record every 20 ms for several seconds: the list must not wait
    // for the stream to end.
    constexpr int kRecords = 250;
    int appended = 0;
    QTimer stream;
    QObject::connect(&stream, &QTimer::timeout, [&] {
        std::ofstream out(path("notes.pdln"), std::ios::binary | std::ios::app);
        out << "~^~^~^~streamed " << appended++ << "\r\nS\r\n";
        if (appended == kRecords) stream.stop();
    });
    stream.start(20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed().contains("streamed 0"); }, 4000));
    EXPECT_LT(appended, kRecords) << "the list followed only once the stream stopped";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stream.isActive(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return listed().contains(QString("streamed %1").arg(kRecords - 1)); }, 3000));
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(SharedFiles, TheOtherStoreChangedWhileNotShownIsReloadedAtTheModeSwitch) {
    write("notes.pdln", kTwoNotes);
    write("tasks.pdlt", "~^~^~^~pay rent~-~-~-~20240520,,,3,1,0,0,0,0,0,,,,,,\r\n");
    start();
    write("tasks.pdlt",
          "~^~^~^~pay rent~-~-~-~20240520,,,3,1,0,0,0,0,0,,,,,,\r\n"
          "~^~^~^~call the bank~-~-~-~20240530,,,3,1,0,0,0,0,0,,,,,,\r\n");
    click("SpeedButtonNotes_Tasks");
    EXPECT_TRUE(listed().contains("call the bank"));
    // Adding a task then writes over nothing unseen: both tasks are in the file.
    type_keys("water plants");
    click("SpeedButtonAdd");
    EXPECT_TRUE(prompts.questions.empty());
    const std::string tasks = read("tasks.pdlt");
    EXPECT_NE(tasks.find("call the bank"), std::string::npos);
    EXPECT_NE(tasks.find("water plants"), std::string::npos);
}

}  // namespace
}  // namespace pindrel
