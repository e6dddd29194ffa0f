/*
 * Keeps the shared services and builds a fresh import model from them per call, owned by the given
 * parent.
 */
#include "MemoryImportPanels.h"

#include "MemoryImportModel.h"

MemoryImportPanels::MemoryImportPanels(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{}

MemoryImportModel *MemoryImportPanels::open(QObject *owner)
{
    return new MemoryImportModel(m_services.chat, m_services.browser, m_services.pasteboard, m_services.saved, owner);
}
