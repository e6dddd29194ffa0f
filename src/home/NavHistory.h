#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Back and forward through the pages shown in this run. Pages are kept as their stored texts, so a stored
// text that names no page is remembered unchanged. Nothing of it is persisted.
class NavHistory
{
public:
    static constexpr qsizetype limit = 50;

    // Records that the page with this stored text was left. A change caused by back() or forward() is not a
    // new visit: the first change after either only clears the travelling mark.
    void visited(const QString &from);
    // The page to show instead of current, or none when there is nowhere to go.
    std::optional<QString> back(const QString &current);
    std::optional<QString> forward(const QString &current);

    const QStringList &backStack() const { return m_back; }
    const QStringList &forwardStack() const { return m_forward; }
    bool travelling() const { return m_travelling; }

private:
    QStringList m_back;
    QStringList m_forward;
    bool m_travelling = false;
};
