/*
 * Runs the plan bar: it counts what is open today, asks the plan service for one next move, and
 * carries that move into a task or a conversation. Changes in the day store refresh the help text
 * and the free-slot check through dayChanged. The request and the popover share m_move, m_error
 * and m_busy, and each change to them is announced by moveChanged.
 */
#include "PlanBarModel.h"

#include "AppModel.h"
#include "Clock.h"
#include "Language.h"
#include "PlanClient.h"
#include "PlanDaySheetModel.h"
#include "SpeechOutput.h"
#include "Text.h"
#include "TodayStore.h"

#include <QPointer>

using namespace Qt::StringLiterals;

PlanBarModel::PlanBarModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    connect(&m_services.today, &TodayStore::daysChanged, this, &PlanBarModel::dayChanged);
    connect(&m_services.today, &TodayStore::goalsChanged, this, &PlanBarModel::dayChanged);
}

QString PlanBarModel::rudizOvHelp() const
{
    return trf("Hear what matters most, then block everything else. %@", shortcutText(u"Ctrl+Alt+A"_s));
}

int PlanBarModel::openCount() const
{
    int open = 0;
    for (const TodayTask &task : m_services.today.today().tasks) {
        if (!task.done && !task.text.isEmpty())
            ++open;
    }
    // Every open step counts, so two open tasks and a goal with three open steps make 5. A goal
    // without a step list adds nothing.
    for (const TodayGoal &goal : m_services.today.goals()) {
        for (const TodayStep &step : goal.steps.value_or(QList<TodayStep>())) {
            if (!step.done)
                ++open;
        }
    }
    return open;
}

QString PlanBarModel::planHelp() const
{
    const int open = openCount();
    if (open > 0)
        return trf("%lld open, fitted around your calendar", qint64(open));
    return ::tr("Fit your 3 things around your calendar");
}

bool PlanBarModel::canAddToTasks() const
{
    // The same slots the day store writes a new task into.
    for (const TodayTask &task : m_services.today.today().tasks) {
        if (Text::isSpaceBlank(task.text))
            return true;
    }
    return false;
}

void PlanBarModel::rudizOv()
{
    m_services.model.callRudizOv();
}

void PlanBarModel::whatNow()
{
    if (m_busy)
        return;
    // A QCoro task starts running at the call, so m_busy is set before whatNow returns and a
    // second call is turned away.
    ask();
}

QCoro::Task<> PlanBarModel::ask()
{
    m_busy = true;
    m_error.reset();
    Q_EMIT moveChanged();
    const QJsonObject body =
        PlanMessages::nowBody(PlanMessages::DayContext::of(m_services.today, m_services.clock.now()));
    // The bar may be destroyed while the request is out, so no member is touched after the wait
    // until this pointer has been checked.
    const QPointer<PlanBarModel> self(this);
    const PlanResult result = co_await m_services.plans.post(body, m_services.model.serverURL());
    if (!self)
        co_return;
    if (result.reply) {
        m_move = PlanMessages::NextMove::read(*result.reply);
        if (m_services.model.voiceOn())
            m_services.model.speechOutput().speak(m_move->action + u". "_s + m_move->why);
    } else {
        // A result with neither reply nor failure still sets an error, so the popover has
        // something to show.
        m_error = result.failure ? result.failure->description() : PlanFailure().description();
    }
    m_busy = false;
    Q_EMIT moveChanged();
}

void PlanBarModel::dismiss()
{
    if (!showing())
        return;
    m_move.reset();
    m_error.reset();
    Q_EMIT moveChanged();
}

void PlanBarModel::addToTasks()
{
    if (!m_move)
        return;
    // Resetting m_move destroys its text, so the action is copied first.
    const QString action = m_move->action;
    m_move.reset();
    Q_EMIT moveChanged();
    m_services.today.useStepToday(action);
}

void PlanBarModel::talkItThrough()
{
    if (!m_move)
        return;
    const PlanMessages::NextMove move = *m_move;
    m_move.reset();
    Q_EMIT moveChanged();
    // The conversation starter may be unset; the popover still closes then.
    if (m_services.talk)
        m_services.talk(::tr("What now?"), {move.action + u". "_s + move.why}, QString());
}
