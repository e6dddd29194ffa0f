/*
 * Presents one proposed step to the page and turns its buttons into changes in the day store.
 * Reads go through current(), which works the pick out afresh, so the card stays right as long as
 * changed is emitted after anything it depends on. The main button takes one of three ways: an
 * inline answer held in m_doing with its drafts, the breathe page, or the starter with its step
 * kept in m_starterPick. Saving an answer writes to the store first and then calls finish(), which
 * credits the pick and shows a confirmation. Asking for a proposal runs as a coroutine that may
 * outlive the card.
 */
#include "NextStepCardModel.h"

#include "AppModel.h"
#include "CheckinAxes.h"
#include "Clock.h"
#include "Defaults.h"
#include "Language.h"
#include "Momentum.h"
#include "NextStepRules.h"
#include "Page.h"
#include "PlanClient.h"
#include "PlanMessages.h"
#include "TodayKinds.h"
#include "TodayStore.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Kind = NextStepPick::Source::Kind;

// The day's entries of a practice, none when the day has no list.
int practiceCount(const TodayDay &day, const QString &name)
{
    return day.practices ? int(day.practices->count(name)) : 0;
}

} // namespace

// The services are held as references, so each of them has to outlive the card.
NextStepCardModel::NextStepCardModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_choice({services.today, services.defaults, services.essence, services.island})
    , m_starter(services.clock, services.island)
{
    // Title, symbol, area and the other derived values share one signal, because a change in the
    // choice, the days, the goals or the starter can alter several of them at once.
    connect(&m_choice, &NextStepChoice::changed, this, &NextStepCardModel::changed);
    connect(&m_services.today, &TodayStore::daysChanged, this, &NextStepCardModel::changed);
    connect(&m_services.today, &TodayStore::goalsChanged, this, &NextStepCardModel::changed);
    connect(&m_starter, &StarterTimer::runningChanged, this, &NextStepCardModel::changed);
    // Completes the step the starter was started for, not current(): the shown pick may have
    // changed while the two minutes ran.
    connect(&m_starter, &StarterTimer::didItChosen, this, [this] {
        if (m_starterPick)
            completePick(*m_starterPick);
    });
}

QString NextStepCardModel::title() const
{
    const NextStepPick pick = current();
    return smaller() ? NextStepRules::shrink(pick.text) : pick.text;
}

QString NextStepCardModel::why() const
{
    return smaller() ? ::tr("Just start. Two minutes counts.") : current().why;
}

QString NextStepCardModel::sizeItem() const
{
    return smaller() ? ::tr("Full size") : ::tr("Make it smaller");
}

// An open answer wins over a running starter. The comparison covers the whole pick, so a changed
// text, reason or index also closes the answering area, while m_doing itself stays set.
NextStepCardModel::Area NextStepCardModel::area() const
{
    // An answer opened for a pick that is no longer shown falls back to the next state.
    if (m_doing && *m_doing == current())
        return Area::Answering;
    return m_starter.running() ? Area::Starter : Area::Actions;
}

QString NextStepCardModel::symbol(const NextStepPick::Source &source)
{
    // Without a default branch a compiler can warn when a new kind has no symbol here; the empty
    // return after the switch serves values outside the enum.
    switch (source.kind) {
    case Kind::Task:
        return u"checklist"_s;
    case Kind::Step:
        return u"flag"_s;
    case Kind::GoalToday:
        return u"target"_s;
    case Kind::Journal:
        return source.evening ? u"moon.stars"_s : u"sunrise"_s;
    case Kind::Checkin:
        return u"circle.circle"_s;
    case Kind::Breathe:
        return u"wind"_s;
    case Kind::Reset:
        return u"leaf"_s;
    case Kind::Vellmora:
        return u"sparkles"_s;
    }
    return {};
}

// The result steers three things together: the main button's wording, whether "Done" is shown, and
// whether pressMain() opens an answer or goes on to the other ways.
std::optional<NextStepCardModel::InlineLabel> NextStepCardModel::inlineLabel(const NextStepPick &pick) const
{
    switch (pick.source.kind) {
    case Kind::Task: {
        const QList<TodayTask> tasks = m_services.today.today().tasks;
        const int i = pick.source.index;
        // The index is checked first because a pick can name slot 0 on a day whose task list is
        // empty.
        if (i >= 0 && i < tasks.size() && tasks.at(i).text.isEmpty())
            return InlineLabel{QT_TRID_NOOP("Write it"), u"pencil.line"_s};
        return std::nullopt;
    }
    case Kind::Journal:
        return InlineLabel{QT_TRID_NOOP("Write it"), u"pencil.line"_s};
    case Kind::Checkin:
        return InlineLabel{QT_TRID_NOOP("Rate now"), u"circle.circle"_s};
    default:
        return std::nullopt;
    }
}

QString NextStepCardModel::mainLabel() const
{
    const NextStepPick pick = current();
    if (const auto label = inlineLabel(pick))
        return QString::fromUtf8(label->title);
    return QString::fromUtf8(pick.source.kind == Kind::Breathe ? QT_TRID_NOOP("Breathe now")
                                                               : QT_TRID_NOOP("Start 2 minutes"));
}

QString NextStepCardModel::mainSymbol() const
{
    const NextStepPick pick = current();
    if (const auto label = inlineLabel(pick))
        return label->symbol;
    return pick.source.kind == Kind::Breathe ? u"wind"_s : u"play.fill"_s;
}

int NextStepCardModel::stepsDone() const
{
    return practiceCount(m_services.today.today(), u"step"_s);
}

double NextStepCardModel::ringFraction() const
{
    // Three small steps fill the ring: one gives about 0.33, and five would give 1.67 but are held
    // at 1.0.
    return std::min(stepsDone() / 3.0, 1.0);
}

int NextStepCardModel::keptDays() const
{
    return Momentum::keptCount(7, 0, m_services.today);
}

QString NextStepCardModel::weekLine() const
{
    return trf("%lld/7 week", qint64(keptDays()));
}

QString NextStepCardModel::goalLine() const
{
    const std::optional<TodayGoal> focus = NextStepRules::focusGoal(
        m_services.today.goals(), m_services.defaults.text(NextStepChoice::focusGoalKey).value_or(QString()));
    if (!focus)
        return {};
    // The cast cuts the fraction off instead of rounding, so a progress of 0.666 reads as 66%.
    return trf("%@ %lld%%", focus->title, qint64(focus->shownProgress() * 100));
}

bool NextStepCardModel::focusShown() const
{
    return !m_services.today.goals().isEmpty();
}

QStringList NextStepCardModel::focusOptions() const
{
    // The first entry shifts the goals by one; focusIndex() and chooseFocus() count with the same
    // shift, so the three must change together.
    QStringList options{::tr("No single focus")};
    for (const TodayGoal &goal : m_services.today.goals())
        options.append(goal.title);
    return options;
}

int NextStepCardModel::focusIndex() const
{
    const QString id = m_services.defaults.text(NextStepChoice::focusGoalKey).value_or(QString());
    if (id.isEmpty())
        return 0;
    const QList<TodayGoal> &goals = m_services.today.goals();
    // The goal is looked up by id, so the selection follows it when the list is reordered. The
    // third goal lies at offset 2 and gives index 3.
    const auto found = std::find_if(goals.cbegin(), goals.cend(), [&](const TodayGoal &g) { return g.id == id; });
    // A stored goal that is gone reads as no single focus, as the rules read it.
    return found == goals.cend() ? 0 : int(found - goals.cbegin()) + 1;
}

void NextStepCardModel::chooseFocus(int index)
{
    const QList<TodayGoal> &goals = m_services.today.goals();
    // An index equal to the number of goals is valid because of the leading "No single focus":
    // with three goals, 3 means goals.at(2) and 4 is ignored.
    if (index < 0 || index > goals.size())
        return;
    // An empty id stands for no focus, which is also how NextStepRules::focusGoal reads it. The
    // card is told through the choice, which watches this key in the defaults.
    m_services.defaults.setText(NextStepChoice::focusGoalKey, index == 0 ? QString() : goals.at(index - 1).id);
}

bool NextStepCardModel::answeringCheckin() const
{
    return m_doing && m_doing->source.kind == Kind::Checkin;
}

QString NextStepCardModel::placeholder() const
{
    if (!m_doing)
        return {};
    if (m_doing->source.kind == Kind::Task)
        return ::tr("One thing you want done today");
    // The two journal prompts repeat the questions that saveLine() stores the answers under; a
    // change to one belongs in the other.
    if (m_doing->source.kind == Kind::Journal && m_doing->source.evening)
        return ::tr("What is one thing you will do tomorrow?");
    return ::tr("How will you keep your peace today?");
}

void NextStepCardModel::setDraftLine(const QString &line)
{
    // Signals only on a real change, so a text field bound in both directions does not set off
    // another round.
    if (std::exchange(m_draftLine, line) != line)
        Q_EMIT draftChanged();
}

bool NextStepCardModel::canSaveLine() const
{
    // A line of blanks counts as empty. saveLine() tests this again itself, since Return can reach
    // it without the button.
    return !m_draftLine.trimmed().isEmpty();
}

QStringList NextStepCardModel::axisTitles() const
{
    QStringList titles;
    // Titles, hints, ratings and marks all follow the order of allAxes(), and rate() takes a
    // position in that same order, so row n means the same axis everywhere.
    for (TodayAxis axis : TodayKinds::allAxes())
        titles.append(CheckinAxes::title(axis));
    return titles;
}

QStringList NextStepCardModel::axisHints() const
{
    QStringList hints;
    for (TodayAxis axis : TodayKinds::allAxes())
        hints.append(CheckinAxes::hint(axis));
    return hints;
}

QVariantList NextStepCardModel::axisMarks() const
{
    QVariantList rows;
    for (int rating : ratings()) {
        QVariantList marks;
        for (bool mark : CheckinAxes::marks(rating))
            marks.append(mark);
        // The explicit QVariant keeps the row as one nested list; appending the bare list would
        // join its marks to the outer one.
        rows.append(QVariant(marks));
    }
    return rows;
}

QList<int> NextStepCardModel::ratings() const
{
    QList<int> values;
    for (TodayAxis axis : TodayKinds::allAxes())
        values.append(m_draftCheckin.value(TodayKinds::rawValue(axis), 0));
    return values;
}

bool NextStepCardModel::canSaveCheckin() const
{
    // The map holds one entry per rated axis, so its size tells how many are rated. Rating an axis
    // again replaces its entry and does not bring the count closer to four.
    return m_draftCheckin.size() == 4;
}

void NextStepCardModel::rate(int axis, int value)
{
    const QList<TodayAxis> axes = TodayKinds::allAxes();
    // Ratings run from 1 to 5; 0 is kept out of the draft because ratings() uses it for an axis
    // without an entry.
    if (axis < 0 || axis >= axes.size() || value < 1 || value > 5)
        return;
    m_draftCheckin.insert(TodayKinds::rawValue(axes.at(axis)), value);
    Q_EMIT draftChanged();
}

void NextStepCardModel::toggleSmaller()
{
    m_choice.setSmaller(!smaller());
}

void NextStepCardModel::skip()
{
    m_choice.skip(current());
}

void NextStepCardModel::complete()
{
    completePick(current());
}

// Shared by "Done" and the starter's own confirmation. When the choice reports that nothing was
// recorded, as for a pick that only opens a page, the starter and its step are left alone.
void NextStepCardModel::completePick(const NextStepPick &pick)
{
    // The choice removes the island's activity; the card's starter ends with it.
    if (m_choice.complete(pick)) {
        // The pick passed in may be a reference to this very value, so it must not be read after
        // the reset.
        m_starterPick.reset();
        m_starter.stop();
    }
}

void NextStepCardModel::pressMain()
{
    const NextStepPick pick = current();
    if (inlineLabel(pick)) {
        // Starting from today's saved check-in lets the user alter one axis and keep the other
        // three; without one the draft is empty and all four have to be rated.
        m_draftCheckin = m_services.today.today().checkin.value_or(QMap<QString, int>());
        m_draftLine.clear();
        m_doing = pick;
        // Both signals are needed: the drafts notify through draftChanged, the area and the
        // placeholder through changed.
        Q_EMIT draftChanged();
        Q_EMIT changed();
    } else if (pick.source.kind == Kind::Breathe) {
        // Opens the breathe page and credits nothing.
        m_choice.complete(pick);
    } else {
        // The starter gets the wording on show, perhaps the two-minute one, while the full pick is
        // kept, so that completing it credits and puts aside the original text.
        m_starterPick = pick;
        m_starter.start(title());
    }
}

void NextStepCardModel::cancel()
{
    if (!m_doing)
        return;
    m_doing.reset();
    Q_EMIT changed();
}

void NextStepCardModel::saveLine()
{
    if (!m_doing)
        return;
    // A copy, because finish() clears m_doing before it uses the pick.
    const NextStepPick pick = *m_doing;
    const QString text = m_draftLine.trimmed();
    if (text.isEmpty())
        return;
    TodayStore &store = m_services.today;
    if (pick.source.kind == Kind::Task) {
        store.setTask(pick.source.index, text);
        finish(pick, ::tr("On your 3 things · +Essence"));
        return;
    }
    // Only an evening journal pick goes to the evening set; the flag also selects the question
    // that the answer is stored under.
    const bool evening = pick.source.kind == Kind::Journal && pick.source.evening;
    // The questions' own texts in the day store's morning and evening sets.
    store.saveJournalAnswer(
        evening,
        QString::fromUtf8(evening ? "What is one thing you will do tomorrow?" : "How will you keep your peace today?"),
        text);
    // Read after the save, so that the facts can take the new answer into account.
    const TodayStore::JournalFacts facts = store.journalFacts(evening);
    finish(pick, facts.firstEver ? ::tr("Your first entry · +Essence")
                                 : trf("%lld day%@ in a row · +Essence", qint64(facts.inARow), plural(facts.inARow)));
}

void NextStepCardModel::saveCheckin()
{
    if (!m_doing || !canSaveCheckin())
        return;
    const NextStepPick pick = *m_doing;
    TodayStore &store = m_services.today;
    store.checkIn(m_draftCheckin);
    // The score is asked for after the check-in is stored; if the store has none to give, it is
    // worked out from the draft alone.
    const int score = store.zovozScore(store.today(), store.now()).value_or(TodayStore::score(m_draftCheckin));
    finish(pick, trf("Ridid %lld today · +Essence", qint64(score)));
}

void NextStepCardModel::finish(const NextStepPick &pick, const QString &said)
{
    // Cleared before the choice signals its change, so that listeners reading area() during that
    // signal no longer find an open answer. The pick must therefore not refer to m_doing.
    m_doing.reset();
    m_feedback = said;
    m_choice.finish(pick);
    Q_EMIT feedbackChanged();
    Q_EMIT changed();
    // A newer confirmation is left alone.
    m_services.clock.singleShot(feedbackTime, this, [this, said] {
        if (m_feedback == said) {
            m_feedback.reset();
            Q_EMIT feedbackChanged();
        }
    });
}

void NextStepCardModel::askVellmora()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    ask();
}

QCoro::Task<> NextStepCardModel::ask()
{
    // A count instead of a flag: with two requests under way the first reply takes it from 2 to 1,
    // and asking() stays true until the second arrives.
    ++m_asking;
    m_error.reset();
    Q_EMIT askingChanged();
    // Taken before the wait, since the card may be destroyed during it. After resuming, no member
    // may be touched until this pointer has been checked.
    const QPointer<NextStepCardModel> self(this);
    const PlanResult result = co_await m_services.plans.post(m_choice.nowBody(), m_services.model.serverURL());
    if (!self)
        co_return;
    --m_asking;
    if (result.reply) {
        const PlanMessages::NextMove move = PlanMessages::NextMove::read(*result.reply);
        // A reply without an action changes nothing and shows no error.
        if (!move.action.isEmpty())
            m_choice.setVellmora({move.action, move.why, NextStepPick::Source::of(Kind::Vellmora), 10});
    } else {
        // A result with neither reply nor failure still shows a message, that of a default
        // PlanFailure.
        m_error = result.failure ? result.failure->description() : PlanFailure().description();
    }
    Q_EMIT askingChanged();
}

void NextStepCardModel::refresh()
{
    // The passing of time emits no signal of its own: at 12:00 the morning line stops being a
    // candidate, and the page learns it only by reading again.
    Q_EMIT changed();
}
