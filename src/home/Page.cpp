#include "Page.h"

const QStringList &Page::all()
{
    static const QStringList pages{
        QStringLiteral("today"),   QStringLiteral("chat"),      QStringLiteral("journal"),
        QStringLiteral("habits"),  QStringLiteral("wisdom"),    QStringLiteral("prayers"),
        QStringLiteral("breathe"), QStringLiteral("minds"),     QStringLiteral("guides"),
        QStringLiteral("values"),  QStringLiteral("goals"),     QStringLiteral("dharma"),
        QStringLiteral("season"),  QStringLiteral("vision"),    QStringLiteral("accountability"),
        QStringLiteral("reviews"), QStringLiteral("guardPage"), QStringLiteral("ask"),
        QStringLiteral("account"), QStringLiteral("settings"),
    };
    return pages;
}

std::optional<QString> Page::fromRaw(const QString &raw)
{
    if (all().contains(raw))
        return raw;
    return std::nullopt;
}
