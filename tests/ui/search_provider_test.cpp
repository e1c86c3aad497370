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
#include "workspace/lookup_command.h"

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
    // One entry for each time the program was asked for, holding its arguments.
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
    EXPECT_EQ(metas[0]["description"].toString(), "1 day overdue, red");  // due yesterday
    EXPECT_EQ(metas[1]["description"].toString(), "make");
    EXPECT_EQ(metas[1]["gicon"].toString(), "org.example.pindrel");
}

TEST_F(SearchProvider, KRunnerGetsMatchesWhoseRelevanceFollowsTheRank) {
    const QList<RunnerMatch> matches = service->match("lin");
    ASSERT_EQ(matches.size(), 2);
    EXPECT_EQ(matches[0].id, "n:linux shell");
    EXPECT_EQ(matches[0].text, "linux shell");
    EXPECT_EQ(matches[0].properties["subtext"].toString(), "grep -i");
    // KRunner sorts by relevance, so it has to fall strictly from one match to the next or the
    // lookup's order would be lost.
    EXPECT_GT(matches[0].relevance, matches[1].relevance);
    EXPECT_EQ(service->match("linux kernel").front().type, 100);  // the keywords themselves
    // "lin" is only a part of "linux kernel", hence 30 where the full keywords gave 100.
    EXPECT_EQ(matches[1].type, 30);
    EXPECT_TRUE(service->match("   ").isEmpty());
}

TEST_F(SearchProvider, ChoosingAResultOrASearchOpensPindrelWithIt) {
    service->activate("t:pay rent");
    // Text without the form of an id asks for nothing, which is why three calls leave two entries.
    service->activate("not an id");
    // The shell hands over separate words; they are joined with a blank into one argument.
    service->launch_search({"re", "nt"});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QStringList({"--show-record", "t:pay rent"}));
    EXPECT_EQ(opened[1], QStringList({"--search", "re nt"}));
}

// The desktop's search over stores of its own, with the clock on 15 May 2024.
class DesktopAnswers : public ::testing::Test {
  protected:
    TempDir dir;
    std::unique_ptr<Lookup> lookup;
    std::unique_ptr<DesktopSearch> search;
    std::unique_ptr<SearchProviderService> service;
    QObject gnome_object, runner_object;
    GnomeSearchAdaptor* gnome = nullptr;
    KRunnerAdaptor* runner = nullptr;

    void serve(const std::string& notes, const std::string& tasks) {
        write_bytes(dir.file("notes.pdln"), notes);
        write_bytes(dir.file("tasks.pdlt"), tasks);
        lookup = std::make_unique<Lookup>(setup());
        search = std::make_unique<DesktopSearch>(*lookup);
        service = std::make_unique<SearchProviderService>(*search, "org.example.pindrel",
                                                          [](const QStringList&) {});
        gnome = new GnomeSearchAdaptor(&gnome_object, *service);
        runner = new KRunnerAdaptor(&runner_object, *service);
    }
    Lookup::Setup setup() const {
        Lookup::Setup s;
        s.files = locate_files(dir.path().string() + "/", true, "", "", dir.path().string() + "/state");
        s.locale_name = "en_US.UTF-8";
        s.clock = [] { return Now{make_date(2024, 5, 15), std::chrono::hours(10)}; };
        return s;
    }
    // The keywords of the rows `pindrel --find` prints for the words, in its order.
    std::vector<std::string> terminal_rows(Mode mode, const std::string& words) const {
        Lookup own(setup());
        LookupArguments arguments;
        arguments.query.mode = mode;
        arguments.query.search_text = words;
        std::string out, err;
        run_lookup_command(arguments, own, out, err);
        std::vector<std::string> keys;
        for (const QString& line : QString::fromStdString(out).split('\n', Qt::SkipEmptyParts))
            keys.push_back(line.section('\t', 0, 0).toStdString());
        return keys;
    }
};

std::string note_record(const std::string& keys) {
    return "~^~^~^~" + keys + "\r\nabout " + keys + "\r\n";
}
std::string task_record(const std::string& keys) {
    return "~^~^~^~" + keys + "~-~-~-~20991231,,,30,10,0,0,0,0,0,,,,,,\r\nto do\r\n";
}

// The best match first whatever its store, as the window rates its lists; a note first at an
// equal rating, each store's rows in the order the window and --find list them, at most ten:
// for GNOME Shell's first search and its narrower one, and for KRunner.
TEST_F(DesktopAnswers, NotesAndTasksComeInOneOrderByTheWindowsRating) {
    std::string notes, tasks;
    for (const char* keys : {"recipe pancakes", "rent receipts", "tie note", "linux shell",
                             "linux kernel"})
        notes += note_record(keys);
    for (int i = 1; i <= 7; ++i)
        notes += note_record("x many " + std::to_string(i));  // "many" second: 48
    for (const char* keys : {"pay rent", "renew visa", "tie task"})
        tasks += task_record(keys);
    for (int i = 1; i <= 6; ++i)
        tasks += task_record("many " + std::to_string(i));  // "many" first: 49
    for (int i = 1; i <= 12; ++i)
        tasks += task_record("chore " + std::to_string(i));
    serve(notes, tasks);
    struct Case {
        const char* what;
        QStringList narrowed_from, terms, ids;
    };
    const Case cases[] = {
        {"both words match the task (95), one of them the notes (94, 48) and a task (48)",
         {"pay"},
         {"pay", "re"},
         {"t:pay rent", "n:rent receipts", "n:recipe pancakes", "t:renew visa"}},
        {"one word: the notes' 97 and 49, the tasks' 49 and 48",
         {"r"},
         {"re"},
         {"n:rent receipts", "n:recipe pancakes", "t:renew visa", "t:pay rent"}},
        {"an equal rating: the note first", {"ti"}, {"tie"}, {"n:tie note", "t:tie task"}},
        {"more than ten: the six tasks rated above the seven notes, then four notes",
         {"m"},
         {"many"},
         {"t:many 6", "t:many 5", "t:many 4", "t:many 3", "t:many 2", "t:many 1", "n:x many 7",
          "n:x many 6", "n:x many 5", "n:x many 4"}},
        {"no note: ten of the twelve tasks",
         {"c"},
         {"chore"},
         {"t:chore 9", "t:chore 8", "t:chore 7", "t:chore 6", "t:chore 5", "t:chore 4",
          "t:chore 3", "t:chore 2", "t:chore 1", "t:chore 12"}},  // "chore 1~-~" sorts last
        {"no task", {"l"}, {"lin"}, {"n:linux shell", "n:linux kernel"}},
        {"nothing", {"z"}, {"zz"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gnome->GetInitialResultSet(c.terms), c.ids);
        EXPECT_EQ(gnome->GetSubsearchResultSet(gnome->GetInitialResultSet(c.narrowed_from), c.terms),
                  c.ids);
        QStringList matched;
        for (const RunnerMatch& m : runner->Match(c.terms.join(' ')))
            matched << m.id;
        EXPECT_EQ(matched, c.ids);

        // Each store's results are the first rows --find lists for the words.
        const std::string words = c.terms.join(' ').toStdString();
        for (const Mode mode : {Mode::notes, Mode::tasks}) {
            const QString mark = mode == Mode::tasks ? "t:" : "n:";
            std::vector<std::string> given;
            for (const QString& id : c.ids)
                if (id.startsWith(mark)) given.push_back(id.mid(2).toStdString());
            std::vector<std::string> listed = terminal_rows(mode, words);
            ASSERT_GE(listed.size(), given.size());
            listed.resize(given.size());
            EXPECT_EQ(given, listed) << mark.toStdString();
        }
    }
}

// What the desktop shows under a task: its days counted from today to its date, "3 days
// overdue" once it has passed (where the store keeps 0 days left), in GNOME Shell's metas and
// KRunner's matches alike.
TEST_F(DesktopAnswers, ATasksDaysAreCountedFromToday) {
    serve(note_record("a note"),
          "~^~^~^~today due~-~-~-~20240515,,,3,1,0,0,0,0,3,,,,,,\r\na\r\n"
          "~^~^~^~yesterday due~-~-~-~20240514,,,3,1,0,0,0,0,0,,,,,,\r\nb\r\n"
          "~^~^~^~three ago~-~-~-~20240512,,,3,1,1,1,0,2,0,,,,,,\r\nc\r\n"
          "~^~^~^~twelve ahead~-~-~-~20240527,,,3,1,0,0,0,0,12,,,,,,\r\nd\r\n"
          "~^~^~^~done already~-~-~-~20240512,,,3,1,1,1,1,3,0,,,,,,\r\ne\r\n"
          "~^~^~^~nodate task\r\nf\r\n");
    struct Case {
        const char* word;
        const char* description;
    };
    const Case cases[] = {
        {"today", "0 days left, red"},      {"yesterday", "1 day overdue, red"},
        {"three", "3 days overdue, red"},   {"twelve", "12 days left, white"},
        {"done", "completed, green"},       {"nodate", "no date, white"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const QStringList ids = gnome->GetInitialResultSet({c.word});
        ASSERT_EQ(ids.size(), 1);
        const QList<QVariantMap> metas = gnome->GetResultMetas(ids);
        ASSERT_EQ(metas.size(), 1);
        EXPECT_EQ(metas[0]["description"].toString(), c.description);
        const QList<RunnerMatch> matches = runner->Match(c.word);
        ASSERT_EQ(matches.size(), 1);
        EXPECT_EQ(matches[0].properties["subtext"].toString(), c.description);
    }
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
    EXPECT_EQ(task("", StatusColour::window), "no date, white");
    DesktopResult note;
    note.description = "the first line";
    EXPECT_EQ(result_description(note), "the first line");
}

}  // namespace
}  // namespace pindrel
