#include "Updates.h"

#include "BuildInfo.h"
#include "Clock.h"

#include <chrono>

using namespace std::chrono_literals;

Updates::Updates(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{}

Updates::~Updates() = default;

void Updates::start()
{
    m_timer = m_clock.createTimer();
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &Timer::timeout, this, [this] {
        check(true);
        m_timer->setSingleShot(false);
        m_timer->start(21600s);
    });
    m_timer->start(20s);
}

QCoro::Task<> Updates::check(bool quiet)
{
    Q_UNUSED(quiet)
    setState({State::Kind::Checking, std::nullopt});
    setState({State::Kind::Failed, std::nullopt});
    co_return;
}

bool Updates::swapAfterQuit(bool reopen)
{
    Q_UNUSED(reopen)
    return false;
}

QString Updates::currentVersion()
{
    return BuildInfo::version();
}

int Updates::currentBuild()
{
    return BuildInfo::build().toInt();
}

void Updates::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}
