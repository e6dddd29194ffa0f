#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// Speech output: the server voice when online, the system voice otherwise. Until the voice subsystem
// lands this stand-in speaks nothing: say() completes at once and stop() only announces the stop.
class Speaker : public QObject
{
    Q_OBJECT

public:
    // The speaker's current output: the system voice (with a text saying why), the server voice, or offline.
    struct Mode
    {
        enum class Kind { System, Vellmora, Offline };

        Kind kind = Kind::Offline;
        QString reason; // only the system voice carries one

        static Mode system(const QString &reason) { return {Kind::System, reason}; }
        static Mode vellmora() { return {Kind::Vellmora, {}}; }
        static Mode offline() { return {Kind::Offline, {}}; }

        bool operator==(const Mode &other) const
        {
            return kind == other.kind && (kind != Kind::System || reason == other.reason);
        }
    };

    using ServerSource = std::function<QUrl()>;
    using TokenSource = std::function<QCoro::Task<std::optional<QString>>()>;

    Speaker(ServerSource server, TokenSource accessToken, QObject *parent = nullptr);

    // Stops what is being spoken, speaks the text and calls then when speaking ends.
    void say(const QString &text, std::function<void()> then = {});
    // Stops at once and drops pending audio.
    void stop();

    // Called with the new mode whenever the speaker switches voice.
    std::function<void(Mode)> onModeChange;

Q_SIGNALS:
    void stopped();

private:
    ServerSource m_server;
    TokenSource m_accessToken;
};
