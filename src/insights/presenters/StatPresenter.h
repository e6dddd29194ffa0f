#pragma once

#include <QObject>

#include <optional>

// The one presenter of statistic details: kind is the open detail, none when closed.
class StatPresenter : public QObject
{
    Q_OBJECT

public:
    enum class StatKind { Zovoz, Essence, Inner, Authenticity, Streak, Momentum };

    using QObject::QObject;

    std::optional<StatKind> kind() const { return m_kind; }
    void setKind(std::optional<StatKind> kind)
    {
        if (kind == m_kind)
            return;
        m_kind = kind;
        Q_EMIT kindChanged();
    }

Q_SIGNALS:
    void kindChanged();

private:
    std::optional<StatKind> m_kind;
};
