/*
 * Turns the state of WisdomScroll into what the wisdom page shows and passes the page's actions on
 * to it. content() boils that state down to one case; showCards() fills the card list by it, and
 * the error text, paging and steps depend on it too. The scroll's signals drive both the list and
 * the page's own signals. Row numbers from the page refer to the card list, so the row actions
 * look cards up there through cardAt(), whether browsing or searching. The current and copied
 * cards are kept by id.
 */
#include "WisdomScrollPageModel.h"

#include "BrowserOpener.h"
#include "Clock.h"
#include "Language.h"
#include "WisdomReplies.h"
#include "WisdomScroll.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The chips follow this order, and the empty key in front stands for all topics. A key added here
// needs its words among the labels below, where the translation tables find them.
const QStringList WisdomScrollPageModel::topics{QString(),       u"inner_work"_s,   u"resilience"_s, u"letting_go"_s,
                                                u"love"_s,       u"habits"_s,       u"mindset"_s,    u"mortality"_s,
                                                u"ethics"_s,     u"nature"_s,       u"time"_s,       u"learning"_s,
                                                u"creativity"_s, u"breaking_free"_s};

namespace {

// The chip labels, for the translation tables; topicLabel() makes them from the keys.
[[maybe_unused]] constexpr const char *chipLabels[] = {
    QT_TRID_NOOP("All"),        QT_TRID_NOOP("Inner Work"),   QT_TRID_NOOP("Resilience"), QT_TRID_NOOP("Letting Go"),
    QT_TRID_NOOP("Love"),       QT_TRID_NOOP("Habits"),       QT_TRID_NOOP("Mindset"),    QT_TRID_NOOP("Mortality"),
    QT_TRID_NOOP("Ethics"),     QT_TRID_NOOP("Nature"),       QT_TRID_NOOP("Time"),       QT_TRID_NOOP("Learning"),
    QT_TRID_NOOP("Creativity"), QT_TRID_NOOP("Breaking Free")};

} // namespace

WisdomScrollPageModel::WisdomScrollPageModel(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    WisdomScroll *scroll = &m_parts.scroll;
    // The list is filled before the page hears of it, so that a page reading the new content finds
    // the matching cards.
    const auto changed = [this] {
        showCards();
        Q_EMIT contentChanged();
    };
    connect(scroll, &WisdomScroll::cardsChanged, this, changed);
    connect(scroll, &WisdomScroll::resultsChanged, this, changed);
    connect(scroll, &WisdomScroll::failedChanged, this, changed);
    connect(scroll, &WisdomScroll::searchFailedChanged, this, changed);
    // A query can switch between browsing and searching, which alters the chips and the content as
    // well as the query itself.
    connect(scroll, &WisdomScroll::queryChanged, this, [this, changed] {
        Q_EMIT queryChanged();
        Q_EMIT chipsChanged();
        changed();
    });
    connect(scroll, &WisdomScroll::topicChanged, this, &WisdomScrollPageModel::chipsChanged);
    connect(scroll, &WisdomScroll::searchingChanged, this, &WisdomScrollPageModel::searchingChanged);
    connect(scroll, &WisdomScroll::loadingChanged, this, &WisdomScrollPageModel::loadingMoreChanged);
    connect(scroll, &WisdomScroll::savedChanged, this, [this] { m_list.setSaved(m_parts.scroll.saved()); });
    // No signal announces what the scroll held before the connections were made, so saved ids and
    // cards are read once here.
    m_list.setSaved(scroll->saved());
    showCards();
}

WisdomScrollPageModel::Content WisdomScrollPageModel::content() const
{
    const WisdomScroll &scroll = m_parts.scroll;
    if (!scroll.searchActive()) {
        // A failure comes before cards: a failed load shows LoadFailed even when earlier cards are
        // still held.
        if (scroll.failed())
            return Content::LoadFailed;
        return scroll.cards().isEmpty() ? Content::Waiting : Content::Browsing;
    }
    if (scroll.searchFailed())
        return Content::SearchFailed;
    // Absent results mean the answer is still out; a present but empty list means nothing was
    // found.
    if (!scroll.results())
        return Content::Waiting;
    return scroll.results()->isEmpty() ? Content::EmptySearch : Content::Results;
}

void WisdomScrollPageModel::showCards()
{
    // In the cases other than Browsing and Results the list is emptied, so cardAt() finds no card
    // and the row actions do nothing.
    const Content shown = content();
    if (shown == Content::Browsing)
        m_list.setCards(m_parts.scroll.cards());
    else if (shown == Content::Results)
        m_list.setCards(*m_parts.scroll.results());
    else
        m_list.setCards({});
}

QString WisdomScrollPageModel::query() const
{
    return m_parts.scroll.query();
}

void WisdomScrollPageModel::setQuery(const QString &query)
{
    m_parts.scroll.setQuery(query);
}

bool WisdomScrollPageModel::searching() const
{
    return m_parts.scroll.searching();
}

bool WisdomScrollPageModel::searchActive() const
{
    return m_parts.scroll.searchActive();
}

bool WisdomScrollPageModel::loadingMore() const
{
    return m_parts.scroll.loading() && content() == Content::Browsing;
}

QVariantList WisdomScrollPageModel::chips() const
{
    QVariantList chips;
    const bool searchActive = m_parts.scroll.searchActive();
    for (const QString &key : topics) {
        // While a search is active no chip is on, whatever the topic.
        chips.append(QVariantMap{{u"key"_s, key},
                                 {u"label"_s, topicLabel(key)},
                                 {u"active"_s, !searchActive && m_parts.scroll.topic() == key}});
    }
    return chips;
}

QString WisdomScrollPageModel::topicLabel(const QString &key)
{
    // The words double as the translation key: "letting_go" is looked up as "Letting Go".
    return key.isEmpty() ? ::tr("All") : ::tr(WisdomCardList::topicWords(key));
}

QString WisdomScrollPageModel::headerLine() const
{
    return ::trf("The same library as %@: every line is public domain and names its source.", m_parts.site.host());
}

QString WisdomScrollPageModel::siteLabel() const
{
    return ::trf("Open %@", m_parts.site.host());
}

QString WisdomScrollPageModel::lessonLinkLabel() const
{
    return ::trf("On %@", m_parts.site.host());
}

QString WisdomScrollPageModel::countLine() const
{
    const std::optional<QList<ScrollCard>> &results = m_parts.scroll.results();
    return ::trf("%lld found for “%@”", qint64(results ? results->size() : 0), m_parts.scroll.trimmedQuery());
}

QString WisdomScrollPageModel::emptyLine() const
{
    return ::trf("Nothing yet for “%@”.", m_parts.scroll.trimmedQuery());
}

QString WisdomScrollPageModel::errorText() const
{
    switch (content()) {
    case Content::LoadFailed:
        return ::tr("Wisdom Scroll didn't load. Check your connection and try again.");
    case Content::SearchFailed:
        return ::tr("Search didn't load. Check your connection and try again.");
    default:
        return QString();
    }
}

QString WisdomScrollPageModel::searchKeycap() const
{
    return shortcutText(u"Ctrl+F"_s);
}

QString WisdomScrollPageModel::copyText(const ScrollCard &card)
{
    return u"\u201C"_s + card.text + u"\u201D \u2014 "_s + card.author;
}

void WisdomScrollPageModel::shown()
{
    if (m_parts.scroll.cards().isEmpty())
        m_parts.scroll.reload();
}

void WisdomScrollPageModel::chooseTopic(const QString &key)
{
    // A tapped topic ends a search; with a query left in place the page would stay on the search.
    m_parts.scroll.setQuery(QString());
    m_parts.scroll.setTopic(key);
}

void WisdomScrollPageModel::retry()
{
    if (content() == Content::SearchFailed)
        m_parts.scroll.scheduleSearch();
    else
        m_parts.scroll.reload();
}

int WisdomScrollPageModel::step(int delta)
{
    const QList<ScrollCard> &cards = m_parts.scroll.cards();
    // Steps work on browsed cards only; -1 tells the page there is no card to move to.
    if (cards.isEmpty() || content() != Content::Browsing)
        return -1;
    // The first card of an id; a current card no longer listed counts as none.
    const auto found =
        std::find_if(cards.cbegin(), cards.cend(), [this](const ScrollCard &card) { return card.id == m_current; });
    const qsizetype position = m_current.isEmpty() || found == cards.cend() ? -1 : found - cards.cbegin();
    // No current card counts as -1, so a step of 1 lands on row 0, and a step of -1 gives -2, held
    // at 0. With 5 cards, a step of 1 from row 4 gives 5, held at 4.
    const int target = int(std::clamp<qsizetype>(position + delta, 0, cards.size() - 1));
    m_current = cards.at(target).id;
    m_list.setCurrent(m_current);
    m_parts.scroll.loadMoreIfNeeded(cards.at(target));
    return target;
}

// The pointer leads into the list's own cards and holds only until they change, so callers use it
// at once.
const ScrollCard *WisdomScrollPageModel::cardAt(int row) const
{
    return row >= 0 && row < m_list.cards().size() ? &m_list.cards().at(row) : nullptr;
}

void WisdomScrollPageModel::cardShown(int row)
{
    if (const ScrollCard *card = cardAt(row); card && content() == Content::Browsing)
        m_parts.scroll.loadMoreIfNeeded(*card);
}

void WisdomScrollPageModel::toggleSave(int row)
{
    if (const ScrollCard *card = cardAt(row))
        m_parts.scroll.toggleSave(*card);
}

void WisdomScrollPageModel::talk(int row)
{
    const ScrollCard *card = cardAt(row);
    if (!card || !m_parts.talk)
        return;
    m_parts.talk(u"Wisdom Scroll"_s,
                 {u"A line from Wisdom Scroll: \""_s + card->text + u"\" ("_s + card->author + u")"_s},
                 u"This line stayed with me. Help me live it today. "_s);
}

void WisdomScrollPageModel::copy(int row)
{
    const ScrollCard *card = cardAt(row);
    if (!card)
        return;
    if (m_parts.copy)
        m_parts.copy(copyText(*card));
    // Copied out of the card, since the timer fires later, when the pointer may no longer hold.
    const QString id = card->id;
    m_copied.insert(id);
    m_list.setCopied(m_copied);
    // Every press has its own reset: the first one ends the confirmation.
    m_parts.clock.singleShot(copiedFor, this, [this, id] {
        // After two quick presses the second timer finds the id already gone, and setCopied() then
        // sees no change.
        m_copied.remove(id);
        m_list.setCopied(m_copied);
    });
}

void WisdomScrollPageModel::openLink(int row)
{
    const ScrollCard *card = cardAt(row);
    if (!card)
        return;
    // A lesson opens its lesson link, other cards their source; a card whose link is empty opens
    // nothing.
    const QUrl link = card->isLesson() ? card->lesson : card->source;
    if (!link.isEmpty())
        m_parts.browser.open(link);
}

void WisdomScrollPageModel::openSite()
{
    m_parts.browser.open(WisdomReplies::siteUrl(m_parts.site));
}
