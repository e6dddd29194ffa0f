#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <functional>

class AlertPresenter;
class Clock;
class Defaults;
class FileRevealer;
class Keychain;
class LocalDataRegistry;
class SavePanel;

// Exports the user's local records to a JSON file, and erases everything of the user's that this computer
// holds before quitting.
class LocalData : public QObject
{
    Q_OBJECT

public:
    // What erasing needs from other parts of the application; the composition root fills them.
    struct Hooks
    {
        std::function<bool()> isLocked;          // the self-lock of the blocks is running
        std::function<void()> discardDayRecords; // the day store drops its records and writes nothing back
        std::function<void()> forgetChats;       // the chat store forgets every thread
        std::function<void()> quit;              // ends the process; must not be refusable
    };

    LocalData(Defaults &defaults, Keychain &keychain, AlertPresenter &alerts, SavePanel &savePanel,
              FileRevealer &revealer, Clock &clock, LocalDataRegistry &registry, Hooks hooks,
              QObject *parent = nullptr);

    // The 16 settings that hold the user's records and main choices: the export's list, and erased first.
    static const QStringList &keys();

    // The export's object: "exportedAt" plus every key of keys() and of the registry's records that has a stored
    // value. Data that is JSON is written decoded; data that is not is written as a base64 "data:" text, a date as
    // ISO 8601 text.
    static QJsonObject exportObject(const Defaults &defaults, const QDateTime &at, const QStringList &records = {});

    // Asks where to save, writes the export there and shows the file in the file manager; a failure to
    // write is told to the user and shows nothing.
    void exportData();

    // Asks for confirmation, then erases the records of keys(), everything in the registry and the log,
    // signs out and quits. Refused with an explanation while the blocks are locked.
    QCoro::Task<void> eraseAndQuit(std::function<void()> signOut);

private:
    bool isLocked() const;
    void refuseWhileLocked();
    void tellExportFailed(const QString &detail);

    Defaults &m_defaults;
    Keychain &m_keychain;
    AlertPresenter &m_alerts;
    SavePanel &m_savePanel;
    FileRevealer &m_revealer;
    Clock &m_clock;
    LocalDataRegistry &m_registry;
    Hooks m_hooks;
};
