#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

// The optional values several tests put in their tables of cases: an operation's error text, a count that may be
// missing.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<int>)
