#pragma once

#include <QString>

// A blocked application. On this platform bundleID is its desktop entry id ("org.gnome.Nautilus.desktop").
struct BlockedApp
{
    QString bundleID;
    QString name;

    bool operator==(const BlockedApp &other) const = default;
};
