/*
 * Keeps a draft of ratings and an editing flag, and works out everything else from the day store
 * at each read. rate() fills the draft, save() hands it to the store once no axis of the form is
 * missing, and checkInAgain() and begin() set the draft anew. The store's day changes and the
 * card's own edits share one signal, so a view rereads all its changing properties together.
 */
#include "ZovozCardModel.h"

#include "CheckinAxes.h"
#include "TodayStore.h"

#include "Language.h"

#include <QVariantMap>

#include <algorithm>

ZovozCardModel::ZovozCardModel(TodayStore &today, QObject *parent)
    : QObject(parent)
    , m_today(today)
{
    connect(&m_today, &TodayStore::daysChanged, this, &ZovozCardModel::changed);
}

bool ZovozCardModel::showsForm() const
{
    return m_editing || !m_today.today().checkin;
}

QStringList ZovozCardModel::titles() const
{
    QStringList texts;
    for (TodayAxis axis : TodayKinds::allAxes())
        texts.append(CheckinAxes::title(axis));
    return texts;
}

QStringList ZovozCardModel::hints() const
{
    QStringList texts;
    for (TodayAxis axis : TodayKinds::allAxes())
        texts.append(CheckinAxes::hint(axis));
    return texts;
}

QList<int> ZovozCardModel::ratings() const
{
    QList<int> values;
    // The order of allAxes() is shared with titles(), hints() and rate(), so one index means the
    // same axis in all of them. 0 can only mean unrated, because rate() accepts nothing below 1.
    for (TodayAxis axis : TodayKinds::allAxes())
        values.append(m_draft.value(TodayKinds::rawValue(axis), 0));
    return values;
}

QVariantList ZovozCardModel::marks() const
{
    QVariantList rows;
    for (int rating : ratings())
        rows.append(QVariant::fromValue(CheckinAxes::marks(rating)));
    return rows;
}

bool ZovozCardModel::canSave() const
{
    // Four entries of other names (a check-in from elsewhere) would leave an axis of the form unrated.
    const auto axes = TodayKinds::allAxes();
    return std::all_of(axes.begin(), axes.end(),
                       [this](TodayAxis axis) { return m_draft.contains(TodayKinds::rawValue(axis)); });
}

int ZovozCardModel::score() const
{
    return m_today.zovozScore(m_today.today(), m_today.now()).value_or(0);
}

QString ZovozCardModel::counts() const
{
    const TodayDay day = m_today.today();
    return trf("%lld redirects chosen · %lld blocks held", qint64(day.redirectsChosen), qint64(day.blocksHeld));
}

double ZovozCardModel::barHeight(std::optional<int> score)
{
    // A score of 50 gives 21, while 9 would give 3.78 and is raised to 4.
    return score ? std::max(*score * 0.42, 4.0) : 4.0;
}

QVariantList ZovozCardModel::week() const
{
    QVariantList bars;
    for (const TodayStore::WeekEntry &entry : m_today.week()) {
        // A very low score and a missing one both draw 4 high; "scored" is what tells them apart.
        bars.append(QVariantMap{{QStringLiteral("label"), ::tr(entry.label)},
                                {QStringLiteral("height"), barHeight(entry.score)},
                                {QStringLiteral("scored"), entry.score.has_value()}});
    }
    return bars;
}

void ZovozCardModel::rate(int axis, int value)
{
    const auto axes = TodayKinds::allAxes();
    if (axis < 0 || axis >= axes.size() || value < 1 || value > CheckinAxes::steps)
        return;
    m_draft.insert(TodayKinds::rawValue(axes.at(axis)), value);
    Q_EMIT changed();
}

void ZovozCardModel::save()
{
    if (!canSave())
        return;
    // The store is written before the flag drops, so the signal sent below finds the form closed
    // with the check-in already handed over.
    m_today.checkIn(m_draft);
    m_editing = false;
    Q_EMIT changed();
}

void ZovozCardModel::checkInAgain()
{
    // Without a check-in today the draft becomes empty, and canSave() stays false until the axes
    // are rated.
    m_draft = m_today.today().checkin.value_or(TodayDay::Checkin());
    m_editing = true;
    Q_EMIT changed();
}

void ZovozCardModel::begin()
{
    m_draft.clear();
    m_editing = false;
    Q_EMIT changed();
}
