/*
 * Turns the app model's blocks, lock and installed apps into the texts, lists and cards of the
 * guard page, and passes the page's actions back to the app model. Most answers are worked out
 * afresh at each call; what is held here is the open row and the search text, while the chosen
 * tradition lives in Defaults. An action calls into AppModel, whose signals the constructor relays
 * as listsChanged, chosenStateChanged and shownAppsChanged, which tell the views to read again.
 * Some setters also send these themselves, so that a switch falls back when its change was
 * declined.
 */
#include "GuardPageModel.h"

#include "AlertPresenter.h"
#include "AppModel.h"
#include "BlockCatalog.h"
#include "Clock.h"
#include "Defaults.h"
#include "Language.h"
#include "TimeText.h"

#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>
#include <QTimeZone>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString dot = u" \u00b7 "_s;

// Null when no tradition has this id; the callers treat that as no tradition chosen.
const FaithGuard *tradition(const QString &id)
{
    for (const FaithGuard &faith : FaithGuard::all()) {
        if (faith.id == id)
            return &faith;
    }
    return nullptr;
}

// Zero takes the plural: "0 guards on", but "1 guard on".
QString count(qint64 n, const char *one, const char *many)
{
    return trf(n == 1 ? one : many, n);
}

// A theme icon name or a file as an image address; empty when none is found. The common sizes of the
// default theme first, then the old pixmaps folder.
QUrl iconSource(const QString &icon)
{
    if (icon.isEmpty())
        return {};
    // An absolute path is used as it stands or gives no icon; the theme folders are not searched
    // for it.
    if (QFileInfo(icon).isAbsolute())
        return QFileInfo::exists(icon) ? QUrl::fromLocalFile(icon) : QUrl();
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The folder is the outer loop and the user's own data folder comes first in Qt's list, so an
    // icon there wins over a system one of a size that is tried earlier. For "editor" the first
    // try in a folder is icons/hicolor/48x48/apps/editor.png. An icon found nowhere costs twelve
    // file checks per folder.
    for (const QString &folder : folders) {
        for (const char *place :
             {"icons/hicolor/48x48/apps/", "icons/hicolor/64x64/apps/", "icons/hicolor/scalable/apps/",
              "icons/hicolor/128x128/apps/", "icons/hicolor/32x32/apps/", "pixmaps/"}) {
            for (const char *suffix : {".png", ".svg"}) {
                const QString path = folder + u'/' + QLatin1String(place) + icon + QLatin1String(suffix);
                if (QFileInfo::exists(path))
                    return QUrl::fromLocalFile(path);
            }
        }
    }
    return {};
}

QVariantMap forViews(const FaithGuard &faith, const QSet<QString> &on, bool locked)
{
    QVariantList items;
    for (const FaithGuard::Item &item : faith.items) {
        const BlockCategory *category = BlockCatalog::find(item.category);
        if (!category)
            continue; // an item naming no category draws nothing
        items.append(QVariantMap{{u"category"_s, item.category},
                                 {u"title"_s, ::tr(category->title)},
                                 {u"symbol"_s, category->symbol},
                                 {u"why"_s, ::tr(item.why)},
                                 {u"on"_s, on.contains(item.category)},
                                 // While locked, what is on stays on; what is off can still go on.
                                 {u"enabled"_s, !(locked && on.contains(item.category))}});
    }
    return {{u"id"_s, faith.id},         {u"tradition"_s, ::tr(faith.tradition)},
            {u"symbol"_s, faith.symbol}, {u"intro"_s, ::tr(faith.intro)},
            {u"items"_s, items},         {u"hasRestDay"_s, faith.restDay.has_value()}};
}

} // namespace

// The chosen tradition's id is stored under this key; with another key, choices already saved
// would no longer be found.
const QString GuardPageModel::faithKey = u"faithGuard"_s;

GuardPageModel::GuardPageModel(AppModel &model, Defaults &defaults, Clock &clock, AlertPresenter &alerts,
                               bool appsEnforceable, QString extensionFolder, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_alerts(alerts)
    , m_appsEnforceable(appsEnforceable)
    , m_extensionFolder(std::move(extensionFolder))
{
    connect(&m_model, &AppModel::installedAppsChanged, this, &GuardPageModel::shownAppsChanged);
    // Each picker entry carries its blocked state, so a change of the blocked apps changes the
    // picker's list as well as the page's lists below.
    connect(&m_model, &AppModel::blockedAppsChanged, this, &GuardPageModel::shownAppsChanged);
    connect(this, &GuardPageModel::searchChanged, this, &GuardPageModel::shownAppsChanged);
    // Each of these feeds something the page shows: the counts, the switches, the focus card or
    // the browser note. A new text that reads other state of the app model needs that state's
    // signal here, or it goes stale.
    for (auto signal : {&AppModel::categoriesChanged, &AppModel::blockedAppsChanged, &AppModel::blockedSitesChanged,
                        &AppModel::lockedUntilChanged, &AppModel::deniedBrowsersChanged}) {
        connect(&m_model, signal, this, &GuardPageModel::listsChanged);
        connect(&m_model, signal, this, &GuardPageModel::chosenStateChanged);
    }
    connect(this, &GuardPageModel::faithChanged, this, &GuardPageModel::chosenStateChanged);
}

QVariantList GuardPageModel::categories() const
{
    QVariantList list;
    for (const BlockCategory &category : BlockCatalog::all()) {
        // The name is lowered after its translation below; lowering it first would change the text
        // that is looked up.
        const BlockCategory::Vice vice = category.vice();
        list.append(QVariantMap{{u"id"_s, category.id},
                                {u"title"_s, ::tr(category.title)},
                                {u"detail"_s, ::tr(category.detail)},
                                {u"symbol"_s, category.symbol},
                                {u"vice"_s, ::tr(vice.name).toLower()},
                                {u"viceMeaning"_s, ::tr(vice.meaning)},
                                {u"on"_s, m_model.categories().contains(category.id)}});
    }
    return list;
}

QVariantList GuardPageModel::traditions() const
{
    QVariantList list;
    for (const FaithGuard &faith : FaithGuard::all()) {
        // The same map that chosen() returns, so both show an item alike; "selected" has a meaning
        // only in the list and is added here.
        QVariantMap entry = forViews(faith, m_model.categories(), isLocked());
        entry.insert(u"selected"_s, faith.id == this->faith());
        list.append(entry);
    }
    return list;
}

QString GuardPageModel::faith() const
{
    return m_defaults.text(faithKey).value_or(QString());
}

void GuardPageModel::setFaith(const QString &id)
{
    if (id == faith())
        return;
    // Stored before the signal goes out, because listeners read the choice back through faith().
    m_defaults.setText(faithKey, id);
    Q_EMIT faithChanged();
}

QString GuardPageModel::faithStatus() const
{
    // A stored id that matches no tradition counts as none chosen, here and in the other texts.
    const FaithGuard *chosen = tradition(faith());
    return chosen ? ::tr(chosen->tradition) : ::tr("optional");
}

QVariant GuardPageModel::chosen() const
{
    const FaithGuard *chosen = tradition(faith());
    return chosen ? QVariant(forViews(*chosen, m_model.categories(), isLocked())) : QVariant();
}

void GuardPageModel::chooseTradition(const QString &id)
{
    // Choosing the selected tradition again clears the choice: an empty id is what faith() also
    // returns when nothing was stored.
    setFaith(id == faith() ? QString() : id);
}

bool GuardPageModel::anythingOn() const
{
    return !m_model.categories().isEmpty() || !m_model.blockedApps().isEmpty() || !m_model.blockedSites().isEmpty();
}

QString GuardPageModel::summary() const
{
    // The guards are counted even at zero, while apps and sites appear only when there are some:
    // two blocked apps alone give "0 guards on · 2 apps".
    QStringList parts{count(m_model.categories().size(), "%lld guard on", "%lld guards on")};
    if (const qsizetype apps = m_model.blockedApps().size())
        parts.append(count(apps, "%lld app", "%lld apps"));
    if (const qsizetype sites = m_model.blockedSites().size())
        parts.append(count(sites, "%lld site", "%lld sites"));
    return parts.join(dot);
}

QString GuardPageModel::ownStatus() const
{
    // Leaves the guards out, since this covers only the user's own apps and sites; with neither,
    // it says so in a word.
    QStringList parts;
    if (const qsizetype apps = m_model.blockedApps().size())
        parts.append(count(apps, "%lld app", "%lld apps"));
    if (const qsizetype sites = m_model.blockedSites().size())
        parts.append(count(sites, "%lld site", "%lld sites"));
    return parts.isEmpty() ? ::tr("empty") : parts.join(dot);
}

bool GuardPageModel::isLocked() const
{
    // The end time is not compared with the clock, so the page counts as locked for as long as the
    // app model keeps a value.
    return m_model.lockedUntil().has_value();
}

GuardFocusCard GuardPageModel::focusCard() const
{
    using Kind = GuardFocusCard::Kind;
    // A running lock wins over everything.
    if (const std::optional<QDateTime> until = m_model.lockedUntil()) {
        // The inner braces fill the FocusCardText base and the kind follows. The end is shown as a
        // local time without its date.
        return {{::tr("Lock"),
                 trf("Locked until %@", TimeText::hoursAndMinutes(until->toLocalTime().time())),
                 ::tr("No unblocking or quitting until then. Keep it and earn Essence."), u"lock.fill"_s},
                Kind::Locked};
    }
    if (anythingOn()) {
        return {{::tr("Lock"), ::tr("Lock your blocks"),
                 ::tr("No unblocking or quitting until the time's up. Keep it and earn Essence."), u"lock"_s},
                Kind::Lock};
    }
    return {{::tr("Start here"), ::tr("Turn on your first guard"),
             ::tr("Pick what pulls you off course: switch on a guard below, or block an app. Every guard "
                  "stays your choice."),
             u"shield"_s},
            Kind::Start};
}

bool GuardPageModel::browserNoteShown() const
{
    return !m_model.deniedBrowsers().isEmpty();
}

QString GuardPageModel::browserNote() const
{
    return trf("Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in "
               "the folder %@.",
               m_extensionFolder);
}

bool GuardPageModel::allOn() const
{
    const FaithGuard *chosen = tradition(faith());
    if (!chosen)
        return false;
    const QSet<QString> on = m_model.categories();
    // Stops at the first item that is off. A tradition without items would count as all on.
    return std::all_of(chosen->items.cbegin(), chosen->items.cend(),
                       [&](const FaithGuard::Item &item) { return on.contains(item.category); });
}

QString GuardPageModel::allOnTitle() const
{
    const FaithGuard *chosen = tradition(faith());
    if (!chosen)
        return {};
    const QString name = ::tr(chosen->tradition);
    return allOn() ? trf("All %@ guards on", name) : trf("Turn on all %@ guards", name);
}

QString GuardPageModel::restButtonTitle() const
{
    const FaithGuard *chosen = tradition(faith());
    // Empty without a chosen tradition or without a rest day in it; restNote goes empty under the
    // same condition.
    return chosen && chosen->restDay ? trf("Keep %@", ::tr(chosen->restDay->title)) : QString();
}

QString GuardPageModel::restNote() const
{
    const FaithGuard *chosen = tradition(faith());
    return chosen && chosen->restDay ? ::tr(chosen->restDay->note) : QString();
}

QString GuardPageModel::restDialogTitle() const
{
    const FaithGuard *chosen = tradition(faith());
    if (!chosen || !chosen->restDay)
        return {};
    // The cast gives %lld a 64-bit whole number whatever type the hours have.
    return trf("Keep %@ for %lld hours?", ::tr(chosen->restDay->title), qint64(chosen->restDay->hours));
}

QString GuardPageModel::restLockTitle() const
{
    const FaithGuard *chosen = tradition(faith());
    if (!chosen || !chosen->restDay)
        return {};
    // The wording names the two categories keepRestDay switches on, so the two have to change
    // together.
    return trf("Lock social, video and my blocks for %lld hours", qint64(chosen->restDay->hours));
}

QString GuardPageModel::restMessage() const
{
    const FaithGuard *chosen = tradition(faith());
    const QString note = chosen && chosen->restDay ? chosen->restDay->note : QString();
    // Shown as written, as the tradition's own note.
    return note + u" While locked, nothing can be unblocked until it ends."_s;
}

QString GuardPageModel::unavailableNote()
{
    return ::tr("Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and "
                "the lock still work.");
}

double GuardPageModel::untilMorning() const
{
    // Counts to 07:00 on the next calendar date, in local time: from 22:30 that is 8.5 hours, or
    // 30600 seconds, when the clocks do not change in between.
    const QDateTime now = m_clock.now().toLocalTime();
    const QDate tomorrow = now.date().addDays(1);
    // 07:00 may not exist on a day the clocks go forward: take the next time that does.
    QDateTime morning(tomorrow, QTime(7, 0));
    // Goes on a minute at a time: were 07:00 to 07:59 missing, the 60th step would find 08:00. The
    // limit ends the search after three hours.
    for (int minutes = 1; !morning.isValid() && minutes <= 180; ++minutes)
        morning = QDateTime(tomorrow, QTime(7, 0).addSecs(minutes * 60));
    // Dividing by 1000.0 keeps the fraction of a second, which a whole-number division would drop.
    return now.msecsTo(morning) / 1000.0;
}

bool GuardPageModel::isCategoryOn(const QString &id) const
{
    return m_model.categories().contains(id);
}

void GuardPageModel::setCategory(const QString &id, bool on)
{
    m_model.callSetCategory(id, on);
    // A declined switch-off leaves the list as it was: the switch must show that again.
    Q_EMIT listsChanged();
    // The chosen tradition's items show the same categories, so their switches have to be reset
    // too.
    Q_EMIT chosenStateChanged();
}

bool GuardPageModel::itemSwitchEnabled(const QString &id) const
{
    // The same rule as "enabled" in forViews; the two must stay alike, or a switch would behave
    // differently in the two lists.
    return !(isLocked() && isCategoryOn(id));
}

void GuardPageModel::turnAllOn()
{
    const FaithGuard *chosen = tradition(faith());
    if (!chosen)
        return;
    // Only switches on, so it needs no lock check of its own. The views hear of it through the app
    // model's signals.
    for (const FaithGuard::Item &item : chosen->items)
        m_model.callSetCategory(item.category, true);
}

void GuardPageModel::keepRestDay()
{
    const FaithGuard *chosen = tradition(faith());
    if (!chosen || !chosen->restDay || isLocked())
        return;
    Alert alert;
    alert.title = restDialogTitle();
    alert.text = restMessage();
    // The answer is compared with 0, the lock button's place in this list. Changing the order
    // would make Cancel start the lock.
    alert.buttons = {restLockTitle(), ::tr("Cancel")};
    if (m_alerts.present(alert) != 0)
        return;
    // The lock starts now and lasts the rest day's length; the lock's own confirmation follows.
    const double seconds = chosen->restDay->hours * 3600;
    // Both go on before the lock is asked for, so that they are among the blocks it holds.
    m_model.callSetCategory(u"social"_s, true);
    m_model.callSetCategory(u"video"_s, true);
    m_model.callLockFor(seconds);
}

void GuardPageModel::toggleRow(Row row)
{
    // The empty category clears the one that was open, so no old id stays behind when another row
    // unfolds.
    unfold(row == m_openRow ? Row::None : row, {});
}

void GuardPageModel::toggleCategory(const QString &id)
{
    if (m_openRow == Row::Category && m_openCategory == id)
        unfold(Row::None, {});
    else
        unfold(Row::Category, id);
}

void GuardPageModel::unfold(Row row, const QString &category)
{
    // Both are compared because going from one category to another keeps Row::Category and still
    // has to be signalled.
    if (row == m_openRow && category == m_openCategory)
        return;
    // Row and category are both set before the signal, so a listener sees a matching pair.
    m_openRow = row;
    m_openCategory = category;
    Q_EMIT openRowChanged();
}

void GuardPageModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT searchChanged();
}

bool GuardPageModel::siteButtonEnabled(const QString &text) const
{
    // Looks for a dot and nothing more: "example" keeps the button off, and even a lone "." turns
    // it on. Whether the text is taken as a site is for callBlockSite to answer.
    return text.contains(u'.');
}

bool GuardPageModel::submitSite(const QString &text)
{
    return m_model.callBlockSite(text);
}

void GuardPageModel::unblockApp(const QString &bundleID, const QString &name)
{
    m_model.callUnblockApp(bundleID, name);
}

void GuardPageModel::unblockSite(const QString &host)
{
    m_model.callUnblockSite(host);
}

void GuardPageModel::lockFor(double seconds)
{
    m_model.callLockFor(seconds);
}

QVariantList GuardPageModel::shownApps() const
{
    QVariantList list;
    for (const InstalledApp &app : m_model.installedApps()) {
        // Only the name is searched, with the text as typed.
        if (!m_search.isEmpty() && !app.name.contains(m_search, Qt::CaseInsensitive))
            continue;
        // Reached only by apps that passed the search, so the icon lookup with its file checks is
        // spared for the others.
        list.append(QVariant::fromValue(
            AppPickerEntry{app.bundleID, app.name, app.url, iconSource(app.icon), isAppBlocked(app.bundleID)}));
    }
    return list;
}

bool GuardPageModel::isAppBlocked(const QString &bundleID) const
{
    // Held in a local so that both iterators come from one list, which two separate calls would
    // not ensure if they return copies.
    const QList<BlockedApp> apps = m_model.blockedApps();
    return std::any_of(apps.cbegin(), apps.cend(), [&](const BlockedApp &a) { return a.bundleID == bundleID; });
}

void GuardPageModel::setAppBlocked(const QString &bundleID, bool on)
{
    if (on) {
        // The caller gives only the id; the name and address come from the installed app. An id
        // not in the list blocks nothing.
        for (const InstalledApp &app : m_model.installedApps()) {
            if (app.bundleID == bundleID) {
                m_model.callBlockApp(app.bundleID, app.name, app.url);
                break;
            }
        }
    } else {
        // Searches the blocked apps and not the installed ones, so an app removed from the system
        // since can still be unblocked.
        for (const BlockedApp &app : m_model.blockedApps()) {
            if (app.bundleID == bundleID) {
                m_model.callUnblockApp(app.bundleID, app.name);
                // Has to follow the call directly, as unblocking may change the list being walked.
                break;
            }
        }
    }
    // Sent whatever came of the call, so that the picker's switch shows the real state after a
    // declined change.
    Q_EMIT shownAppsChanged();
}

void GuardPageModel::pickerOpened()
{
    // Goes through setSearch so that the list is signalled as changed when an earlier search had
    // narrowed it.
    setSearch(QString());
    // Asked for only while the list is empty; later openings use what is already loaded.
    if (m_model.installedApps().isEmpty())
        m_model.callLoadInstalledApps();
}
