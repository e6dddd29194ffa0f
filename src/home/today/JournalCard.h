#pragma once

#include "DictationProblem.h"
#include "QuestionAnswer.h"
#include "TodayJournalSet.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class Listener;
class ReflectionActions;
class SpeechOutput;
class TodayStore;

// One of the day's two journals, a question at a time, ending in the companion's reply: answers typed, chosen or
// dictated, "Next" saving the day's list, and a voice chain that reads each question aloud and listens for its
// answer. Answers written since the last save are saved when the card goes away, without asking for a reply.
// GUI thread.
class JournalCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool evening READ evening CONSTANT)
    Q_PROPERTY(QString eyebrow READ eyebrow CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString line READ line CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool closing READ closing NOTIFY stepChanged)
    Q_PROPERTY(QString stepLabel READ stepLabel NOTIFY stepChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stepChanged)
    Q_PROPERTY(QString question READ question NOTIFY stepChanged)
    Q_PROPERTY(QStringList choices READ choices NOTIFY stepChanged)
    Q_PROPERTY(QStringList choiceLabels READ choiceLabels NOTIFY stepChanged)
    Q_PROPERTY(bool hasChoices READ hasChoices NOTIFY stepChanged)
    Q_PROPERTY(QString answer READ answer WRITE setAnswer NOTIFY answersChanged)
    Q_PROPERTY(bool backShown READ backShown NOTIFY stepChanged)
    Q_PROPERTY(QString mainButton READ mainButton NOTIFY answersChanged)
    Q_PROPERTY(bool voiceRunning READ voiceRunning NOTIFY voiceChanged)
    Q_PROPERTY(bool voiceAvailable READ voiceAvailable CONSTANT)
    Q_PROPERTY(bool asking READ asking NOTIFY replyChanged)
    Q_PROPERTY(QString reply READ reply NOTIFY replyChanged)
    Q_PROPERTY(QString replyError READ replyError NOTIFY replyChanged)
    Q_PROPERTY(QString readingText READ readingText CONSTANT)
    Q_PROPERTY(QString closingTitle READ closingTitle CONSTANT)
    Q_PROPERTY(QString closingLine READ closingLine CONSTANT)
    Q_PROPERTY(QString closingSymbol READ closingSymbol CONSTANT)
    Q_PROPERTY(QString endButton READ endButton CONSTANT)

public:
    struct Services
    {
        TodayStore &today;
        ReflectionActions &reflection;
        SpeechOutput &speech;
        Clock &clock;
        std::function<bool()> voiceOn;                          // the reply is read aloud
        std::function<std::unique_ptr<Listener>()> newListener; // none: no dictation
        std::function<QString()> companionName;
        std::function<void()> showToday; // "Begin the day" and "Rest"
    };

    // Seconds of silence after which dictation gives up on an answer.
    static constexpr double giveUpSeconds = 12;

    JournalCard(bool evening, Services services, QObject *parent = nullptr);
    ~JournalCard() override;

    bool evening() const { return m_evening; }
    QString eyebrow() const;
    QString title() const;
    QString line() const;
    int count() const { return int(m_set.items.size()); }
    int step() const { return m_step; }
    bool closing() const { return m_step >= count(); }
    QString stepLabel() const;
    double progress() const;
    QString question() const;
    QStringList choices() const;
    QStringList choiceLabels() const;
    bool hasChoices() const { return !choices().isEmpty(); }
    QString answer() const { return m_answers.value(m_step); }
    void setAnswer(const QString &text);
    const QStringList &answers() const { return m_answers; }
    bool backShown() const { return m_step >= 1 && !closing(); }
    QString mainButton() const;
    bool voiceRunning() const { return m_voiceIndex.has_value(); }
    bool voiceAvailable() const { return bool(m_services.newListener); }
    std::optional<int> voiceIndex() const { return m_voiceIndex; }
    bool asking() const { return m_asking; }
    QString reply() const { return m_reply.value_or(QString()); }
    QString replyError() const { return m_replyError.value_or(QString()); }
    QString readingText() const;
    QString closingTitle() const;
    QString closingLine() const;
    QString closingSymbol() const;
    QString endButton() const;

    // The card came on screen: the saved answers, padded or cut to the set, and the first blank one as the step.
    Q_INVOKABLE void appear();
    // The card went away: the voice stops and answers written since the last save are saved.
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void advance();
    Q_INVOKABLE void back();
    // A choice picked: the answer at once, the next question a quarter of a second later.
    Q_INVOKABLE void choose(const QString &choice);
    Q_INVOKABLE void answerByVoice();
    Q_INVOKABLE void stopVoice();
    Q_INVOKABLE void lookBack();
    Q_INVOKABLE void end();

    // The pairs sent for a reply: each written answer, untrimmed, with its question's own text.
    static QList<QuestionAnswer> pairs(const TodayJournalSet &set, const QStringList &answers);

Q_SIGNALS:
    void stepChanged();
    void answersChanged();
    void voiceChanged();
    void replyChanged();

private:
    void setStep(int step);
    void save();
    void saveAndReflect();
    void ask(int index);
    void listen(int index);
    void setVoiceIndex(std::optional<int> index);
    Listener &listener();

    const bool m_evening;
    Services m_services;
    const TodayJournalSet &m_set;
    QStringList m_answers;
    int m_step = 0;
    bool m_unsaved = false;
    std::optional<int> m_voiceIndex;
    quint64 m_chain = 0; // raised whenever the voice stops, so a late completion of an earlier chain does nothing
    std::unique_ptr<Listener> m_listener;
    std::optional<QString> m_reply;
    std::optional<QString> m_replyError;
    bool m_asking = false;
};
