// The self-pipe behind TEndSignals: a handler that writes a byte, read by the event loop.
#include "ui/EndSignals.h"

#include <cerrno>
#include <csignal>
#include <iterator>
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {

constexpr int Caught[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's writing end, for the handler; -1 while none listens.
volatile std::sig_atomic_t writeEnd = -1;
struct sigaction replaced[std::size(Caught)];

extern "C" void OnEndSignal(int signal)
{
    // A full pipe drops the byte: a signal already waits to be read.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    errno = saved;
}

}  // namespace

TEndSignals::TEndSignals(QObject* parent) : QObject(parent)
{
    if (writeEnd >= 0 || pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd = pipe[1];
    notifier = new QSocketNotifier(pipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { Read(); });
    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    // A system call the signal interrupts goes on: the event loop's poll among them.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Caught); ++i)
        sigaction(Caught[i], &action, &replaced[i]);
}

TEndSignals::~TEndSignals()
{
    if (!notifier)
        return;
    for (std::size_t i = 0; i < std::size(Caught); ++i)
        sigaction(Caught[i], &replaced[i], nullptr);
    writeEnd = -1;
    close(pipe[0]);
    close(pipe[1]);
}

void TEndSignals::Read()
{
    unsigned char byte = 0;
    while (read(pipe[0], &byte, 1) == 1)
        emit Received(byte);
}
