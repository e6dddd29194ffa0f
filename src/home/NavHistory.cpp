/*
 * Moves page texts between a back and a forward stack; back() and forward() set a mark that makes
 * the next visited() record nothing.
 */
#include "NavHistory.h"

void NavHistory::visited(const QString &from)
{
    if (m_travelling) {
        m_travelling = false;
        return;
    }
    // Leaving the same page twice running adds one entry; beyond the limit the oldest is dropped.
    if (m_back.isEmpty() || m_back.last() != from)
        m_back.append(from);
    if (m_back.size() > limit)
        m_back.removeFirst();
    m_forward.clear();
}

std::optional<QString> NavHistory::back(const QString &current)
{
    if (m_back.isEmpty())
        return std::nullopt;
    const QString to = m_back.takeLast();
    m_forward.append(current);
    m_travelling = true;
    return to;
}

std::optional<QString> NavHistory::forward(const QString &current)
{
    if (m_forward.isEmpty())
        return std::nullopt;
    const QString to = m_forward.takeLast();
    m_back.append(current);
    m_travelling = true;
    return to;
}
