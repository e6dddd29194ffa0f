#pragma once

#include "PlanDaySheetModel.h"
#include "PlanMessages.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class AppModel;
class Clock;
class PlanClient;
class TodayStore;

// The plan bar at the top of the home window: "Rudiz Ov", "What now?" with the one next move it shows in a popover,
// and "Plan my day", which opens the sheet. The move and its failure last while the app runs and are never stored.
class PlanBarModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString rudizOvHelp READ rudizOvHelp CONSTANT)
    Q_PROPERTY(QString planHelp READ planHelp NOTIFY dayChanged)
    // Whether "What now?" is waiting for its answer.
    Q_PROPERTY(bool busy READ busy NOTIFY moveChanged)
    // Whether the popover shows: a move or a failure is there.
    Q_PROPERTY(bool showing READ showing NOTIFY moveChanged)
    // The failure's text, in the interface language; empty without one. It shows alone.
    Q_PROPERTY(QString error READ error NOTIFY moveChanged)
    Q_PROPERTY(QString action READ action NOTIFY moveChanged)
    Q_PROPERTY(QString why READ why NOTIFY moveChanged)
    // Whether one of today's tasks is still empty, to take the move.
    Q_PROPERTY(bool canAddToTasks READ canAddToTasks NOTIFY dayChanged)
    // The "Plan my day" sheet the bar opens.
    Q_PROPERTY(PlanDaySheetModel *sheet READ sheet CONSTANT)

public:
    struct Services
    {
        TodayStore &today;
        PlanClient &plans;
        AppModel &model; // the server's address, the voice choice, speech and Rudiz Ov
        Clock &clock;
        PlanDaySheetModel &sheet;
        // Starts a conversation about a focus: its title, facts and ask.
        std::function<void(const QString &, const QStringList &, const QString &)> talk;
    };

    explicit PlanBarModel(Services services, QObject *parent = nullptr);

    QString rudizOvHelp() const;
    QString planHelp() const;
    bool busy() const { return m_busy; }
    bool showing() const { return m_move.has_value() || m_error.has_value(); }
    QString error() const { return m_error.value_or(QString()); }
    QString action() const { return m_move ? m_move->action : QString(); }
    QString why() const { return m_move ? m_move->why : QString(); }
    bool canAddToTasks() const;
    PlanDaySheetModel *sheet() const { return &m_services.sheet; }

    // Today's open tasks (text not empty, no trimming) and the open steps of every goal.
    int openCount() const;

    Q_INVOKABLE void rudizOv();
    // Asks for one next move; the old one stays on show until the answer replaces it. Nothing while one is asked.
    Q_INVOKABLE void whatNow();
    // The popover was closed: the move and the failure go.
    Q_INVOKABLE void dismiss();
    // Writes the move into today's first empty task and closes the popover.
    Q_INVOKABLE void addToTasks();
    // Closes the popover and talks the move through with the companion.
    Q_INVOKABLE void talkItThrough();

Q_SIGNALS:
    void dayChanged();
    void moveChanged();

private:
    QCoro::Task<> ask();

    Services m_services;
    std::optional<PlanMessages::NextMove> m_move;
    std::optional<QString> m_error;
    bool m_busy = false;
};
