#pragma once

#include "ChatContext.h"
#include "ChatError.h"
#include "ChatRecords.h"
#include "ChatVault.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

#include <optional>

class AIConsent;
class ChatClient;
class Clock;
class Defaults;
class Keychain;

// Every text conversation with the companion: the threads, the memory notes and the profile, kept in the sealed
// vault, and the exchange that files the user's words and the reply in a thread (the client sends it). One
// instance, made by the composition root, on the GUI thread. The vault is read when the store is made; every
// change of threads, notes or profile writes the whole vault again, one write at a time, at once once the key is
// known. A vault that could not be opened (no key from the keychain yet) is tried again on the next change and when
// the keychain comes onto the bus; meanwhile everything stays in memory and is merged in when it opens. The memory
// notes come from the summariser and a reply's pictures from the drawing task, each of which follows the store.
class ChatStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString restoreDraft READ restoreDraftText NOTIFY restoreDraftChanged)
    Q_PROPERTY(QString currentId READ currentIdText NOTIFY currentIDChanged)

public:
    using Focus = Chat::Focus;
    using ErrorAction = Chat::ErrorAction;
    using Error = Chat::Error;

    struct Services
    {
        Defaults &defaults;
        Clock &clock;
        Keychain &keychain;
        QString folder; // the data folder that holds the vault file
        AIConsent &consent;
        ChatContext &context;
        ChatClient &client;
    };

    // One line of a call's captions.
    struct CallLine
    {
        QString role; // "user" or "assistant"
        QString text;
    };

    // The picture a message offers to paint, and the thread that holds the message.
    struct PictureOffer
    {
        QString threadId;
        QString scene;
    };

    // What the chat page tells the user once about the vault: why conversations are not being saved, or that an
    // unreadable file was moved aside (to setAsidePath()).
    enum class VaultNotice { None, KeychainUnavailable, KeyDamaged, NotWritten, KeptInPlace, SetAside };

    static constexpr int notesKept = 60;
    // How often at most, while changes are written, the key's item is looked at.
    static constexpr qint64 keyCheckSeconds = 600;
    static constexpr int aboutKept = 40;

    explicit ChatStore(Services services, QObject *parent = nullptr);
    ~ChatStore() override;

    // True once the vault has been read (or found missing) at start-up.
    bool isLoaded() const { return m_loaded; }
    // True while a write of the vault is under way or due.
    bool isSaving() const { return m_saving || m_saveWanted; }
    QString vaultPath() const { return m_vault.filePath(); }
    // The vault's files besides the vault: the unreadable ones moved aside and temporary copies a killed save left.
    QStringList setAsideCopies() const { return m_vault.setAsideCopies(); }
    VaultNotice vaultNotice() const { return m_notice; }
    // Where the unreadable vault was moved; empty when none was.
    QString setAsidePath() const { return m_vault.lastSetAside(); }
    // The user closed the notice; it does not come back for the same cause.
    void dismissVaultNotice();
    // The desktop's Secret Service came onto the bus (again) or unlocked a collection: a vault that waits for its
    // key, or a change not yet written, is tried again.
    void keychainChanged();

    const QList<Chat::Thread> &threads() const { return m_threads; }
    const QList<Chat::Note> &notes() const { return m_notes; }
    const Chat::Profile &profile() const { return m_profile; }
    std::optional<QString> currentID() const { return m_currentID; }
    QString currentIdText() const { return m_currentID.value_or(QString()); }
    // The thread named by currentID, when there is one.
    std::optional<Chat::Thread> current() const;
    // The thread with this id, when there is one.
    std::optional<Chat::Thread> thread(const QString &id) const;
    std::optional<Focus> focus() const { return m_focus; }
    bool sending() const { return m_sending; }
    // Why the last message got no answer, until the next is sent.
    std::optional<Error> error() const { return m_error; }
    std::optional<ErrorAction> errorAction() const { return m_error ? m_error->action() : std::nullopt; }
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

    // Marks a thread as summarised as it stands, so that the same words are not summarised twice.
    void markRemembered(const QString &threadId);
    // Files a memory note of a thread in place of its older one (keeping the follow-ups both have) and the
    // birthday it told, and writes the vault with the thread's marks; no note only writes the marks.
    void storeNote(std::optional<Chat::Note> note, std::optional<QString> birthday = std::nullopt);

    // The picture a message offers, when it offers one.
    std::optional<PictureOffer> pictureOffer(const QString &messageId) const;
    // Attaches a painted picture (its file in the vision folder) to a message, when the thread still holds it.
    void attachPicture(const QString &threadId, const QString &messageId, const QString &file);

    // Adds facts imported from another assistant to the profile (no case-insensitive repeats, at most 40,
    // the earlier kept) and records where they came from.
    void importAbout(const QStringList &facts, const QString &source);
    // Removes one imported fact (every entry equal to it), or all of them with their sources when none is
    // given; with no fact left the sources go too.
    void forgetAbout(const std::optional<QString> &fact);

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

Q_SIGNALS:
    void loaded();
    void vaultNoticeChanged();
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
    // The current conversation is about to be left for another (a new thread, another one chosen): the time to
    // summarise it, if there is one.
    void currentLeaving();
    // A thread gained an exchange (a reply, a call's captions): the time to summarise it after a pause.
    void conversed(const QString &threadID);

private:
    QCoro::Task<> start();
    // Takes in what the opened vault holds, behind what was begun while it was unread.
    void takeIn(Chat::Vault vault);
    void migrateFirstMeeting();
    void save();
    QCoro::Task<> runSaves();
    // After one write: an emptied vault that was not written goes, and the user hears of a new problem.
    void written(ChatVault::Saved saved, bool emptying);
    void tell(VaultNotice notice);
    // Puts the key back into the keychain if its item went.
    void checkKey();
    void setCurrentID(std::optional<QString> id);
    void setSending(bool sending);
    void setError(std::optional<Error> error);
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
    ChatContext::Conversation conversation(const QString &latest, const QString &threadId, bool forCall) const;
    void failed(const QString &threadId, const QString &messageId, const QString &text, bool council, Error error);

    Defaults &m_defaults;
    Clock &m_clock;
    AIConsent &m_consent;
    ChatContext &m_context;
    ChatClient &m_client;
    ChatVault m_vault;

    QList<Chat::Thread> m_threads;
    QList<Chat::Note> m_notes;
    Chat::Profile m_profile;
    std::optional<QString> m_currentID;
    std::optional<Focus> m_focus;
    bool m_sending = false;
    std::optional<Error> m_error;
    std::optional<QString> m_restoreDraft;
    std::optional<QPair<QString, bool>> m_lastFailed;
    QSet<QString> m_journalAllowed;
    QSet<QString> m_journalDeclined;

    bool m_loaded = false;
    bool m_saving = false;
    bool m_saveWanted = false;
    bool m_eraseWhenUnsaved = false; // the next write empties the vault: if it fails, the file goes
    bool m_unsaved = false;          // the last write did not happen
    bool m_discarded = false;
    VaultNotice m_notice = VaultNotice::None;
    unsigned m_told = 0; // a bit for each notice given
    QDateTime m_keyCheckedAt;
};
