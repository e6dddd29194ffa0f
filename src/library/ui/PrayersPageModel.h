#pragma once

#include "PrayerReaderModel.h"
#include "Prayers.h"
#include "TodayPrayerCardModel.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Clock;
class Defaults;
class PrayerStore;

// The rules of the prayers page: its header, the three shelves (house prayers by need with the "Pray to" choice,
// the traditions, the saved prayers), today's prayer card and the reader. View state starts afresh at every visit.
class PrayersPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed)
    Q_PROPERTY(QString days READ days NOTIFY changed)
    Q_PROPERTY(QString shelf READ shelf WRITE setShelf NOTIFY changed)
    Q_PROPERTY(QString savedChip READ savedChip NOTIFY changed)
    Q_PROPERTY(QVariantList shelfChips READ shelfChips NOTIFY changed)
    Q_PROPERTY(int shelfIndex READ shelfIndex NOTIFY changed)
    Q_PROPERTY(QVariantList needCovers READ needCovers NOTIFY changed)
    Q_PROPERTY(QString openHint READ openHint NOTIFY changed)
    Q_PROPERTY(QVariantList openRows READ openRows NOTIFY changed)
    Q_PROPERTY(bool addressOpen READ addressOpen NOTIFY changed)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY changed)
    Q_PROPERTY(QStringList addresses READ addresses CONSTANT)
    Q_PROPERTY(QVariantList traditionCovers READ traditionCovers NOTIFY changed)
    Q_PROPERTY(QVariantList traditionRows READ traditionRows NOTIFY changed)
    Q_PROPERTY(QVariantList savedRows READ savedRows NOTIFY changed)
    Q_PROPERTY(TodayPrayerCardModel *card READ card CONSTANT)
    Q_PROPERTY(PrayerReaderModel *reader READ reader CONSTANT)

public:
    struct Services
    {
        const Prayers &prayers;
        PrayerStore &store;
        Defaults &defaults;
        Clock &clock;
    };

    PrayersPageModel(Services services, QObject *parent = nullptr);

    QString status() const;
    QString statusSymbol() const;
    QString days() const;
    QString shelf() const { return m_shelf; }
    void setShelf(const QString &shelf);
    QString savedChip() const;
    // The three chips in order, each with its shelf, title and whether it is on; and the shown shelf's place.
    QVariantList shelfChips() const;
    int shelfIndex() const { return int(shelves.indexOf(m_shelf)); }
    static inline const QStringList shelves{QStringLiteral("house"), QStringLiteral("traditions"),
                                            QStringLiteral("saved")};
    QVariantList needCovers() const;
    QString openShelf() const { return m_openShelf; }
    QString openHint() const;
    QVariantList openRows() const;
    bool addressOpen() const { return m_openShelf == addressShelf; }
    QString address() const { return m_services.prayers.address(); }
    void setAddress(const QString &address);
    QStringList addresses() const { return Prayers::addresses; }
    QString tradition() const { return m_tradition; }
    QVariantList traditionCovers() const;
    QVariantList traditionRows() const;
    QVariantList savedRows() const;
    // Every saved prayer the library still holds, in the saved order; a house prayer wins over a tradition's.
    QList<Prayers::Reading> savedReadings() const;
    TodayPrayerCardModel *card() { return &m_card; }
    PrayerReaderModel *reader() { return &m_reader; }

    static QString symbol(const QString &label);
    static QString traditionGlyph(const QString &id);

    // The page comes on screen: the house shelf with nothing open, the tradition of the user's faith chosen.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void toggleCategory(const QString &id);
    Q_INVOKABLE void toggleAddress();
    Q_INVOKABLE void chooseTradition(const QString &id);
    // Opens a row's prayer in the reader: a house prayer of the open need, a tradition's or a saved one.
    Q_INVOKABLE void openHouse(const QString &id);
    Q_INVOKABLE void openTradition(const QString &id);
    Q_INVOKABLE void openSaved(const QString &id);

    static inline const QString addressShelf = QStringLiteral("address");

Q_SIGNALS:
    void changed();

private:
    Prayers::Reading houseReading(const Prayers::House &prayer) const;
    static Prayers::Reading libraryReading(const Prayers::Library &prayer);
    static QVariantMap row(const Prayers::Reading &reading, const QString &detail = {});

    Services m_services;
    TodayPrayerCardModel m_card;
    PrayerReaderModel m_reader;
    QString m_shelf = QStringLiteral("house");
    QString m_openShelf; // a need id, "address" or empty
    QString m_tradition;
};
