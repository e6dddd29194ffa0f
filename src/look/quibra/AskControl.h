#pragma once

#include <QObject>

// The send counter of the open ask box: every increment tells the box to send what it holds.
class AskControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int sends READ sends NOTIFY sendsChanged)

public:
    using QObject::QObject;

    int sends() const { return m_sends; }
    void send()
    {
        ++m_sends;
        Q_EMIT sendsChanged();
    }

Q_SIGNALS:
    void sendsChanged();

private:
    int m_sends = 0;
};
