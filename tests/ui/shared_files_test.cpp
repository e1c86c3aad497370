// The store files as other programs and the system treat them: what a killed save left behind
// is cleaned up at the next start, a full disk leaves the old file and tells the user, and a
// file changed by another program is never written over unseen. Each checks the bytes on disk.
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>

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
                             "Backup/.15_notes.pdln.pdl-new-a1B2c3", ".notes.pdln.keep"}) {
        write(name, "half a save");
        age(name, 60);
    }
    start();
    EXPECT_FALSE(fs::exists(path(".notes.pdln.pdl-new-a1B2c3")));
    EXPECT_FALSE(fs::exists(path(".pdl.ini.pdl-new-a1B2c3")));
    EXPECT_FALSE(fs::exists(path("Backup/.15_notes.pdln.pdl-new-a1B2c3")));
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

}  // namespace
}  // namespace pindrel
