#pragma once

#include "NextStepChoice.h"
#include "NextStepPick.h"
#include "StarterTimer.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QVariantList>
#include <QString>
#include <QStringList>

#include <optional>

class AppModel;
class Clock;
class Defaults;
class EssenceLedger;
class LiveIsland;
class PlanClient;
class TodayStore;

// The next-step card: the one small step shown now with its symbol and why, in full or in its two-minute wording;
// the ring of small steps done today with the days kept this week and the focus goal's progress; the menu (smaller,
// something else, ask the Vellmora, the focus goal); the action row; the inline answers (a task line, a journal
// line, the check-in) with their confirmation; and the two-minute starter. Its state lasts while the app runs.
// GUI thread.
class NextStepCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString why READ why NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(bool smaller READ smaller NOTIFY changed)
    // The menu's first item, translated: "Full size" while smaller, else "Make it smaller".
    Q_PROPERTY(QString sizeItem READ sizeItem NOTIFY changed)
    Q_PROPERTY(Area area READ area NOTIFY changed)
    // The main button, untranslated (the button translates it), and its symbol.
    Q_PROPERTY(QString mainLabel READ mainLabel NOTIFY changed)
    Q_PROPERTY(QString mainSymbol READ mainSymbol NOTIFY changed)
    // "Done" shows beside it only for a pick without an inline answer.
    Q_PROPERTY(bool doneShown READ doneShown NOTIFY changed)
    Q_PROPERTY(int stepsDone READ stepsDone NOTIFY changed)
    Q_PROPERTY(double ringFraction READ ringFraction NOTIFY changed)
    Q_PROPERTY(QString weekLine READ weekLine NOTIFY changed)
    // The focus goal's title and progress; empty without a focus goal.
    Q_PROPERTY(QString goalLine READ goalLine NOTIFY changed)
    // The "Focus on" choices, translated: "No single focus", then every goal's title; hidden without goals.
    Q_PROPERTY(bool focusShown READ focusShown NOTIFY changed)
    Q_PROPERTY(QStringList focusOptions READ focusOptions NOTIFY changed)
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY changed)
    Q_PROPERTY(bool asking READ asking NOTIFY askingChanged)
    Q_PROPERTY(QString error READ error NOTIFY askingChanged)
    Q_PROPERTY(QString feedback READ feedback NOTIFY feedbackChanged)
    // The inline answer: the check-in's four rows, or a line with its placeholder.
    Q_PROPERTY(bool answeringCheckin READ answeringCheckin NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(QString draftLine READ draftLine WRITE setDraftLine NOTIFY draftChanged)
    Q_PROPERTY(bool canSaveLine READ canSaveLine NOTIFY draftChanged)
    Q_PROPERTY(QStringList axisTitles READ axisTitles CONSTANT)
    Q_PROPERTY(QStringList axisHints READ axisHints CONSTANT)
    // The draft's rating of each axis in order, 0 while unrated.
    Q_PROPERTY(QList<int> ratings READ ratings NOTIFY draftChanged)
    // Per axis, which of the five circles its draft rating marks.
    Q_PROPERTY(QVariantList axisMarks READ axisMarks NOTIFY draftChanged)
    Q_PROPERTY(bool canSaveCheckin READ canSaveCheckin NOTIFY draftChanged)
    Q_PROPERTY(StarterTimer *starter READ starter CONSTANT)

public:
    // The card's working area: the action row, an inline answer to the shown pick, or the running starter.
    enum class Area { Actions, Answering, Starter };
    Q_ENUM(Area)

    struct Services
    {
        TodayStore &today;
        Defaults &defaults;
        EssenceLedger &essence;
        LiveIsland &island;
        PlanClient &plans;
        AppModel &model; // the server's address
        Clock &clock;
    };

    // How long an inline answer's confirmation shows.
    static constexpr std::chrono::seconds feedbackTime{6};

    explicit NextStepCardModel(Services services, QObject *parent = nullptr);

    NextStepChoice &choice() { return m_choice; }
    NextStepPick current() const { return m_choice.current(); }
    QString title() const;
    QString why() const;
    QString symbol() const { return symbol(current().source); }
    bool smaller() const { return m_choice.smaller(); }
    QString sizeItem() const;
    Area area() const;
    QString mainLabel() const;
    QString mainSymbol() const;
    bool doneShown() const { return !inlineLabel(current()); }
    int stepsDone() const;
    double ringFraction() const;
    int keptDays() const;
    QString weekLine() const;
    QString goalLine() const;
    bool focusShown() const;
    QStringList focusOptions() const;
    int focusIndex() const;
    bool asking() const { return m_asking > 0; }
    QString error() const { return m_error.value_or(QString()); }
    QString feedback() const { return m_feedback.value_or(QString()); }
    bool answeringCheckin() const;
    QString placeholder() const;
    QString draftLine() const { return m_draftLine; }
    void setDraftLine(const QString &line);
    bool canSaveLine() const;
    QStringList axisTitles() const;
    QStringList axisHints() const;
    QList<int> ratings() const;
    QVariantList axisMarks() const;
    QMap<QString, int> draftCheckin() const { return m_draftCheckin; }
    bool canSaveCheckin() const;
    StarterTimer *starter() { return &m_starter; }
    std::optional<NextStepPick> doing() const { return m_doing; }

    // A source's symbol: a task "checklist", a goal's step "flag", its move for today "target", the journal
    // "sunrise" or in the evening "moon.stars", the check-in "circle.circle", breathing "wind", the reset "leaf", the
    // Vellmora's pick "sparkles".
    static QString symbol(const NextStepPick::Source &source);
    struct InlineLabel
    {
        const char *title; // untranslated
        QString symbol;
    };
    // "Write it" for a journal pick and for a task pick of an empty task of today, "Rate now" for the check-in; none
    // for every other pick (a task with text, or one outside today's tasks).
    std::optional<InlineLabel> inlineLabel(const NextStepPick &pick) const;

    // The menu's size item: the two-minute wording on or off.
    Q_INVOKABLE void toggleSmaller();
    // "Something else": the shown step is put aside for today.
    Q_INVOKABLE void skip();
    // "Done": the shown step is recorded as done.
    Q_INVOKABLE void complete();
    // The main button: opens the inline answer (the drafts reset, the check-in from today's), opens the breathe page
    // for a breathing pick, else starts the two-minute starter.
    Q_INVOKABLE void pressMain();
    // The inline answer's Cancel: the drafts stay until the next opening.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void rate(int axis, int value);
    // Save (or Return) of an inline line: a task's text or one journal answer, then the confirmation.
    Q_INVOKABLE void saveLine();
    // Save of the inline check-in: today's check-in, then "Ridid … today".
    Q_INVOKABLE void saveCheckin();
    // "Ask Vellmora for one": the planning request in the mode "now"; its step shows first until put aside or done.
    Q_INVOKABLE void askVellmora();
    // "Focus on": index 0 is no single focus, index n the n-th goal.
    Q_INVOKABLE void chooseFocus(int index);
    // The hour rules take effect when the page redraws; the page calls this on its own minute tick.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    void askingChanged();
    void feedbackChanged();
    void draftChanged();

private:
    void completePick(const NextStepPick &pick);
    void finish(const NextStepPick &pick, const QString &said);
    QCoro::Task<> ask();

    Services m_services;
    NextStepChoice m_choice;
    StarterTimer m_starter;
    std::optional<NextStepPick> m_starterPick; // the step the running starter was started for
    std::optional<NextStepPick> m_doing;
    QString m_draftLine;
    QMap<QString, int> m_draftCheckin;
    std::optional<QString> m_feedback;
    std::optional<QString> m_error;
    int m_asking = 0; // requests under way
};
