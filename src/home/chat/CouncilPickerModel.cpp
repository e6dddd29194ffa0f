/*
 * Holds the ticked member ids in a set while the sheet is open, between a load from Defaults and a
 * save back to it. open() and useStartingCircle() replace the whole set through known(), and
 * setChosen() changes one id. Each real change emits chosenChanged, on which the member list, the
 * count and the gate are read again.
 */
#include "CouncilPickerModel.h"

#include "Defaults.h"
#include "Language.h"

using namespace Qt::StringLiterals;

const QString CouncilPickerModel::chosenKey = u"councilMemberIds"_s;

CouncilPickerModel::CouncilPickerModel(Defaults &defaults, const std::optional<Council::Roster> &roster,
                                       QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_roster(roster)
{
    open();
}

// Returns an empty set without a roster; repeated ids collapse into one.
QSet<QString> CouncilPickerModel::known(const QStringList &ids) const
{
    QSet<QString> set;
    if (!m_roster)
        return set;
    for (const Council::Member &member : m_roster->members) {
        if (ids.contains(member.id))
            set.insert(member.id);
    }
    return set;
}

void CouncilPickerModel::open()
{
    // An empty stored list counts as none, so it also brings up the starting circle.
    const QStringList stored = m_defaults.textList(chosenKey).value_or(QStringList());
    // Ids the roster no longer lists are left out here, so the count and the gate match what a save keeps.
    m_chosen = known(stored.isEmpty() && m_roster ? m_roster->templateIds : stored);
    Q_EMIT chosenChanged();
}

QVariantList CouncilPickerModel::members() const
{
    QVariantList list;
    if (!m_roster)
        return list;
    for (const Council::Member &member : m_roster->members)
        list.append(QVariantMap{{u"id"_s, member.id},
                                {u"name"_s, ::tr(member.name)},
                                {u"motto"_s, ::tr(member.motto)},
                                {u"chosen"_s, m_chosen.contains(member.id)}});
    return list;
}

QString CouncilPickerModel::countText() const
{
    return tooFew() ? trf("%lld chosen · pick at least 3", qint64(chosenCount()))
                    : trf("%lld chosen", qint64(chosenCount()));
}

QStringList CouncilPickerModel::chosenIds() const
{
    QStringList ids;
    if (!m_roster)
        return ids;
    // A QSet keeps no order, so the roster is walked to give the ids a stable one.
    for (const Council::Member &member : m_roster->members) {
        if (m_chosen.contains(member.id))
            ids.append(member.id);
    }
    return ids;
}

void CouncilPickerModel::setChosen(const QString &id, bool chosen)
{
    // Only ticking needs a known id; unticking an unknown one finds nothing to remove and emits
    // nothing.
    if (chosen && known({id}).isEmpty())
        return;
    // Must be worked out before the insert below, after which contains() would be true in either
    // case.
    const bool changed = chosen ? !m_chosen.contains(id) : m_chosen.remove(id);
    if (chosen)
        m_chosen.insert(id);
    if (changed)
        Q_EMIT chosenChanged();
}

void CouncilPickerModel::useStartingCircle()
{
    m_chosen = m_roster ? known(m_roster->templateIds) : QSet<QString>();
    Q_EMIT chosenChanged();
}

bool CouncilPickerModel::save()
{
    // Without a roster nothing can be ticked, so this returns false and the stored list stays as
    // it was.
    if (tooFew())
        return false;
    m_defaults.setTextList(chosenKey, chosenIds());
    return true;
}
