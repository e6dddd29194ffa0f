#pragma once

#include <QString>
#include <QUrl>

// An application offered for blocking; url is the address of its desktop entry file.
struct InstalledApp
{
    QString bundleID;
    QString name;
    QUrl url;

    bool operator==(const InstalledApp &other) const = default;
};
