#include "Speaker.h"

Speaker::Speaker(ServerSource server, TokenSource accessToken, QObject *parent)
    : QObject(parent)
    , m_server(std::move(server))
    , m_accessToken(std::move(accessToken))
{
}

void Speaker::say(const QString &text, std::function<void()> then)
{
    Q_UNUSED(text)
    stop();
    if (then)
        then();
}

void Speaker::stop()
{
    Q_EMIT stopped();
}
