#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class Timer;
class YouStore;

// The calm card under a thread the server marked as a crisis, an urge or distress: its headline and lines
// for the kind, the 20-minute urge timer (redrawn once a second from the injected clock while it counts) and
// the help lines to reach a person. Nothing of it is stored: a new card starts afresh.
class SupportCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind NOTIFY kindChanged)
    Q_PROPERTY(UrgeState urgeState READ urgeState NOTIFY urgeChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY urgeChanged)
    Q_PROPERTY(QString countdown READ countdown NOTIFY urgeChanged) // "19:59"; empty when no time is left
    Q_PROPERTY(bool linesShown READ linesShown NOTIFY linesShownChanged)
    Q_PROPERTY(QString linesToggleTitle READ linesToggleTitle NOTIFY linesShownChanged)
    // name, number and how of each help line of the region; emergencyNote when no line is an emergency one.
    Q_PROPERTY(QVariantList lines READ lines CONSTANT)
    Q_PROPERTY(bool emergencyNoteShown READ emergencyNoteShown CONSTANT)
    Q_PROPERTY(bool canCopy READ canCopy CONSTANT)
    // name, hint and button of each hard-night person, in the order the user added them.
    Q_PROPERTY(QVariantList people READ people NOTIFY peopleChanged)

public:
    // The thread's support kind; None shows no card.
    enum class Kind { None, Crisis, Urge, Distress };
    Q_ENUM(Kind)
    // The urge timer: not started, counting, its time up, or the user through the urge.
    enum class UrgeState { Idle, Running, Up, Through };
    Q_ENUM(UrgeState)

    static constexpr int urgeSeconds = 1200;

    // copy puts a plain text on the desktop's clipboard; none leaves the help lines without their Copy button.
    // you holds the hard-night people; none shows no person rows.
    SupportCardModel(Clock &clock, QString localeName, std::function<void(const QString &)> copy = {},
                     YouStore *you = nullptr, QObject *parent = nullptr);
    ~SupportCardModel() override;

    Kind kind() const { return m_kind; }
    // The kind a thread's stored text names ("crisis", "urge", "distress"); any other text is None.
    void setKind(const QString &raw);
    // A card of another thread: everything starts afresh.
    void reset();
    UrgeState urgeState() const;
    QString headline() const;
    QString countdown() const;
    // Whole seconds to the timer's end, never below 0; 0 when it has not started.
    qint64 remaining() const;
    bool linesShown() const { return m_linesShown || m_kind == Kind::Crisis; }
    QString linesToggleTitle() const;
    QVariantList lines() const;
    bool emergencyNoteShown() const;
    // The 1 s redraw runs only while the timer counts.
    bool ticking() const;

    Q_INVOKABLE void startUrge();
    Q_INVOKABLE void anotherTwenty();
    Q_INVOKABLE void markThrough();
    Q_INVOKABLE void toggleLines();
    bool canCopy() const { return bool(m_copy); }
    // A help line's Copy button: exactly that line's number goes on the clipboard.
    Q_INVOKABLE void copyNumber(int index);
    QVariantList people() const;
    // A person row's button: the store copies the message and opens the mail or messaging app where it can.
    Q_INVOKABLE void reachPerson(int index);

Q_SIGNALS:
    void kindChanged();
    void urgeChanged();
    void linesShownChanged();
    void peopleChanged();

private:
    void restart();

    Clock &m_clock;
    QString m_localeName;
    std::function<void(const QString &)> m_copy;
    YouStore *m_you;
    Kind m_kind = Kind::None;
    std::optional<QDateTime> m_urgeEnds;
    bool m_through = false;
    bool m_linesShown = false;
    std::unique_ptr<Timer> m_tick;
};
