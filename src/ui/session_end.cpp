/*
 * Brings signals and the session manager's request together in end_once(). A signal's byte crosses
 * a socket pair that wakes a notifier in the event loop, while the session manager's request
 * arrives there directly.
 */
#include "ui/session_end.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>

namespace pindrel {
namespace {

// A signal handler may only write a byte; the event loop reads it on the program's thread.
int signal_pipe[2] = {-1, -1};

void on_signal(int) {
    // The socket does not block, so a full buffer drops the byte; those already waiting still wake
    // the notifier.
    const char byte = 1;
    (void)!::write(signal_pipe[1], &byte, 1);
}

}  // namespace

SessionEnd::SessionEnd(QObject* parent) : QObject(parent) {
    if (signal_pipe[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe) != 0)
        signal_pipe[0] = signal_pipe[1] = -1;
    if (signal_pipe[0] >= 0) {
        notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            // Empties the socket, or the notifier would fire again for the same bytes.
            while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {
            }
            end_once();
        });
        struct sigaction action {};
        action.sa_handler = on_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { end_once(); });
}

SessionEnd::~SessionEnd() {
    // With the default action back, a later signal ends the process instead of writing a byte that
    // no notifier reads.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

void SessionEnd::end_once() {
    if (ended_) return;
    ended_ = true;
    emit ending();
}

}  // namespace pindrel
