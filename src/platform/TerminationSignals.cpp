/*
 * Turns process signals into a Qt signal by way of a non-blocking pipe. The handler writes one
 * byte, the notifier wakes the event loop, and deliver empties the pipe, puts the old dispositions
 * back and emits. A global descriptor links the handler to the one installed instance.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 2> handled{SIGTERM, SIGINT};

// A signal handler reaches nothing but globals: the write end of the installed instance's pipe, -1 while none is.
std::atomic<int> requestPipe{-1};
// An atomic that took a lock could deadlock inside a signal handler.
static_assert(std::atomic<int>::is_always_lock_free);

void onTerminationSignal(int number)
{
    // The write may change errno under the code that was interrupted.
    const int savedErrno = errno;
    const int fd = requestPipe.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(number);
        // A full pipe already holds a request.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

struct TerminationSignals::Saved
{
    std::array<struct sigaction, handled.size()> previous{};
};

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
    , m_saved(std::make_unique<Saved>())
{
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    int none = -1;
    // Succeeds only from -1; a second instance stays uninstalled, and its destructor closes its
    // pipe.
    if (!requestPipe.compare_exchange_strong(none, m_writeEnd))
        return;

    m_notifier = std::make_unique<QSocketNotifier>(qintptr(m_readEnd), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::deliver);
    struct sigaction action = {};
    action.sa_handler = &onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Other threads' system calls carry on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < handled.size(); ++i)
        ::sigaction(handled[i], &action, &m_saved->previous[i]);
    m_installed = true;
}

TerminationSignals::~TerminationSignals()
{
    // Before the pipe closes, or the handler could write to a closed descriptor.
    restore();
    m_notifier.reset();
    if (m_readEnd >= 0)
        ::close(m_readEnd);
    if (m_writeEnd >= 0)
        ::close(m_writeEnd);
}

void TerminationSignals::deliver()
{
    // Signals that came together make one request, named by the first of them.
    int number = 0;
    unsigned char bytes[16];
    for (;;) {
        const ssize_t count = ::read(m_readEnd, bytes, sizeof bytes);
        if (count > 0) {
            // Bytes 15 and 2 give 15, SIGTERM; the rest are only drained.
            if (number == 0)
                number = bytes[0];
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        break;
    }
    if (number == 0 || !m_installed)
        return;
    // Before emitting, so a signal arriving while the slots run already has its earlier effect.
    restore();
    Q_EMIT terminationRequested(number);
}

void TerminationSignals::restore()
{
    if (!m_installed)
        return;
    m_installed = false;
    for (std::size_t i = 0; i < handled.size(); ++i)
        ::sigaction(handled[i], &m_saved->previous[i], nullptr);
    int mine = m_writeEnd;
    requestPipe.compare_exchange_strong(mine, -1);
    m_notifier->setEnabled(false);
}
