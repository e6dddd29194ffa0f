/*
 * Works out today's prayer card from the stored amens and saves, the user's defaults, the clock
 * and the prayer library. current() settles the need, reading() picks the prayer for it at the
 * present offset, and title, text, source and saved state follow from that reading. The card's
 * texts and flags share one changed signal, so whatever moves an input, be it a store signal, a
 * default, a tap or the minute tick, ends in emitting it. A completed hold leads to sayAmen(),
 * which records the prayer on display.
 */
#include "TodayPrayerCardModel.h"

#include "Clock.h"
#include "Defaults.h"
#include "Language.h"
#include "PrayerStore.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

const QString TodayPrayerCardModel::useTraditionKey = u"prayerUseTradition"_s;
const QString TodayPrayerCardModel::faithKey = u"faithGuard"_s;

TodayPrayerCardModel::TodayPrayerCardModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_hold(services.clock)
    , m_tick(services.clock.createTimer())
{
    // Repeats, so that one start in setActive() keeps the hour-bound texts up to date minute by
    // minute.
    m_tick->setSingleShot(false);
    connect(m_tick.get(), &Timer::timeout, this, &TodayPrayerCardModel::changed);
    connect(&m_hold, &AmenHold::completed, this, &TodayPrayerCardModel::sayAmen);
    connect(&m_services.store, &PrayerStore::savedChanged, this, &TodayPrayerCardModel::changed);
    connect(&m_services.store, &PrayerStore::amenDaysChanged, this, &TodayPrayerCardModel::changed);
    connect(&m_services.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == faithKey || key == useTraditionKey || key == Prayers::addressKey)
            Q_EMIT changed();
    });
    // Connected to its own signal before outside listeners can be, and Qt calls slots in the order
    // they were connected, so the hold already knows the done state when the page reads the card.
    connect(this, &TodayPrayerCardModel::changed, this, [this] { m_hold.setDone(done()); });
    m_hold.setDone(done());
}

TodayPrayerCardModel::~TodayPrayerCardModel() = default;

QString TodayPrayerCardModel::eyebrow() const
{
    // Goes by local time: 16:59 still reads "Today's prayer", 17:00 reads "Tonight's prayer".
    return m_services.clock.now().toLocalTime().time().hour() < 17 ? ::tr("Today's prayer") : ::tr("Tonight's prayer");
}

bool TodayPrayerCardModel::done() const
{
    // m_said counts in its own right, so a card prayed before midnight stays done after the day
    // turns, until reset().
    return m_said || m_services.store.amenToday();
}

QString TodayPrayerCardModel::status() const
{
    return done() ? ::tr("Prayed today") : ::tr("Under a minute");
}

QString TodayPrayerCardModel::statusSymbol() const
{
    return done() ? u"checkmark.seal.fill"_s : u"clock"_s;
}

std::optional<QString> TodayPrayerCardModel::traditionId() const
{
    return Prayers::libraryID(m_services.defaults.text(faithKey).value_or(QString()));
}

bool TodayPrayerCardModel::useTradition() const
{
    // Unset counts as yes: a user with a tradition gets its prayer until a house chip is tapped.
    return m_services.defaults.boolean(useTraditionKey).value_or(true);
}

QString TodayPrayerCardModel::current() const
{
    if (m_need)
        return *m_need;
    if (useTradition() && traditionId())
        return Prayers::traditionNeed;
    return m_services.prayers.defaultNeed();
}

QVariantList TodayPrayerCardModel::chips() const
{
    QVariantList result;
    const QString now = current();
    if (const std::optional<QString> tradition = traditionId()) {
        result.append(QVariantMap{{u"id"_s, Prayers::traditionNeed},
                                  {u"title"_s, Prayers::traditionName(*tradition)},
                                  {u"on"_s, now == Prayers::traditionNeed}});
    }
    for (const Prayers::Need &need : m_services.prayers.needs())
        result.append(QVariantMap{{u"id"_s, need.id}, {u"title"_s, need.label}, {u"on"_s, now == need.id}});
    return result;
}

std::optional<Prayers::Reading> TodayPrayerCardModel::reading() const
{
    return m_services.prayers.pick(current(), traditionId(), m_offset);
}

QString TodayPrayerCardModel::title() const
{
    const auto shown = reading();
    return shown ? ::tr(shown->title) : QString();
}

QString TodayPrayerCardModel::text() const
{
    const auto shown = reading();
    return shown ? ::tr(shown->text) : QString();
}

QString TodayPrayerCardModel::source() const
{
    const auto shown = reading();
    return shown ? ::tr(shown->source) : QString();
}

bool TodayPrayerCardModel::showAnother() const
{
    return m_services.prayers.count(current(), traditionId()) >= 2;
}

QString TodayPrayerCardModel::label(const QString &need) const
{
    if (need == Prayers::traditionNeed)
        return Prayers::traditionName(traditionId().value_or(QString()));
    for (const Prayers::Need &entry : m_services.prayers.needs()) {
        if (entry.id == need)
            return QLocale().toLower(entry.label);
    }
    return QString();
}

QString TodayPrayerCardModel::anotherHelp() const
{
    return ::trf("The next prayer for %@", label(current()));
}

bool TodayPrayerCardModel::saved() const
{
    const auto shown = reading();
    return shown && m_services.store.isSaved(shown->id);
}

QString TodayPrayerCardModel::saveHelp() const
{
    return saved() ? ::tr("Saved") : ::tr("Save this prayer");
}

QString TodayPrayerCardModel::essenceLine() const
{
    const int days = m_services.store.amenDayCount();
    return ::trf("+ Essence · %lld day%@ of prayer", qint64(days), plural(days));
}

void TodayPrayerCardModel::choose(const QString &id)
{
    // Set before the default is written: a change signal from Defaults during the write then
    // already finds the new need and offset.
    m_need = id;
    m_offset = 0;
    if (id == Prayers::traditionNeed)
        m_services.defaults.setBoolean(useTraditionKey, true);
    else if (traditionId())
        m_services.defaults.setBoolean(useTraditionKey, false);
    Q_EMIT changed();
}

void TodayPrayerCardModel::another()
{
    ++m_offset;
    Q_EMIT changed();
}

void TodayPrayerCardModel::toggleSaved()
{
    if (const auto shown = reading())
        m_services.store.toggleSaved(shown->id);
}

void TodayPrayerCardModel::reset()
{
    // The store's amen is left alone, so done() still holds after a reset when today's amen is
    // recorded there.
    m_need.reset();
    m_offset = 0;
    m_said = false;
    m_hold.release();
    Q_EMIT changed();
}

void TodayPrayerCardModel::setActive(bool active)
{
    if (!active)
        m_tick->stop();
    else if (!m_tick->isActive())
        m_tick->start(1min);
    // The texts may have gone stale while the tick stood still, so they are read again at once.
    if (active)
        Q_EMIT changed();
}

void TodayPrayerCardModel::sayAmen()
{
    // A hold completed with no prayer on display records nothing and leaves m_said as it was.
    if (const auto shown = reading()) {
        m_services.store.amen(*shown);
        m_said = true;
        Q_EMIT changed();
    }
}
