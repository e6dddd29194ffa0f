#include "DayRhythm.h"

#include "Clock.h"
#include "LiveIsland.h"
#include "Log.h"

#include <chrono>

using namespace std::chrono_literals;

DayRhythm::DayRhythm(Clock &clock, LiveIsland &island, QStringList arguments, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_island(island)
    , m_arguments(std::move(arguments))
{}

void DayRhythm::start(std::function<bool()> onboarded)
{
    m_onboarded = std::move(onboarded);
    m_started = true;
    m_clock.singleShot(3s, this, [this] { checkArguments(); });
}

void DayRhythm::checkArguments()
{
    if (m_arguments.contains(QStringLiteral("--dawn"))) {
        Log::write(QStringLiteral("rhythm morning panel"));
        Q_EMIT morningRequested();
    }
    if (m_arguments.contains(QStringLiteral("--evening"))) {
        Log::write(QStringLiteral("rhythm evening panel"));
        Q_EMIT eveningRequested();
    }
    if (m_arguments.contains(QStringLiteral("--island-demo"))) {
        LiveIsland::Activity demo;
        demo.id = QStringLiteral("demo");
        demo.symbol = QStringLiteral("timer");
        demo.title = QStringLiteral("Focus");
        demo.ends = m_clock.now().addSecs(25 * 60);
        demo.total = 25 * 60;
        m_island.set(demo);
    }
}
