/*
 * Joins the chosen values with the recorded days to describe the page. Nothing is cached: title
 * and medallions are worked out at each read, and the signals of the two stores tell the view when
 * to read again. The picker works on the same store, so a choice made there comes back through
 * valuesChanged.
 */
#include "ValuesPageModel.h"

#include "Clock.h"
#include "Language.h"
#include "TodayStore.h"
#include "ValueServed.h"
#include "YouStore.h"

using namespace Qt::StringLiterals;

ValuesPageModel::ValuesPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_you(services.you)
    , m_today(services.today)
    , m_clock(services.clock)
    , m_picker(services.you)
{
    // A change of values affects both title and medallions, a change of days the medallions alone.
    connect(&m_you, &YouStore::valuesChanged, this, &ValuesPageModel::valuesChanged);
    connect(&m_you, &YouStore::valuesChanged, this, &ValuesPageModel::medallionsChanged);
    connect(&m_today, &TodayStore::daysChanged, this, &ValuesPageModel::medallionsChanged);
}

QString ValuesPageModel::title() const
{
    const QStringList values = m_you.values();
    if (values.isEmpty())
        return ::tr("Name your orlin.");
    QStringList shown;
    for (const QString &value : values)
        shown.append(::tr(value));
    return shown.join(u" · "_s);
}

QVariantList ValuesPageModel::medallions() const
{
    QVariantList medallions;
    // Read once, so all medallions cover the same fourteen days even if midnight passes during the
    // loop.
    const QDateTime now = m_clock.now();
    for (const QString &value : m_you.values()) {
        // Matching uses the stored value; the translation is for display only.
        const ValueServed::Result served = ValueServed::compute(m_today, value, now);
        medallions.append(QVariantMap{{u"value"_s, value},
                                      {u"label"_s, ::tr(value)},
                                      {u"fill"_s, served.fill},
                                      {u"days"_s, served.days},
                                      {u"caption"_s, caption(served.days)},
                                      {u"tooltip"_s, tooltip(value)},
                                      {u"gold"_s, served.fill > 0.5}});
    }
    return medallions;
}

QString ValuesPageModel::caption(int days)
{
    if (days <= 0)
        return ::tr("Not served yet");
    return trf("%lld day%@ in two weeks", qint64(days), plural(days));
}

QString ValuesPageModel::tooltip(const QString &value)
{
    return trf("Fills as your intentions serve %@ and you keep them. Seven kept days fill it.", ::tr(value));
}
