#pragma once

#include "Council.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <optional>

class Defaults;

// The sheet in which the user chooses the Council members who may sit in: every roster member with a tick,
// at least three required, the roster's starting circle one press away. Only members the roster knows are
// ticked, counted and saved, so what the sheet shows is what it saves. Nothing is written before save().
class CouncilPickerModel : public QObject
{
    Q_OBJECT
    // id, name, motto and chosen of each roster member, in roster order.
    Q_PROPERTY(QVariantList members READ members NOTIFY chosenChanged)
    Q_PROPERTY(int chosenCount READ chosenCount NOTIFY chosenChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY chosenChanged)
    Q_PROPERTY(bool tooFew READ tooFew NOTIFY chosenChanged)

public:
    static constexpr int fewest = 3;
    static const QString chosenKey; // "councilMemberIds"

    CouncilPickerModel(Defaults &defaults, const std::optional<Council::Roster> &roster, QObject *parent = nullptr);

    QVariantList members() const;
    int chosenCount() const { return int(m_chosen.size()); }
    QString countText() const;
    bool tooFew() const { return chosenCount() < fewest; }
    QStringList chosenIds() const; // in roster order

    // Starts the sheet from the stored circle (or the starting circle when none is stored).
    Q_INVOKABLE void open();
    Q_INVOKABLE void setChosen(const QString &id, bool chosen);
    Q_INVOKABLE void useStartingCircle();
    // Writes the circle in roster order; false (and nothing written) with fewer than three.
    Q_INVOKABLE bool save();

Q_SIGNALS:
    void chosenChanged();

private:
    QSet<QString> known(const QStringList &ids) const;

    Defaults &m_defaults;
    const std::optional<Council::Roster> &m_roster;
    QSet<QString> m_chosen;
};
