#pragma once

#include <QMetaType>
#include <QString>

// The settings page's focus card: which kind of card it is, its texts (translated) and symbol, and for a missing
// permission how many are allowed and which one the card asks for.
struct SettingsFocusCard
{
    Q_GADGET
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(QString eyebrow MEMBER eyebrow)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString progress MEMBER progress)
    Q_PROPERTY(int permission MEMBER permission)

public:
    // Signed out; a permission missing; everything set (shown as one line, not a card).
    enum class Kind { SignIn, Permission, AllSet };
    Q_ENUM(Kind)

    Kind kind = Kind::AllSet;
    QString eyebrow;
    QString headline;
    QString hint;
    QString symbol;
    QString progress;    // "3 of 5 allowed", for a missing permission
    int permission = -1; // the missing permission's place in the permissions list

    bool operator==(const SettingsFocusCard &) const = default;
};
Q_DECLARE_METATYPE(SettingsFocusCard)
