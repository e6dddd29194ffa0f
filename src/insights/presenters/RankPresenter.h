#pragma once

#include <QObject>

// The one presenter of the rank-and-unlocks sheet: open while the sheet shows.
class RankPresenter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool open() const { return m_open; }
    void setOpen(bool open)
    {
        if (open == m_open)
            return;
        m_open = open;
        Q_EMIT openChanged();
    }

Q_SIGNALS:
    void openChanged();

private:
    bool m_open = false;
};
