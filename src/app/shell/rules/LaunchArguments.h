#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

// What a start of the program asks for: a launch from the autostart entry ("--login-item"), the daily
// rhythm's panels ("--dawn", "--evening"), the island demo ("--island-demo"), addresses to open
// ("torvanelquibra://…") and intent verbs (any other word that is not an option).
struct LaunchArguments
{
    bool loginItem = false;
    bool dawn = false;
    bool evening = false;
    bool islandDemo = false;
    QList<QUrl> urls;
    QStringList verbs;

    // Without the program's name.
    static LaunchArguments parse(const QStringList &arguments);
    // Nothing but the program itself: a second start of this kind asks to bring the app forward.
    bool isReopen() const;
};
