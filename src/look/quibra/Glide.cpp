/*
 * Derives each frame from the time elapsed since construction, so late or skipped ticks do not
 * slow the flight. tick() asks frameAt() for the current picture and signals only a changed one,
 * until lifetime() has passed and the closing frame is fixed. With reduced motion the glide is
 * finished from the start and has no timer.
 */
#include "Glide.h"

#include "Clock.h"
#include "Text.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

Glide::Glide(Clock &clock, QPointF from, QPointF to, QString label, bool reduceMotion, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_from(from)
    , m_to(to)
    , m_reduceMotion(reduceMotion)
    , m_label(std::move(label))
    , m_letters(characterCount(m_label))
    , m_startMs(clock.now().toMSecsSinceEpoch())
{
    if (reduceMotion) {
        // Only the ring with its whole label, at once.
        m_frame = Frame{true, m_letters, false, m_to, 0};
        m_finished = true;
        return;
    }
    m_frame = frameAt(0, m_from, m_to, m_letters);
    m_timer = m_clock.createTimer();
    m_timer->setSingleShot(false);
    connect(m_timer.get(), &Timer::timeout, this, &Glide::tick);
    m_timer->start(16ms);
}

Glide::~Glide() = default;

double Glide::flightTime(QPointF from, QPointF to)
{
    // 900 points take 1 s; 300 would take 0.33 s and are held at 0.6, 1800 would take 2 s and are
    // held at 1.4.
    return std::clamp(QLineF(from, to).length() / pointsPerSecond, 0.6, 1.4);
}

QPointF Glide::arc(double t, QPointF a, QPointF b)
{
    // The curve gets only halfway to the control point: between (0, 400) and (400, 400) the rise
    // is 120, yet the middle lies at y 340.
    const double rise = std::min(0.3 * QLineF(a, b).length(), 180.0);
    const QPointF control((a.x() + b.x()) / 2, std::min(a.y(), b.y()) - rise);
    const double u = 1 - t;
    return u * u * a + 2 * u * t * control + t * t * b;
}

double Glide::ease(double p)
{
    if (p < 0.5)
        return 4 * p * p * p;
    const double q = 2 - 2 * p;
    return 1 - q * q * q / 2;
}

int Glide::characterCount(const QString &text)
{
    return int(Text::characterCount(text));
}

QString Glide::prefix(const QString &text, int count)
{
    return Text::firstCharacters(text, count);
}

Glide::Frame Glide::frameAt(double t, QPointF from, QPointF to, int letters)
{
    const double flight = flightTime(from, to);
    Frame frame;
    if (t >= flight) {
        frame.ring = true;
        frame.typed = std::min(letters, int(std::floor((t - flight) / perLetter + 1e-9)));
    }
    // With a one-second flight the orb arrives at 1 s, rests until 4 s and is back, and gone, at 5
    // s. The ring types meanwhile, starting at 1 s.
    if (t - flight - rest < flight) {
        frame.orb = true;
        if (t <= flight + rest) {
            frame.orbAt = arc(ease(std::min(t / flight, 1.0)), from, to);
            frame.orbOpacity = 1;
        } else {
            const double u = (t - flight - rest) / flight;
            frame.orbAt = arc(ease(u), to, from);
            // Opaque for the first 60% of the way back, then fading evenly: u = 0.8 gives 0.5.
            frame.orbOpacity = 1 - std::max(0.0, u - 0.6) / 0.4;
        }
    }
    return frame;
}

double Glide::lifetime(QPointF from, QPointF to, int letters)
{
    // Typing overlaps the rest, so the sum is an upper bound: a one-second flight and 10 letters
    // give 5.65 s.
    return 2 * flightTime(from, to) + rest + letters * perLetter + 0.2;
}

QString Glide::typedLabel() const
{
    return prefix(m_label, m_frame.typed);
}

void Glide::tick()
{
    const double t = (m_clock.now().toMSecsSinceEpoch() - m_startMs) / 1000.0;
    const Frame next = frameAt(t, m_from, m_to, m_letters);
    if (!(next == m_frame)) {
        m_frame = next;
        Q_EMIT frameChanged();
    }
    if (t >= lifetime(m_from, m_to, m_letters)) {
        // The last frame stays: the ring with its whole label at the target.
        m_timer->stop();
        m_frame = Frame{true, m_letters, false, m_to, 0};
        m_finished = true;
        Q_EMIT frameChanged();
        Q_EMIT finishedChanged();
    }
}
