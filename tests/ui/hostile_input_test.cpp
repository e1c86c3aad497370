// Files no one should hand the program, handed to it at start-up: it starts, says what it cannot
// use, opens its window on the screen, and never writes over a file it could not read. A store
// it can read, however odd, keeps every byte when a record is added to it.
#include <filesystem>
#include <random>

#include "window_fixture.h"

namespace pindrel {
namespace {

namespace fs = std::filesystem;
using test::WindowTest;

class HostileInput : public WindowTest {
  protected:
    QString qpath(std::string_view name) const { return QString::fromStdString(path(name)); }
    void expect_on_screen() const {
        const QRect frame(window->pos(), window->size());
        EXPECT_TRUE(QRect(0, 0, screen.width, screen.height).contains(frame)) << frame.x();
    }
    // The user's round: a search, a record added and saved, the window closed (letting go of
    // what could not be written).
    void use_and_close() {
        type_search("zz");
        type_keys("added by the user");
        type_text("its text");
        click("SpeedButtonAdd");
        prompts.answers.assign(4, Press::yes);
        close();
    }
};

TEST_F(HostileInput, StoresThatCannotBeReadAreToldAndLeftAsTheyAre) {
    std::mt19937 random(7);
    std::string noise(1 << 20, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    noise[1000] = '\0';  // at least one NUL, early

    struct Case {
        const char* what;
        std::function<void()> make;
        QString told;  // the start of what the user is told
    };
    const Case cases[] = {
        {"random bytes with NULs", [&] { write("notes.pdln", noise); },
         qpath("notes.pdln") + " holds a NUL byte at offset "},
        {"a directory named like the store", [&] { fs::create_directory(path("notes.pdln")); },
         "Unable to read " + qpath("notes.pdln") + ": Is a directory."},
        {"a loop of symbolic links",
         [&] {
             fs::create_symlink("loop.pdln", path("notes.pdln"));
             fs::create_symlink("notes.pdln", path("loop.pdln"));
         },
         "Unable to read " + qpath("notes.pdln") + ": Too many levels of symbolic links."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        prompts = {};
        c.make();
        std::error_code loop;
        const bool is_link = fs::is_symlink(path("notes.pdln"));
        const bool is_folder = !is_link && fs::is_directory(path("notes.pdln"), loop);
        const std::string before = is_link || is_folder ? "" : read("notes.pdln");
        start();
        ASSERT_FALSE(prompts.messages.empty());
        EXPECT_TRUE(prompts.messages.front().startsWith(c.told))
            << prompts.messages.front().toStdString();
        expect_on_screen();
        use_and_close();
        EXPECT_EQ(fs::is_symlink(path("notes.pdln")), is_link);
        if (!before.empty()) {
            EXPECT_EQ(read("notes.pdln"), before);
        }
        if (is_folder) {
            EXPECT_TRUE(fs::is_empty(path("notes.pdln")));
        }
    }
}

TEST_F(HostileInput, OddButReadableStoresKeepEveryByteWhenARecordIsAdded) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"200 MB without a line break", std::string(200u << 20, 'x')},
        {"five million empty lines",
         [] {
             std::string lines;
             for (int n = 0; n < 5'000'000; ++n)
                 lines += "\r\n";
             return lines;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("notes.pdln", c.bytes);
        prompts = {};
        start();
        EXPECT_TRUE(prompts.messages.empty());
        expect_on_screen();
        EXPECT_EQ(listed(), QStringList{});  // no record in it
        use_and_close();
        const std::string after = read("notes.pdln");
        // A last line without its break gets one, as every line the program writes, and the
        // empty line that ends every store's last record.
        const std::string kept = c.bytes.ends_with("\r\n") ? c.bytes : c.bytes + "\r\n\r\n";
        ASSERT_EQ(
            after.size(),
            kept.size() + std::string_view("~^~^~^~added by the user\r\nits text\r\n").size());
        EXPECT_TRUE(after.starts_with(kept));
        EXPECT_TRUE(after.ends_with("~^~^~^~added by the user\r\nits text\r\n"));
    }
}

TEST_F(HostileInput, AStoreThatIsALinkToAFileElsewhereStaysALink) {
    fs::create_directory(path("elsewhere"));
    write("elsewhere/real.pdln", "~^~^~^~alpha\r\nA\r\n");
    fs::create_symlink("elsewhere/real.pdln", path("notes.pdln"));
    start();
    click_row("alpha");
    type_text("A2");
    click("SpeedButtonSaveArt");
    use_and_close();
    EXPECT_TRUE(fs::is_symlink(path("notes.pdln")));
    EXPECT_EQ(read("elsewhere/real.pdln"),
              "~^~^~^~alpha\r\nA2\r\n\r\n~^~^~^~added by the user\r\nits text\r\n");
}

TEST_F(HostileInput, AbsurdSettingsOpenAUsableWindowOnTheScreen) {
    write("pdl.ini",
          "[Position]\nleft=-99999999\ntop=abc\nwidtht=-5\nheight=0x7fffffff\nHLinesW=-1\n"
          "KeysW=1e9\nCol2W=99999999999999\n[Editor]\nSize=100000\nName=\n[Search]\nSize=-100000\n"
          "[Misc]\ntask_mode=7\nCodePage=99999\n");
    write("notes.pdln", "~^~^~^~alpha\r\nA\r\n");
    start();
    expect_on_screen();
    EXPECT_GE(window->width(), 400);
    EXPECT_GE(window->height(), 300);
    EXPECT_LE(editor()->font().pointSize(), 1024 * 72 / 96 / 4);
    EXPECT_TRUE(prompts.messages.empty());
    close();
    EXPECT_EQ(read("notes.pdln"), "~^~^~^~alpha\r\nA\r\n");
}

}  // namespace
}  // namespace pindrel
