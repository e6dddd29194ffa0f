#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Iso8601 {

// A strict internet date-time with fractional seconds ("2026-01-15T09:00:00.123Z", or with an offset);
// none for any other form, a time stamp without fractions included.
std::optional<QDateTime> withFractions(const QString &text);

} // namespace Iso8601
