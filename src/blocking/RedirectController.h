#pragma once

#include "RedirectFlow.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

class Clock;
class RedirectSurface;
class SpeechOutput;

// The redirect panel's owner: puts a fresh flow up for a blocked app or site, takes it down when the flow ends
// and reports how the user left (finished).
class RedirectController : public QObject
{
    Q_OBJECT

public:
    using Outcome = RedirectOutcome;

    // speech speaks only while the user lets the companion speak aloud; stopping always passes on.
    RedirectController(Clock &clock, SpeechOutput &speech, RedirectSurface &surface, QObject *parent = nullptr);
    ~RedirectController() override;

    bool hasPanel() const { return !m_flow.isNull(); }
    // The flow on screen, if any.
    RedirectFlow *flow() const { return m_flow.data(); }
    // When a panel was last put up; initially the distant past.
    QDateTime lastShown() const { return m_lastShown; }

    // Does nothing while a panel is up; otherwise records now and puts a new flow up for the name.
    void present(const QString &blocked);
    // Takes the panel down, silences speech and reports the outcome.
    void close(Outcome outcome = Outcome::Dismissed);

Q_SIGNALS:
    // The panel was taken down; emitted once for each panel put up.
    void finished(RedirectController::Outcome outcome);

private:
    Clock &m_clock;
    SpeechOutput &m_speech;
    RedirectSurface &m_surface;
    QDateTime m_lastShown;
    QPointer<RedirectFlow> m_flow;
};
