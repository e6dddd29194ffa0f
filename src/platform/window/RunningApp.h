#pragma once

#include <QString>

// An application with windows on the desktop, identified by its desktop entry id.
struct RunningApp
{
    QString appID;       // "org.gnome.Nautilus.desktop"; empty when no desktop entry matches its windows
    QString name;        // the entry's name; empty when unknown
    bool regular = true; // has an ordinary window (not only docks, panels or the desktop itself)
    bool shell = false;  // part of the desktop shell (its desktop, panels and docks)

    bool operator==(const RunningApp &other) const = default;
};
