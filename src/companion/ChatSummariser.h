#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class ChatClient;
class ChatStore;
class Clock;
class Defaults;
class Timer;

// Keeps a memory note of each conversation: asks the server to summarise a thread once the user has said two things
// in it and it changed since its last note, and files the note in the store (or a short one of its own when the
// server gives none). A thread is summarised when the user leaves it for another, and 20 s after its last exchange;
// one delayed request is pending at a time, whatever thread it is for. Only with the user's consent to AI sharing.
// One instance beside the store, made by the composition root, on the GUI thread.
class ChatSummariser : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds rememberDelay{20};

    ChatSummariser(ChatStore &store, ChatClient &client, Defaults &defaults, Clock &clock, QObject *parent = nullptr);
    ~ChatSummariser() override;

    // The pending delayed request.
    bool hasRememberTask() const;
    void cancelRememberTask();
    // Asks for a memory note of the thread now, or 20 s after the last call (replacing any pending one).
    void remember(const QString &threadID);
    void scheduleRemember(const QString &threadID);
    // The current thread now, in place of the pending delayed request.
    void rememberCurrent();

Q_SIGNALS:
    void rememberRequested(const QString &threadID);

private:
    QCoro::Task<> askForNote(QString threadId, QDateTime updated, QString firstWords, QJsonObject body, QString today);

    ChatStore &m_store;
    ChatClient &m_client;
    Defaults &m_defaults;
    Clock &m_clock;
    std::unique_ptr<Timer> m_rememberTimer;
    QString m_rememberThread; // the thread the pending delayed request is for
};
