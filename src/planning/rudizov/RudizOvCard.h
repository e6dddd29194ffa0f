#pragma once

#include "PlanMessages.h"

#include <QObject>
#include <QString>

#include <memory>

class Clock;
class Timer;

// What the Rudiz Ov card shows of one reading and the card's one state of its own, the breathing face. The card
// asks for the focus period (beginRequested) and for being taken down (closeRequested); whoever shows it decides.
// "Breathe first" turns to the breathing face, whose six slow breaths run on the clock and then ask for the focus
// period on their own; closing the card ends the breathing with it.
class RudizOvCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString hear READ hear CONSTANT)
    Q_PROPERTY(bool hasQuote READ hasQuote CONSTANT)
    Q_PROPERTY(QString quoteLine READ quoteLine CONSTANT)
    Q_PROPERTY(QString quoteAuthor READ quoteAuthor CONSTANT)
    Q_PROPERTY(QString task READ task CONSTANT)
    Q_PROPERTY(QString minutesLine READ minutesLine CONSTANT)
    Q_PROPERTY(bool offersBreath READ offersBreath CONSTANT)
    Q_PROPERTY(bool breathing READ breathing NOTIFY breathingChanged)
    Q_PROPERTY(QString breathCounter READ breathCounter NOTIFY breathChanged)
    Q_PROPERTY(QString breathLabel READ breathLabel NOTIFY breathChanged)
    Q_PROPERTY(double breathScale READ breathScale NOTIFY breathChanged)
    Q_PROPERTY(int breathPhaseMs READ breathPhaseMs NOTIFY breathChanged)
    Q_PROPERTY(bool othersHidden READ othersHidden CONSTANT)

public:
    // othersHidden: beginning hides the other applications (false where their windows cannot be reached).
    RudizOvCard(PlanMessages::Reading reading, Clock &clock, bool othersHidden, QObject *parent = nullptr);
    ~RudizOvCard() override;

    const PlanMessages::Reading &reading() const { return m_reading; }
    // The server's words, translated where the tables know them.
    QString hear() const;
    bool hasQuote() const { return m_reading.quote.has_value(); }
    // The quotation between curly quotation marks, and "— " with its author.
    QString quoteLine() const;
    QString quoteAuthor() const;
    QString task() const;
    QString minutesLine() const;
    bool offersBreath() const { return m_reading.breathFirst; }
    bool othersHidden() const { return m_othersHidden; }

    bool breathing() const { return m_breathing; }
    QString breathCounter() const;
    QString breathLabel() const;
    double breathScale() const { return m_breathScale; }
    int breathPhaseMs() const;

    // Begin, on the reading face only (Return there too).
    Q_INVOKABLE void begin();
    // Turns to the breathing face; only when the reading offers it.
    Q_INVOKABLE void breatheFirst();
    // The close button, "Not now" and Escape. Ends a breathing run; nothing follows it.
    Q_INVOKABLE void close();

    static constexpr double breathSmall = 0.55;
    static constexpr double breathLarge = 1.0;

Q_SIGNALS:
    void beginRequested();
    void closeRequested();
    void breathingChanged();
    void breathChanged();

private:
    void runPhase();
    void nextPhase();

    PlanMessages::Reading m_reading;
    Clock &m_clock;
    bool m_othersHidden = true;
    bool m_breathing = false;
    int m_phase = 0;
    int m_breath = 0;
    double m_breathScale = breathSmall;
    std::unique_ptr<Timer> m_phaseTimer;
};
