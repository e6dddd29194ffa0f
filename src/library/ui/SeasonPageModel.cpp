/*
 * Answers the pivot-season page from the season kept in DharmaStore and hands the page's actions
 * back to it. No part of the season is cached here: the getters read the store afresh, and its
 * seasonChanged, passed on by the constructor, tells the page to read them again. The page names
 * phases and lists by position, so the two constant tables below turn positions into store values.
 * Texts that carry the companion's name are read again when shown() emits shownChanged.
 */
#include "SeasonPageModel.h"

#include "BrowserOpener.h"
#include "DharmaPageModel.h"
#include "DharmaStore.h"
#include "Language.h"
#include "TimeText.h"

using namespace Qt::StringLiterals;

namespace {

// The order is the page's contract: phase() reports a position in this list, phaseLabels() gives
// the labels in the same order and setPhase() takes such a position back.
const QList<DharmaStore::Phase> phases{DharmaStore::Phase::Ending, DharmaStore::Phase::Between,
                                       DharmaStore::Phase::Beginning};
// Must keep the order of the entries in lists(): the position of an entry there is what add() and
// remove() take, and they look the store's list up here. Swapping two here alone would put a text
// typed under one title into another list.
const QList<DharmaStore::List> allLists{DharmaStore::List::Outgrowing, DharmaStore::List::Holding,
                                        DharmaStore::List::Emerging};

} // namespace

SeasonPageModel::SeasonPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    connect(&m_services.dharma, &DharmaStore::seasonChanged, this, &SeasonPageModel::seasonChanged);
}

QString SeasonPageModel::name() const
{
    // The callback may be unset, and calling an empty std::function would throw; the texts then
    // carry an empty name.
    return m_services.companionName ? m_services.companionName() : QString();
}

bool SeasonPageModel::active() const
{
    return m_services.dharma.season().has_value();
}

QString SeasonPageModel::headerLine() const
{
    return trf("A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season "
               "changes how %@ talks with you.",
               name());
}

QString SeasonPageModel::askHint() const
{
    return trf("Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about "
               "the people involved.",
               name());
}

QString SeasonPageModel::talkTitle() const
{
    return trf("Talk about it with %@", name());
}

QString SeasonPageModel::seasonEyebrow() const
{
    const auto season = m_services.dharma.season();
    if (!season)
        return {};
    return trf("Pivot season · since %@", TimeText::mediumDate(season->since.toLocalTime(), m_services.localeName));
}

int SeasonPageModel::phase() const
{
    const auto season = m_services.dharma.season();
    // Without a season this gives 1, the position of Between.
    return int(phases.indexOf(season ? season->phase : DharmaStore::Phase::Between));
}

QStringList SeasonPageModel::phaseLabels() const
{
    QStringList labels;
    for (const DharmaStore::Phase phase : phases)
        labels.append(::tr(DharmaStore::label(phase)));
    return labels;
}

QVariantList SeasonPageModel::lists() const
{
    const auto entry = [this](DharmaStore::List list, const char *title, const char *placeholder) {
        QStringList items;
        for (const QString &item : m_services.dharma.list(list))
            items.append(::tr(item)); // a text without a translation shows as typed
        return QVariantMap{{u"title"_s, ::tr(title)}, {u"placeholder"_s, ::tr(placeholder)}, {u"items"_s, items}};
    };
    return {
        entry(DharmaStore::List::Outgrowing, QT_TRID_NOOP("Outgrowing"), QT_TRID_NOOP("An identity, a role, a habit…")),
        entry(DharmaStore::List::Holding, QT_TRID_NOOP("Holding steady"), QT_TRID_NOOP("What stays true…")),
        entry(DharmaStore::List::Emerging, QT_TRID_NOOP("Emerging"), QT_TRID_NOOP("Who you're becoming…"))};
}

int SeasonPageModel::listCount()
{
    return int(allLists.size());
}

QVariantMap SeasonPageModel::verse() const
{
    return GitaVerses::verse(u"1.47"_s, {QT_TRID_NOOP("Arjuna sank upon his chariot-seat,"),
                                         QT_TRID_NOOP("And let fall bow and arrows, sick at heart.")});
}

void SeasonPageModel::start()
{
    m_services.dharma.startSeason();
}

void SeasonPageModel::end()
{
    m_services.dharma.endSeason();
}

void SeasonPageModel::setPhase(int index)
{
    // An index outside 0 to 2 is dropped here, since at() needs a valid one.
    if (index >= 0 && index < phases.size())
        m_services.dharma.setPhase(phases.at(index));
}

bool SeasonPageModel::add(int list, const QString &text)
{
    // Checked before at(), which needs a valid position; false also tells the page that nothing
    // was added.
    if (list < 0 || list >= allLists.size())
        return false;
    return m_services.dharma.addItem(allLists.at(list), text);
}

void SeasonPageModel::remove(int list, int index)
{
    if (list >= 0 && list < allLists.size())
        m_services.dharma.removeItem(allLists.at(list), index);
}

void SeasonPageModel::talkFirst()
{
    if (m_services.talk)
        m_services.talk(::tr("A pivot season"), m_services.dharma.leads(),
                        ::tr("I think I might be outgrowing something. Help me tell whether this is a pivot season."));
}

void SeasonPageModel::talkAbout()
{
    if (m_services.talk)
        m_services.talk(::tr("My pivot season"), m_services.dharma.leads(),
                        ::tr("I'm in a pivot season. Help me with where I am in it."));
}

void SeasonPageModel::openSource()
{
    m_services.browser.open(GitaVerses::source());
}
