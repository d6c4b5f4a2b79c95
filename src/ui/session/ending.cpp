#include "ui/session/ending.h"

#include "ui/session/remembered.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace ending {
namespace {

// A signal handler may do next to nothing: it writes the signal's number to
// a socket the event loop watches, and the loop does the rest.
int signalled[2] = {-1, -1};

extern "C" void noteSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(signalled[0], &byte, 1);
}

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

void watch(QGuiApplication &app)
{
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] { remembered::writeNow(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager &) { remembered::writeNow(); });

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalled) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalled[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalled[1], &byte, 1);
        remembered::writeNow();
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : EndingSignals)
        ::sigaction(number, &action, nullptr);
}

} // namespace ending
