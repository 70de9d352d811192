/*
 * Carries a signal out of its handler into the event loop through a socket pair, where ordinary
 * code may run.
 */
#include "SignalEnd.h"

#include <QObject>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace drevanto {

namespace {

int signalPipe[2] = {-1, -1};  // the handler writes to [0], the loop reads [1]

// Only write is called, as it is async-signal-safe; errno is restored for the code interrupted.
extern "C" void OnEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = saved;
}

}  // namespace

void EndOnSignals(QObject* owner, std::function<void()> end) {
    // On failure no handler is installed, so signals act as before.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier, end = std::move(end)] {
        char bytes[16];
        // The socket does not block, so read fails once it is empty and the loop ends.
        while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        // Disabled first, so `end` runs only once.
        notifier->setEnabled(false);
        end();
    });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;  // the next one ends it at once
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace drevanto
