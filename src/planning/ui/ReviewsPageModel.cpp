/*
 * Shows one period's review and asks a server to write it. Store signals and period changes both
 * end in refresh(), which copies the period's material and review out of the store; the text
 * getters read those copies and follow the single changed() signal. run() starts request(), which
 * sends the material, passes a reply to store() and only then touches the page again, provided the
 * page still exists and still shows the same card.
 */
#include "ReviewsPageModel.h"

#include "EssenceLedger.h"
#include "Language.h"
#include "PlanClient.h"
#include "PlanMessages.h"

#include "AppModel.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const TodayPeriod allPeriods[] = {TodayPeriod::Day, TodayPeriod::Week, TodayPeriod::Month, TodayPeriod::Year};

// One text for each period, in the order day, week, month, year.
QString byPeriod(TodayPeriod period, const char *day, const char *week, const char *month, const char *year)
{
    // The texts arrive as untranslated ids and are looked up here on each call, so callers mark
    // them with QT_TRID_NOOP instead of translating them.
    switch (period) {
    case TodayPeriod::Day:
        return ::tr(day);
    case TodayPeriod::Week:
        return ::tr(week);
    case TodayPeriod::Month:
        return ::tr(month);
    case TodayPeriod::Year:
        return ::tr(year);
    }
    // Reached only by a value that is none of the four periods.
    return {};
}

} // namespace

ReviewsPageModel::ReviewsPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    connect(&m_services.today, &TodayStore::reviewsChanged, this, &ReviewsPageModel::refresh);
    connect(&m_services.today, &TodayStore::daysChanged, this, &ReviewsPageModel::refresh);
    refresh();
}

void ReviewsPageModel::refresh()
{
    // Both copies are replaced before changed() goes out, so a binding never sees one period's
    // counts beside another period's review.
    m_material = m_services.today.material(m_period);
    m_today = m_services.today.review(m_period);
    Q_EMIT changed();
}

void ReviewsPageModel::setPeriod(int period)
{
    // Day must stay the lowest enumerator and Year the highest for this range check to hold; a
    // value outside is ignored and the current card stays.
    if (period < int(Period::Day) || period > int(Period::Year))
        return;
    m_period = Period(period);
    // The count rises even when the same period is chosen again, so a request still waiting no
    // longer matches and cannot alter the new card. Clearing m_busy lets the new card start its
    // own request meanwhile.
    ++m_card;
    m_busy = false;
    m_error.clear();
    refresh();
}

void ReviewsPageModel::shown()
{
    setPeriod(int(Period::Week));
}

QVariantList ReviewsPageModel::periods()
{
    QVariantList options;
    for (TodayPeriod period : allPeriods)
        options.append(QVariant(QVariantList{int(period), byPeriod(period, QT_TRID_NOOP("Day"), QT_TRID_NOOP("Week"),
                                                                   QT_TRID_NOOP("Month"), QT_TRID_NOOP("Year"))}));
    return options;
}

QString ReviewsPageModel::eyebrow() const
{
    return byPeriod(m_period, QT_TRID_NOOP("daily zovoz review"), QT_TRID_NOOP("weekly zovoz review"),
                    QT_TRID_NOOP("monthly zovoz review"), QT_TRID_NOOP("yearly zovoz review"));
}

QString ReviewsPageModel::doneText() const
{
    // The cast makes the argument the 64-bit type that %lld expects.
    return trf("%lld done", qint64(m_material.wins.size()));
}

QString ReviewsPageModel::appreciatedText() const
{
    return trf("%lld appreciated", qint64(m_material.appreciations.size()));
}

QString ReviewsPageModel::redirectsText() const
{
    return trf("%lld redirects", qint64(m_material.redirects));
}

QString ReviewsPageModel::wins() const
{
    // Empty without a stored review; reviewed() is what tells that apart from a review whose text
    // is empty.
    return m_today ? ::tr(m_today->wins) : QString();
}

QString ReviewsPageModel::adjust() const
{
    return m_today ? ::tr(m_today->adjust) : QString();
}

QString ReviewsPageModel::focus() const
{
    return m_today ? ::tr(m_today->focus) : QString();
}

QString ReviewsPageModel::focusLabel() const
{
    return byPeriod(m_period, QT_TRID_NOOP("Next day"), QT_TRID_NOOP("Next week"), QT_TRID_NOOP("Next month"),
                    QT_TRID_NOOP("Next year"));
}

QString ReviewsPageModel::explanation() const
{
    return byPeriod(m_period,
                    QT_TRID_NOOP("Your Vellmora reads this day's check-ins, finished tasks and appreciations, then "
                                 "names your wins, one change, and your focus."),
                    QT_TRID_NOOP("Your Vellmora reads this week's check-ins, finished tasks and appreciations, then "
                                 "names your wins, one change, and your focus."),
                    QT_TRID_NOOP("Your Vellmora reads this month's check-ins, finished tasks and appreciations, then "
                                 "names your wins, one change, and your focus."),
                    QT_TRID_NOOP("Your Vellmora reads this year's check-ins, finished tasks and appreciations, then "
                                 "names your wins, one change, and your focus."));
}

QString ReviewsPageModel::runLabel() const
{
    return byPeriod(m_period, QT_TRID_NOOP("Ridid my day"), QT_TRID_NOOP("Ridid my week"),
                    QT_TRID_NOOP("Ridid my month"), QT_TRID_NOOP("Ridid my year"));
}

void ReviewsPageModel::run()
{
    if (!m_busy)
        request();
}

// Static and free of page state, so request() can call it after the page is gone. It does not
// check for an earlier review: a second reply replaces the first, and paying essence once rests on
// earn() getting the same "review:" key each time.
void ReviewsPageModel::store(TodayStore &today, EssenceLedger &essence, Period period, const QString &key,
                             const QJsonObject &reply)
{
    const PlanMessages::Review review = PlanMessages::Review::read(reply);
    today.setReview(key, {review.wins, review.adjust, review.focus, today.now()});
    today.save();
    QString label = TodayKinds::adjective(period);
    // Indexing the first character needs a non-empty adjective.
    label[0] = label[0].toUpper();
    essence.earn(EssenceKind::deepReflection, label + u" zovoz review"_s, u"review:"_s + key);
}

QCoro::Task<> ReviewsPageModel::request()
{
    m_busy = true;
    m_error.clear();
    Q_EMIT changed();

    // What the reply needs is taken now: the stores outlive any card, the key is that of the period asked about.
    TodayStore &today = m_services.today;
    EssenceLedger &essence = m_services.essence;
    const Period period = m_period;
    // The key is fixed before the wait: a daily review asked for at 23:59 and answered at 00:01 is
    // stored under the day it was asked for.
    const QString key = TodayStore::periodKey(period, today.now());
    const TodayStore::Material material = today.material(period);
    PlanMessages::ReviewMaterial sent{
        TodayKinds::rawValue(period), {}, material.zovoz, material.wins, material.appreciations, material.redirects};
    for (const TodayStore::Goal &goal : today.goals())
        sent.goals.append({goal.title, goal.progress});
    const quint64 card = m_card;
    // Goes null if the page is destroyed during the wait; until it has been checked, the code
    // after co_await may use only locals.
    const QPointer<ReviewsPageModel> self(this);

    const PlanResult result =
        co_await m_services.client.post(PlanMessages::reviewBody(sent), m_services.model.serverURL());
    if (result.reply)
        store(today, essence, period, key, *result.reply);
    // A changed card number means another card is showing, whose busy flag and error must not be
    // overwritten by this outcome.
    if (!self || self->m_card != card)
        co_return;
    self->m_busy = false;
    if (result.failure)
        self->m_error = result.failure->description();
    Q_EMIT self->changed();
}
