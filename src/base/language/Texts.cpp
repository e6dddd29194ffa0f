/*
 * Hands QML calls on to the global text functions; the leading :: is needed, as a bare tr or
 * plural would call the member itself without end.
 */
#include "Texts.h"

#include "Format.h"
#include "Language.h"

QString Texts::tr(const QString &key) const
{
    return ::tr(key);
}

QString Texts::trf(const QString &key, const QVariantList &arguments) const
{
    QList<Format::Argument> filled;
    filled.reserve(arguments.size());
    for (const QVariant &argument : arguments)
        filled.append(Format::Argument::fromVariant(argument));
    return Format::printf(::tr(key), filled);
}

QString Texts::plural(qint64 count) const
{
    return ::plural(count);
}
