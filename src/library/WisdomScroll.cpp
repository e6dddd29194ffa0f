/*
 * Feeds two card lists from the wisdom client: the scroll, grown page by page from m_cursor, and
 * the search results, replaced as a whole. Setters store the new value, emit, then start the work;
 * the coroutines go on after a wait only if the object still exists. Two counters tell late
 * replies from current ones: m_generation, raised by reload, for pages, and m_searchSerial, raised
 * by scheduleSearch, for searches.
 */
#include "WisdomScroll.h"

#include "Clock.h"
#include "Defaults.h"
#include "LibraryText.h"
#include "Log.h"
#include "WisdomScrollClient.h"

#include <QPointer>

#include <algorithm>
#include <stop_token>

using namespace Qt::StringLiterals;

const QString WisdomScroll::savedKey = u"wisdomSaved"_s;

WisdomScroll::WisdomScroll(WisdomScrollClient &client, Clock &clock, Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_defaults(defaults)
    , m_searchTimer(clock.createTimer())
{
    const QStringList saved = defaults.textList(savedKey).value_or(QStringList());
    m_saved = QSet<QString>(saved.cbegin(), saved.cend());
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer.get(), &Timer::timeout, this, [this] { search(m_searchSerial, m_pendingQuery); });
}

WisdomScroll::~WisdomScroll() = default;

QString WisdomScroll::trimmedQuery() const
{
    return LibraryText::trimmed(m_query);
}

bool WisdomScroll::searchActive() const
{
    return Text::characterCount(trimmedQuery()) >= shortestSearch;
}

void WisdomScroll::setTopic(const QString &topic)
{
    if (topic == m_topic)
        return;
    m_topic = topic;
    Q_EMIT topicChanged();
    reload();
}

void WisdomScroll::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
    scheduleSearch();
}

void WisdomScroll::reload()
{
    // Raised before loadMore, which remembers the number; replies to earlier loads then no longer
    // match and are dropped. The cursor and the loading flag must be reset as well, or loadMore
    // would return at once.
    ++m_generation;
    m_cards.clear();
    Q_EMIT cardsChanged();
    m_cursor = 0;
    setFailed(false);
    // A load of an older generation still on its way must not hold back the new one.
    setLoading(false);
    loadMore(true); // runs to its end on its own
}

void WisdomScroll::loadMoreIfNeeded(const Card &card)
{
    if (m_loading || !m_cursor)
        return;
    // With 12 cards the look-up starts at index 9; with two it starts at 0 instead of -1.
    const qsizetype from = std::max<qsizetype>(0, m_cards.size() - 3);
    if (std::find(m_cards.cbegin() + from, m_cards.cend(), card) != m_cards.cend())
        loadMore(false); // later pages never carry lessons
}

QCoro::Task<> WisdomScroll::loadMore(bool withLessons)
{
    if (m_loading || !m_cursor)
        co_return;
    QPointer<WisdomScroll> self(this);
    const int generation = m_generation;
    setLoading(true);

    // The lessons come at the same time as the lines, so they cost no extra wait.
    std::stop_source stopLessons;
    std::optional<QCoro::Task<QList<Card>>> lessons;
    // A QCoro task starts running when it is created, so the feed request is under way before the
    // library one is awaited.
    if (withLessons && m_topic.isEmpty())
        lessons.emplace(m_client.lessons(stopLessons.get_token()));

    WisdomScrollClient::Outcome<WisdomReplies::LibraryPage> page = co_await m_client.library(*m_cursor, m_topic);
    if (!self)
        co_return;
    if (!page.value) {
        stopLessons.request_stop();
        // The loading flag now belongs to the newer load, so an outdated one leaves it alone.
        if (generation != m_generation)
            co_return;
        setLoading(false);
        // A later page's failure keeps the cards and the cursor, so the same page can be asked for
        // again.
        if (m_cards.isEmpty())
            setFailed(true);
        Log::write(u"wisdom scroll load failed: "_s + page.failure);
        co_return;
    }
    QList<Card> lessonCards;
    if (lessons)
        lessonCards = co_await *lessons;
    if (!self || generation != m_generation)
        co_return;
    setLoading(false);

    const QList<Card> merged =
        lessonCards.isEmpty() ? page.value->lines : WisdomReplies::interleave(page.value->lines, lessonCards);
    // Filled before the loop appends: with a and b shown, a page of b, c, c adds c twice.
    QSet<QString> shown;
    for (const Card &card : std::as_const(m_cards))
        shown.insert(card.id);
    // Only cards already shown are dropped; a page may repeat an id within itself.
    for (const Card &card : merged) {
        if (!shown.contains(card.id))
            m_cards.append(card);
    }
    m_cursor = page.value->nextCursor;
    setFailed(false);
    Q_EMIT cardsChanged();
}

void WisdomScroll::toggleSave(const Card &card)
{
    if (!m_saved.remove(card.id))
        m_saved.insert(card.id);
    // A set has no fixed order; sorting gives the same stored list for the same ids.
    QStringList ids(m_saved.cbegin(), m_saved.cend());
    ids.sort();
    m_defaults.setTextList(savedKey, ids);
    Q_EMIT savedChanged();
}

void WisdomScroll::scheduleSearch()
{
    // Raised even when the query turns out too short, so a search already sent cannot publish over
    // the cleared results.
    ++m_searchSerial;
    m_searchTimer->stop();
    const QString query = trimmedQuery();
    if (Text::characterCount(query) < shortestSearch) {
        publishSearch(std::nullopt, false, false);
        return;
    }
    // The last results stay on screen while the next search waits.
    if (!m_searching) {
        m_searching = true;
        Q_EMIT searchingChanged();
    }
    m_pendingQuery = query;
    m_searchTimer->start(searchDelay);
}

// The query is taken by value because m_pendingQuery may change while the request is on its way.
QCoro::Task<> WisdomScroll::search(int serial, QString query)
{
    QPointer<WisdomScroll> self(this);
    WisdomScrollClient::Outcome<WisdomReplies::Found> found = co_await m_client.search(query);
    // A newer search owns what is published.
    if (!self || serial != m_searchSerial || trimmedQuery() != query)
        co_return;
    if (!found.value) {
        Log::write(u"wisdom scroll search failed: "_s + found.failure);
        publishSearch(QList<Card>(), false, true);
        co_return;
    }
    publishSearch(WisdomReplies::interleave(found.value->lines, found.value->lessons), false, false);
}

void WisdomScroll::publishSearch(std::optional<QList<Card>> results, bool searching, bool failed)
{
    // Each signal goes out before the next field is updated, so a resultsChanged handler still
    // reads the old searching and failed flags.
    if (results != m_results) {
        m_results = std::move(results);
        Q_EMIT resultsChanged();
    }
    if (searching != m_searching) {
        m_searching = searching;
        Q_EMIT searchingChanged();
    }
    if (failed != m_searchFailed) {
        m_searchFailed = failed;
        Q_EMIT searchFailedChanged();
    }
}

void WisdomScroll::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void WisdomScroll::setFailed(bool failed)
{
    if (failed == m_failed)
        return;
    m_failed = failed;
    Q_EMIT failedChanged();
}
