// The running window's end of the hand-over: it listens on a local socket in its private folder,
// notes the socket in the lock it holds (see app/window_claim.h), and tells of each request a
// later start hands it. A request of any size up to the bound is read whole, however many reads
// it takes.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "app/window_claim.h"

namespace pindrel {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // For the first start of claim (the caller keeps it): listens in folder, a private folder of
    // the user's (see RuntimeFolder), and announces it. Without a lock held, or without a
    // folder, it listens nowhere: the program then runs alone.
    SingleInstance(WindowClaim& claim, const std::string& folder, QObject* parent = nullptr);

    bool listening() const { return server_.isListening(); }
    QString socket_path() const { return socket_path_; }

    // Requests that come before the window can take them (while it starts) are kept, and told
    // of in order when the holding ends.
    void hold_requests() { holding_ = true; }
    void release_requests();

  signals:
    // A later start asked to come to the front, with what it was asked ("--search TEXT"; none
    // to only come forward).
    void activationRequested(const QStringList& arguments);

  private:
    void take_connections();
    void request_arrived(const QStringList& arguments);

    QString socket_path_;
    QLocalServer server_;
    bool holding_ = false;
    std::vector<QStringList> held_;
};

}  // namespace pindrel
