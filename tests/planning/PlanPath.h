#pragma once

#include <QString>

// Where the plan client asks the maker's server.
inline const QString planPath = QStringLiteral("/api/vellmora/plan");
