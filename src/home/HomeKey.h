#pragma once

#include <QMetaType>
#include <QString>

// One hidden key of the home window: the sequence that triggers it and what it does.
struct HomeKey
{
    Q_GADGET
    Q_PROPERTY(QString sequence MEMBER sequence)
    Q_PROPERTY(int command READ commandValue)
    Q_PROPERTY(int argument MEMBER argument)

public:
    enum class Command {
        GoTo,
        Space,
        Back,
        Forward,
        NextTab,
        PreviousTab,
        NextSpace,
        PreviousSpace,
        Pinned,
        Talk,
        Shortcuts
    };

    QString sequence;
    Command command = Command::GoTo;
    int argument = 0; // the space or pin, counted from 0

    int commandValue() const { return static_cast<int>(command); }
    bool operator==(const HomeKey &) const = default;
};
Q_DECLARE_METATYPE(HomeKey)
