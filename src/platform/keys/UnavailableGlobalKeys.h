#pragma once

#include "GlobalKeys.h"

// The session offers no global keys (Wayland, or no display): every grab fails and the reason says why.
class UnavailableGlobalKeys : public GlobalKeys
{
    Q_OBJECT

public:
    explicit UnavailableGlobalKeys(QString reason, QObject *parent = nullptr)
        : GlobalKeys(parent)
        , m_reason(std::move(reason))
    {}

    bool isAvailable() const override { return false; }
    QString unavailableReason() const override { return m_reason; }
    bool grab(quint32, Qt::Key, Qt::KeyboardModifiers) override { return false; }
    void ungrab(quint32) override {}

private:
    QString m_reason;
};
