/*
 * Turns the reminders kept by MacNotifications into lists and flags for the settings page, and
 * passes the page's edits back. The model holds no copy of the switches or times: rows() and
 * showsWarning() ask the notifications object on every read, and its two signals are forwarded as
 * changed() to make the page read again. Only the note about opening the desktop's settings is
 * stored here, with a signal of its own.
 */
#include "NotificationSettingsModel.h"

#include "Language.h"
#include "MacNotifications.h"

#include <QVariantMap>

#include <optional>

NotificationSettingsModel::NotificationSettingsModel(MacNotifications &notifications,
                                                     std::function<bool()> openDesktopSettings, QObject *parent)
    : QObject(parent)
    , m_notifications(notifications)
    , m_openDesktopSettings(std::move(openDesktopSettings))
{
    // setOn() and setTime() emit nothing themselves, so a change reaches the page only by way of
    // these connections.
    connect(&m_notifications, &MacNotifications::settingsChanged, this, &NotificationSettingsModel::changed);
    connect(&m_notifications, &MacNotifications::allowedChanged, this, &NotificationSettingsModel::changed);
}

QVariantList NotificationSettingsModel::rows() const
{
    QVariantList list;
    for (const MacNotifications::Kind kind : MacNotifications::kinds) {
        // One number holds the time as minutes since midnight: 545 gives hour 9 and minute 5,
        // shown as "09:05".
        const int minutes = m_notifications.minutes(kind);
        list.append(QVariantMap{
            {QStringLiteral("kind"), MacNotifications::rawValue(kind)},
            {QStringLiteral("title"), MacNotifications::title(kind)},
            {QStringLiteral("on"), m_notifications.isOn(kind)},
            {QStringLiteral("hour"), minutes / 60},
            {QStringLiteral("minute"), minutes % 60},
            {QStringLiteral("time"), QStringLiteral("%1:%2")
                                         .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                                         .arg(minutes % 60, 2, 10, QLatin1Char('0'))},
        });
    }
    return list;
}

bool NotificationSettingsModel::showsWarning() const
{
    if (m_notifications.allowed() != false)
        return false;
    for (const MacNotifications::Kind kind : MacNotifications::kinds) {
        if (m_notifications.isOn(kind))
            return true;
    }
    return false;
}

QVariantList NotificationSettingsModel::hourOptions() const
{
    QVariantList options;
    // The value stays a plain number for setTime(), while the label is padded to two digits: 7 is
    // shown as "07".
    for (int hour = 0; hour < 24; ++hour)
        options.append(QVariantMap{{QStringLiteral("value"), hour},
                                   {QStringLiteral("label"), QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'))}});
    return options;
}

QVariantList NotificationSettingsModel::minuteOptions() const
{
    QVariantList options;
    for (int minute = 0; minute < 60; ++minute)
        options.append(
            QVariantMap{{QStringLiteral("value"), minute},
                        {QStringLiteral("label"), QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'))}});
    return options;
}

void NotificationSettingsModel::setOn(const QString &kind, bool on)
{
    if (const std::optional<MacNotifications::Kind> known = MacNotifications::kindOf(kind))
        m_notifications.set(*known, on);
}

void NotificationSettingsModel::setTime(const QString &kind, int hour, int minute)
{
    const std::optional<MacNotifications::Kind> known = MacNotifications::kindOf(kind);
    if (!known)
        return;
    // Each part is checked by itself, so 25:30 becomes 0:30 and is stored as 30. The sum therefore
    // stays between 0 and 1439.
    const int h = hour >= 0 && hour < 24 ? hour : 0;
    const int m = minute >= 0 && minute < 60 ? minute : 0;
    m_notifications.setMinutes(*known, h * 60 + m);
}

void NotificationSettingsModel::openDesktopSettings()
{
    // The function is tested before it is called, because calling an empty std::function throws;
    // having none gives the same note as a failed opening.
    const QString note = m_openDesktopSettings && m_openDesktopSettings()
                             ? QString()
                             : ::tr("Your desktop's notification settings decide how reminders appear.");
    // A repeated failure leaves the note standing without a signal, and a later success replaces
    // it with the empty text.
    if (note == m_openNote)
        return;
    m_openNote = note;
    Q_EMIT openNoteChanged();
}
