#pragma once

#include "DayRhythm.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class TodayStore;

// What the evening panel asks and shows: the user closes the day against the morning's intention, says what
// got in the way and why it was done, writes one honest line, and the day is closed in the day store. One model
// per presentation; it reports how the user left through the rhythm's closeEvening().
class EveningModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The day rhythm makes the evening model.")
    Q_PROPERTY(QString intention READ intention CONSTANT)
    Q_PROPERTY(int outcome READ outcomeIndex NOTIFY changed)
    Q_PROPERTY(QString why READ why WRITE setWhy NOTIFY changed)
    Q_PROPERTY(QVariant forTheWork READ forTheWorkValue NOTIFY changed)
    Q_PROPERTY(QString line READ line WRITE setLine NOTIFY changed)
    Q_PROPERTY(bool closed READ isClosed NOTIFY changed)
    Q_PROPERTY(bool showsReason READ showsReason NOTIFY changed)
    Q_PROPERTY(bool showsWorkQuestion READ showsWorkQuestion NOTIFY changed)
    Q_PROPERTY(bool canClose READ canClose NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)

public:
    enum class Outcome { Kept, Half, LetGo };
    Q_ENUM(Outcome)

    EveningModel(DayRhythm &rhythm, TodayStore &store, QObject *parent = nullptr);

    QString intention() const { return m_intention; }
    std::optional<Outcome> outcome() const { return m_outcome; }
    int outcomeIndex() const { return m_outcome ? int(*m_outcome) : -1; }
    QString why() const { return m_why; }
    void setWhy(const QString &why);
    std::optional<bool> forTheWork() const { return m_forTheWork; }
    QVariant forTheWorkValue() const { return m_forTheWork ? QVariant(*m_forTheWork) : QVariant(); }
    QString line() const { return m_line; }
    void setLine(const QString &line);
    bool isClosed() const { return m_gained.has_value(); }
    std::optional<int> gained() const { return m_gained; }

    // The reason field shows under Half and Let it go, the work question under Kept it and Half.
    bool showsReason() const;
    bool showsWorkQuestion() const;
    bool canClose() const { return m_outcome.has_value() && !isClosed(); }
    QString hint() const;
    // The closing sentence for the chosen outcome and the points gained.
    QString summary() const;
    static QString summary(std::optional<Outcome> outcome, int gained);

    // Choosing a chip; there is no way back to no outcome.
    // Milliseconds of the fade from the asking column to the closed one, and of the rows that follow the outcome
    // (a critically damped spring settles in about this time); none under Reduce motion.
    Q_INVOKABLE static int closingMilliseconds(bool reduceMotion) { return reduceMotion ? 0 : 350; }
    Q_INVOKABLE static int outcomeMilliseconds(bool reduceMotion) { return reduceMotion ? 0 : 250; }

    Q_INVOKABLE void choose(EveningModel::Outcome outcome);
    Q_INVOKABLE void chooseForTheWork(bool forTheWork);
    // Records the day and enters the closed phase; nothing happens without an outcome or once closed.
    Q_INVOKABLE void closeDay();
    // Leaving the panel: "Later" or Escape, "Skip tonight", "Good night".
    Q_INVOKABLE void later();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void goodNight();

Q_SIGNALS:
    void changed();

private:
    void finish(DayRhythm::EveningResult result);

    DayRhythm &m_rhythm;
    TodayStore &m_store;
    QString m_intention;
    std::optional<Outcome> m_outcome;
    QString m_why;
    std::optional<bool> m_forTheWork;
    QString m_prefilled; // today's evening journal entry when the panel opened
    QString m_line;
    std::optional<int> m_gained;
    bool m_finished = false;
};
