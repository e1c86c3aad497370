#include "ui/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

namespace pindrel {

namespace {

constexpr QByteArrayView kActivate = "activate\n";
// "open " and the request's arguments, each in Base64, separated by blanks, on one line.
constexpr QByteArrayView kOpen = "open ";
constexpr QByteArrayView kDone = "ok\n";

QString name_for(const QString& key) {
    return "pindrel-" +
           QString::fromLatin1(
               QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(20));
}

}  // namespace

QString SingleInstance::lock_path(const QString& key, const QString& folder) {
    return QDir(folder).filePath(name_for(key) + ".lock");
}

SingleInstance::SingleInstance(const QString& key, const QString& folder, QObject* parent)
    : QObject(parent),
      socket_path_(QDir(folder).filePath(name_for(key) + ".socket")),
      lock_(lock_path(key, folder)) {
    // Only a lock whose process is gone is stale, however old it is.
    lock_.setStaleLockTime(0);
}

void SingleInstance::listen() {
    // A socket left by a crash would refuse the new one.
    QLocalServer::removeServer(socket_path_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socket_path_)) return;
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_.nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (!peer->canReadLine()) return;
                const QByteArray line = peer->readLine(64 * 1024);
                QStringList arguments;
                if (line.startsWith(kOpen.toByteArray()) && line.endsWith('\n')) {
                    for (const QByteArray& part :
                         line.mid(kOpen.size()).trimmed().split(' '))
                        arguments << QString::fromUtf8(QByteArray::fromBase64(part));
                } else if (line != kActivate.toByteArray()) {
                    peer->disconnectFromServer();
                    return;
                }
                peer->write(kDone.data(), kDone.size());
                peer->flush();
                emit activationRequested(arguments);
                peer->disconnectFromServer();
            });
        }
    });
}

bool SingleInstance::ask_running_one() const {
    QLocalSocket socket;
    socket.connectToServer(socket_path_);
    if (!socket.waitForConnected(500)) return false;
    QByteArray line = kActivate.toByteArray();
    if (!request_.isEmpty()) {
        line = kOpen.toByteArray();
        for (const QString& argument : request_) line += argument.toUtf8().toBase64() + ' ';
        line.back() = '\n';
    }
    socket.write(line);
    if (!socket.waitForBytesWritten(1000)) return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(2000)) return false;
    return socket.readLine() == kDone.toByteArray();
}

SingleInstance::Role SingleInstance::start(int wait_ms) {
    // The running one may be starting (lock taken, not listening yet) or ending (lock about to
    // be freed): keep trying both for a while.
    const QDeadlineTimer deadline(wait_ms);
    do {
        // Running alone without being reachable beats not running: a later start then waits
        // and gives up. A folder where no lock can be made at all guards nothing.
        if (lock_.tryLock(0)) {
            listen();
            return Role::first;
        }
        if (lock_.error() != QLockFile::LockFailedError) return Role::first;
        if (ask_running_one()) return Role::handed_over;
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return Role::no_answer;
}

}  // namespace pindrel
