#pragma once

#include <QMetaType>
#include <QString>

// A blocked application. On this platform bundleID is its desktop entry id ("org.gnome.Nautilus.desktop").
struct BlockedApp
{
    Q_GADGET
    Q_PROPERTY(QString bundleID MEMBER bundleID)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString bundleID;
    QString name;

    bool operator==(const BlockedApp &other) const = default;
};
Q_DECLARE_METATYPE(BlockedApp)
