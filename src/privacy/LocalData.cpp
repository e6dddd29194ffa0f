/*
 * Writes the user's stored records to a JSON file, and wipes the local data before the application
 * quits. Both start from the same key list and add what the registry holds: the export its record
 * keys, the erase its settings, files and keychain items. Erasing keeps a fixed order: lock check,
 * question, second lock check, day records, settings, chats, sign-out, files, keychain items, log,
 * quit. An empty hook is skipped, and an empty lock hook counts as unlocked.
 */
#include "LocalData.h"

#include "Language.h"
#include "AlertPresenter.h"
#include "Clock.h"
#include "Defaults.h"
#include "FileRevealer.h"
#include "Keychain.h"
#include "LocalDataRegistry.h"
#include "Log.h"
#include "Page.h"
#include "SavePanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>

namespace {

QString isoText(const QDateTime &moment)
{
    // UTC keeps the text independent of the computer's time zone: 09:00 at UTC+2 is written as
    // 07:00:00Z, without milliseconds.
    return moment.toUTC().toString(Qt::ISODate);
}

QJsonValue exportValue(const Defaults::Value &stored)
{
    switch (stored.type) {
    case Defaults::Type::Data: {
        const QByteArray bytes = stored.value.toByteArray();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error == QJsonParseError::NoError) {
            if (document.isObject())
                return document.object();
            if (document.isArray())
                return document.array();
        }
        // Not JSON: kept whole as a marked text, so one odd value cannot spoil the rest of the export.
        return QStringLiteral("data:application/octet-stream;base64,") + QString::fromLatin1(bytes.toBase64());
    }
    case Defaults::Type::Boolean:
        return stored.value.toBool();
    case Defaults::Type::Integer:
        return stored.value.toLongLong();
    case Defaults::Type::Double:
        return stored.value.toDouble();
    case Defaults::Type::Text:
        return stored.value.toString();
    case Defaults::Type::Date:
        return isoText(stored.value.toDateTime());
    case Defaults::Type::TextList:
        return QJsonArray::fromStringList(stored.value.toStringList());
    case Defaults::Type::Dictionary:
        return stored.value.toJsonObject();
    case Defaults::Type::Array:
        return stored.value.toJsonArray();
    }
    // Reached only by a type outside the cases above, which is exported as null.
    return QJsonValue();
}

void removePath(const QString &path)
{
    const QFileInfo info(path);
    // isDir() follows links, so the second test keeps a link to a folder from emptying that
    // folder; only the link itself is removed.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace

LocalData::LocalData(Defaults &defaults, Keychain &keychain, AlertPresenter &alerts, SavePanel &savePanel,
                     FileRevealer &revealer, Clock &clock, LocalDataRegistry &registry, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_keychain(keychain)
    , m_alerts(alerts)
    , m_savePanel(savePanel)
    , m_revealer(revealer)
    , m_clock(clock)
    , m_registry(registry)
    , m_hooks(std::move(hooks))
{}

const QStringList &LocalData::keys()
{
    static const QStringList list{
        QStringLiteral("todayDays"),    QStringLiteral("todayGoals"),     QStringLiteral("todaySpane"),
        QStringLiteral("todayReviews"), QStringLiteral("essenceDusa"),    QStringLiteral("essenceOrlin"),
        QStringLiteral("essenceZovoz"), QStringLiteral("essenceClaimed"), QStringLiteral("essenceRecent"),
        QStringLiteral("blockedApps"),  QStringLiteral("blockedSites"),   QStringLiteral("blockedCategories"),
        QStringLiteral("figure"),       QStringLiteral("voiceOn"),        Page::key,
        QStringLiteral("wisdomLastID"),
    };
    return list;
}

QJsonObject LocalData::exportObject(const Defaults &defaults, const QDateTime &at, const QStringList &records)
{
    QJsonObject object;
    object.insert(QStringLiteral("exportedAt"), isoText(at));
    // A key without a stored value is left out rather than written as null. A key in both lists
    // appears once, since inserting it again replaces the same entry.
    for (const QString &key : keys() + records) {
        if (const auto stored = defaults.read(key))
            object.insert(key, exportValue(*stored));
    }
    return object;
}

void LocalData::exportData()
{
    const std::optional<QString> path =
        m_savePanel.choose({QStringLiteral("Ostrelle OS data.json"), QStringLiteral("JSON"), QStringLiteral("json")});
    // A cancelled panel ends the export without a message.
    if (!path || path->isEmpty())
        return;

    // QJsonObject keeps its keys sorted, so the file lists them in order.
    const QByteArray bytes =
        QJsonDocument(exportObject(m_defaults, m_clock.now(), m_registry.records())).toJson(QJsonDocument::Indented);
    if (bytes.isEmpty()) {
        tellExportFailed(::tr("Your data could not be put into JSON."));
        return;
    }

    QSaveFile file(*path);
    // QSaveFile writes to a temporary file and commit() moves it into place, so a failure at any
    // of these steps leaves an existing file at the path as it was. A short write counts as a
    // failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        tellExportFailed(file.errorString());
        return;
    }
    m_revealer.reveal(*path);
}

void LocalData::tellExportFailed(const QString &detail)
{
    // The log gets a fixed phrase; the detail goes only to the alert.
    Log::write(QStringLiteral("export failed"));
    Alert alert;
    alert.title = ::tr("Couldn't export your data");
    alert.text = trf("Nothing was saved. %@", detail);
    alert.buttons = {::tr("OK")};
    alert.style = Alert::Style::Warning;
    m_alerts.present(alert);
}

bool LocalData::isLocked() const
{
    return m_hooks.isLocked && m_hooks.isLocked();
}

void LocalData::refuseWhileLocked()
{
    Alert alert;
    alert.title = ::tr("Can't erase while your blocks are locked");
    alert.text = ::tr("You locked your blocks. Erasing would remove them before the lock ends, so it can wait "
                    "until then.");
    alert.buttons = {::tr("OK")};
    m_alerts.present(alert);
}

QCoro::Task<void> LocalData::eraseAndQuit(std::function<void()> signOut)
{
    // Erasing removes the block lists and the quit that follows would be refused, leaving a running app
    // with its records gone: so not while the self-lock holds.
    if (isLocked()) {
        refuseWhileLocked();
        co_return;
    }
    Alert alert;
    alert.title = ::tr("Erase everything on this computer?");
    alert.text = ::tr("Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, "
                    "and you're signed out. Your Torvanel account and gems are not affected. This can't be "
                    "undone.");
    alert.buttons = {::tr("Erase and quit"), ::tr("Cancel")};
    alert.style = Alert::Style::Critical;
    // Button 0 is the erase button; any other result leaves everything in place.
    if (m_alerts.present(alert) != 0)
        co_return;
    // A lock may have started while the question was open.
    if (isLocked()) {
        refuseWhileLocked();
        co_return;
    }

    // Runs first, so the day store has let go of its records before their keys are removed and
    // does not write them back.
    if (m_hooks.discardDayRecords)
        m_hooks.discardDayRecords();
    // Joins the fixed keys with the registered ones, each once.
    QStringList settings = keys();
    for (const QString &key : m_registry.settings()) {
        if (!settings.contains(key))
            settings.append(key);
    }
    // Copies kept aside of unreadable values belong to their key and hold the same personal data.
    for (const QString &stored : m_defaults.keys()) {
        for (const QString &key : std::as_const(settings)) {
            // The marker is part of the prefix: for todayDays it matches todayDays.unreadable.1
            // but not a different key such as todayDaysOld.
            if (stored.startsWith(key + QStringLiteral(".unreadable.")))
                m_defaults.remove(stored);
        }
    }
    for (const QString &key : std::as_const(settings))
        m_defaults.remove(key);
    if (m_hooks.forgetChats)
        m_hooks.forgetChats();
    if (signOut)
        signOut();
    // Comes after the chat hook and the sign-out, so a registered file that either of them writes
    // before returning goes too.
    for (const QString &path : m_registry.files())
        removePath(path);

    // Everything needed after the keychain's answers is copied first: the object need not outlive them.
    Keychain &keychain = m_keychain;
    const auto items = m_registry.keychainItems();
    const auto quit = m_hooks.quit;
    // One removal is awaited at a time. The list and the quit hook are held by this coroutine, but
    // the keychain is only referenced and must outlive the loop.
    for (const auto &item : items)
        co_await keychain.remove(item.service, item.account); // a failure leaves that item; erasing goes on

    QFile::remove(Log::url()); // last, so that nothing logged while erasing survives
    if (quit)
        quit();
}
