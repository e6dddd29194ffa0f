#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class Clock;
class SpeechOutput;

// The redirect panel's owner. Until the panel lands it only records when it was asked to show.
class RedirectController : public QObject
{
    Q_OBJECT

public:
    // speech speaks only while the user lets the companion speak aloud.
    RedirectController(Clock &clock, SpeechOutput &speech, QObject *parent = nullptr);

    bool hasPanel() const { return m_open; }
    // Initially the distant past.
    QDateTime lastShown() const { return m_lastShown; }
    std::function<void(QString outcome)> onOutcome;

    // Does nothing while the panel is open; otherwise records now and opens the panel for the name.
    void present(const QString &blocked);
    // Closes the panel and reports the outcome.
    void close(const QString &outcome = QStringLiteral("dismissed"));

private:
    Clock &m_clock;
    SpeechOutput &m_speech;
    QDateTime m_lastShown;
    bool m_open = false;
};
