#pragma once

#include "AmenHold.h"
#include "Prayers.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Clock;
class PrayerStore;

// The prayer reader's rules: one prayer with its bookmark and a held amen that counts again in every opening.
class PrayerReaderModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the prayers page")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    Q_PROPERTY(bool saved READ saved NOTIFY changed)
    Q_PROPERTY(QString bookmarkSymbol READ bookmarkSymbol NOTIFY changed)
    Q_PROPERTY(AmenHold *hold READ hold CONSTANT)

public:
    PrayerReaderModel(PrayerStore &store, Clock &clock, QObject *parent = nullptr);

    const std::optional<Prayers::Reading> &reading() const { return m_reading; }
    bool isOpen() const { return m_reading.has_value(); }
    QString title() const;
    QString text() const;
    QString note() const; // empty when the prayer has none
    QString source() const;
    bool saved() const;
    QString bookmarkSymbol() const { return saved() ? QStringLiteral("bookmark.fill") : QStringLiteral("bookmark"); }
    AmenHold *hold() { return &m_hold; }

    // The reader's frame on a visible screen: min(W − 48, 560) by min(H − 72, 560).
    Q_INVOKABLE static QSizeF frameSize(const QRectF &visible);

    // Opens a prayer; the amen starts not said in every opening.
    void open(const Prayers::Reading &reading);
    Q_INVOKABLE void close();
    Q_INVOKABLE void toggleSaved();

Q_SIGNALS:
    void changed();

private:
    PrayerStore &m_store;
    AmenHold m_hold;
    std::optional<Prayers::Reading> m_reading;
};
