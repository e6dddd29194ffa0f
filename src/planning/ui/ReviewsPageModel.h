#pragma once

#include "TodayStore.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppModel;
class EssenceLedger;
class PlanClient;
class TodayStore;

// The rules of the reviews page: the period switch and its one review card, with the period's counts, its stored
// review or the offer to write one, and the request that asks the maker's server for it. A reply is stored under
// the key of the period it was asked for, and earns essence the first time that key holds a review; it reaches the
// store even when the card has gone.
class ReviewsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY changed)
    Q_PROPERTY(QVariantList periods READ periods CONSTANT)
    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY changed)
    Q_PROPERTY(QString doneText READ doneText NOTIFY changed)
    Q_PROPERTY(QString appreciatedText READ appreciatedText NOTIFY changed)
    Q_PROPERTY(QString redirectsText READ redirectsText NOTIFY changed)
    Q_PROPERTY(bool reviewed READ reviewed NOTIFY changed)
    Q_PROPERTY(QString wins READ wins NOTIFY changed)
    Q_PROPERTY(QString adjust READ adjust NOTIFY changed)
    Q_PROPERTY(QString focus READ focus NOTIFY changed)
    Q_PROPERTY(QString focusLabel READ focusLabel NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
    Q_PROPERTY(QString runLabel READ runLabel NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    using Period = TodayPeriod;

    struct Services
    {
        TodayStore &today;
        EssenceLedger &essence;
        PlanClient &client;
        const AppModel &model; // its server address
    };

    explicit ReviewsPageModel(Services services, QObject *parent = nullptr);

    int period() const { return int(m_period); }
    // A fresh card for the period: not busy, no error.
    void setPeriod(int period);
    // The four periods for the switch: [value, label], labels translated.
    static QVariantList periods();

    QString eyebrow() const;
    QString doneText() const;
    QString appreciatedText() const;
    QString redirectsText() const;
    bool reviewed() const { return m_today.has_value(); }
    QString wins() const;
    QString adjust() const;
    QString focus() const;
    QString focusLabel() const;
    QString explanation() const;
    QString runLabel() const;
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }

    // The page comes on screen: the week's card.
    Q_INVOKABLE void shown();
    // Asks for the card's review; nothing while one is under way.
    Q_INVOKABLE void run();

    // Stores a review reply under key and earns essence the first time key holds one.
    static void store(TodayStore &today, EssenceLedger &essence, Period period, const QString &key,
                      const QJsonObject &reply);

Q_SIGNALS:
    void changed();

private:
    void refresh();
    QCoro::Task<> request();

    Services m_services;
    Period m_period = Period::Week;
    quint64 m_card = 0; // a new card for each period chosen; a reply for an older one only reaches the store
    bool m_busy = false;
    QString m_error;
    // Read again from the store as it changes.
    TodayStore::Material m_material;
    std::optional<TodayStore::WeekReview> m_today;
};
