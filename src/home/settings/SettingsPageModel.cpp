/*
 * Turns the stores handed in as Parts into the texts, lists and switches the settings page binds
 * to. Summaries and lists are worked out on each read, so a change in a store needs only a signal
 * and no copy here. The constructor ties the stores' signals to changed, and most setters write to
 * a store and let that signal come back. Kept here are the open section, three notes, the
 * remembered count and the last calendar list, which have no such signal and announce themselves.
 * The calendar list arrives asynchronously, so readers see the previous one until refreshCalendars
 * finishes.
 */
#include "SettingsPageModel.h"

#include "AppModel.h"
#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "DayRhythm.h"
#include "Defaults.h"
#include "DesktopSettings.h"
#include "DeviceAuth.h"
#include "Language.h"
#include "MacNotifications.h"
#include "NavFormat.h"
#include "PhoneSync.h"
#include "Vellmoras.h"

const QString SettingsPageModel::classicSidebarKey = QStringLiteral("classicSidebar");
const QString SettingsPageModel::homePageKey = QStringLiteral("homePage");

namespace {

// One row of the section table. Plain C strings let the table be constexpr; they become QString
// only when read.
struct Section
{
    // summary() and sections() compare against this text. An id changed here but not there would
    // get an empty status.
    const char *id;
    const char *symbol;
    // Marked for translation but stored as source text; sections() translates it on each read.
    const char *title;
};

// The sections in the order the page lists them.
constexpr Section sectionTable[] = {
    {"account", "person.crop.circle", QT_TRID_NOOP("Account")},
    {"appearance", "circle.lefthalf.filled", QT_TRID_NOOP("Appearance")},
    {"language", "globe", QT_TRID_NOOP("Language")},
    {"textSize", "textformat.size", QT_TRID_NOOP("Text size")},
    {"sounds", "speaker.wave.2", QT_TRID_NOOP("Sounds")},
    {"vellmora", "person.wave.2", QT_TRID_NOOP("Your Vellmora")},
    {"memoryImport", "brain.head.profile", QT_TRID_NOOP("Memory from other AI apps")},
    {"day", "sun.horizon", QT_TRID_NOOP("AM & PM")},
    {"notifications", "bell.badge", QT_TRID_NOOP("Notifications")},
    {"sync", "iphone.and.arrow.forward", QT_TRID_NOOP("Sync with iPhone")},
    {"privacy", "lock.shield", QT_TRID_NOOP("Privacy")},
    {"protection", "touchid", QT_TRID_NOOP("Protection")},
    {"calendar", "calendar", QT_TRID_NOOP("Calendar")},
    {"permissions", "checkmark.shield", QT_TRID_NOOP("Permissions")},
    {"background", "menubar.rectangle", QT_TRID_NOOP("In the background")},
    {"about", "info.circle", QT_TRID_NOOP("About Torvanel")},
};

// Joined with a kind's raw value to make its settings key: "dawn" is read from "notify.dawn".
const QString notifyPrefix = QStringLiteral("notify.");

} // namespace

// Parts holds references, so the stores must outlive this object. The body uses m_parts because
// parts has already been moved from.
SettingsPageModel::SettingsPageModel(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    // Every summary is live: any change of what they read announces them again.
    AppModel &model = m_parts.model;
    // A braced list in a loop needs one element type, so it takes only signals with the same
    // signature. One with other parameters needs its own connect.
    for (auto signal : {&AppModel::signedInChanged, &AppModel::accountEmailChanged, &AppModel::appearanceChanged,
                        &AppModel::guideChanged, &AppModel::guideNicknameChanged, &AppModel::screenRecordingChanged,
                        &AppModel::microphoneChanged, &AppModel::speechChanged, &AppModel::calendarChanged,
                        &AppModel::deniedBrowsersChanged, &AppModel::openAtLoginChanged, &AppModel::serverOKChanged})
        connect(&model, signal, this, &SettingsPageModel::changed);
    // Not for the page shown and the last page of each space: a page switch writes them, no summary reads them, and
    // the settings page being left would otherwise read every summary again while the switch waits.
    connect(&m_parts.defaults, &Defaults::changed, this, [this](const QString &key) {
        // The text size, sounds, language and privacy summaries have no other connection in this
        // constructor. Filtering out one of their keys would leave those rows stale.
        if (key != NavFormat::homePageKey && key != NavFormat::lastPagesKey)
            Q_EMIT changed();
    });
    connect(&m_parts.rhythm, &DayRhythm::dawnOnChanged, this, &SettingsPageModel::changed);
    connect(&m_parts.rhythm, &DayRhythm::eveningOnChanged, this, &SettingsPageModel::changed);
    connect(&m_parts.rhythm, &DayRhythm::eveningMinutesChanged, this, &SettingsPageModel::changed);
    // setTouchID only places a request, so the switch and its summary learn the outcome through
    // this signal.
    connect(&m_parts.deviceAuth, &DeviceAuth::requiredChanged, this, &SettingsPageModel::changed);
    connect(&m_parts.deviceAuth, &DeviceAuth::unavailableChanged, this, &SettingsPageModel::changed);
}

// Builds the whole list anew on each read, going through summary() once per section. Only the
// account and permissions rows can be marked done; with four of five permissions granted the
// latter stays false.
QVariantList SettingsPageModel::sections() const
{
    QVariantList list;
    for (const Section &section : sectionTable) {
        const QString id = QString::fromLatin1(section.id);
        bool done = false;
        if (id == QLatin1String("account"))
            done = m_parts.model.signedIn();
        else if (id == QLatin1String("permissions"))
            done = grantedCount() == permissionList().size();
        list.append(QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("symbol"), QString::fromLatin1(section.symbol)},
                                {QStringLiteral("title"), ::tr(section.title)},
                                {QStringLiteral("status"), summary(id)},
                                {QStringLiteral("done"), done}});
    }
    return list;
}

// The calendar read is not awaited: this returns while it may still be running, and
// calendarsChanged follows if the list turns out different.
void SettingsPageModel::pageOpened()
{
    m_parts.deviceAuth.refreshAvailability();
    refreshCalendars();
}

// Walks the same table as sections(), so both share one order. The table is fixed, which lets the
// property be constant.
QStringList SettingsPageModel::sectionIds() const
{
    QStringList ids;
    for (const Section &section : sectionTable)
        ids.append(QString::fromLatin1(section.id));
    return ids;
}

// Tests the ids one after another and reads the stores at that moment. A new section needs a
// branch here as well as a row in the table.
QString SettingsPageModel::summary(const QString &section) const
{
    const AppModel &model = m_parts.model;
    const Defaults &defaults = m_parts.defaults;
    if (section == QLatin1String("account")) {
        if (!model.signedIn())
            return ::tr("not signed in");
        // Being signed in does not guarantee a known email, hence the fallback text.
        return model.accountEmail().value_or(::tr("signed in"));
    }
    if (section == QLatin1String("appearance")) {
        if (model.appearance() == QLatin1String("light"))
            return ::tr("Light");
        if (model.appearance() == QLatin1String("system"))
            return ::tr("Match system");
        // Also reached by a value that is neither light nor system.
        return ::tr("Dark");
    }
    if (section == QLatin1String("language")) {
        // Names the language in force even when the choice is automatic, giving for example "Auto
        // · English" rather than "Auto" alone.
        const QString name = AppLanguage::current(defaults).name;
        if (AppLanguage::choice(defaults) == QLatin1String("auto"))
            return ::trf("Auto · %@", name);
        return name;
    }
    if (section == QLatin1String("textSize")) {
        // A size never stored becomes an empty string, matches neither test and ends as Default,
        // as does an unknown value.
        const QString size = defaults.text(QStringLiteral("textSize")).value_or(QString());
        if (size == QLatin1String("large"))
            return ::tr("Large");
        if (size == QLatin1String("larger"))
            return ::tr("Larger");
        return ::tr("Default");
    }
    // Sounds count as on until the user has stored a choice.
    if (section == QLatin1String("sounds"))
        return defaults.boolean(QStringLiteral("soundsOn")).value_or(true) ? ::tr("On") : ::tr("Off");
    if (section == QLatin1String("vellmora"))
        return companionSummary();
    // The count is pushed in through setMemoryCount; zero, its starting value, reads as "Not yet".
    if (section == QLatin1String("memoryImport"))
        return m_memoryCount > 0 ? ::trf("%lld things", qint64(m_memoryCount)) : ::tr("Not yet");
    if (section == QLatin1String("day"))
        return dayRhythmSummary();
    if (section == QLatin1String("notifications"))
        return notificationSummary();
    if (section == QLatin1String("sync")) {
        // Comes before the stored switch, which may say on while nobody is signed in.
        if (!model.signedIn())
            return ::tr("sign in first");
        // A switch never stored counts as on, unlike the sharing consent below, which counts as
        // off until given.
        return defaults.boolean(PhoneSync::onKey).value_or(true) ? ::tr("on") : ::tr("off");
    }
    if (section == QLatin1String("privacy"))
        return defaults.boolean(QStringLiteral("aiSharingConsentV2")).value_or(false) ? ::tr("shares only when you ask")
                                                                                      : ::tr("sharing off");
    if (section == QLatin1String("protection"))
        return touchID() ? ::tr("password to unblock") : ::tr("no extra pause");
    // The calendar's name is shown only with access granted; a choice stored earlier stays hidden
    // otherwise.
    if (section == QLatin1String("calendar"))
        return calendarAllowed() ? calendarLabel() : ::tr("not allowed yet");
    if (section == QLatin1String("permissions"))
        return ::trf("%lld of %lld allowed", qint64(grantedCount()), qint64(permissionList().size()));
    if (section == QLatin1String("background"))
        return openAtLogin() ? ::tr("opens at login") : ::tr("starts when you open it");
    // No known server state is treated like a failed one, so the row says connected only on a
    // definite true.
    if (section == QLatin1String("about"))
        return model.serverOK().value_or(false) ? ::tr("connected") : ::tr("can't reach Torvanel");
    return {};
}

// Gives the figure's name alone when the nickname is blank or equal to it, and otherwise both:
// nickname "Sunny" for a figure "Vela" reads "Sunny · Vela". Trimming serves only the blank test;
// the nickname is shown as stored.
QString SettingsPageModel::companionSummary() const
{
    const QString figure = Vellmoras::guide(m_parts.model.guide()).name;
    const QString nickname = m_parts.model.guideNickname();
    const QString name = nickname.trimmed().isEmpty() ? figure : nickname;
    return name == figure ? name : name + QStringLiteral(" · ") + figure;
}

// The case with both on is tested first, because either single test would also match it and drop
// half of the text.
QString SettingsPageModel::dayRhythmSummary() const
{
    const DayRhythm &rhythm = m_parts.rhythm;
    if (rhythm.dawnOn() && rhythm.eveningOn())
        return ::trf("morning intention, close at %@", rhythm.eveningLabel());
    if (rhythm.dawnOn())
        return ::tr("morning intention");
    if (rhythm.eveningOn())
        return ::trf("close at %@", rhythm.eveningLabel());
    return ::tr("off");
}

// Reads the stored switches straight from the settings, with an unset one counting as off, and
// joins the titles in the order of MacNotifications::kinds.
QString SettingsPageModel::notificationSummary() const
{
    QStringList names;
    for (const MacNotifications::Kind kind : MacNotifications::kinds) {
        if (m_parts.defaults.boolean(notifyPrefix + MacNotifications::rawValue(kind)).value_or(false))
            names.append(MacNotifications::title(kind).toLower());
    }
    return names.isEmpty() ? ::tr("off") : names.join(QStringLiteral(", "));
}

// An empty id means no section is open. The id is not checked against the table, and setting the
// same one again emits nothing.
void SettingsPageModel::setOpen(const QString &section)
{
    if (m_open == section)
        return;
    m_open = section;
    Q_EMIT openChanged();
}

// Only computes the answer and leaves m_open alone; the caller has to store it. With "day" open,
// clicking "day" gives an empty string and clicking "sync" gives "sync".
QString SettingsPageModel::openRow(const QString &open, const QString &section)
{
    return open == section ? QString() : section;
}

QString SettingsPageModel::initialOpen(bool textSizeChangedInSettings)
{
    return textSizeChangedInSettings ? QStringLiteral("textSize") : QString();
}

// The order is a contract: openPermission() switches on these positions, permissions() tests 1 and
// 4, and the focus card hands its position out. Moving or inserting an entry means changing those
// places too. Browser control counts as granted while the list of denied browsers is empty.
QList<SettingsPageModel::Permission> SettingsPageModel::permissionList() const
{
    const AppModel &model = m_parts.model;
    return {
        {model.screenRecording(), QT_TRID_NOOP("Screen Recording"),
         QT_TRID_NOOP("To see what you point at. Only when you press the hotkey.")},
        {model.microphone(), QT_TRID_NOOP("Microphone"), QT_TRID_NOOP("To ask out loud. Audio is never kept.")},
        {model.speech(), QT_TRID_NOOP("Speech Recognition"),
         QT_TRID_NOOP("Turns your words into text, on this computer.")},
        {model.deniedBrowsers().isEmpty(), QT_TRID_NOOP("Browser control"),
         QT_TRID_NOOP("To close blocked sites, through the browser extension.")},
        {model.calendar(), QT_TRID_NOOP("Calendars"),
         QT_TRID_NOOP("To add tasks and plan your day around your calendar.")},
    };
}

// Counts over a freshly built list, so the number matches the model's state at the time of the
// call.
int SettingsPageModel::grantedCount() const
{
    int granted = 0;
    for (const Permission &permission : permissionList())
        granted += permission.ok ? 1 : 0;
    return granted;
}

QVariantList SettingsPageModel::permissions() const
{
    QVariantList list;
    const QList<Permission> all = permissionList();
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Only the microphone (1) and calendars (4) rows lead to a desktop panel in
        // openPermission(), so the rest stay false. These indexes must follow the order of
        // permissionList().
        const bool inDesktop = (i == 1 && m_parts.desktop.canOpen(DesktopSettings::Panel::Microphone)) ||
                               (i == 4 && m_parts.desktop.canOpen(DesktopSettings::Panel::OnlineAccounts));
        list.append(QVariantMap{{QStringLiteral("ok"), all[i].ok},
                                {QStringLiteral("title"), ::tr(all[i].title)},
                                {QStringLiteral("why"), ::tr(all[i].why)},
                                {QStringLiteral("inDesktopSettings"), inDesktop}});
    }
    return list;
}

QString SettingsPageModel::shortcutsNote() const
{
    // The session's own text, in the interface's language where the tables have it.
    return ::tr(m_parts.shortcutsUnavailable);
}

// The index is a position in permissionList(), as also given by the focus card's permission.
void SettingsPageModel::openPermission(int index)
{
    // Stays empty when a panel or the guide opens, so the call at the end then clears the note
    // left by an earlier press.
    QString note;
    switch (index) {
    case 0:
        // An empty std::function throws when called, so it is tested first; without a guide the
        // note explains instead.
        if (m_parts.showScreenGuide) {
            m_parts.showScreenGuide();
            break;
        }
        note = ::tr("On an X11 desktop the app may always see the screen under your pointer. Under Wayland it "
                    "can't, and the hotkey says so.");
        break;
    case 1:
        // open() reports whether the panel came up, and the words are needed only when it did not.
        if (!m_parts.desktop.open(DesktopSettings::Panel::Microphone))
            note = ::tr("Check in your desktop's sound settings that a microphone is connected and not muted.");
        break;
    case 2:
        note = ::tr("Speech recognition runs on this computer with its English model. Reinstall the app if it is "
                    "missing.");
        break;
    case 3:
        note = ::tr("Add the Ostrelle OS extension to your browser and allow it when the browser asks.");
        break;
    case 4:
        if (!m_parts.desktop.open(DesktopSettings::Panel::OnlineAccounts))
            note = ::tr("Add your Google account in your desktop's online accounts settings.");
        break;
    // Returns before the note is touched, so an index outside 0 to 4 changes nothing.
    default:
        return;
    }
    setNote(m_permissionNote, note, &SettingsPageModel::permissionNoteChanged);
}

// Picks one card by priority: signing in, then the first missing permission in list order, then
// all set. Missing permissions therefore stay unmentioned while signed out. Fields a branch does
// not fill keep their defaults, such as -1 for permission.
SettingsFocusCard SettingsPageModel::focusCard() const
{
    SettingsFocusCard card;
    if (!m_parts.model.signedIn()) {
        card.kind = SettingsFocusCard::Kind::SignIn;
        card.eyebrow = ::tr("Account");
        card.headline = ::tr("Sign in to keep it all together");
        card.hint = ::tr("Your plan, gems and your Vellmora's voice come with your Torvanel account.");
        card.symbol = QStringLiteral("person.crop.circle");
        return card;
    }
    const QList<Permission> all = permissionList();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i].ok)
            continue;
        // With only Speech Recognition missing, i is 2: the card reads "4 of 5 allowed" and
        // carries permission 2, which openPermission() takes as its index.
        card.kind = SettingsFocusCard::Kind::Permission;
        card.eyebrow = ::tr("Permissions");
        card.headline = ::trf("Allow %@", ::tr(all[i].title));
        card.hint = ::tr(all[i].why);
        card.symbol = QStringLiteral("checkmark.shield");
        card.progress = ::trf("%lld of %lld allowed", qint64(grantedCount()), qint64(all.size()));
        card.permission = int(i);
        return card;
    }
    card.kind = SettingsFocusCard::Kind::AllSet;
    card.headline = ::tr("Everything's set. Your Vellmora has what it needs.");
    card.symbol = QStringLiteral("checkmark.seal.fill");
    return card;
}

QString SettingsPageModel::accountText() const
{
    if (!m_parts.model.signedIn())
        return ::tr("Not signed in");
    return m_parts.model.accountEmail().value_or(::tr("Signed in"));
}

QString SettingsPageModel::accountButton() const
{
    return m_parts.model.signedIn() ? ::tr("Sign out") : ::tr("Sign in");
}

// Nothing is emitted here; a sign-out reaches the page through the model's signedInChanged.
void SettingsPageModel::accountAction()
{
    if (m_parts.model.signedIn())
        m_parts.model.callSignOut();
    else
        m_parts.defaults.setText(homePageKey, QStringLiteral("account"));
}

// Labels go out as source text, unlike the titles in sections(), so this constant list does not
// depend on the language in force.
QVariantList SettingsPageModel::appearanceOptions() const
{
    QVariantList list;
    const std::pair<const char *, const char *> choices[] = {
        {"dark", QT_TRID_NOOP("Dark")}, {"light", QT_TRID_NOOP("Light")}, {"system", QT_TRID_NOOP("Match system")}};
    for (const auto &[value, label] : choices)
        list.append(QVariantMap{{QStringLiteral("value"), QString::fromLatin1(value)},
                                {QStringLiteral("label"), QString::fromLatin1(label)},
                                {QStringLiteral("symbol"), QString()}});
    return list;
}

bool SettingsPageModel::classicSidebar() const
{
    return m_parts.defaults.boolean(classicSidebarKey).value_or(false);
}

// Emits nothing itself; the constructor's connection to the settings announces the new value.
void SettingsPageModel::setClassicSidebar(bool on)
{
    m_parts.defaults.setBoolean(classicSidebarKey, on);
}

bool SettingsPageModel::touchID() const
{
    return m_parts.deviceAuth.isRequired();
}

// touchID() may still return the old value after this call, so a control has to show what it reads
// back and not what was pressed.
void SettingsPageModel::setTouchID(bool on)
{
    m_parts.deviceAuth.requestRequired(on);
}

bool SettingsPageModel::protectionUnavailable() const
{
    return m_parts.deviceAuth.isUnavailable();
}

QString SettingsPageModel::protectionUnavailableText() const
{
    return DeviceAuth::unavailableText();
}

// Denied, restricted and never asked all count as not allowed.
bool SettingsPageModel::calendarAllowed() const
{
    return m_parts.calendarPermission.status() == CalendarPermission::Status::Granted;
}

// Acts on the current status: a refusal is overturned, an open question is asked, and granted
// access only leads to a fresh read of the calendars.
void SettingsPageModel::requestCalendarAccess()
{
    CalendarPermission &permission = m_parts.calendarPermission;
    switch (permission.status()) {
    case CalendarPermission::Status::Restricted:
        setNote(m_calendarNote, ::tr("No calendar service is connected on this computer yet."),
                &SettingsPageModel::calendarNoteChanged);
        // Leaves early because the common ending below would wipe the note just set.
        return;
    case CalendarPermission::Status::Denied:
        permission.setAllowed(true);
        break;
    case CalendarPermission::Status::NotDetermined:
        permission.request();
        break;
    case CalendarPermission::Status::Granted:
        break;
    }
    // The remaining cases end here: any earlier note about a missing service no longer applies.
    setNote(m_calendarNote, QString(), &SettingsPageModel::calendarNoteChanged);
    // The constructor connects no signal of the permission object itself, so the new status is
    // announced here.
    Q_EMIT changed();
    // Comes after the permission step, as a read started before it would run under the old status.
    refreshCalendars();
}

// A coroutine that suspends while the calendars are fetched; until it resumes, m_calendars keeps
// the previous list and the getters go on using it.
QCoro::Task<> SettingsPageModel::refreshCalendars()
{
    QList<CalendarInfo> calendars = co_await m_parts.calendarScheduler.writableCalendars();
    // Compares with the list held at the time of resuming, order included, so an unchanged result
    // does not rebuild the picker.
    if (calendars == m_calendars)
        co_return;
    m_calendars = std::move(calendars);
    // Two signals, because the picker's properties listen to calendarsChanged while the section's
    // one-line summary listens to changed.
    Q_EMIT calendarsChanged();
    Q_EMIT changed();
}

// The first entry has an empty value and stands for the default calendar. The source is added
// where known, so two calendars titled "Work" can be told apart.
QVariantList SettingsPageModel::calendarOptions() const
{
    QVariantList options{
        QVariantMap{{QStringLiteral("value"), QString()}, {QStringLiteral("label"), ::tr("Default calendar")}}};
    for (const CalendarInfo &calendar : m_calendars) {
        const QString label = calendar.sourceTitle.isEmpty()
                                  ? calendar.title
                                  : calendar.title + QStringLiteral(" · ") + calendar.sourceTitle;
        options.append(QVariantMap{{QStringLiteral("value"), calendar.id}, {QStringLiteral("label"), label}});
    }
    return options;
}

// A stored id counts only while its calendar is in the loaded list. The setting itself is not
// erased, so the choice comes back when the calendar does, for example once the first read has
// finished.
QString SettingsPageModel::calendarChoice() const
{
    const QString chosen = m_parts.defaults.text(CalendarScheduler::calendarKey).value_or(QString());
    for (const CalendarInfo &calendar : m_calendars) {
        if (calendar.id == chosen)
            return chosen;
    }
    return QString();
}

QString SettingsPageModel::calendarLabel() const
{
    const QString chosen = calendarChoice();
    for (const QVariant &option : calendarOptions()) {
        const QVariantMap entry = option.toMap();
        // calendarChoice() returns a listed id or an empty string, and the first option has the
        // empty value, so an entry matches either way.
        if (entry.value(QStringLiteral("value")).toString() == chosen)
            return entry.value(QStringLiteral("label")).toString();
    }
    return ::tr("Default calendar");
}

// The default is stored as a missing key, not as an empty text. The id is not checked here; one
// that is not listed is stored but reads back as the default through calendarChoice().
void SettingsPageModel::chooseCalendar(const QString &id)
{
    if (id.isEmpty())
        m_parts.defaults.remove(CalendarScheduler::calendarKey);
    else
        m_parts.defaults.setText(CalendarScheduler::calendarKey, id);
    // The settings connection in the constructor leads only to changed, so without this line the
    // picker would keep showing the old choice.
    Q_EMIT calendarsChanged();
    Q_EMIT changed();
}

// Opening the panel clears the note from an earlier failed try; openDesktopNotifications() works
// the same way with its own note.
void SettingsPageModel::openOnlineAccounts()
{
    if (m_parts.desktop.open(DesktopSettings::Panel::OnlineAccounts))
        setNote(m_calendarNote, QString(), &SettingsPageModel::calendarNoteChanged);
    else
        setNote(m_calendarNote, ::tr("Add your Google account in your desktop's online accounts settings."),
                &SettingsPageModel::calendarNoteChanged);
}

QVariantList SettingsPageModel::notifications() const
{
    QVariantList list;
    for (const MacNotifications::Kind kind : MacNotifications::kinds)
        list.append(QVariantMap{{QStringLiteral("kind"), MacNotifications::rawValue(kind)},
                                {QStringLiteral("title"), MacNotifications::title(kind)},
                                {QStringLiteral("on"), m_parts.notifications.isOn(kind)}});
    return list;
}

void SettingsPageModel::setNotification(const QString &kind, bool on)
{
    // An unknown kind yields no value and is ignored, so nothing is stored under a made-up name.
    if (const std::optional<MacNotifications::Kind> known = MacNotifications::kindOf(kind))
        m_parts.notifications.set(*known, on);
}

void SettingsPageModel::openDesktopNotifications()
{
    if (m_parts.desktop.open(DesktopSettings::Panel::Notifications))
        setNote(m_notificationNote, QString(), &SettingsPageModel::notificationNoteChanged);
    else
        setNote(m_notificationNote, ::tr("Your desktop's notification settings decide how reminders appear."),
                &SettingsPageModel::notificationNoteChanged);
}

bool SettingsPageModel::openAtLogin() const
{
    return m_parts.model.openAtLogin();
}

void SettingsPageModel::setOpenAtLogin(bool on)
{
    m_parts.model.callSetOpenAtLogin(on);
}

// No store signal stands behind this number, so it announces itself. The guard matters because
// changed makes every summary be read again.
void SettingsPageModel::setMemoryCount(int count)
{
    if (m_memoryCount == count)
        return;
    m_memoryCount = count;
    Q_EMIT changed();
}

// Takes the note by reference together with its own notify signal. The two must belong together:
// m_calendarNote passed with permissionNoteChanged would change the text without the page hearing
// of it. Setting the same text again is silent.
void SettingsPageModel::setNote(QString &note, const QString &text, void (SettingsPageModel::*signal)())
{
    if (note == text)
        return;
    note = text;
    // The parentheses are required, since a call binds tighter than ->* in C++.
    Q_EMIT(this->*signal)();
}
