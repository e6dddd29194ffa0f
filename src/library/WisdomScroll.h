#pragma once

#include "ScrollCard.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class Clock;
class Defaults;
class Timer;
class WisdomScrollClient;

// The wisdom scroll: the wisdom site's library paged in by topic, the community's lessons mixed into the first
// page of all topics, a search over both, and the cards the user saved. Failures show as flags the page words;
// nothing is raised to a caller. GUI thread only.
class WisdomScroll : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    Q_PROPERTY(QString topic READ topic WRITE setTopic NOTIFY topicChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
    Q_PROPERTY(bool searchFailed READ searchFailed NOTIFY searchFailedChanged)

public:
    using Card = ScrollCard;

    static const QString savedKey; // "wisdomSaved"
    static constexpr std::chrono::milliseconds searchDelay{300};
    static constexpr int shortestSearch = 2; // characters of the trimmed query

    WisdomScroll(WisdomScrollClient &client, Clock &clock, Defaults &defaults, QObject *parent = nullptr);
    ~WisdomScroll() override;

    const QList<Card> &cards() const { return m_cards; }
    bool loading() const { return m_loading; }
    // The first page failed: no cards to show.
    bool failed() const { return m_failed; }
    const QString &topic() const { return m_topic; }
    const QSet<QString> &saved() const { return m_saved; }
    bool isSaved(const QString &id) const { return m_saved.contains(id); }
    bool hasMore() const { return m_cursor.has_value(); }

    const QString &query() const { return m_query; }
    // The last published results; none while no search is active.
    const std::optional<QList<Card>> &results() const { return m_results; }
    bool searching() const { return m_searching; }
    bool searchFailed() const { return m_searchFailed; }
    // The query trimmed of blanks and line breaks.
    QString trimmedQuery() const;
    // The trimmed query is long enough to search.
    bool searchActive() const;

    // A different topic reloads; the same one does nothing.
    void setTopic(const QString &topic);
    // A different query schedules the search.
    void setQuery(const QString &query);

    // Starts over with the current topic: a new generation, no cards, the first page with lessons.
    Q_INVOKABLE void reload();
    // The next page when the card is one of the last three and no page is on its way.
    void loadMoreIfNeeded(const Card &card);
    void toggleSave(const Card &card);
    // Searches the trimmed query 0.3 s after the last change; a query under two characters ends the search.
    Q_INVOKABLE void scheduleSearch();

Q_SIGNALS:
    void cardsChanged();
    void loadingChanged();
    void failedChanged();
    void topicChanged();
    void savedChanged();
    void queryChanged();
    void resultsChanged();
    void searchingChanged();
    void searchFailedChanged();

private:
    QCoro::Task<> loadMore(bool withLessons);
    QCoro::Task<> search(int serial, QString query);
    void setLoading(bool loading);
    void setFailed(bool failed);
    void publishSearch(std::optional<QList<Card>> results, bool searching, bool failed);

    WisdomScrollClient &m_client;
    Defaults &m_defaults;
    QList<Card> m_cards;
    bool m_loading = false;
    bool m_failed = false;
    QString m_topic;
    QSet<QString> m_saved;
    std::optional<int> m_cursor = 0;
    int m_generation = 0;

    QString m_query;
    std::optional<QList<Card>> m_results;
    bool m_searching = false;
    bool m_searchFailed = false;
    std::unique_ptr<Timer> m_searchTimer;
    int m_searchSerial = 0; // raised by every scheduled search; a search of an older one publishes nothing
    QString m_pendingQuery;
};
