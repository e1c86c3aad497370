#include "ui/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <memory>
#include <utility>

#include "app/window_hand_over.h"

namespace pindrel {

SingleInstance::SingleInstance(WindowClaim& claim, const std::string& folder, QObject* parent)
    : QObject(parent) {
    if (!claim.guarded() || folder.empty()) return;
    socket_path_ = QDir(QString::fromStdString(folder))
                       .filePath(QString::fromStdString(window_socket_name(claim.settings_path())));
    // A socket left by a crash would refuse the new one.
    QLocalServer::removeServer(socket_path_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socket_path_)) return;
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::take_connections);
    // Noted only once it listens: a later start that reads it finds someone to answer.
    (void)claim.announce(socket_path_.toStdString());
}

void SingleInstance::take_connections() {
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        // What came so far of the one line; only what is new is looked at for its end.
        auto line = std::make_shared<QByteArray>();
        connect(peer, &QLocalSocket::readyRead, this, [this, peer, line] {
            const qsizetype looked = line->size();
            line->append(peer->readAll());
            const qsizetype end = line->indexOf('\n', looked);
            if (end < 0) {
                if (static_cast<std::size_t>(line->size()) >= kLongestHandOver)
                    peer->disconnectFromServer();
                return;
            }
            const auto request =
                request_of_line(std::string_view(line->constData(), static_cast<std::size_t>(end) + 1));
            line->clear();
            if (!request) {
                peer->disconnectFromServer();
                return;
            }
            peer->write(kHandOverTaken.data(), static_cast<qint64>(kHandOverTaken.size()));
            peer->flush();
            peer->disconnectFromServer();
            QStringList arguments;
            for (const std::string& a : *request)
                arguments << QString::fromStdString(a);
            // Carried out after this peer's handler: what the request asks may open a box, and
            // the peer goes away meanwhile.
            QMetaObject::invokeMethod(
                this, [this, arguments] { request_arrived(arguments); }, Qt::QueuedConnection);
        });
    }
}

void SingleInstance::request_arrived(const QStringList& arguments) {
    if (holding_) {
        held_.push_back(arguments);
        return;
    }
    emit activationRequested(arguments);
}

void SingleInstance::release_requests() {
    holding_ = false;
    for (const QStringList& arguments : std::exchange(held_, {}))
        emit activationRequested(arguments);
}

}  // namespace pindrel
