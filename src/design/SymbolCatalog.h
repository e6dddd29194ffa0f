#pragma once

#include <QString>
#include <QStringList>

// Maps each system symbol name the views use to a bundled icon. Unknown names (stored data may
// hold any name) map to a visible fallback icon.
namespace SymbolCatalog {

// The resource path of the icon for a name; the fallback's path for a name not in the catalogue.
QString resourceFor(const QString &name);
bool contains(const QString &name);
// Every mapped name, sorted.
QStringList names();
QString fallbackResource();

} // namespace SymbolCatalog
