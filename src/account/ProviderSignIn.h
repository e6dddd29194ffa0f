#pragma once

#include <QObject>
#include <QUrl>

#include <optional>

// One provider sign-in waiting in the system browser: it ends once, with the return address or
// without one (cancelled).
class ProviderSignIn : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool isDone() const { return m_done; }
    std::optional<QUrl> callback() const { return m_callback; }

    void finish(std::optional<QUrl> callback)
    {
        if (m_done)
            return;
        m_done = true;
        m_callback = std::move(callback);
        Q_EMIT finished();
    }

Q_SIGNALS:
    void finished();

private:
    bool m_done = false;
    std::optional<QUrl> m_callback;
};
