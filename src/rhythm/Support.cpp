/*
 * Builds a mailto link with the app's version, build and system filled in, and hands it to an
 * opener supplied by the caller.
 */
#include "Support.h"

#include "BuildInfo.h"

#include <QSysInfo>
#include <QUrlQuery>

QString Support::address()
{
    return QStringLiteral("support@torvanel.app");
}

QUrl Support::mailto(const QString &version, const QString &build, const QString &system)
{
    const QString v = version.isEmpty() ? QStringLiteral("dev") : version;
    const QString b = build.isEmpty() ? QStringLiteral("0") : build;
    // Used in both subject and body; with version and build empty it reads "Ostrelle OS dev (0)".
    const QString name = QStringLiteral("Ostrelle OS ") + v + QStringLiteral(" (") + b + QStringLiteral(")");
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), name);
    query.addQueryItem(QStringLiteral("body"),
                       QStringLiteral("\n\n\u2014\n") + name + QStringLiteral(" \u00b7 ") + system);
    url.setQuery(query);
    return url;
}

void Support::contact(const std::function<void(QUrl)> &open)
{
    // Calling an empty std::function would throw, so without an opener nothing happens.
    if (open)
        open(mailto(BuildInfo::version(), BuildInfo::build(), QSysInfo::prettyProductName()));
}
