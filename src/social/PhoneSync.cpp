#include "PhoneSync.h"

#include "Clock.h"
#include "Defaults.h"

#include <chrono>

using namespace std::chrono_literals;

const QString PhoneSync::onKey = QStringLiteral("phoneSyncOn");
const QString PhoneSync::syncedAtKey = QStringLiteral("phoneSyncedAt");

PhoneSync::PhoneSync(Clock &clock, Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults)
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

bool PhoneSync::on() const
{
    return m_defaults.boolean(onKey).value_or(true);
}

void PhoneSync::setOn(bool on)
{
    m_defaults.setBoolean(onKey, on);
    Q_EMIT changed();
    if (on)
        run();
}

std::optional<QDateTime> PhoneSync::lastSynced() const
{
    return m_defaults.date(syncedAtKey);
}

QCoro::Task<> PhoneSync::run()
{
    if (!on() || m_running)
        co_return;
    ++m_passes;
    co_return;
}
