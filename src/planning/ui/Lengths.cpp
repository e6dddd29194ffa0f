/*
 * Serves pickers from a table of offered lengths: options lists them in table order, and label
 * finds one by its minutes. Should two entries share their minutes, the first one's label is
 * returned.
 */
#include "Lengths.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

QVariantList Lengths::options(std::span<const Length> offered)
{
    QVariantList list;
    for (const Length &length : offered)
        list.append(QVariantMap{{u"value"_s, length.minutes}, {u"label"_s, QString::fromUtf8(length.label)}});
    return list;
}

std::optional<QString> Lengths::label(std::span<const Length> offered, int minutes)
{
    for (const Length &length : offered) {
        if (length.minutes == minutes)
            return QString::fromUtf8(length.label);
    }
    return std::nullopt;
}
