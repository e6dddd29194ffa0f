/*
 * Sorts the words of a command line into flags, addresses and verbs, and tells whether they asked
 * for anything.
 */
#include "LaunchArguments.h"

LaunchArguments LaunchArguments::parse(const QStringList &arguments)
{
    LaunchArguments parsed;
    for (const QString &argument : arguments) {
        // The known flags are compared before the general dash test, which would otherwise swallow
        // them.
        if (argument == QStringLiteral("--login-item"))
            parsed.loginItem = true;
        else if (argument == QStringLiteral("--dawn"))
            parsed.dawn = true;
        else if (argument == QStringLiteral("--evening"))
            parsed.evening = true;
        else if (argument == QStringLiteral("--island-demo"))
            parsed.islandDemo = true;
        else if (argument.startsWith(QLatin1Char('-')))
            continue; // Qt's own options and unknown ones
        else if (argument.contains(QStringLiteral("://")))
            parsed.urls.append(QUrl(argument));
        else if (!argument.isEmpty())
            parsed.verbs.append(argument);
    }
    return parsed;
}

// parse drops unknown options, so a start with only those still counts as a reopen.
bool LaunchArguments::isReopen() const
{
    return !loginItem && !dawn && !evening && !islandDemo && urls.isEmpty() && verbs.isEmpty();
}
