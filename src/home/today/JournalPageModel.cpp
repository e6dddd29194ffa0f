#include "JournalPageModel.h"

#include "Clock.h"
#include "GuideJournalCard.h"
#include "GuideStore.h"
#include "JournalRules.h"
#include "Language.h"
#include "TodayStore.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

const QString JournalPageModel::otherKey = u"other"_s;

namespace {

// The first answer that is not empty, as written.
QString firstWritten(const std::optional<QStringList> &answers)
{
    for (const QString &answer : answers.value_or(QStringList()))
        if (!answer.isEmpty())
            return answer;
    return {};
}

} // namespace

JournalPageModel::JournalPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    // The statuses and past days follow the day records; the guides' cards follow the guides added.
    connect(&m_services.today, &TodayStore::daysChanged, this, [this] {
        if (m_shown)
            reread();
    });
    connect(&m_services.guides, &GuideStore::installedChanged, this, [this] {
        if (m_shown) {
            rebuildGuides();
            Q_EMIT changed();
        }
    });
}

JournalPageModel::~JournalPageModel() = default;

QList<QObject *> JournalPageModel::guideCards() const
{
    QList<QObject *> cards;
    for (const auto &card : m_guideCards)
        cards.append(card.get());
    return cards;
}

QString JournalPageModel::otherSymbol() const
{
    return m_evening ? u"sunrise"_s : u"moon.stars"_s;
}

// The row translates its title and status.
QString JournalPageModel::otherTitle() const
{
    return QString::fromUtf8(m_evening ? QT_TRID_NOOP("Morning intention") : QT_TRID_NOOP("Evening review"));
}

QString JournalPageModel::otherStatus() const
{
    if (otherDone())
        return QString::fromUtf8(QT_TRID_NOOP("written"));
    return QString::fromUtf8(m_evening ? QT_TRID_NOOP("missed it? write it now") : QT_TRID_NOOP("tonight"));
}

bool JournalPageModel::otherDone() const
{
    const TodayStore::Day today = m_services.today.today();
    return JournalRules::filled(m_evening ? today.amAnswers : today.pmAnswers);
}

void JournalPageModel::shown()
{
    m_shown = true;
    m_evening = JournalRules::isEvening(m_services.clock.now());
    m_open.clear();
    // The view being built is bound to the cards of the last visit until it sees the change; they must outlive it.
    if (m_otherCard)
        retire(m_otherCard.release());
    if (m_card)
        retire(m_card.release());
    m_card = m_services.newCard(m_evening);
    m_card->appear();
    rebuildGuides();
    reread();
}

void JournalPageModel::hidden()
{
    m_shown = false;
    keepWritten();
}

void JournalPageModel::keepWritten()
{
    if (m_card)
        m_card->disappear();
    if (m_otherCard)
        m_otherCard->disappear();
}

void JournalPageModel::toggle(const QString &key)
{
    m_open = m_open == key ? QString() : key;
    if (m_otherCard && !otherOpen()) {
        m_otherCard->disappear();
        // Its view goes once the page has seen the change; the card must outlive it.
        retire(m_otherCard.release());
    }
    if (otherOpen() && !m_otherCard) {
        m_otherCard = m_services.newCard(!m_evening);
        m_otherCard->appear();
    }
    reread();
}

void JournalPageModel::retire(QObject *card)
{
    // Parented, so that a card whose deletion is still pending goes with the page model at the latest.
    card->setParent(this);
    card->deleteLater();
}

void JournalPageModel::rebuildGuides()
{
    // The views of the old cards go once the page has seen the change; the cards must outlive them.
    for (auto &card : m_guideCards)
        retire(card.release());
    m_guideCards.clear();
    for (const GuideManifest &guide : m_services.guides.journaling(m_evening))
        m_guideCards.push_back(std::make_unique<GuideJournalCard>(guide, m_evening, m_services.guides));
}

void JournalPageModel::reread()
{
    const QDateTime now = m_services.clock.now().toLocalTime();
    QList<QDate> dates;
    QList<TodayStore::Day> records;
    for (int back = 1; back <= pastDayCount; ++back) {
        const QDate date = now.date().addDays(-back);
        const auto found = m_services.today.days().constFind(TodayStore::dayKey(date));
        if (found == m_services.today.days().constEnd() || (!found->amAnswers && !found->pmAnswers))
            continue;
        dates.append(date);
        records.append(*found);
    }
    const QStringList titles = JournalRules::weekdayDates(dates, m_services.localeName);
    m_pastDays.clear();
    for (qsizetype i = 0; i < dates.size(); ++i) {
        const TodayStore::Day &day = records.at(i);
        QStringList status;
        if (JournalRules::filled(day.amAnswers))
            status.append(::tr("morning"));
        if (JournalRules::filled(day.pmAnswers))
            status.append(::tr("evening"));
        const QString key = TodayStore::dayKey(dates.at(i));
        const QString morning = firstWritten(day.amAnswers);
        const QString evening = firstWritten(day.pmAnswers);
        m_pastDays.append(QVariantMap{
            {u"key"_s, key},
            {u"title"_s, titles.at(i)},
            {u"status"_s, status.join(u" · "_s)},
            {u"open"_s, m_open == key},
            {u"morning"_s, day.amAnswers && !morning.isEmpty() ? trf("Morning: %@", morning) : QString()},
            {u"evening"_s, day.pmAnswers && !evening.isEmpty() ? trf("Evening: %@", evening) : QString()},
        });
    }
    Q_EMIT changed();
}
