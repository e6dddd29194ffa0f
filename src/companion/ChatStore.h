#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class Defaults;

// The conversation store. Until the conversation subsystem lands it keeps the current focus and thread
// and switches the home window to the chat page.
class ChatStore : public QObject
{
    Q_OBJECT

public:
    // What a new conversation starts from.
    struct Focus
    {
        QString title;
        QStringList facts;
        QString ask;
        bool operator==(const Focus &other) const = default;
    };

    explicit ChatStore(Defaults &defaults, QObject *parent = nullptr);

    // Gives the server base address for the store's requests; the delegate sets it at launch.
    std::function<QUrl()> server;

    // Opens a new thread seeded with the focus and turns the home window to the chat page.
    void talkItThrough(const Focus &focus);
    std::optional<Focus> focus() const { return m_focus; }
    std::optional<QString> currentID() const { return m_currentID; }

    // The pending delayed memory-note request.
    bool hasRememberTask() const { return m_rememberPending; }
    void cancelRememberTask() { m_rememberPending = false; }
    // Asks for a memory note of the thread.
    void remember(const QString &threadID);

    void forgetEverything();

Q_SIGNALS:
    void rememberRequested(const QString &threadID);

private:
    Defaults &m_defaults;
    std::optional<Focus> m_focus;
    std::optional<QString> m_currentID;
    bool m_rememberPending = false;
};
