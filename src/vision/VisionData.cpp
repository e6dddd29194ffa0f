/*
 * Takes each key from the store that defines it, so export and erasure follow the stores.
 */
#include "VisionData.h"

#include "BoardStore.h"
#include "VisionStore.h"

QStringList VisionData::settingsKeys()
{
    return {VisionStore::key, BoardStore::columnsKey, BoardStore::backgroundKey};
}
