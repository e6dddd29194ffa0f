/*
 * Sends notes to the desktop's notification service over D-Bus and turns its signals back into the
 * notifier's own. show() sends the call and returns at once; the answer brings an id, which is
 * stored under the note's tag. Later clicks and closings carry just that id, so both slots look
 * the tag up from it. Clicks with an id not yet stored wait in a short list that the next answers
 * search.
 */
#include "FreedesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QObject *parent)
    : FreedesktopNotifier(QDBusConnection::sessionBus(), parent)
{}

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QObject *parent)
    : Notifier(parent)
    , m_bus(std::move(bus))
{
    // Without a connection nothing is subscribed; show() and readAllowed() test the bus again and
    // report the lack themselves.
    if (!m_bus.isConnected())
        return;
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
}

void FreedesktopNotifier::show(const Note &note)
{
    if (!m_bus.isConnected()) {
        Q_EMIT failed(note.tag, QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("app.torvanel.VellmoraQuibra")},
                            {QStringLiteral("category"), QStringLiteral("im.received")}};
    // A tag without a stored id sends 0, which asks for a new notification; a stored 7 makes the
    // service replace notification 7. Actions are a flat list of key and label, so "default" is
    // the key shown as openLabel. The closing -1 leaves the expiry time to the service.
    call << QStringLiteral("Ostrelle OS") << m_ids.value(note.tag, 0u) << QString() << note.title << note.body
         << QStringList{QStringLiteral("default"), note.openLabel} << hints << qint32(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // Copied because the answer arrives after show() has returned, when the caller's note may be
    // gone.
    const QString tag = note.tag;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, tag](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<uint> reply = *finished;
        finished->deleteLater();
        if (reply.isError()) {
            Q_EMIT failed(tag, reply.error().message());
            return;
        }
        const uint id = reply.value();
        m_ids.insert(tag, id);
        // A click the service reported before this answer was read.
        for (qsizetype i = 0; i < m_earlyActions.size(); ++i) {
            // If (12, "default") came in early, the answer 12 takes it out here and reports it
            // under this tag.
            if (m_earlyActions.at(i).first == id) {
                const QString action = m_earlyActions.takeAt(i).second;
                Q_EMIT activated(tag, action);
                break;
            }
        }
    });
}

void FreedesktopNotifier::readAllowed()
{
    if (!m_bus.isConnected()) {
        // Emitted before readAllowed() returns, so a listener has to be connected beforehand.
        Q_EMIT allowedRead(false);
        return;
    }
    const QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetServerInformation"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        Q_EMIT allowedRead(!finished->isError());
    });
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString &action)
{
    // A search by value through the hash; an id that no tag holds gives an empty string.
    const QString tag = m_ids.key(id);
    if (!tag.isEmpty()) {
        Q_EMIT activated(tag, action);
        return;
    }
    // The service's signal can overtake its answer to Notify: a click on a note just shown arrives before the note's
    // id. The last few unknown clicks wait for an answer that names their id; the others are other programs' notes.
    m_earlyActions.append({id, action});
    if (m_earlyActions.size() > 8)
        m_earlyActions.removeFirst();
}

void FreedesktopNotifier::onClosed(uint id, uint)
{
    // Once the id is forgotten, the next note with this tag is sent with 0 and appears as a new
    // one.
    const QString tag = m_ids.key(id);
    if (!tag.isEmpty())
        m_ids.remove(tag);
}
