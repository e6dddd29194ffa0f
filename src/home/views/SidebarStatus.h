#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppModel;

// The status line at the foot of both sidebars: while no lock runs, the look's word and key, else the time the lock
// ends in the user's short time format. Follows the central model's lock.
class SidebarStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home window")
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    // Translated: "Quibra" beside the key's keycap in the spaces sidebar, or "Locked until 21:30".
    Q_PROPERTY(QString spacesLine READ spacesLine NOTIFY changed)
    // Translated: "Vellmora on · Ctrl+Alt+Space" in the classic sidebar, or "Locked until 21:30".
    Q_PROPERTY(QString classicLine READ classicLine NOTIFY changed)

public:
    // The model outlives this.
    explicit SidebarStatus(const AppModel &model, QObject *parent = nullptr);

    bool locked() const;
    QString spacesLine() const;
    QString classicLine() const;

    // The line for a lock ending then, in local time; none without a lock.
    static std::optional<QString> lockLine(const std::optional<QDateTime> &lockedUntil);

Q_SIGNALS:
    void changed();

private:
    const AppModel &m_model;
};
