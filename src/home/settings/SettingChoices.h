#pragma once

#include "Language.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstddef>
#include <utility>

// The fixed choices of a settings picker: stored value and untranslated label, and the entries the picker reads.
namespace SettingChoices {

using Choice = std::pair<const char *, const char *>; // value, label

inline QVariantMap option(const QString &value, const QString &label, bool enabled = true)
{
    return {{QStringLiteral("value"), value},
            {QStringLiteral("label"), label},
            {QStringLiteral("symbol"), QString()},
            {QStringLiteral("enabled"), enabled}};
}

template <std::size_t N> QVariantList options(const Choice (&choices)[N])
{
    QVariantList list;
    for (const auto &[value, label] : choices)
        list.append(option(QString::fromLatin1(value), QString::fromLatin1(label)));
    return list;
}

// The translated label of the stored value; the first choice's when the value is none of them.
template <std::size_t N> QString label(const Choice (&choices)[N], const QString &stored)
{
    for (const auto &[value, text] : choices) {
        if (stored == QLatin1String(value))
            return ::tr(text);
    }
    return ::tr(choices[0].second);
}

} // namespace SettingChoices
