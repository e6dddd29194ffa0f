/*
 * Turns the store's goals into card maps for the page and carries the user's actions back to the
 * store. The goals live in the store; the model adds only what a card needs for the moment (busy,
 * error, full), kept in m_cards and merged in by goals(). A change in the store is passed on as
 * changed(), while a change to that card state has to emit it here. breakDown() starts request(),
 * a coroutine that marks the card busy, waits for the server, stores the steps and then updates
 * the card if the model still exists.
 */
#include "GoalsPageModel.h"

#include "GoalPath.h"
#include "Language.h"
#include "PlanClient.h"
#include "PlanMessages.h"
#include "Text.h"

#include "AppModel.h"
#include "OpenPanel.h"

#include <QImageReader>
#include <QPointer>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

qint64 wholePercent(double progress)
{
    // The clamp keeps the product well inside qint64, and a progress that is not finite counts as
    // 0. 0.589 gives 58 and -0.5 gives -50.
    return std::isfinite(progress) ? qint64(std::trunc(std::clamp(progress, -1e6, 1e6) * 100)) : 0;
}

QStringList imageTypes()
{
    // GoalPicture also reads through QImageReader, so the panel is given the types the card can
    // decode.
    QStringList types;
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        types.append(QString::fromLatin1(type));
    return types;
}

} // namespace

GoalsPageModel::GoalsPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    connect(&m_services.today, &TodayStore::goalsChanged, this, &GoalsPageModel::changed);
}

// The pointer leads into the list the store holds. Use it before changing the store, or copy the
// goal first.
const TodayStore::Goal *GoalsPageModel::find(const QString &id) const
{
    for (const TodayStore::Goal &goal : m_services.today.goals()) {
        if (goal.id == id)
            return &goal;
    }
    return nullptr;
}

bool GoalsPageModel::canAdd() const
{
    const qsizetype count = m_services.today.goals().size();
    return count >= 1 && count < mostGoals;
}

QString GoalsPageModel::goalsValue() const
{
    return QString::number(m_services.today.goals().size());
}

QVariantMap GoalsPageModel::glowTiming()
{
    const auto pose = [](double opacity) { return QVariantMap{{u"opacity"_s, opacity}}; };
    // The poses are relative to the brightest glow: 1 stands for 0.35, and the low pose is 0.12 /
    // 0.35, about 0.34.
    const double rest = 0.12 / 0.35;
    return {{u"poses"_s, QVariantList{pose(rest), pose(1), pose(rest)}},
            {u"times"_s, QVariantList{0, 0.5, 1}},
            {u"duration"_s, 2.8},
            {u"curve"_s, u"easeInOut"_s}};
}

QString GoalsPageModel::percent(double progress)
{
    return trf("%lld%%", wholePercent(progress));
}

QString GoalsPageModel::progressValue() const
{
    const QList<TodayStore::Goal> &goals = m_services.today.goals();
    double sum = 0;
    for (const TodayStore::Goal &goal : goals)
        sum += goal.shownProgress();
    // The mean is taken before cutting: 0.5 and 0.25 give 0.375, shown as 37%. No goals give 0
    // rather than 0 / 0.
    return percent(goals.isEmpty() ? 0 : sum / double(goals.size()));
}

QString GoalsPageModel::stepsValue() const
{
    qint64 done = 0;
    qint64 total = 0;
    for (const TodayStore::Goal &goal : m_services.today.goals()) {
        // A goal without a list of steps adds nothing, so the value is 0/0 until some goal has
        // steps.
        for (const TodayStore::Step &step : goal.steps.value_or(QList<TodayStore::Step>())) {
            ++total;
            done += step.done ? 1 : 0;
        }
    }
    return trf("%lld/%lld", done, total);
}

QStringList GoalsPageModel::facts(const TodayStore::Goal &goal)
{
    // These labels do not go through ::tr, unlike the card's texts.
    QStringList lines{u"Goal: "_s + goal.title + u'.'};
    if (!goal.why.isEmpty())
        lines.append(u"Why: "_s + goal.why + u'.');
    if (!goal.today.isEmpty())
        lines.append(u"Today: "_s + goal.today + u'.');
    QString progress = u"Progress: "_s + QString::number(wholePercent(goal.shownProgress())) + u"%."_s;
    // A list that is there but empty still adds "Steps: 0 of 0 done."; a goal without a list adds
    // no such sentence.
    if (goal.steps) {
        const auto done = std::count_if(goal.steps->cbegin(), goal.steps->cend(),
                                        [](const TodayStore::Step &step) { return step.done; });
        progress +=
            u" Steps: "_s + QString::number(done) + u" of "_s + QString::number(goal.steps->size()) + u" done."_s;
    }
    lines.append(progress);
    return lines;
}

QVariantList GoalsPageModel::goals() const
{
    QVariantList cards;
    for (const TodayStore::Goal &goal : m_services.today.goals()) {
        // value() gives a default card for an unknown goal and, unlike operator[], adds no entry.
        const Card card = m_cards.value(goal.id);
        const double shown = goal.shownProgress();
        const QList<TodayStore::Step> steps = goal.steps.value_or(QList<TodayStore::Step>());
        QVariantList rows;
        // Ends up as the number of done steps before the first open one: done, done, open, done
        // gives 2.
        int doneRun = -1;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const TodayStore::Step &step = steps.at(i);
            if (!step.done && doneRun < 0)
                doneRun = int(i);
            rows.append(
                QVariantMap{{u"title"_s, step.title},
                            {u"done"_s, step.done},
                            {u"tip"_s, step.done ? trf("Done: %@", step.title) : trf("Mark done: %@", step.title)}});
        }
        // Taken before the fallback below, so it stays -1 when no step is open. Four done steps
        // give current -1 and doneRun 4; no steps give -1 and 0.
        const int current = doneRun;
        if (doneRun < 0)
            doneRun = int(steps.size());
        // A letter that is not cased stays as it is.
        QString because;
        if (!goal.why.isEmpty())
            because = trf("Because %@", goal.why.left(1).toLower() + goal.why.mid(1));
        const QString picture = m_services.today.picturePath(goal);
        // hit and the flag follow the shown progress, but hitLabel follows the goal's own, the one
        // toggleHit() changes. The progress is held between 0 and 1 while the percent is not: 1.5
        // gives 1.0 and "150%".
        cards.append(QVariantMap{
            {u"id"_s, goal.id},
            {u"title"_s, ::tr(goal.title)},
            {u"because"_s, because},
            {u"today"_s, ::tr(goal.today)},
            {u"progress"_s, std::isfinite(shown) ? std::clamp(shown, 0.0, 1.0) : 0.0},
            {u"percent"_s, percent(shown)},
            {u"hit"_s, shown >= 1},
            {u"picture"_s, picture},
            {u"pictureLabel"_s, goal.image ? ::tr("Change picture…") : ::tr("Add a picture…")},
            {u"hitLabel"_s, goal.progress < 1 ? ::tr("Mark as hit") : ::tr("Mark not done")},
            {u"hasSteps"_s, !steps.isEmpty()},
            {u"steps"_s, rows},
            {u"stepsLabel"_s, goal.steps ? ::tr("Re-plan steps") : ::tr("Break into weekly steps")},
            {u"busy"_s, card.busy},
            {u"error"_s, card.error},
            {u"full"_s, card.full},
            {u"flagSymbol"_s, shown >= 1 ? u"flag.checkered"_s : u"flag.fill"_s},
            {u"doneRun"_s, doneRun},
            {u"current"_s, current},
            {u"scheduleTitle"_s, goal.today.isEmpty() ? goal.title : goal.title + u": "_s + goal.today},
            {u"scheduleNotes"_s, goal.why.isEmpty() ? ::tr("From Ostrelle OS.") : trf("Why it matters: %@", goal.why)},
            {u"stepNotes"_s, trf("Step toward: %@", goal.title)}});
    }
    return cards;
}

bool GoalsPageModel::titleReady(const QString &title)
{
    return !Text::trimSpaces(title).isEmpty();
}

QVariantList GoalsPageModel::pathPoints(int steps, double width)
{
    QVariantList points;
    for (const QPointF &point : GoalPath::points(steps, width))
        points.append(point);
    return points;
}

double GoalsPageModel::pathTitleWidth(int steps, double width)
{
    return GoalPath::titleWidth(steps, width);
}

void GoalsPageModel::add(const QString &title, const QString &why, const QString &step)
{
    // The check trims only for itself; the title reaches the store with its spaces.
    if (titleReady(title))
        m_services.today.addGoal(title, why, step);
}

void GoalsPageModel::choosePicture(const QString &id)
{
    const TodayStore::Goal *goal = find(id);
    if (!goal)
        return;
    const std::optional<QString> chosen =
        m_services.openPanel.choose({trf("Choose a picture for \"%@\"", goal->title), imageTypes()});
    // Only the identifier is used once the panel returns, since the goal found above may have
    // changed or gone while it was open.
    if (chosen)
        m_services.today.setGoalImage(id, *chosen);
}

void GoalsPageModel::toggleHit(const QString &id)
{
    const TodayStore::Goal *goal = find(id);
    if (!goal)
        return;
    // The change is made on a copy and handed to the store, which holds the goals as const here.
    TodayStore::Goal changed = *goal;
    // A partial progress is not remembered: 0.4 becomes 1, and the next toggle makes it 0.
    changed.progress = goal->progress < 1 ? 1 : 0;
    m_services.today.updateGoal(changed);
}

void GoalsPageModel::remove(const QString &id)
{
    m_cards.remove(id);
    m_services.today.removeGoal(id);
}

void GoalsPageModel::talk(const QString &id)
{
    if (const TodayStore::Goal *goal = find(id))
        m_services.talk(u"Goals"_s, facts(*goal), u"Help me with this goal. "_s);
}

void GoalsPageModel::toggleStep(const QString &id, int index)
{
    m_services.today.toggleStep(id, index);
}

void GoalsPageModel::useStepToday(const QString &id, int index)
{
    const TodayStore::Goal *goal = find(id);
    // The index comes from the page as last drawn, so it is checked against the steps the goal has
    // now.
    if (!goal || !goal->steps || index < 0 || index >= goal->steps->size())
        return;
    // The store answers false when the step did not fit. The mark stays on the card until a later
    // step of this goal fits.
    m_cards[id].full = !m_services.today.useStepToday(goal->steps->at(index).title);
    // A refused step need not change the goals, so the card's mark is announced here.
    Q_EMIT changed();
}

void GoalsPageModel::breakDown(const QString &id)
{
    const TodayStore::Goal *goal = find(id);
    // One request at a time for each goal; other goals may be waiting for theirs meanwhile.
    if (goal && !m_cards.value(id).busy)
        request(*goal);
}

void GoalsPageModel::storeSteps(TodayStore &today, const QString &id, const QJsonObject &reply)
{
    today.setSteps(id, PlanMessages::readSteps(reply));
}

// Takes the goal by value because the coroutine goes on after breakDown() has returned, when the
// pointer from find() may no longer hold.
QCoro::Task<> GoalsPageModel::request(TodayStore::Goal goal)
{
    m_cards[goal.id].busy = true;
    // The message of an earlier failed try goes as the new one starts.
    m_cards[goal.id].error.clear();
    Q_EMIT changed();

    // The reply is stored by the goal's identifier, through the store that outlives any card.
    TodayStore &today = m_services.today;
    const QString id = goal.id;
    // The model may be destroyed during the wait. After it, only the locals above may be used
    // until this pointer has been checked.
    const QPointer<GoalsPageModel> self(this);
    const PlanResult result = co_await m_services.client.post(PlanMessages::stepsBody(goal.title, goal.why, goal.today),
                                                              m_services.model.serverURL());
    // Comes before the check of self, so the steps are kept even when the page has gone. Without a
    // reply the goal's old steps stay.
    if (result.reply)
        storeSteps(today, id, *result.reply);
    if (!self)
        co_return;
    // Looked up again after the wait: a reference taken before it would not survive the hash
    // growing or the card being removed.
    Card &card = self->m_cards[id];
    card.busy = false;
    if (result.failure)
        card.error = result.failure->description();
    Q_EMIT self->changed();
}
