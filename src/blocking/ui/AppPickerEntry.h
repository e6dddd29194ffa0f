#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>

// One installed app as the app picker shows it: the app's record, the icon as an image source and whether it is
// blocked now.
struct AppPickerEntry
{
    Q_GADGET
    Q_PROPERTY(QString bundleID MEMBER bundleID)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl url MEMBER url)
    Q_PROPERTY(QUrl iconSource MEMBER iconSource)
    Q_PROPERTY(bool blocked MEMBER blocked)

public:
    QString bundleID;
    QString name;
    QUrl url;
    QUrl iconSource;
    bool blocked = false;

    bool operator==(const AppPickerEntry &) const = default;
};
Q_DECLARE_METATYPE(AppPickerEntry)
