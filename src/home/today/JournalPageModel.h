#pragma once

#include "JournalCard.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

class Clock;
class GuideJournalCard;
class GuideStore;
class TodayStore;

// The journal page: the current half's journal first, the installed guides' questions for that half, then a calm
// list of the other half of today and the entries of the past 21 days, each opening in place, one at a time. The
// page writes nothing itself; its cards do.
class JournalPageModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool evening READ evening NOTIFY changed)
    Q_PROPERTY(JournalCard *card READ card NOTIFY changed)
    Q_PROPERTY(JournalCard *otherCard READ otherCard NOTIFY changed)
    Q_PROPERTY(QList<QObject *> guideCards READ guideCards NOTIFY changed)
    Q_PROPERTY(QString otherSymbol READ otherSymbol NOTIFY changed)
    Q_PROPERTY(QString otherTitle READ otherTitle NOTIFY changed)
    Q_PROPERTY(QString otherStatus READ otherStatus NOTIFY changed)
    Q_PROPERTY(bool otherDone READ otherDone NOTIFY changed)
    Q_PROPERTY(bool otherOpen READ otherOpen NOTIFY changed)
    Q_PROPERTY(QVariantList pastDays READ pastDays NOTIFY changed)
    Q_PROPERTY(bool hintShown READ hintShown NOTIFY changed)

public:
    struct Services
    {
        TodayStore &today;
        GuideStore &guides;
        Clock &clock;
        std::function<std::unique_ptr<JournalCard>(bool evening)> newCard;
        QString localeName;
    };

    // Entries further back are not shown.
    static constexpr int pastDayCount = 21;

    explicit JournalPageModel(Services services, QObject *parent = nullptr);
    ~JournalPageModel() override;

    bool evening() const { return m_evening; }
    JournalCard *card() const { return m_card.get(); }
    JournalCard *otherCard() const { return m_otherCard.get(); }
    QList<QObject *> guideCards() const;
    QString otherSymbol() const;
    QString otherTitle() const;
    QString otherStatus() const;
    bool otherDone() const;
    bool otherOpen() const { return m_open == otherKey; }
    // Each past day: its key, title, status, whether it is open, and its first morning and evening answers.
    QVariantList pastDays() const { return m_pastDays; }
    bool hintShown() const { return m_pastDays.isEmpty(); }
    QString open() const { return m_open; }

    // The page came on screen: the half of the day, its cards and the list, afresh.
    Q_INVOKABLE void shown();
    // The page went away: its cards save what was written since their last save.
    Q_INVOKABLE void hidden();
    // The app quits: the cards save what was written since their last save, as when the page goes away.
    void keepWritten();
    // Opens the row with that key ("other" or a day key), or closes it when it is the open one.
    Q_INVOKABLE void toggle(const QString &key);

    static const QString otherKey;

Q_SIGNALS:
    void changed();

private:
    void rebuildGuides();
    void retire(QObject *card);
    void reread();

    Services m_services;
    bool m_evening = false;
    std::unique_ptr<JournalCard> m_card;
    std::unique_ptr<JournalCard> m_otherCard;
    std::vector<std::unique_ptr<GuideJournalCard>> m_guideCards;
    QString m_open;
    QVariantList m_pastDays;
    bool m_shown = false;
};
