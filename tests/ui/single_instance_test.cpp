// One running window per set of files: a later start hands its request to the first, wherever it
// was started from and whatever private folder its session gives; other files start their own,
// a lock left by a program that ended or crashed does not block the next start, and nothing
// another user put in the way is used. A request that comes while the window asks something is
// carried out after the answer.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLocalServer>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <future>

#include "app/file_locations.h"
#include "app/window_claim.h"
#include "app/window_hand_over.h"
#include "support/temp_dir.h"
#include "ui/single_instance.h"
#include "ui/window_start.h"
#include "window_fixture.h"

namespace pindrel {

// Readable roles in failure messages.
inline void PrintTo(WindowClaim::Role role, std::ostream* out) {
    constexpr const char* kNames[] = {"first", "handed_over", "no_answer", "too_large"};
    *out << kNames[static_cast<int>(role)];
}

namespace {

using Role = WindowClaim::Role;
using test::WindowTest;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::vector<std::string> arguments_of(const QStringList& request) {
    std::vector<std::string> arguments;
    for (const QString& a : request)
        arguments.push_back(a.toStdString());
    return arguments;
}

// A later start in another thread, as a second process would make it, while this one answers.
Role second_start(const std::string& settings, const QStringList& request = {},
                  std::chrono::milliseconds wait = 3000ms) {
    auto role = std::async(std::launch::async, [&settings, arguments = arguments_of(request),
                                                wait] {
        return claim_window(settings, arguments, wait).role();
    });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return role.wait_for(0s) == std::future_status::ready; }, 30000));
    return role.get();
}

// A first start on the files of `settings`, listening in the folder its session gives (or one
// it makes under temp).
struct FirstStart {
    FirstStart(const std::string& settings, const std::string& session_folder,
               const std::string& temp)
        : claim(claim_window(settings, {}, 0ms)),
          runtime(session_folder, temp),
          instance(claim, runtime.path()) {}
    WindowClaim claim;
    RuntimeFolder runtime;
    SingleInstance instance;
};

mode_t mode_of(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::string folder_of_socket(const SingleInstance& instance) {
    return fs::path(instance.socket_path().toStdString()).parent_path().string();
}

// The test's working folder, put back at its end.
class WorkingFolder {
  public:
    explicit WorkingFolder(const fs::path& folder) : before_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~WorkingFolder() { fs::current_path(before_); }

  private:
    fs::path before_;
};

TEST(SingleInstance, ASecondStartWithTheSameFilesHandsOverToTheFirst) {
    test::TempDir dir;
    const std::string settings = dir.file("pdl.ini");
    FirstStart first(settings, "", dir.path().string());
    ASSERT_EQ(first.claim.role(), Role::first);
    ASSERT_TRUE(first.instance.listening());
    QSignalSpy activated(&first.instance, &SingleInstance::activationRequested);

    EXPECT_EQ(second_start(settings), Role::handed_over);
    EXPECT_TRUE(QTest::qWaitFor([&] { return activated.count() == 1; }, 2000));
    EXPECT_EQ(activated.takeFirst().at(0).toStringList(), QStringList());

    // What the desktop's search asked that start for goes over with it, blanks and all.
    const QStringList request = {"--show-record", "t:pay the rent, «now»"};
    EXPECT_EQ(second_start(settings, request), Role::handed_over);
    EXPECT_TRUE(QTest::qWaitFor([&] { return activated.count() == 1; }, 2000));
    EXPECT_EQ(activated.takeFirst().at(0).toStringList(), request);

    // Other files: a program of their own.
    fs::create_directory(dir.file("stick"));
    EXPECT_EQ(claim_window(dir.file("stick/pdl.ini"), {}, 300ms).role(), Role::first);
    EXPECT_EQ(activated.count(), 0);
}

TEST(SingleInstance, TheLockOfAProgramThatEndedOrCrashedDoesNotBlock) {
    test::TempDir dir;
    const std::string settings = dir.file("pdl.ini");
    {
        FirstStart ended(settings, "", dir.path().string());
        ASSERT_EQ(ended.claim.role(), Role::first);
        ASSERT_TRUE(ended.claim.guarded());
    }
    FirstStart after_end(settings, "", dir.path().string());
    EXPECT_EQ(after_end.claim.role(), Role::first);
    EXPECT_TRUE(after_end.claim.guarded());
}

TEST(SingleInstance, ALockLeftByACrashIsTakenOver) {
    test::TempDir dir;
    const std::string settings = dir.file("pdl.ini");
    // Another process takes the lock, notes a socket no one listens on, and waits.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        WindowClaim claim = claim_window(settings, {}, 0ms);
        const char taken = claim.guarded() && claim.announce(dir.file("gone.socket")) ? 'y' : 'n';
        (void)!::write(ready[1], &taken, 1);
        ::pause();
        ::_exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    // Held by a running program that does not answer: not taken.
    EXPECT_EQ(claim_window(settings, {"--search", "x"}, 300ms).role(), Role::no_answer);

    // Killed, it held nothing more; what it noted is no one's.
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    FirstStart next(settings, "", dir.path().string());
    EXPECT_EQ(next.claim.role(), Role::first);
    EXPECT_TRUE(next.claim.guarded());
    EXPECT_EQ(second_start(settings), Role::handed_over);
}

TEST(SingleInstance, AFolderWhereNoLockCanBeMadeDoesNotKeepTheProgramFromStarting) {
    test::TempDir dir;
    FirstStart unguarded(dir.file("no/such/folder/pdl.ini"), "", dir.path().string());
    EXPECT_EQ(unguarded.claim.role(), Role::first);
    EXPECT_FALSE(unguarded.claim.guarded());
    EXPECT_FALSE(unguarded.instance.listening());
}

// The session's runtime folder as the start finds it.
struct SessionFolder {
    const char* name;
    // Makes it in the test's folder: its path, or empty for none.
    std::string (*make)(const test::TempDir& dir);
    bool used;  // the socket goes there, not into a folder made for the run
};

void PrintTo(const SessionFolder& row, std::ostream* out) {
    *out << row.name;
}

const SessionFolder kSessionFolders[] = {
    {"private",
     [](const test::TempDir& dir) {
         fs::create_directory(dir.file("run"));
         fs::permissions(dir.file("run"), fs::perms::owner_all, fs::perm_options::replace);
         return dir.file("run");
     },
     true},
    {"unset", [](const test::TempDir&) { return std::string(); }, false},
    {"missing", [](const test::TempDir& dir) { return dir.file("no-such-folder"); }, false},
    {"relative", [](const test::TempDir&) { return std::string("run"); }, false},
    {"open to all",
     [](const test::TempDir& dir) {
         fs::create_directory(dir.file("runtime-user"));
         fs::permissions(dir.file("runtime-user"), fs::perms::all, fs::perm_options::replace);
         return dir.file("runtime-user");
     },
     false},
    {"open to the group",
     [](const test::TempDir& dir) {
         fs::create_directory(dir.file("runtime-user"));
         fs::permissions(dir.file("runtime-user"),
                         fs::perms::owner_all | fs::perms::group_all, fs::perm_options::replace);
         return dir.file("runtime-user");
     },
     false},
    {"another user's",
     [](const test::TempDir& dir) {
         fs::create_directory(dir.file("runtime-user"));
         fs::permissions(dir.file("runtime-user"), fs::perms::owner_all,
                         fs::perm_options::replace);
         const passwd* nobody = ::getpwnam("nobody");
         if (::geteuid() != 0 || !nobody ||
             ::chown(dir.file("runtime-user").c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
             return std::string();
         return dir.file("runtime-user");
     },
     false},
};

class SessionFolders : public ::testing::TestWithParam<SessionFolder> {};

TEST_P(SessionFolders, TheSocketLiesInAPrivateFolderOfTheUsersOwnAndIsFound) {
    const SessionFolder& row = GetParam();
    test::TempDir dir;
    fs::create_directory(dir.file("tmp"));
    const std::string session = row.make(dir);
    if (std::string(row.name) == "another user's" && session.empty())
        GTEST_SKIP() << "giving a folder to another user needs root and the user nobody";
    fs::create_directory(dir.file("stores"));
    const std::string settings = dir.file("stores/pdl.ini");
    std::string made;
    {
        const WorkingFolder working(dir.path());
        FirstStart first(settings, session, dir.file("tmp"));
        ASSERT_TRUE(first.instance.listening());
        const std::string folder = folder_of_socket(first.instance);
        EXPECT_EQ(mode_of(folder), 0700u);
        EXPECT_TRUE(is_private_folder(folder));
        if (row.used) {
            EXPECT_EQ(folder, session);
        } else {
            // Made for the run, where no one could have made it first.
            EXPECT_TRUE(first.runtime.made());
            EXPECT_EQ(fs::path(folder).parent_path(), fs::path(dir.file("tmp")));
            EXPECT_EQ(fs::path(folder).filename().string().rfind("pindrel-", 0), 0u) << folder;
            made = folder;
        }
        // Nothing of the program went into the session's folder it did not use.
        if (!row.used && !session.empty() && fs::is_directory(dir.path() / session)) {
            EXPECT_TRUE(fs::is_empty(dir.path() / session));
        }
        // The later start knows none of that folder, and finds the first.
        QSignalSpy activated(&first.instance, &SingleInstance::activationRequested);
        EXPECT_EQ(second_start(settings, {"--search", "rent"}), Role::handed_over);
        EXPECT_TRUE(QTest::qWaitFor([&] { return activated.count() == 1; }, 2000));
    }
    if (!made.empty()) EXPECT_FALSE(fs::exists(made)) << "the run's folder stayed";
}

INSTANTIATE_TEST_SUITE_P(SingleInstance, SessionFolders, ::testing::ValuesIn(kSessionFolders),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

TEST(SingleInstance, OneLockPerSetOfFilesWhateverTheWorkingFolder) {
    test::TempDir dir;
    for (const char* folder : {"a", "b", "stores", "other"})
        fs::create_directory(dir.file(folder));
    const std::string settings = dir.file("stores/pdl.ini");
    const std::string other_settings = dir.file("other/pdl.ini");

    std::optional<WorkingFolder> working;
    working.emplace(dir.file("a"));
    FirstStart first(settings, "", dir.path().string());
    ASSERT_TRUE(first.instance.listening());
    QSignalSpy to_first(&first.instance, &SingleInstance::activationRequested);
    working.reset();
    working.emplace(dir.file("b"));
    EXPECT_EQ(second_start(settings, {"--search", "from b"}), Role::handed_over);
    // The same folder through a link is the same set of files.
    fs::create_directory_symlink(dir.file("stores"), dir.file("b/link"));
    EXPECT_EQ(second_start("link/pdl.ini", {"--search", "through a link"}), Role::handed_over);
    EXPECT_TRUE(QTest::qWaitFor([&] { return to_first.count() == 2; }, 2000));

    // Another folder of stores: a window of its own, with its own lock and socket.
    FirstStart other(other_settings, "", dir.path().string());
    EXPECT_EQ(other.claim.role(), Role::first);
    ASSERT_TRUE(other.instance.listening());
    EXPECT_NE(other.instance.socket_path(), first.instance.socket_path());
    QSignalSpy to_other(&other.instance, &SingleInstance::activationRequested);
    EXPECT_EQ(second_start(other_settings, {"--search", "other"}), Role::handed_over);
    EXPECT_TRUE(QTest::qWaitFor([&] { return to_other.count() == 1; }, 2000));
    EXPECT_EQ(to_other.takeFirst().at(0).toStringList(), (QStringList{"--search", "other"}));
    EXPECT_EQ(to_first.count(), 2);
    working.reset();

    // The locks lie beside the settings, one each, and nothing in the working folders.
    EXPECT_TRUE(fs::is_regular_file(window_lock_path(settings)));
    EXPECT_TRUE(fs::is_regular_file(window_lock_path(other_settings)));
    EXPECT_EQ(mode_of(window_lock_path(settings)), 0600u);
    EXPECT_TRUE(fs::is_empty(dir.file("a")));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("b")), fs::directory_iterator()), 1);
}

TEST(SingleInstance, ARequestOfMegabytesIsHandedOverWhole) {
    test::TempDir dir;
    const std::string settings = dir.file("pdl.ini");
    FirstStart first(settings, "", dir.path().string());
    ASSERT_TRUE(first.instance.listening());
    QSignalSpy activated(&first.instance, &SingleInstance::activationRequested);

    QString text;
    for (int i = 0; text.size() < 3 * 1024 * 1024; ++i)
        text += QString("word %1 «слово» 語 ").arg(i);
    const QStringList cases[] = {
        {"--search", text},
        // An empty search empties the box: it is not lost on the way.
        {"--search", ""},
    };
    for (const QStringList& request : cases) {
        SCOPED_TRACE(request.at(1).size());
        EXPECT_EQ(second_start(settings, request), Role::handed_over);
        ASSERT_TRUE(QTest::qWaitFor([&] { return activated.count() == 1; }, 5000));
        EXPECT_EQ(activated.takeFirst().at(0).toStringList(), request);
    }
}

TEST(SingleInstance, ARequestTooLargeToHandOverIsRefusedAndNothingArrives) {
    test::TempDir dir;
    const std::string settings = dir.file("pdl.ini");
    FirstStart first(settings, "", dir.path().string());
    ASSERT_TRUE(first.instance.listening());
    QSignalSpy activated(&first.instance, &SingleInstance::activationRequested);

    const QStringList too_large = {"--search", QString(kLongestHandOver, 'x')};
    EXPECT_EQ(second_start(settings, too_large), Role::too_large);
    // No window runs: nothing to hand over, and the start opens its own.
    EXPECT_EQ(claim_window(dir.file("none/pdl.ini"), arguments_of(too_large), 0ms).role(),
              Role::first);
    // The running window still answers, and had nothing of the refused one.
    EXPECT_EQ(second_start(settings, {"--search", "after"}), Role::handed_over);
    ASSERT_TRUE(QTest::qWaitFor([&] { return activated.count() == 1; }, 2000));
    EXPECT_EQ(activated.takeFirst().at(0).toStringList(), (QStringList{"--search", "after"}));
}

TEST(SingleInstance, ASocketNotedOutsideAPrivateFolderIsNotTrusted) {
    test::TempDir dir;
    const std::string settings = dir.file("pdl.ini");
    // The lock is held, and its note names a socket in a folder others may write to.
    WindowClaim holder = claim_window(settings, {}, 0ms);
    ASSERT_TRUE(holder.guarded());
    fs::create_directory(dir.file("open"));
    fs::permissions(dir.file("open"), fs::perms::all, fs::perm_options::replace);
    QLocalServer planted;
    ASSERT_TRUE(planted.listen(QString::fromStdString(dir.file("open/s"))));
    ASSERT_TRUE(holder.announce(dir.file("open/s")));
    EXPECT_EQ(second_start(settings, {"--search", "secret"}, 500ms), Role::no_answer);
    EXPECT_FALSE(planted.waitForNewConnection(0)) << "the request went to the planted socket";
}

TEST(SingleInstance, ALinkOrAnotherUsersFileAtTheLocksNameIsNotUsed) {
    test::TempDir dir;
    const std::string settings = dir.file("pdl.ini");
    test::write_bytes(dir.file("target"), "kept as it is\n");
    fs::create_symlink(dir.file("target"), window_lock_path(settings));
    {
        const WindowClaim claim = claim_window(settings, {"--search", "x"}, 300ms);
        EXPECT_EQ(claim.role(), Role::first);
        EXPECT_FALSE(claim.guarded());
    }
    EXPECT_EQ(test::read_bytes(dir.file("target")), "kept as it is\n");
    EXPECT_TRUE(fs::is_symlink(window_lock_path(settings)));

    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        GTEST_SKIP() << "giving a file to another user needs root and the user nobody";
    fs::remove(window_lock_path(settings));
    test::write_bytes(window_lock_path(settings), "theirs\n");
    ASSERT_EQ(::chown(window_lock_path(settings).c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    {
        const WindowClaim claim = claim_window(settings, {}, 300ms);
        EXPECT_EQ(claim.role(), Role::first);
        EXPECT_FALSE(claim.guarded());
    }
    EXPECT_EQ(test::read_bytes(window_lock_path(settings)), "theirs\n");
}

// The window asks whether to save a change; meanwhile a later start hands over a search. It is
// carried out once the question is answered and the command that asked has ended: the box's
// answer stands, and the search is in the box with its matches listed.
TEST_F(WindowTest, ARequestThatComesWhileAQuestionIsOpenIsCarriedOutAfterTheAnswer) {
    const std::string before = "~^~^~^~alpha\r\nA\r\n~^~^~^~beta\r\nB\r\n";
    const struct {
        Press answer;
        std::string after;
    } cases[] = {
        {Press::no, before},
        {Press::yes, "~^~^~^~beta\r\nB\r\n\r\n~^~^~^~alpha\r\nA changed\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        write("notes.pdln", before);
        prompts.questions.clear();
        start();
        WindowClaim claim = claim_window(path("pdl.ini"), {}, 0ms);
        const RuntimeFolder runtime("", dir.path().string());
        SingleInstance instance(claim, runtime.path());
        ASSERT_TRUE(instance.listening());
        hand_requests_to(*window, instance);

        click_row("alpha");
        type_text("A changed");
        std::optional<Role> handed;
        prompts.while_asked = [&](const QString&) {
            if (!handed) handed = second_start(path("pdl.ini"), {"--search", "bet"});
        };
        prompts.answers = {c.answer};
        click_row("beta");
        prompts.while_asked = nullptr;
        EXPECT_EQ(handed, Role::handed_over);
        ASSERT_EQ(prompts.questions.size(), 1u);

        EXPECT_TRUE(QTest::qWaitFor([&] { return search_box()->text() == "bet"; }, 5000))
            << search_box()->text().toStdString();
        EXPECT_EQ(window->workspace().search_text(), "bet");
        EXPECT_EQ(listed(), QStringList{"beta"});
        EXPECT_EQ(shown_keys(), "beta");
        EXPECT_EQ(read("notes.pdln"), c.after);
        EXPECT_EQ(prompts.questions.size(), 1u);
        close();
    }
}

}  // namespace
}  // namespace pindrel
