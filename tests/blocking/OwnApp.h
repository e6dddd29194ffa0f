#pragma once

#include <QString>

// The application's own desktop id: its windows are never blocked.
inline const QString ownID = QStringLiteral("app.torvanel.VellmoraQuibra.desktop");
