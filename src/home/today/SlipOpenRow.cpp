/*
 * Keeps a single id, so opening one row closes another.
 */
#include "SlipOpenRow.h"

void SlipOpenRow::toggle(const QString &id)
{
    m_open = m_open == id ? QString() : id;
    Q_EMIT openChanged();
}
