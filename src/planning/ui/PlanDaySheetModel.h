#pragma once

#include "DayPlanner.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class TodayStore;

// The "Plan my day" sheet: today's open tasks and each goal's next step, and tasks typed into the sheet, fitted into
// what is left of the day before 21:00 around the calendar, and written into it in one go. Each opening starts
// afresh; nothing of the plan is kept.
class PlanDaySheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    // Whether the first gathering has finished.
    Q_PROPERTY(bool loaded READ loaded NOTIFY planChanged)
    Q_PROPERTY(bool adding READ adding NOTIFY planChanged)
    // One row per block in plan order: {time, title, minutes} as shown.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY planChanged)
    // Without blocks: the text in place of the list.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY planChanged)
    // With blocks: the note under the list, and whether it is the gold one of blocks written (else orange).
    Q_PROPERTY(QString note READ note NOTIFY planChanged)
    Q_PROPERTY(bool noteAdded READ noteAdded NOTIFY planChanged)
    Q_PROPERTY(bool canAddAll READ canAddAll NOTIFY planChanged)
    // The length a typed task gets: the choices ({value, label}), the chosen one and its label.
    Q_PROPERTY(QVariantList lengths READ lengths CONSTANT)
    Q_PROPERTY(int newMinutes READ newMinutes NOTIFY newMinutesChanged)
    Q_PROPERTY(QString newMinutesLabel READ newMinutesLabel NOTIFY newMinutesChanged)

public:
    static constexpr int endHour = 21;
    static constexpr int taskMinutes = 45;
    static constexpr int stepMinutes = 60;
    static constexpr int defaultNewMinutes = 30;

    PlanDaySheetModel(TodayStore &today, DayPlanner &planner, QObject *parent = nullptr);

    bool loaded() const { return m_loaded; }
    bool adding() const { return m_adding; }
    QVariantList rows() const;
    QString emptyText() const;
    QString note() const;
    bool noteAdded() const { return m_message && m_message->kind == Message::Added; }
    bool canAddAll() const { return !m_blocks.isEmpty() && !m_adding; }
    static QVariantList lengths();
    int newMinutes() const { return m_newMinutes; }
    QString newMinutesLabel() const;

    // What the plan is made from: today's open tasks (not done, text not empty), then the first open step of each
    // goal.
    static QList<DayPlanner::Item> gather(const TodayStore &today);
    QList<DayPlanner::Item> items() const { return m_items; }
    QList<DayPlanner::Block> blocks() const { return m_blocks; }

    // The sheet was shown: everything starts afresh, asks for read access and gathers.
    Q_INVOKABLE void opened();
    Q_INVOKABLE void pickNewMinutes(int minutes);
    // Whether a typed task can be added: something is left once spaces and tabs at both ends are gone.
    Q_INVOKABLE static bool canAdd(const QString &text);
    // Adds the typed task at the end of the plan and into today's first empty task; false when nothing was added.
    Q_INVOKABLE bool addTask(const QString &text);
    // Writes every block into the calendar.
    Q_INVOKABLE void addAll();

Q_SIGNALS:
    void planChanged();
    void newMinutesChanged();

private:
    struct Message
    {
        enum Kind { Refused, Left, Failed, Added } kind;
        QString text;
    };

    void gatherAfterAccess();
    QCoro::Task<> replan();
    QCoro::Task<> write();

    TodayStore &m_today;
    DayPlanner &m_planner;
    QList<DayPlanner::Item> m_items;
    QList<DayPlanner::Block> m_blocks;
    std::optional<Message> m_message;
    bool m_loaded = false;
    bool m_adding = false;
    int m_newMinutes = defaultNewMinutes;
    quint64 m_opening = 0; // each opening, so an answer for an earlier one is dropped
    quint64 m_plan = 0;    // each replan, so only the latest places the blocks
};
