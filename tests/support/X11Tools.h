#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs one of the X tools (xdotool, xprop) on the test's display and waits up to ten seconds for it to end: whether
// it ended well, with its standard output in output when one is given.
bool runX11Tool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr);

// Sends pointer and key events to the X display the way a user would, through XTEST; or asks it about windows.
inline bool xdotool(const QStringList &arguments, QByteArray *output = nullptr)
{
    return runX11Tool(QStringLiteral("xdotool"), arguments, output);
}
