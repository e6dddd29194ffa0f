#include "BlockCatalog.h"

const QList<BlockCategory> &BlockCatalog::all()
{
    static const QList<BlockCategory> categories;
    return categories;
}
