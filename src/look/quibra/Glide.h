#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

class Clock;
class Timer;

// The flight of the small orb from the answer bubble to the place the answer is about, and the pointer ring that
// types out its label there. Time runs on the injected clock; the view draws the current frame.
class Glide : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF from READ from CONSTANT)
    Q_PROPERTY(QPointF to READ to CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(bool ringShown READ ringShown NOTIFY frameChanged)
    Q_PROPERTY(QString typedLabel READ typedLabel NOTIFY frameChanged)
    Q_PROPERTY(bool orbShown READ orbShown NOTIFY frameChanged)
    Q_PROPERTY(QPointF orbPosition READ orbPosition NOTIFY frameChanged)
    Q_PROPERTY(double orbOpacity READ orbOpacity NOTIFY frameChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged)
    Q_PROPERTY(double ringEntranceScale READ ringEntranceScale CONSTANT)

public:
    static constexpr double rest = 3.0;
    static constexpr double perLetter = 0.045;
    static constexpr double pointsPerSecond = 900.0;

    struct Frame
    {
        bool ring = false;
        int typed = 0;
        bool orb = false;
        QPointF orbAt;
        double orbOpacity = 0;
        bool operator==(const Frame &other) const = default;
    };

    Glide(Clock &clock, QPointF from, QPointF to, QString label, bool reduceMotion, QObject *parent = nullptr);
    ~Glide() override;

    // Seconds of one flight: the distance at 900 points a second, never under 0.6 s or over 1.4 s.
    static double flightTime(QPointF from, QPointF to);
    // The point at t on the curve from a to b that rises above the higher of the two points.
    static QPointF arc(double t, QPointF a, QPointF b);
    // Cubic ease in and out.
    static double ease(double p);
    // The characters of a text as the user sees them (grapheme clusters).
    static int characterCount(const QString &text);
    // The first count user-perceived characters of a text (all of it when count is larger).
    static QString prefix(const QString &text, int count);
    // What shows t seconds after the glide appeared.
    static Frame frameAt(double t, QPointF from, QPointF to, int letters);
    // Seconds after which the picture no longer changes: both flights, the rest, the label and 0.2 s.
    static double lifetime(QPointF from, QPointF to, int letters);

    QPointF from() const { return m_from; }
    QPointF to() const { return m_to; }
    QString label() const { return m_label; }
    bool ringShown() const { return m_frame.ring; }
    QString typedLabel() const;
    bool orbShown() const { return m_frame.orb; }
    QPointF orbPosition() const { return m_frame.orbAt; }
    double orbOpacity() const { return m_frame.orbOpacity; }
    bool finished() const { return m_finished; }
    // The ring comes in fading and growing from this scale; with reduced motion it only fades in.
    double ringEntranceScale() const { return m_reduceMotion ? 1.0 : 0.6; }
    Frame frame() const { return m_frame; }

Q_SIGNALS:
    void frameChanged();
    void finishedChanged();

private:
    void tick();

    Clock &m_clock;
    QPointF m_from;
    QPointF m_to;
    bool m_reduceMotion = false;
    QString m_label;
    int m_letters = 0;
    qint64 m_startMs = 0;
    Frame m_frame;
    bool m_finished = false;
    std::unique_ptr<Timer> m_timer;
};
