#include "ChatStore.h"

#include "Defaults.h"
#include "Page.h"

#include <QUuid>

ChatStore::ChatStore(Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{}

void ChatStore::talkItThrough(const Focus &focus)
{
    m_currentID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_focus = focus;
    Page::show(m_defaults, Page::Id::Chat);
}

void ChatStore::remember(const QString &threadID)
{
    Q_EMIT rememberRequested(threadID);
}

void ChatStore::forgetEverything()
{
    m_focus.reset();
    m_currentID.reset();
    m_rememberPending = false;
}
