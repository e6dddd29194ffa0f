#pragma once

#include "FocusCardText.h"

#include <QMetaType>
#include <QtQml/qqml.h>

// The guard page's focus card: which kind of card it is, and what it says.
struct GuardFocusCard : FocusCardText
{
    Q_GADGET
    Q_PROPERTY(Kind kind MEMBER kind)

public:
    // A running lock; guards on and no lock (the card offers one); nothing on yet (it offers a first guard).
    enum class Kind { Locked, Lock, Start };
    Q_ENUM(Kind)

    Kind kind = Kind::Start;

    bool operator==(const GuardFocusCard &) const = default;
};
Q_DECLARE_METATYPE(GuardFocusCard)

// The card's kinds in QML, as GuardFocusCard.Lock.
namespace GuardFocusCardForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(GuardFocusCard)
QML_NAMED_ELEMENT(GuardFocusCard)
} // namespace GuardFocusCardForeign
