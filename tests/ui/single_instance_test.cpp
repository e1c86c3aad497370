// One running program per set of files: a second start hands over to the first, other files
// start their own, and a lock left by a crashed program does not block the next start.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QHostInfo>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <future>

#include "support/temp_dir.h"
#include "ui/single_instance.h"

namespace pindrel {
namespace {

using Role = SingleInstance::Role;

// A start in another thread, as a second process would make it, while this one answers.
Role second_start(const QString& key, const QString& folder, const QStringList& request = {}) {
    auto role = std::async(std::launch::async, [&] {
        SingleInstance second(key, folder);
        second.set_request(request);
        return second.start(3000);
    });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return role.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 6000));
    return role.get();
}

TEST(SingleInstance, ASecondStartWithTheSameFilesHandsOverToTheFirst) {
    test::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    SingleInstance first("/home/u/.local/share/pindrel/pdl.ini", folder);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    ASSERT_EQ(first.start(), Role::first);

    EXPECT_EQ(second_start("/home/u/.local/share/pindrel/pdl.ini", folder), Role::handed_over);
    EXPECT_TRUE(QTest::qWaitFor([&] { return activated.count() == 1; }, 2000));
    EXPECT_EQ(activated.takeFirst().at(0).toStringList(), QStringList());

    // What the desktop's search asked that start for goes over with it, blanks and all.
    const QStringList request = {"--show-record", "t:pay the rent, «now»"};
    EXPECT_EQ(second_start("/home/u/.local/share/pindrel/pdl.ini", folder, request),
              Role::handed_over);
    EXPECT_TRUE(QTest::qWaitFor([&] { return activated.count() == 1; }, 2000));
    EXPECT_EQ(activated.takeFirst().at(0).toStringList(), request);

    // Other files: a program of their own.
    SingleInstance other("/media/stick/pindrel/pdl.ini", folder);
    EXPECT_EQ(other.start(), Role::first);
}

TEST(SingleInstance, TheLockOfAProgramThatEndedOrCrashedDoesNotBlock) {
    test::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    const QString key = "/opt/pindrel/pdl.ini";
    {
        SingleInstance ended(key, folder);
        ASSERT_EQ(ended.start(), Role::first);
    }
    SingleInstance after_end(key, folder);
    EXPECT_EQ(after_end.start(), Role::first);
}

TEST(SingleInstance, ALockLeftByACrashIsTakenOver) {
    test::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    const QString key = "/opt/pindrel/pdl.ini";
    const std::string lock = SingleInstance::lock_path(key, folder).toStdString();
    const std::string host = QHostInfo::localHostName().toStdString();
    // Held by a running program that does not answer: not taken.
    test::write_bytes(lock, std::to_string(getpid()) + "\n" +
                                QCoreApplication::applicationName().toStdString() + "\n" + host +
                                "\n");
    EXPECT_EQ(SingleInstance(key, folder).start(300), Role::no_answer);

    // Held by a process that no longer runs.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    test::write_bytes(lock, std::to_string(gone) + "\npindrel\n" + host + "\n");
    SingleInstance next(key, folder);
    EXPECT_EQ(next.start(2000), Role::first);
}

TEST(SingleInstance, AFolderWhereNoLockCanBeMadeDoesNotKeepTheProgramFromStarting) {
    test::TempDir dir;
    const QString missing = QString::fromStdString(dir.file("no/such/folder"));
    SingleInstance unguarded("/opt/pindrel/pdl.ini", missing);
    EXPECT_EQ(unguarded.start(300), Role::first);
}

}  // namespace
}  // namespace pindrel
