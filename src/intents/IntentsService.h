#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Intents;

// The app's actions on the session bus: one method per action, each answering its text. The running app
// offers it under the name app.torvanel.VellmoraQuibra at /app/torvanel/VellmoraQuibra. A text longer than its
// field is refused with an InvalidArgs error before anything is done with it. An action that starts something is
// answered at once and begins right after, so a question it asks the user never holds up the caller.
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
    void later(std::function<void()> action);
    // Answers the call with the error instead of a text.
    QString refuse(const QString &why);

    Intents &m_intents;
};
