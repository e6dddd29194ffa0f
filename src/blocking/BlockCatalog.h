#pragma once

#include "BlockCategory.h"

#include <QList>

// The built-in block categories, in order. Empty until the catalogue lands.
namespace BlockCatalog {

const QList<BlockCategory> &all();

} // namespace BlockCatalog
