#include "CompiledPages.h"

#include <QQmlComponent>
#include <QQmlEngine>

CompiledPages::CompiledPages(QObject *parent)
    : QObject(parent)
{}

CompiledPages::~CompiledPages() = default;

void CompiledPages::keep(const QUrl &source)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || source.isEmpty() || m_kept.contains(source))
        return;
    // A view with errors is kept as well: the page's loader reports them, and compiling it again would not mend them.
    m_kept.insert(source, new QQmlComponent(engine, source, QQmlComponent::PreferSynchronous, this));
}
