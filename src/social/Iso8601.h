#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Strict internet date-times ("2026-01-15T09:00:00Z", "2026-01-15T10:00:00+01:00", with or without a fraction of
// a second as each reader says). Qt's own ISO reading is too lenient for the server's rules.
namespace Iso8601 {

// With fractional seconds ("2026-01-15T09:00:00.123Z", or with an offset); none for any other form, a time stamp
// without fractions included.
std::optional<QDateTime> withFractions(const QString &text);
// Whole seconds only; a time stamp with fractions gives none.
std::optional<QDateTime> withoutFractions(const QString &text);
// Either of the two.
std::optional<QDateTime> withOrWithoutFractions(const QString &text);

// The moment in UTC with whole seconds and "Z": "2026-01-15T09:00:00Z".
QString format(const QDateTime &moment);
// The moment in UTC with milliseconds and "Z": "2026-01-15T09:00:00.123Z".
QString formatWithFractions(const QDateTime &moment);

} // namespace Iso8601
