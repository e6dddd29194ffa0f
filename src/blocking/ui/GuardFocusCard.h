#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqml.h>

// The guard page's focus card: which kind of card it is, and its texts (translated) and symbol.
struct GuardFocusCard
{
    Q_GADGET
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(QString eyebrow MEMBER eyebrow)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    // A running lock; guards on and no lock (the card offers one); nothing on yet (it offers a first guard).
    enum class Kind { Locked, Lock, Start };
    Q_ENUM(Kind)

    Kind kind = Kind::Start;
    QString eyebrow;
    QString headline;
    QString hint;
    QString symbol;

    bool operator==(const GuardFocusCard &) const = default;
};
Q_DECLARE_METATYPE(GuardFocusCard)

// The card's kinds in QML, as GuardFocusCard.Lock.
namespace GuardFocusCardForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(GuardFocusCard)
QML_NAMED_ELEMENT(GuardFocusCard)
} // namespace GuardFocusCardForeign
