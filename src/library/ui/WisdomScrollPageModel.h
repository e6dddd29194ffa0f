#pragma once

#include "WisdomCardList.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

class BrowserOpener;
class Clock;
class WisdomScroll;

// The rules of the Wisdom Scroll page: the topic chips, which of the list, the search results, the empty search,
// an error or a spinner the content area shows, stepping through the cards with the keyboard, and each card's
// save, talk, copy and link actions.
class WisdomScrollPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(WisdomCardList *cards READ cards CONSTANT)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool queryEmpty READ queryEmpty NOTIFY queryChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY loadingMoreChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    Q_PROPERTY(QString headerLine READ headerLine CONSTANT)
    Q_PROPERTY(QString siteLabel READ siteLabel CONSTANT)
    Q_PROPERTY(QString lessonLinkLabel READ lessonLinkLabel CONSTANT)
    Q_PROPERTY(QString countLine READ countLine NOTIFY contentChanged)
    Q_PROPERTY(QString emptyLine READ emptyLine NOTIFY contentChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY contentChanged)
    Q_PROPERTY(QString searchKeycap READ searchKeycap CONSTANT)
    Q_PROPERTY(bool searchActive READ searchActive NOTIFY queryChanged)

public:
    enum class Content { LoadFailed, Browsing, Waiting, SearchFailed, Results, EmptySearch };
    Q_ENUM(Content)

    // What a card's talk-it-through hands the companion: a title, the facts and the first words of the user.
    using Talk = std::function<void(const QString &title, const QStringList &facts, const QString &ask)>;

    struct Parts
    {
        WisdomScroll &scroll;
        Clock &clock;
        BrowserOpener &browser;
        std::function<void(const QString &)> copy; // puts plain text on the clipboard
        Talk talk;
        QUrl site; // the wisdom site's origin
    };

    static constexpr std::chrono::milliseconds copiedFor{1600};
    // The topic keys, in chip order; the empty key is every topic.
    static const QStringList topics;

    explicit WisdomScrollPageModel(Parts parts, QObject *parent = nullptr);

    WisdomCardList *cards() { return &m_list; }
    Content content() const;
    QString query() const;
    void setQuery(const QString &query);
    bool queryEmpty() const { return query().isEmpty(); }
    bool searching() const;
    // The trimmed query is long enough to search: the field, not the cards, takes the keys on arrival.
    bool searchActive() const;
    bool loadingMore() const;
    QVariantList chips() const;
    QString headerLine() const;
    QString siteLabel() const;
    QString lessonLinkLabel() const;
    QString countLine() const;
    QString emptyLine() const;
    QString errorText() const;
    // The search shortcut as the keys read in the interface language.
    QString searchKeycap() const;

    // A chip's label: "All" for every topic, else the key's words capitalised, translated.
    static QString topicLabel(const QString &key);
    // What the copy button puts on the clipboard: “text” — author.
    static QString copyText(const ScrollCard &card);

    // The page came on screen: the library loads when it holds no cards.
    Q_INVOKABLE void shown();
    // Clears the search, then shows the topic.
    Q_INVOKABLE void chooseTopic(const QString &key);
    Q_INVOKABLE void clearQuery() { setQuery(QString()); }
    // The error view's "Try again": the library again, or the same search again.
    Q_INVOKABLE void retry();
    // Moves the current card by delta, held to the list; the row to centre, or -1 when there are no cards.
    Q_INVOKABLE int step(int delta);
    // A card came into view.
    Q_INVOKABLE void cardShown(int row);
    Q_INVOKABLE void toggleSave(int row);
    Q_INVOKABLE void talk(int row);
    Q_INVOKABLE void copy(int row);
    // A lesson's page on the site, or a line's source.
    Q_INVOKABLE void openLink(int row);
    Q_INVOKABLE void openSite();

Q_SIGNALS:
    void contentChanged();
    void queryChanged();
    void searchingChanged();
    void loadingMoreChanged();
    void chipsChanged();

private:
    const ScrollCard *cardAt(int row) const;
    void showCards();

    Parts m_parts;
    WisdomCardList m_list;
    QString m_current; // the card keyboard stepping reached
    QSet<QString> m_copied;
};
