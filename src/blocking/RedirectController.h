#pragma once

#include "RedirectFlow.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Clock;
class RedirectSurface;
class SpeechOutput;

// The redirect panel's owner: puts a fresh flow up for a blocked app or site, takes it down when the flow ends
// and reports how the user left ("dismissed", "refocus" or "aligned").
class RedirectController : public QObject
{
    Q_OBJECT

public:
    // speech speaks only while the user lets the companion speak aloud; stopping always passes on.
    RedirectController(Clock &clock, SpeechOutput &speech, RedirectSurface &surface, QObject *parent = nullptr);
    ~RedirectController() override;

    bool hasPanel() const { return !m_flow.isNull(); }
    // The flow on screen, if any.
    RedirectFlow *flow() const { return m_flow.data(); }
    // When a panel was last put up; initially the distant past.
    QDateTime lastShown() const { return m_lastShown; }
    std::function<void(QString outcome)> onOutcome;

    // Does nothing while a panel is up; otherwise records now and puts a new flow up for the name.
    void present(const QString &blocked);
    // Takes the panel down, silences speech and reports the outcome.
    void close(const QString &outcome = QStringLiteral("dismissed"));

private:
    Clock &m_clock;
    SpeechOutput &m_speech;
    RedirectSurface &m_surface;
    QDateTime m_lastShown;
    QPointer<RedirectFlow> m_flow;
};
