#pragma once

#include <QLatin1Char>
#include <QString>

// The id of the nth habit of a test, a fixed UUID.
inline QString idOf(int n)
{
    return QStringLiteral("00000000-0000-4000-8000-0000000000%1").arg(n, 2, 10, QLatin1Char('0'));
}
