// A session bus of the test's own (dbus-daemon on a socket in a temporary folder), for a service
// and the program's side in the test's own process, each on a connection of its own.
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "support/temp_dir.h"

namespace pindrel::test {

class PrivateBus {
  public:
    PrivateBus() {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) return;
        const std::string config = dir_.file("bus.conf");
        write_bytes(config,
                    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                    "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                    "<busconfig><type>session</type><listen>unix:tmpdir=" +
                        dir_.path().string() +
                        "</listen><policy context=\"default\"><allow send_destination=\"*\"/>"
                        "<allow receive_sender=\"*\"/>"
                        "<allow own=\"*\"/></policy></busconfig>\n");
        daemon_.start("dbus-daemon", {"--config-file=" + QString::fromStdString(config), "--nofork",
                                      "--print-address=1"});
        // The address is its first line; a daemon that never says it is no bus.
        while (daemon_.waitForReadyRead(10000) && !daemon_.canReadLine()) {
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        daemon_.terminate();
        daemon_.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when dbus-daemon is not installed or did not start.
    const QString& address() const { return address_; }
    // A connection of its own to the bus, under a name unique in the process.
    QDBusConnection connect(const QString& name) {
        const QString unique = QStringLiteral("%1-%2").arg(name).arg(++connections_);
        names_ << unique;
        return QDBusConnection::connectToBus(address_, unique);
    }

  private:
    TempDir dir_;
    QProcess daemon_;
    QString address_;
    QStringList names_;
    static inline int connections_ = 0;
};

}  // namespace pindrel::test
