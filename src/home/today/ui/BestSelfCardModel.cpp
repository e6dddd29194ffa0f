/*
 * Builds the card's texts, scores and step tiles on demand from several stores, keeping only the
 * usual score for a day and the last medallion name. Changes to day records or habits drop that
 * kept score, refresh the breakdown's model and then announce a change; goals, values and the
 * statement just announce one. Open steps come from the parts of the day score, and pressing one
 * passes its part id to go(), which picks a panel, a statistic or a page. The medallion has a
 * signal of its own, apart from the rest of the card.
 */
#include "BestSelfCardModel.h"

#include "DayPanels.h"
#include "DharmaStore.h"
#include "HabitStore.h"
#include "Language.h"
#include "Momentum.h"
#include "Page.h"
#include "StatPresenter.h"
#include "Text.h"
#include "TodayStore.h"
#include "VisionFolder.h"
#include "YouStore.h"

#include <QHash>
#include <QVariantMap>

#include <algorithm>

namespace {

const QString separator = QStringLiteral(" · ");

// The Ridid fragment of the now line for each phase Momentum names, so that each language words the phase in its
// own place in the sentence.
const char *rididFragment(const QString &phase)
{
    // The keys have to equal the untranslated phase text Momentum returns; a phase not listed here
    // is worded as starting out.
    static const QHash<QString, const char *> fragments{
        {QStringLiteral("Starting out"), QT_TRID_NOOP("Ridid %lld, starting out")},
        {QStringLiteral("Recalibrating"), QT_TRID_NOOP("Ridid %lld, recalibrating")},
        {QStringLiteral("Finding rhythm"), QT_TRID_NOOP("Ridid %lld, finding rhythm")},
        {QStringLiteral("Building momentum"), QT_TRID_NOOP("Ridid %lld, building momentum")},
        {QStringLiteral("In flow"), QT_TRID_NOOP("Ridid %lld, in flow")},
    };
    return fragments.value(phase, QT_TRID_NOOP("Ridid %lld, starting out"));
}

} // namespace

// medallionName() reads m_services while the members are still being initialised, so m_services
// has to stay declared ahead of m_medallion.
BestSelfCardModel::BestSelfCardModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_dayScore(services.today, &services.habits)
    , m_scoreModel(services.today, &services.habits)
    , m_medallion(medallionName())
{
    // The kept usual score must go before the signal is sent, or the texts reread in answer to it
    // would still compare against the old value.
    const auto redraw = [this] {
        forgetUsual();
        m_scoreModel.refresh();
        Q_EMIT changed();
    };
    connect(&m_services.today, &TodayStore::daysChanged, this, redraw);
    // This and the two text sources below go straight to the signal and leave the kept usual score
    // in place.
    connect(&m_services.today, &TodayStore::goalsChanged, this, &BestSelfCardModel::changed);
    connect(&m_services.habits, &HabitStore::habitsChanged, this, redraw);
    connect(&m_services.habits, &HabitStore::logChanged, this, redraw);
    connect(&m_services.you, &YouStore::valuesChanged, this, &BestSelfCardModel::changed);
    connect(&m_services.dharma, &DharmaStore::statementChanged, this, &BestSelfCardModel::changed);
    connect(&m_services.vision, &VisionStore::itemsChanged, this, &BestSelfCardModel::itemsChanged);
}

QString BestSelfCardModel::bestLine() const
{
    // The user's own words are shown as written.
    const QString statement = Text::trimWhite(m_services.dharma.statement());
    // A statement of nothing but white space is empty once trimmed, so the line falls back to the
    // first goal.
    if (!statement.isEmpty())
        return statement;
    const QList<TodayGoal> &goals = m_services.today.goals();
    if (goals.isEmpty())
        return {};
    return trf("Someone who can %@", Text::lowerFirst(Text::trimWhite(goals.first().title)));
}

QString BestSelfCardModel::values() const
{
    return m_services.you.values().join(separator).toUpper();
}

int BestSelfCardModel::score() const
{
    return m_dayScore.score(m_services.today.now());
}

std::optional<int> BestSelfCardModel::usual() const
{
    const QDateTime now = m_services.today.now();
    const QString day = TodayStore::dayKey(now);
    // Two levels of optional are at work: an empty outer one means not worked out yet, an empty
    // inner one means worked out with no usual score, which is kept as well. Comparing the day key
    // brings a new calculation when the date changes, even if no store has signalled.
    if (!m_usual || m_usual->first != day)
        m_usual.emplace(day, m_dayScore.usual(now));
    return m_usual->second;
}

QString BestSelfCardModel::usualHelp() const
{
    const std::optional<int> value = usual();
    return value ? trf("Your usual: %lld", *value) : QString();
}

QString BestSelfCardModel::pointsText() const
{
    const int points = score();
    // A score of 99 leaves 1 and takes the singular form; 100 or more gets the closing sentence,
    // so the count shown never reaches zero or below.
    return points < 100 ? trn("%n points to go", "%n point to go", 100 - points) : ::tr("A full day as your best self");
}

QString BestSelfCardModel::comparison() const
{
    const std::optional<int> value = usual();
    if (!value)
        return {};
    // The sign picks the wording and is then removed: -7 reads as 7 below your usual.
    const int above = DayScore::pointsAboveUsual(score(), *value);
    const QString text = above == 0  ? ::tr("right on your usual")
                         : above > 0 ? trf("%lld above your usual", above)
                                     : trf("%lld below your usual", -above);
    return QStringLiteral("· ") + text;
}

QString BestSelfCardModel::nowLine() const
{
    const QDateTime now = m_services.today.now();
    const TodayDay today = m_services.today.today();
    QStringList fragments;
    const QList<TodayQuestion> &questions = TodayJournalSet::morning().items;
    // The first morning answer is quoted only if it is one of the first question's fixed choices,
    // since only those have a translation to look up. The checks run in this order because each
    // one makes the access in the next valid.
    if (today.amAnswers && !today.amAnswers->isEmpty() && !questions.isEmpty() && questions.first().choices &&
        questions.first().choices->contains(today.amAnswers->first()))
        fragments.append(trf("Feeling %@", ::tr(today.amAnswers->first()).toLower()));
    const HabitTally::Count tally = m_services.habits.todayTally(now);
    // With no habit due the fragment is left out, so "0 of 0 habits" does not appear.
    if (tally.due > 0)
        fragments.append(trf("%lld of %lld habits", tally.done, tally.due));
    // The phase selects a whole sentence fragment, and the score fills its placeholder.
    if (const std::optional<int> ridid = m_services.today.zovozScore(today, now))
        fragments.append(trf(rididFragment(Momentum::phase(ridid)), *ridid));
    return fragments.isEmpty() ? ::tr("Nothing logged yet today") : fragments.join(separator);
}

QString BestSelfCardModel::medallionHelp() const
{
    return named() ? ::tr("See who you're becoming") : ::tr("Write who you want to be");
}

int BestSelfCardModel::remaining(const DayScorePart &part)
{
    return part.worth - part.points();
}

QList<BestSelfCardModel::Step> BestSelfCardModel::stepList() const
{
    QList<Step> steps;
    // A part without an open hint has nothing left to offer as a step and is skipped.
    for (const DayScorePart &part : m_dayScore.parts(m_services.today.now()))
        if (const std::optional<QString> hint = part.openHint())
            steps.append({part.id, *hint, remaining(part)});
    // Remaining points of 10, 20 and 10 come out as 20, 10, 10, with the earlier part still first
    // of the two tens.
    std::stable_sort(steps.begin(), steps.end(), [](const Step &a, const Step &b) { return a.points > b.points; });
    return steps.mid(0, maxSteps);
}

QVariantList BestSelfCardModel::steps() const
{
    QVariantList rows;
    // The map is built before it is appended, so rows.size() + 1 gives 1 for the first step.
    for (const Step &step : stepList())
        rows.append(QVariantMap{{QStringLiteral("id"), step.id},
                                {QStringLiteral("number"), rows.size() + 1},
                                {QStringLiteral("symbol"), symbol(step.id)},
                                {QStringLiteral("title"), ::tr(step.title)},
                                {QStringLiteral("points"), step.points}});
    return rows;
}

QString BestSelfCardModel::symbol(const QString &partId)
{
    static const QHash<QString, QString> symbols{
        {QStringLiteral("intention"), QStringLiteral("sun.max")},
        {QStringLiteral("kept"), QStringLiteral("checkmark.seal")},
        {QStringLiteral("zovoz"), QStringLiteral("circle.circle")},
        {QStringLiteral("am"), QStringLiteral("sunrise")},
        {QStringLiteral("pm"), QStringLiteral("moon.stars")},
        {QStringLiteral("habits"), QStringLiteral("checklist")},
        {QStringLiteral("practice"), QStringLiteral("hands.and.sparkles")},
    };
    // A part id missing from the table still gets a plain list symbol, so a new part shows an icon
    // before it is added here.
    return symbols.value(partId, QStringLiteral("list.bullet"));
}

QString BestSelfCardModel::medallionName(const QList<VisionStore::Item> &items)
{
    // The check on the stored name keeps one that carries a path from reaching the view, which
    // then gets an empty name as if there were no picture.
    if (items.isEmpty() || !VisionFolder::isBareName(items.first().file))
        return {};
    return items.first().file;
}

void BestSelfCardModel::go(const QString &partId)
{
    using Page::Id;
    static const QHash<QString, Id> pages{
        {QStringLiteral("am"), Id::Journal},
        {QStringLiteral("pm"), Id::Journal},
        {QStringLiteral("habits"), Id::Habits},
        {QStringLiteral("practice"), Id::Prayers},
    };
    // These three parts are done in a panel or the statistics rather than on a page. The rest go
    // through the table above, and an id it does not know leads to the Today page.
    if (partId == u"intention")
        m_services.panels.presentDawn();
    else if (partId == u"kept")
        m_services.panels.presentEvening();
    else if (partId == u"zovoz")
        m_services.stats.setKind(StatPresenter::StatKind::Zovoz);
    else
        Page::show(m_services.defaults, pages.value(partId, Id::Today));
}

void BestSelfCardModel::openStep(int index)
{
    // The list is built afresh at the press, so the index counts in the present order, and one
    // beyond the end of a list that has since shrunk does nothing.
    const QList<Step> steps = stepList();
    if (index >= 0 && index < steps.size())
        go(steps.at(index).id);
}

void BestSelfCardModel::openMedallion()
{
    // The same test chooses the tooltip in medallionHelp(), so the two have to change together.
    Page::show(m_services.defaults, named() ? Page::Id::Vision : Page::Id::Dharma);
}

void BestSelfCardModel::writeDharma()
{
    Page::show(m_services.defaults, Page::Id::Dharma);
}

void BestSelfCardModel::refresh()
{
    // Takes the same steps in the same order as the constructor's redraw. It matters without any
    // store signal too, since the score is worked out for the current time.
    forgetUsual();
    m_scoreModel.refresh();
    Q_EMIT changed();
}

void BestSelfCardModel::itemsChanged()
{
    // Items can change without touching the first one; comparing names spares the view a needless
    // reload of its picture.
    const QString name = medallionName();
    if (name != m_medallion) {
        m_medallion = name;
        Q_EMIT medallionChanged();
    }
}
