#pragma once

#include "CalendarBackend.h"
#include "SettingsFocusCard.h"

#include <QCoroTask>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class AppModel;
class CalendarPermission;
class CalendarScheduler;
class DayRhythm;
class Defaults;
class DesktopSettings;
class DeviceAuth;
class MacNotifications;

// The rules of the settings page's frame: the sixteen sections in display order with their live one-line
// summaries, which section is open, the focus card, the permission list, and the small sections that need
// no model of their own (account, appearance, protection, calendar, notifications, sync, in the background).
// It owns no store: it reads and writes the central model, the settings, the day rhythm, the reminders and
// the owner check, and re-announces `changed` whenever any of them changes.
class SettingsPageModel : public QObject
{
    Q_OBJECT

    // Each: id, symbol, title, status, done; in the order of sectionIds.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    Q_PROPERTY(QStringList sectionIds READ sectionIds CONSTANT)
    Q_PROPERTY(QString open READ open WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(SettingsFocusCard focusCard READ focusCard NOTIFY changed)
    // Each: ok, title, why, inDesktopSettings (whether "Open" opens a panel of the desktop's settings).
    Q_PROPERTY(QVariantList permissions READ permissions NOTIFY changed)
    // What the last "Open" of a permission could not do in the desktop's settings, in words.
    Q_PROPERTY(QString permissionNote READ permissionNote NOTIFY permissionNoteChanged)

    Q_PROPERTY(QString accountText READ accountText NOTIFY changed)
    Q_PROPERTY(QString accountButton READ accountButton NOTIFY changed)
    // value, label: dark, light, system.
    Q_PROPERTY(QVariantList appearanceOptions READ appearanceOptions CONSTANT)
    Q_PROPERTY(bool classicSidebar READ classicSidebar WRITE setClassicSidebar NOTIFY changed)

    Q_PROPERTY(bool touchID READ touchID NOTIFY changed)
    Q_PROPERTY(bool protectionUnavailable READ protectionUnavailable NOTIFY changed)
    Q_PROPERTY(QString protectionUnavailableText READ protectionUnavailableText CONSTANT)

    Q_PROPERTY(bool calendarAllowed READ calendarAllowed NOTIFY changed)
    Q_PROPERTY(QString calendarNote READ calendarNote NOTIFY calendarNoteChanged)
    // Where new events go: the default calendar, then each writable calendar ({value, label}).
    Q_PROPERTY(QVariantList calendarOptions READ calendarOptions NOTIFY calendarsChanged)
    Q_PROPERTY(QString calendarChoice READ calendarChoice NOTIFY calendarsChanged)
    Q_PROPERTY(QString calendarLabel READ calendarLabel NOTIFY calendarsChanged)

    // Each: kind ("dawn", "evening", "prayer"), title, on.
    Q_PROPERTY(QVariantList notifications READ notifications NOTIFY changed)
    Q_PROPERTY(QString notificationNote READ notificationNote NOTIFY notificationNoteChanged)

    Q_PROPERTY(bool openAtLogin READ openAtLogin NOTIFY changed)
    // Empty where the global shortcuts work; otherwise why they do not.
    Q_PROPERTY(QString shortcutsNote READ shortcutsNote CONSTANT)

public:
    struct Parts
    {
        AppModel &model;
        Defaults &defaults;
        DayRhythm &rhythm;
        MacNotifications &notifications;
        DeviceAuth &deviceAuth;
        const DesktopSettings &desktop;
        CalendarPermission &calendarPermission;
        CalendarScheduler &calendarScheduler;
        // Empty when the global shortcuts work; otherwise why they do not.
        QString shortcutsUnavailable;
        // Opens the screen-access guide; without it the row explains in a note.
        std::function<void()> showScreenGuide;
    };

    static const QString classicSidebarKey; // "classicSidebar"
    static const QString homePageKey;       // "homePage"

    explicit SettingsPageModel(Parts parts, QObject *parent = nullptr);

    // Checks, as the page opens, whether this computer can ask for the owner's password.
    Q_INVOKABLE void pageOpened();

    QVariantList sections() const;
    QStringList sectionIds() const;
    // The summary of one section by id; empty for an unknown id.
    QString summary(const QString &section) const;
    QString open() const { return m_open; }
    void setOpen(const QString &section);
    // The section open after clicking section's row: none when it was open, else that section.
    Q_INVOKABLE static QString openRow(const QString &open, const QString &section);
    // The section open when the page is made: the text size section right after a text size change in it.
    Q_INVOKABLE static QString initialOpen(bool textSizeChangedInSettings);

    SettingsFocusCard focusCard() const;
    QVariantList permissions() const;
    QString permissionNote() const { return m_permissionNote; }
    // Opens the permission's place in the desktop's settings, or says in words where there is none.
    Q_INVOKABLE void openPermission(int index);

    QString accountText() const;
    QString accountButton() const;
    // Signs out when signed in; otherwise switches the home window to the account page.
    Q_INVOKABLE void accountAction();

    QVariantList appearanceOptions() const;
    bool classicSidebar() const;
    void setClassicSidebar(bool on);

    bool touchID() const;
    // Switching it off asks the owner first (the owner check stores false only when confirmed).
    Q_INVOKABLE void setTouchID(bool on);
    bool protectionUnavailable() const;
    QString protectionUnavailableText() const;

    // Whether the user has let the app use the calendars.
    bool calendarAllowed() const;
    QString calendarNote() const { return m_calendarNote; }
    // Asks for calendar access (the app's own question when never asked; the user's own press turns a refusal
    // round), then lists the writable calendars. Without a calendar service it says so.
    Q_INVOKABLE void requestCalendarAccess();
    QVariantList calendarOptions() const;
    // The chosen calendar's identifier, "" for the default one (also when the chosen one is gone).
    QString calendarChoice() const;
    QString calendarLabel() const;
    // Stores where new events go ("" for the default calendar).
    Q_INVOKABLE void chooseCalendar(const QString &id);
    // Reads the writable calendars again, when access is allowed.
    QCoro::Task<> refreshCalendars();
    // Opens the desktop's online accounts, where a Google account brings its calendars.
    Q_INVOKABLE void openOnlineAccounts();

    QVariantList notifications() const;
    Q_INVOKABLE void setNotification(const QString &kind, bool on);
    QString notificationNote() const { return m_notificationNote; }
    Q_INVOKABLE void openDesktopNotifications();

    bool openAtLogin() const;
    Q_INVOKABLE void setOpenAtLogin(bool on);
    QString shortcutsNote() const;

    // The number of things the companion remembers from other AI apps; the composition root keeps it current.
    void setMemoryCount(int count);

Q_SIGNALS:
    void changed();
    void openChanged();
    void permissionNoteChanged();
    void calendarNoteChanged();
    void calendarsChanged();
    void notificationNoteChanged();

private:
    struct Permission
    {
        bool ok;
        const char *title;
        const char *why;
    };
    QList<Permission> permissionList() const;
    int grantedCount() const;
    QString dayRhythmSummary() const;
    QString notificationSummary() const;
    QString companionSummary() const;
    void setNote(QString &note, const QString &text, void (SettingsPageModel::*signal)());

    Parts m_parts;
    QString m_open;
    QString m_permissionNote;
    QString m_calendarNote;
    QList<CalendarInfo> m_calendars;
    QString m_notificationNote;
    int m_memoryCount = 0;
};
