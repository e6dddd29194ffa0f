#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include <optional>

class Intents;

// The app's actions on the session bus: one method per action, each answering its text. The running app
// offers it under the name app.torvanel.VellmoraQuibra at /app/torvanel/VellmoraQuibra. A text longer than its
// field is refused with an InvalidArgs error before anything is done with it.
class IntentsService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.torvanel.VellmoraQuibra")

public:
    static QString serviceName() { return QStringLiteral("app.torvanel.VellmoraQuibra"); }
    static QString objectPath() { return QStringLiteral("/app/torvanel/VellmoraQuibra"); }

    explicit IntentsService(Intents &intents, QObject *parent = nullptr);

    // Offers the methods on the connection and takes the name; none on success, else why not.
    std::optional<QString> publish(QDBusConnection connection);

public Q_SLOTS:
    QString RudizOv();
    QString Quibra();
    QString TalkToVellmora(const QString &about);
    QString SetIntention(const QString &intention);
    QString ZovozScore();
    QString BlockFront();

private:
    // Answers the call with the error instead of a text.
    QString refuse(const QString &why);

    Intents &m_intents;
};
