#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class MacNotifications;

// The notifications settings: one row per reminder (its switch and its time), a warning with the way to the
// desktop's notification settings while the desktop shows none of them, and the note on what reminders never say.
class NotificationSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the notification settings.")
    // kind, title, on, hour, minute, time ("HH:mm"), in the reminders' order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool showsWarning READ showsWarning NOTIFY changed)
    // What opening the desktop's settings did not manage, else empty.
    Q_PROPERTY(QString openNote READ openNote NOTIFY openNoteChanged)
    // value, label: the hours 0 to 23 and every minute.
    Q_PROPERTY(QVariantList hourOptions READ hourOptions CONSTANT)
    Q_PROPERTY(QVariantList minuteOptions READ minuteOptions CONSTANT)

public:
    // openDesktopSettings: opens the desktop's notification settings; false when it could not.
    NotificationSettingsModel(MacNotifications &notifications, std::function<bool()> openDesktopSettings,
                              QObject *parent = nullptr);

    QVariantList rows() const;
    // Only once the desktop said it shows no reminders, and while at least one is on.
    bool showsWarning() const;
    QString openNote() const { return m_openNote; }
    QVariantList hourOptions() const;
    QVariantList minuteOptions() const;

    // The switch of the reminder with the kind's text; unknown kinds change nothing.
    Q_INVOKABLE void setOn(const QString &kind, bool on);
    // The time picker: hour:minute, out-of-range parts counted as 0.
    Q_INVOKABLE void setTime(const QString &kind, int hour, int minute);
    Q_INVOKABLE void openDesktopSettings();

Q_SIGNALS:
    void changed();
    void openNoteChanged();

private:
    MacNotifications &m_notifications;
    std::function<bool()> m_openDesktopSettings;
    QString m_openNote;
};
