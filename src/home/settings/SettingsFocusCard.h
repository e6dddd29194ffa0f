#pragma once

#include "FocusCardText.h"

#include <QMetaType>
#include <QString>

// The settings page's focus card: which kind of card it is, what it says, and for a missing permission how many are
// allowed and which one the card asks for.
struct SettingsFocusCard : FocusCardText
{
    Q_GADGET
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(QString progress MEMBER progress)
    Q_PROPERTY(int permission MEMBER permission)

public:
    // Signed out; a permission missing; everything set (shown as one line, not a card).
    enum class Kind { SignIn, Permission, AllSet };
    Q_ENUM(Kind)

    Kind kind = Kind::AllSet;
    QString progress;    // "3 of 5 allowed", for a missing permission
    int permission = -1; // the missing permission's place in the permissions list

    bool operator==(const SettingsFocusCard &) const = default;
};
Q_DECLARE_METATYPE(SettingsFocusCard)
