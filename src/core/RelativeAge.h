#pragma once

#include <QDateTime>
#include <QString>

// How long ago a moment was, in words of the interface language ("yesterday", "3 hours ago"): the largest
// whole unit that fits, named where the language has a word for it.
namespace RelativeAge {

QString text(const QDateTime &then, const QDateTime &now, const QString &localeName);

} // namespace RelativeAge
