#pragma once

#include "EssenceEvent.h"

#include <QList>
#include <QStringList>

// The labels of the ledger's events, oldest first (the ledger lists the newest first).
inline QStringList labels(const QList<EssenceEvent> &events)
{
    QStringList result;
    for (const auto &event : events)
        result.prepend(event.label);
    return result;
}
