#pragma once

#include "BlockCategory.h"
#include "FaithGuard.h"

#include <QList>

// The built-in block categories, in order: the blocker takes the first that matches, and the guard page
// lists them in this order.
namespace BlockCatalog {

const QList<BlockCategory> &all();

// The category with this id; none when there is no such category.
const BlockCategory *find(const QString &id);

} // namespace BlockCatalog
