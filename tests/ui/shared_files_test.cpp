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

// Another program added a record while the user was typing into another one.
class ChangedByAnotherProgram : public SharedFiles {
  protected:
    static constexpr const char* kWithAlphaSaved =
        "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n~^~^~^~alpha\r\nA2\r\n";
    void SetUp() override {
        write("notes.pdln", kTwoNotes);
        start();
        click_row("alpha");
        type_text("A2");
        write("notes.pdln", kTheirVersion);
    }
};

TEST_F(ChangedByAnotherProgram, SaveGoesIntoTheirVersionAskingNothing) {
    click("SpeedButtonSaveArt");
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(read("notes.pdln"), kWithAlphaSaved);
    EXPECT_TRUE(listed().contains("charlie"));
    EXPECT_EQ(shown_keys(), "alpha");
    EXPECT_FALSE(save_enabled());
}

TEST_F(ChangedByAnotherProgram, AChangeSavedOnLeavingTheRecordOrAtCloseGoesIntoTheirVersion) {
    prompts.answers = {Press::yes};  // save changes
    click_row("bravo");
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(read("notes.pdln"), kWithAlphaSaved);

    click_row("alpha");
    type_text("A3");
    write("notes.pdln", std::string(kWithAlphaSaved) + "~^~^~^~delta\r\nD\r\n");
    prompts.answers = {Press::yes};
    EXPECT_TRUE(window->close());
    window.reset();
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~bravo\r\nB\r\n~^~^~^~charlie\r\nC\r\n\r\n"
                                  "~^~^~^~delta\r\nD\r\n\r\n~^~^~^~alpha\r\nA3\r\n");
}

// Another program changed the very record the user was typing into.
class SameRecordChanged : public SharedFiles {
  protected:
    static constexpr const char* kTheirAlpha = "~^~^~^~alpha\r\nA-theirs\r\n~^~^~^~bravo\r\nB\r\n";
    void SetUp() override {
        write("notes.pdln", kTwoNotes);
        start();
        click_row("alpha");
        type_text("A2");
        write("notes.pdln", kTheirAlpha);
    }
    QString question() const {
        return "The note \"alpha\" was changed by another program since Pindrel read " +
               QString::fromStdString(path("notes.pdln")) +
               ".\nYes keeps both: yours as \"alpha\", the other program's with \"+\" added "
               "to its keywords.\nNo saves nothing; what you typed stays on screen.";
    }
};

TEST_F(SameRecordChanged, YesKeepsBothVersions) {
    prompts.answers = {Press::yes};
    click("SpeedButtonSaveArt");
    EXPECT_EQ(prompts.questions, std::vector<QString>{question()});
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~alpha+\r\nA-theirs\r\n~^~^~^~bravo\r\nB\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
    EXPECT_TRUE(listed().contains("alpha+"));
    EXPECT_EQ(shown_keys(), "alpha");
    EXPECT_FALSE(save_enabled());
}

TEST_F(SameRecordChanged, NoOrEscapeSavesNothingAndKeepsTheTyping) {
    for (const Press press : {Press::no, Press::escape}) {
        prompts.answers = {press};
        click("SpeedButtonSaveArt");
        EXPECT_EQ(read("notes.pdln"), kTheirAlpha);
        EXPECT_EQ(editor()->toPlainText(), "A2");
        EXPECT_TRUE(save_enabled());
    }
    EXPECT_EQ(prompts.questions, std::vector<QString>(2, question()));
    // Closing asks again, and its Yes keeps both.
    prompts.answers = {Press::yes, Press::yes};
    EXPECT_TRUE(window->close());
    window.reset();
    EXPECT_EQ(read("notes.pdln"),
              "~^~^~^~alpha+\r\nA-theirs\r\n~^~^~^~bravo\r\nB\r\n\r\n~^~^~^~alpha\r\nA2\r\n");
}

// Another program took out the record being edited: its save asks, then adds it again and
// touches no other record, whether it is saved by Save, on leaving it or at close.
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

TEST_F(EditedRecordTakenOut, SaveAsksThenAddsItAsANewRecord) {
    edit_alpha_then_take_it_out();
    prompts.answers = {Press::no};
    click("SpeedButtonSaveArt");
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0], "The note \"alpha\" was deleted by another program since "
                                    "Pindrel read " +
                                        QString::fromStdString(path("notes.pdln")) +
                                        ". Save yours again?");
    EXPECT_EQ(read("notes.pdln"), kWithoutAlpha);
    EXPECT_FALSE(listed().contains("alpha"));
    EXPECT_EQ(editor()->toPlainText(), "A2");
    EXPECT_TRUE(save_enabled());
    // Saved again, it is asked about again; Yes saves it.
    prompts.answers = {Press::yes};
    click("SpeedButtonSaveArt");
    EXPECT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(read("notes.pdln"), kWithAlphaAdded);
    EXPECT_FALSE(save_enabled());
}

TEST_F(EditedRecordTakenOut, WithNothingListedTheTypingStaysAndClosingSavesIt) {
    edit_alpha_then_take_it_out("al");
    prompts.answers = {Press::no};
    click("SpeedButtonSaveArt");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(editor()->toPlainText(), "A2");
    EXPECT_TRUE(save_enabled());
    // Closing asks both questions again, and Yes to both saves it.
    prompts.answers = {Press::yes, Press::yes};
    EXPECT_TRUE(window->close());
    window.reset();
    EXPECT_EQ(read("notes.pdln"), kWithAlphaAdded);
}

TEST_F(EditedRecordTakenOut, ClosingWithYesTwiceSavesItIntoTheirVersion) {
    edit_alpha_then_take_it_out();
    prompts.answers = {Press::yes, Press::yes};  // save changes; save it again
    EXPECT_TRUE(window->close());
    window.reset();
    EXPECT_EQ(read("notes.pdln"), kWithAlphaAdded);
}

TEST_F(SharedFiles, AddAndDeleteGoIntoAnotherProgramsVersion) {
    write("notes.pdln", kTwoNotes);
    start();
    write("notes.pdln", kTheirVersion);
    click_row("bravo");
    prompts.answers = {Press::yes};  // delete it?
    click("SpeedButtonDel");
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\nA\r\n~^~^~^~charlie\r\nC\r\n\r\n");
    EXPECT_EQ(listed().size(), 2);

    // A record the other program changed meanwhile is not deleted.
    write("notes.pdln", "~^~^~^~alpha\r\nA-theirs\r\n~^~^~^~charlie\r\nC\r\n");
    click_row("alpha");
    prompts.answers = {Press::yes};
    click("SpeedButtonDel");
    ASSERT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(prompts.messages.back(), "The note \"alpha\" was changed by another program since "
                                    "Pindrel read it, and is not deleted.");
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\nA-theirs\r\n~^~^~^~charlie\r\nC\r\n");
    EXPECT_EQ(editor()->toPlainText(), "A-theirs");

    write("notes.pdln", kTwoNotes);
    type_keys("delta");
    click("SpeedButtonAdd");
    // Add takes what the window shows: the text of the record last shown.
    EXPECT_EQ(read("notes.pdln"), std::string(kTwoNotes) + "\r\n~^~^~^~delta\r\nA-theirs\r\n");
    EXPECT_EQ(prompts.questions.size(), 2u);
}

TEST_F(SharedFiles, ImportMergesIntoWhatAnotherProgramWrote) {
    write("notes.pdln", kTwoNotes);
    write("other.pdln", "~^~^~^~delta\r\nD\r\n");
    start();
    write("notes.pdln", kTheirVersion);
    prompts.chosen_files = {QString::fromStdString(path("other.pdln"))};
    trigger("MenuImport");
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(read("notes.pdln"), std::string(kTheirVersion) + "\r\n~^~^~^~delta\r\nD\r\n");
    EXPECT_EQ(listed().size(), 4);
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
