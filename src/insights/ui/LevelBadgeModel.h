#pragma once

#include "Journey.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Defaults;
class EssenceLedger;
class RankPresenter;

// The level badge in the sidebar header and the day picture: the rank's emblem once the user has ascended, the
// level, the title in capitals and the way to the next level, with a help line; a click opens the rank sheet.
class LevelBadgeModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(bool hasEmblem READ hasEmblem NOTIFY changed)
    Q_PROPERTY(QString emblem READ emblem NOTIFY changed)
    Q_PROPERTY(QColor emblemColour READ emblemColour NOTIFY changed)
    Q_PROPERTY(QString levelText READ levelText NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)

public:
    // All three outlive this.
    LevelBadgeModel(const EssenceLedger &essence, const Defaults &defaults, RankPresenter &ranks,
                    QObject *parent = nullptr);

    bool hasEmblem() const;
    QString emblem() const;
    QColor emblemColour() const;
    // "LV 12"
    QString levelText() const;
    // The translated title in capitals.
    QString title() const;
    double progress() const { return m_state.progress; }
    QString help() const;

    // Opens the rank sheet.
    Q_INVOKABLE void open();

Q_SIGNALS:
    void changed();

private:
    void refresh();

    const EssenceLedger &m_essence;
    const Defaults &m_defaults;
    RankPresenter &m_ranks;
    Journey::State m_state;
};
