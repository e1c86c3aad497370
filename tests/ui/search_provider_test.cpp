// The desktop's search as its D-Bus objects answer it, without a bus: GNOME Shell's result ids
// and metas and KRunner's matches come in the lookup's order, and choosing a result or a search
// asks for the program with what to show.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>

#include "support/temp_dir.h"
#include "ui/search_provider.h"
#include "ui/window_fixture.h"

namespace pindrel {
namespace {

using test::TempDir;
using test::write_bytes;

class SearchProvider : public ::testing::Test {
  protected:
    TempDir dir;
    std::unique_ptr<Lookup> lookup;
    std::unique_ptr<DesktopSearch> search;
    std::unique_ptr<SearchProviderService> service;
    std::vector<QStringList> opened;

    void SetUp() override {
        write_bytes(dir.file("notes.pdln"),
                    "~^~^~^~linux shell\r\ngrep -i\r\n~^~^~^~linux kernel\r\nmake\r\n"
                    "~^~^~^~rent receipts\r\nbox\r\n");
        write_bytes(dir.file("tasks.pdlt"),
                    "~^~^~^~pay rent~-~-~-~20240514,20240510,20240512,4,2,1,1,0,2,-1,,,,,,\r\n"
                    "bank\r\n");
        Lookup::Setup setup;
        setup.files = locate_files(dir.path().string() + "/", true, "", "", dir.file("state"));
        setup.locale_name = "en_US.UTF-8";
        setup.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        lookup = std::make_unique<Lookup>(std::move(setup));
        search = std::make_unique<DesktopSearch>(*lookup);
        service = std::make_unique<SearchProviderService>(
            *search, "org.example.pindrel", [this](const QStringList& a) { opened.push_back(a); });
    }
};

TEST_F(SearchProvider, GnomeShellGetsIdsAndMetasInTheWindowsOrder) {
    EXPECT_EQ(service->initial_results({"lin"}), QStringList({"n:linux shell", "n:linux kernel"}));
    EXPECT_EQ(service->initial_results({"re"}), QStringList({"n:rent receipts", "t:pay rent"}));
    EXPECT_TRUE(service->initial_results({}).isEmpty());

    const QList<QVariantMap> metas = service->result_metas({"t:pay rent", "n:linux kernel", "n:x"});
    ASSERT_EQ(metas.size(), 2);
    EXPECT_EQ(metas[0]["id"].toString(), "t:pay rent");
    EXPECT_EQ(metas[0]["name"].toString(), "pay rent");
    EXPECT_EQ(metas[0]["description"].toString(), "0 days left, red");
    EXPECT_EQ(metas[1]["description"].toString(), "make");
    EXPECT_EQ(metas[1]["gicon"].toString(), "org.example.pindrel");
}

TEST_F(SearchProvider, KRunnerGetsMatchesWhoseRelevanceFollowsTheRank) {
    const QList<RunnerMatch> matches = service->match("lin");
    ASSERT_EQ(matches.size(), 2);
    EXPECT_EQ(matches[0].id, "n:linux shell");
    EXPECT_EQ(matches[0].text, "linux shell");
    EXPECT_EQ(matches[0].properties["subtext"].toString(), "grep -i");
    EXPECT_GT(matches[0].relevance, matches[1].relevance);
    EXPECT_EQ(service->match("linux kernel").front().type, 100);  // the keywords themselves
    EXPECT_EQ(matches[1].type, 30);
    EXPECT_TRUE(service->match("   ").isEmpty());
}

TEST_F(SearchProvider, ChoosingAResultOrASearchOpensPindrelWithIt) {
    service->activate("t:pay rent");
    service->activate("not an id");
    service->launch_search({"re", "nt"});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QStringList({"--show-record", "t:pay rent"}));
    EXPECT_EQ(opened[1], QStringList({"--search", "re nt"}));
}

// A result chosen on the desktop opens exactly its record in the window, whatever bytes its
// keywords hold: in a UTF-8 store and in a single-byte one, for notes and for tasks, each
// search's id, handed back for its meta and then chosen, shows that record, and the meta names
// it as the window's keywords field shows it.
class ChosenResult : public test::WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChosenResult, OpensTheRecordItsIdNames) {
    const std::string code_page = GetParam();
    struct Case {
        const char* term;  // the first word, which finds the record alone
        std::string keys;  // as the store holds them
        const char* name_in_utf8;
        const char* name_in_1252;
    };
    const Case cases[] = {
        {"ascii", "ascii plain words", "ascii plain words", "ascii plain words"},
        {"utf", "utf caf\xC3\xA9 cr\xC3\xA8me", "utf café crème", "utf cafÃ© crÃ¨me"},
        {"latin", "latin caf\xE9 d\xE9j\xE0", "latin caf\uFFFD d\uFFFDj\uFFFD", "latin café déjà"},
        // What a UTF-8 store shows for the bytes above, held as characters of their own.
        {"marks", "marks caf\xEF\xBF\xBD", "marks caf\uFFFD", "marks cafï¿½"},
        {"broken", "broken bad\xC3\x28 \xFF\xFE\x80", "broken bad\uFFFD( \uFFFD\uFFFD\uFFFD",
         "broken badÃ( ÿþ€"},
        {"percent", "percent 100% %41 %C3%A9", "percent 100% %41 %C3%A9",
         "percent 100% %41 %C3%A9"},
        {"colon", "colon n:t: a:b", "colon n:t: a:b", "colon n:t: a:b"},
    };
    std::string notes, tasks;
    for (const Case& c : cases) {
        notes += "~^~^~^~" + c.keys + "\r\nnote of " + c.term + "\r\n";
        tasks += "~^~^~^~" + c.keys + "~-~-~-~20991231,,,30,10,0,0,0,0,0,,,,,,\r\ntask of " +
                 c.term + "\r\n";
    }
    write("notes.pdln", notes);
    write("tasks.pdlt", tasks);
    write("pdl.ini", "[Misc]\nCodePage=" + code_page + "\n");
    start();

    Lookup::Setup setup;
    setup.files = locate_files(prog_dir(), true, "", "", prog_dir() + "state");
    setup.locale_name = locale_name;
    setup.clock = [this] { return now; };
    Lookup lookup(std::move(setup));
    DesktopSearch search(lookup);
    std::vector<QStringList> opened;
    SearchProviderService service(search, "org.example.pindrel",
                                  [&](const QStringList& a) { opened.push_back(a); });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        const QStringList ids = service.initial_results({c.term});
        ASSERT_EQ(ids.size(), 2);  // the note, then the task
        QStringList matched;
        for (const RunnerMatch& m : service.match(c.term))
            matched << m.id;
        EXPECT_EQ(matched, ids);
        const QList<QVariantMap> metas = service.result_metas(ids);
        ASSERT_EQ(metas.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const Mode mode = i == 0 ? Mode::notes : Mode::tasks;
            SCOPED_TRACE(mode == Mode::tasks ? "task" : "note");
            EXPECT_EQ(metas[i]["id"].toString(), ids[i]);
            const QString name =
                QString::fromUtf8(code_page == "UTF-8" ? c.name_in_utf8 : c.name_in_1252);
            EXPECT_EQ(metas[i]["name"].toString(), name);
            if (mode == Mode::notes)
                EXPECT_EQ(metas[i]["description"].toString(), QString("note of ") + c.term);

            opened.clear();
            service.activate(ids[i]);
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0], QStringList({"--show-record", ids[i]}));
            window->open_request(opened[0]);
            EXPECT_EQ(window->workspace().mode(), mode);
            EXPECT_EQ(shown_keys(), c.keys);
            EXPECT_EQ(editor()->toPlainText(),
                      QString(mode == Mode::tasks ? "task of " : "note of ") + c.term);
            // The window's field marks a byte it cannot show; the desktop, which takes no
            // such byte, gets the same mark.
            QString shown = keys_field()->text();
            for (QChar& ch : shown)
                if (ch.unicode() >= 0xDC80 && ch.unicode() <= 0xDCFF) ch = QChar(0xFFFD);
            EXPECT_EQ(shown, name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, ChosenResult, ::testing::Values("UTF-8", "1252"),
                         [](const auto& info) {
                             return std::string(info.param == std::string("UTF-8") ? "Utf8"
                                                                                   : "Cp1252");
                         });

// The process ends a while after the last call, not after the first.
TEST_F(SearchProvider, TheProcessEndsAWhileAfterTheLastCall) {
    quit_when_idle(*service, std::chrono::milliseconds(300));
    QElapsedTimer clock;
    clock.start();
    qint64 called_at = -1;
    QTimer call;
    call.setSingleShot(true);
    QObject::connect(&call, &QTimer::timeout, [&] {
        service->initial_results({"lin"});
        called_at = clock.elapsed();
    });
    call.start(200);
    QTimer guard;
    guard.setSingleShot(true);
    bool waited_too_long = false;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        waited_too_long = true;
        QCoreApplication::quit();
    });
    guard.start(5000);
    QCoreApplication::exec();
    EXPECT_FALSE(waited_too_long);
    ASSERT_GE(called_at, 0);
    // A coarse timer may fire a little early.
    EXPECT_GE(clock.elapsed(), called_at + 250);
}

// A task's days and colour in words, English's one and many; a days text that is no number as
// it stands.
TEST(DesktopResultDescription, ATasksDaysAndColourInWords) {
    const auto task = [](std::string days, StatusColour colour) {
        DesktopResult r;
        r.task = true;
        r.days_left = std::move(days);
        r.colour = colour;
        return result_description(r);
    };
    EXPECT_EQ(task("3", StatusColour::yellow), "3 days left, yellow");
    EXPECT_EQ(task("1", StatusColour::window), "1 day left, white");
    EXPECT_EQ(task("0", StatusColour::red), "0 days left, red");
    EXPECT_EQ(task("-1", StatusColour::red), "1 day overdue, red");
    EXPECT_EQ(task("-12", StatusColour::red), "12 days overdue, red");
    EXPECT_EQ(task("completed", StatusColour::green), "completed, green");
    EXPECT_EQ(task("soon", StatusColour::window), "soon, white");
    DesktopResult note;
    note.description = "the first line";
    EXPECT_EQ(result_description(note), "the first line");
}

}  // namespace
}  // namespace pindrel
