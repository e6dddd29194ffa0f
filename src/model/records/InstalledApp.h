#pragma once

#include <QString>
#include <QUrl>

// An application offered for blocking; url is the address of its desktop entry file.
struct InstalledApp
{
    QString bundleID;
    QString name;
    QUrl url;
    QString icon; // the entry's Icon: a theme icon name or a file; empty when it names none

    bool operator==(const InstalledApp &other) const = default;
};
