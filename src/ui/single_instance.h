// One running program per set of files. The first start takes a lock file and listens on a
// local socket beside it; a later start with the same files finds the lock taken, asks the
// running program to come to the front, and ends. A lock left by a program that crashed is
// stale (its process is gone) and taken over.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

namespace pindrel {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // key names the set of files (the settings file's path); the lock and the socket go into
    // folder (the user's runtime folder).
    SingleInstance(const QString& key, const QString& folder, QObject* parent = nullptr);

    enum class Role {
        first,        // this one runs; activationRequested tells of later starts (when the lock
                      // folder cannot be written, it runs unguarded)
        handed_over,  // the running one was asked to come to the front: end now
        no_answer,    // another one holds the lock but does not answer
    };
    Role start(int wait_ms = 5000);
    // Before start(): what a later start asks the running one to do besides coming to the front
    // (the arguments "--show-record ID" or "--search TEXT"); nothing by default.
    void set_request(QStringList arguments) { request_ = std::move(arguments); }

    // Where the lock for key lives.
    static QString lock_path(const QString& key, const QString& folder);

  signals:
    // A later start asked to come to the front, with what it was asked (see set_request).
    void activationRequested(const QStringList& arguments);

  private:
    void listen();
    bool ask_running_one() const;

    QStringList request_;
    QString socket_path_;
    QLockFile lock_;
    QLocalServer server_;
};

}  // namespace pindrel
