#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>

// An application offered for blocking; url is the address of its desktop entry file.
struct InstalledApp
{
    Q_GADGET
    Q_PROPERTY(QString bundleID MEMBER bundleID)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl url MEMBER url)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    QString bundleID;
    QString name;
    QUrl url;
    QString icon; // the entry's Icon: a theme icon name or a file; empty when it names none

    bool operator==(const InstalledApp &other) const = default;
};
Q_DECLARE_METATYPE(InstalledApp)
