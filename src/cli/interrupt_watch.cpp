/*
 * Turns Ctrl+C into a callback on the Qt event loop through a pipe. The signal handler only writes
 * one byte to a non-blocking pipe, and a socket notifier on the read end calls onInterrupt_
 * outside the handler. The first interrupt restores the previous SIGINT action, so a later Ctrl+C
 * behaves as it did before the watch.
 */
#include "cli/interrupt_watch.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tw::cli {
namespace {

// One watch at a time; the handler reaches the pipe only through these.
int pipeEnds[2] = {-1, -1};

void onSigint(int)
{
    // write may change errno while the interrupted code relies on it, so errno is saved and
    // restored.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

} // namespace

InterruptWatch::InterruptWatch(std::function<void()> onInterrupt) : onInterrupt_(std::move(onInterrupt))
{
    // If the pipe cannot be made, neither the notifier nor the handler is set up, and SIGINT keeps
    // its former action.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        char byte = 0;
        // Drains every byte, since several signals may arrive before the notifier fires; the
        // non-blocking read returns -1 once the pipe is empty.
        while (::read(pipeEnds[0], &byte, 1) > 0) {}
        if (interrupted_)
            return;
        interrupted_ = true;
        restoreHandler();
        onInterrupt_();
    });
    struct sigaction action {};
    action.sa_handler = onSigint;
    sigemptyset(&action.sa_mask);
    // System calls cut short by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    handling_ = ::sigaction(SIGINT, &action, &previous_) == 0;
}

InterruptWatch::~InterruptWatch()
{
    restoreHandler();
    notifier_.reset();
    for (int& end : pipeEnds) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void InterruptWatch::restoreHandler()
{
    // exchange makes the restore happen at most once, whether it comes from the first interrupt or
    // from the destructor.
    if (std::exchange(handling_, false))
        ::sigaction(SIGINT, &previous_, nullptr);
}

} // namespace tw::cli
