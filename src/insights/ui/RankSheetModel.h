#pragma once

#include "RankPersona.h"

#include "Journey.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AlertPresenter;
class Defaults;
class EssenceLedger;
struct BackdropScene;

// The rank sheet's body: where the user stands on the journey, the ladder of titles, the backdrop scenes to choose
// from, the personas earned with the level and the ascent past the top. Follows the essence ledger and the stored
// "scene" and "prestige" live; every text is translated here and the view only binds.
class RankSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString subline READ subline NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QVariantList titles READ titles NOTIFY changed)
    Q_PROPERTY(QVariantList scenes READ scenes NOTIFY changed)
    Q_PROPERTY(QVariantList personas READ personas NOTIFY changed)
    Q_PROPERTY(QString rankSymbol READ rankSymbol NOTIFY changed)
    Q_PROPERTY(QColor rankAccent READ rankAccent NOTIFY changed)
    Q_PROPERTY(QString rankTitle READ rankTitle NOTIFY changed)
    Q_PROPERTY(QString rankLine READ rankLine NOTIFY changed)
    Q_PROPERTY(bool canAscend READ canAscend NOTIFY changed)
    Q_PROPERTY(QString ascendHelp READ ascendHelp NOTIFY changed)
    Q_PROPERTY(QVariantList ladder READ ladder NOTIFY changed)

public:
    struct Services
    {
        const EssenceLedger &essence;
        Defaults &defaults;
        AlertPresenter &alerts;
        QList<RankPersona> personas; // in the catalogue's order
    };

    explicit RankSheetModel(Services services, QObject *parent = nullptr);

    int level() const { return m_state.level; }
    // "Level 12 · Student", and under it the way to the next level or "The top level.".
    QString headline() const;
    QString subline() const;
    double progress() const { return m_state.progress; }
    // Each title as {title, level, reached, current}, lowest first.
    QVariantList titles() const;
    // Each scene as {raw, name, status, help, unlocked, selected, top, glowA, glowB}, in the grid's order.
    QVariantList scenes() const;
    // Each persona above level 1 as {text, status, reached}.
    QVariantList personas() const;
    QString rankSymbol() const;
    QColor rankAccent() const;
    QString rankTitle() const;
    QString rankLine() const;
    // Only at the top level and below ten ascents, the stored prestige read as it stands.
    bool canAscend() const;
    QString ascendHelp() const;
    // The ranks 1 to 10 as {symbol, accent, reached, help}.
    QVariantList ladder() const;

    // Stores an unlocked scene as the user's backdrop; a locked or unknown one changes nothing.
    Q_INVOKABLE void chooseScene(const QString &raw);
    // Asks "Ascend to <next>?" and ascends once on the answer "Ascend"; nothing when ascending is not open.
    Q_INVOKABLE void ascend();

    // The backdrop's colours of a stored scene name, for the design's backdrop; none for a name no scene has.
    static std::optional<BackdropScene> backdropFor(const QString &raw);

Q_SIGNALS:
    void changed();

private:
    void refresh();
    int prestige() const;

    Services m_services;
    Journey::State m_state;
};
