#pragma once

#include "ChatContext.h"
#include "ChatRecords.h"
#include "ChatVault.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AIConsent;
class ChatPictures;
class Clock;
class Defaults;
class Keychain;
class QNetworkAccessManager;
class RequestAuthoriser;
class Timer;

// Every text conversation with the companion: the threads, the memory notes and the profile, kept in the
// sealed vault, and the chat request that sends the user's words and files the reply. One instance, made by
// the composition root, on the GUI thread. The vault is read once when the store is made; every change of
// threads, notes or profile writes the whole vault again, one write at a time.
class ChatStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString restoreDraft READ restoreDraftText NOTIFY restoreDraftChanged)
    Q_PROPERTY(QString currentId READ currentIdText NOTIFY currentIDChanged)

public:
    using Focus = Chat::Focus;
    using ErrorAction = Chat::ErrorAction;

    struct Services
    {
        Defaults &defaults;
        Clock &clock;
        Keychain &keychain;
        QString folder; // the data folder that holds the vault file
        QNetworkAccessManager &network;
        RequestAuthoriser &authoriser;
        AIConsent &consent;
        ChatContext &context;
        ChatPictures *pictures = nullptr;  // none: offered pictures are never painted
        std::function<QUrl()> server = {}; // the server's base address, asked afresh for every request
    };

    // One line of a call's captions.
    struct CallLine
    {
        QString role; // "user" or "assistant"
        QString text;
    };

    // What the server gets for one exchange, and the outcome of one post.
    struct Posted
    {
        QJsonObject json; // the reply object; empty when the body was no JSON object
        int status = -1;  // -1 when no answer arrived
        bool timedOut = false;
    };

    static constexpr int historyWindow = 40;
    static constexpr int timeoutSeconds = 22;

    explicit ChatStore(Services services, QObject *parent = nullptr);
    ~ChatStore() override;

    // True once the vault has been read (or found missing) at start-up.
    bool isLoaded() const { return m_loaded; }
    // True while a write of the vault is under way or due.
    bool isSaving() const { return m_saving || m_saveWanted; }
    QString vaultPath() const { return m_vault.filePath(); }
    // The vault's files besides the vault: the unreadable ones moved aside.
    QStringList setAsideCopies() const { return m_vault.setAsideCopies(); }

    const QList<Chat::Thread> &threads() const { return m_threads; }
    const QList<Chat::Note> &notes() const { return m_notes; }
    const Chat::Profile &profile() const { return m_profile; }
    std::optional<QString> currentID() const { return m_currentID; }
    QString currentIdText() const { return m_currentID.value_or(QString()); }
    // The thread named by currentID, when there is one.
    std::optional<Chat::Thread> current() const;
    std::optional<Focus> focus() const { return m_focus; }
    bool sending() const { return m_sending; }
    std::optional<QString> error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    std::optional<ErrorAction> errorAction() const { return m_errorAction; }
    std::optional<QString> restoreDraft() const { return m_restoreDraft; }
    QString restoreDraftText() const { return m_restoreDraft.value_or(QString()); }
    // The composer took the draft back.
    void clearRestoreDraft();

    // Opens a new day's conversation when the current one is from an earlier day (after the first meeting).
    void ensureOpened(const QDateTime &now);
    // The answers of the first meeting; opens the conversation.
    void meet(const QString &callMe, const QString &broughtHere, const QString &hope);

    // Follow-ups to announce: pending, not acknowledged, due today or later.
    QList<Chat::FollowUp> unshownFollowUps() const;
    // Every pending follow-up.
    QList<Chat::FollowUp> allFollowUps() const;
    void markShown(const QString &followUpId);
    void dropFollowUp(const QString &followUpId);

    // Starts a fresh conversation (reusing one that holds no words of the user) and makes it current.
    void newThread();
    void select(const QString &id);
    void deleteThread(const QString &id);

    // Opens a fresh thread about what another page shows and turns the home window to the chat page.
    void talkItThrough(const Focus &focus);
    // Sends the user's words in the current thread; the reply text, or none (the reason is in error()).
    QCoro::Task<std::optional<QString>> send(QString text, bool council);
    // Sends the last failed text again with its council choice.
    QCoro::Task<std::optional<QString>> retry();

    // Writes a finished voice call into the current thread under a heading.
    void recordCall(const QList<CallLine> &lines, int seconds);
    // "Voice call · N min" for a call of that many seconds.
    static QString callHeading(int seconds);

    // The pending delayed memory-note request: one at a time, whatever thread it is for.
    bool hasRememberTask() const;
    void cancelRememberTask();
    // Asks for a memory note of the thread now, or 20 s after the last call (replacing any pending one).
    void remember(const QString &threadID);
    void scheduleRemember(const QString &threadID);
    static constexpr std::chrono::seconds rememberDelay{20};
    static constexpr int memoryTimeoutSeconds = 45;
    static constexpr int notesKept = 60;

    // The follow-ups of a memory reply that are well formed, due from today up to two weeks ahead and not
    // repeated; at most three.
    static QList<Chat::FollowUp> followUps(const QJsonValue &json, const QString &today);

    // Adds facts imported from another assistant to the profile (no case-insensitive repeats, at most 40,
    // the earlier kept) and records where they came from.
    void importAbout(const QStringList &facts, const QString &source);
    // Removes one imported fact (every entry equal to it), or all of them with their sources when none is
    // given; with no fact left the sources go too.
    void forgetAbout(const std::optional<QString> &fact);
    static constexpr int aboutKept = 40;

    // The profile's three answers the user may rewrite.
    enum class Answer { CallMe, BroughtHere, Hope };
    // Stores one answer as given (empty text stays empty text) and seals the vault.
    void setAnswer(Answer answer, const QString &text);
    // Drops one memory note; all of them with that id.
    void forget(const QString &noteId);
    // Empties threads, notes and profile (keeping only when the first meeting was). When the emptied vault
    // cannot be written, the vault file is deleted: nothing of the old conversations may survive.
    void forgetEverything();
    // For erasing all local data before quitting: forgets everything, deletes the vault's files and writes
    // nothing any more.
    void discardForErase();
    // For the end of the program: writes a change still waiting for its save at once, since the keychain's answer
    // a save waits for may never come now, and then writes nothing any more.
    void flushAtQuit();

    // The context lines for a live call: for the current thread, with the first-call line at the end until a
    // call has ended.
    QJsonArray callLeads();

    // Whether the composer should ask now for leave to read the journal in this conversation.
    bool needsJournalAsk() const;
    // The user's answer for the current conversation, kept until the application quits.
    void answerJournalAsk(bool yes);

    // Paints the picture a reply offered and attaches it to that reply; one painting at a time.
    QCoro::Task<> draw(QString messageId);
    // The message whose picture is being painted.
    std::optional<QString> drawing() const { return m_drawing; }

    // Whether a text asks to see something (a picture offer may follow).
    static bool asksForPicture(const QString &text);

Q_SIGNALS:
    void loaded();
    // A write of the vault finished with nothing more due.
    void savesSettled(ChatVault::Saved last);
    void threadsChanged();
    void notesChanged();
    void profileChanged();
    void currentIDChanged();
    void focusChanged();
    void sendingChanged();
    void errorChanged();
    void restoreDraftChanged();
    void rememberRequested(const QString &threadID);
    void drawingChanged();

private:
    QCoro::Task<> start();
    void migrateFirstMeeting();
    void save();
    QCoro::Task<> runSaves();
    QCoro::Task<Posted> post(QJsonObject body);
    void setCurrentID(std::optional<QString> id);
    void setSending(bool sending);
    void setError(std::optional<QString> error, std::optional<ErrorAction> action);
    void setRestoreDraft(std::optional<QString> draft);
    qsizetype indexOf(const QString &threadId) const;
    // A pending follow-up due today or in the week before, as its note's and its own position.
    struct Due
    {
        qsizetype note = 0;
        qsizetype position = 0;
        Chat::FollowUp followUp;
    };
    std::optional<Due> dueFollowUp(const QDateTime &now) const;
    void addOpeners(Chat::Thread &thread);
    QCoro::Task<> askForNote(QString threadId, QDateTime updated, QString firstWords, QJsonObject body, QString today);
    void storeNote(Chat::Note note);
    ChatContext::Conversation conversation(const QString &latest, const QString &threadId, bool forCall) const;
    void failed(const QString &threadId, const QString &messageId, const QString &text, bool council,
                const Posted &posted);

    Defaults &m_defaults;
    Clock &m_clock;
    QNetworkAccessManager &m_network;
    RequestAuthoriser &m_authoriser;
    AIConsent &m_consent;
    ChatContext &m_context;
    const std::function<QUrl()> m_server;
    ChatVault m_vault;

    QList<Chat::Thread> m_threads;
    QList<Chat::Note> m_notes;
    Chat::Profile m_profile;
    std::optional<QString> m_currentID;
    std::optional<Focus> m_focus;
    bool m_sending = false;
    std::optional<QString> m_error;
    std::optional<ErrorAction> m_errorAction;
    std::optional<QString> m_restoreDraft;
    std::optional<QPair<QString, bool>> m_lastFailed;
    std::unique_ptr<Timer> m_rememberTimer;
    QString m_rememberThread; // the thread the pending delayed request is for
    ChatPictures *m_pictures = nullptr;
    std::optional<QString> m_drawing;
    QSet<QString> m_journalAllowed;
    QSet<QString> m_journalDeclined;

    bool m_loaded = false;
    bool m_saving = false;
    bool m_saveWanted = false;
    bool m_eraseWhenUnsaved = false; // the next write empties the vault: if it fails, the file goes
    bool m_discarded = false;
};
