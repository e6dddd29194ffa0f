#pragma once

#include <QMetaType>
#include <QString>

// One line a side said during a call.
struct CallCaption
{
    Q_GADGET
    Q_PROPERTY(Side side READ side)
    Q_PROPERTY(QString text MEMBER text)

public:
    // Who said it: the user or the companion.
    enum class Side { User, Companion };
    Q_ENUM(Side)

    QString role; // "user" or "assistant", as the call's page and the conversation name the sides
    QString text;

    Side side() const { return role == QLatin1String("user") ? Side::User : Side::Companion; }

    bool operator==(const CallCaption &other) const = default;
};
Q_DECLARE_METATYPE(CallCaption)
