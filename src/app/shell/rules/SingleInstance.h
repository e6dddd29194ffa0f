#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// One running instance per user: the first start listens on a local socket in the user's runtime folder;
// a later start hands its arguments to it and ends. The socket is private to the user (mode 0700 folder,
// user-only socket), so no one else can drive the app through it.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &runtimeDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket's path.
    QString socketPath() const { return m_path; }

    // Becomes the running instance, or forwards the arguments to the one already running. True when this
    // process is now the running instance; false when the arguments went to another one. Claiming again after
    // release() takes the guard back; claiming while running changes nothing.
    bool claim(const QStringList &arguments);
    // Stops being the running instance (before a relaunch starts the next one).
    void release();
    bool isPrimary() const;

    // Sends the arguments to the running instance; false when none answers.
    static bool forward(const QString &socketPath, const QStringList &arguments, int timeoutMs = 2000);

Q_SIGNALS:
    // Another start's arguments, without its program name.
    void received(const QStringList &arguments);

private:
    void accept();

    QString m_path;
    QLocalServer *m_server = nullptr;
};
