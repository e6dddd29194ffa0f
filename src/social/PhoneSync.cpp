#include "PhoneSync.h"

#include "Clock.h"

#include <chrono>

using namespace std::chrono_literals;

PhoneSync::PhoneSync(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{}

PhoneSync::~PhoneSync() = default;

void PhoneSync::start(Account *account)
{
    m_account = account;
    m_timer = m_clock.createTimer();
    m_timer->setSingleShot(false);
    connect(m_timer.get(), &Timer::timeout, this, [this] { run(); });
    m_timer->start(900s);
    run();
}

QCoro::Task<> PhoneSync::run()
{
    ++m_passes;
    co_return;
}
