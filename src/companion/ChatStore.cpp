/*
 * Keeps the conversations, notes and profile in memory, runs the exchanges with the server and
 * stores everything as one vault. Loading starts in the constructor; until it ends, save() only
 * records that a save is wanted. Later saves are written directly when the vault can do that, or
 * else by the runSaves() loop, and written() turns the outcome into a notice. send() adds the
 * user's message, saves, composes and sends the request, then adds the reply or lets failed() undo
 * the message. Code that resumes after a wait checks a QPointer first, because the store may have
 * been destroyed meanwhile.
 */
#include "ChatStore.h"

#include "AIConsent.h"
#include "ChatClient.h"
#include "ChatContext.h"
#include "ChatRequest.h"
#include "Clock.h"
#include "Defaults.h"
#include "Json.h"
#include "Log.h"
#include "Page.h"
#include "Text.h"

#include <QCoroSignal>

#include <QPointer>

#include <algorithm>
#include <cmath>

ChatStore::ChatStore(Services services, QObject *parent)
    : QObject(parent)
    , m_defaults(services.defaults)
    , m_clock(services.clock)
    , m_consent(services.consent)
    , m_context(services.context)
    , m_client(services.client)
    , m_vault(services.keychain, services.clock, services.folder)
{
    // The task is not awaited: it carries on by itself, and loaded() tells when it has finished.
    start();
}

QCoro::Task<> ChatStore::start()
{
    QPointer<ChatStore> self(this);
    std::optional<Chat::Vault> vault = co_await m_vault.load();
    if (!self)
        co_return;
    if (vault)
        takeIn(std::move(*vault));
    // takeIn() has already chosen a conversation if there was a vault. This covers a load that
    // gave nothing while a thread was begun in memory.
    if (!m_currentID)
        setCurrentID(m_threads.isEmpty() ? std::nullopt : std::optional<QString>(m_threads.first().id));
    m_loaded = true;
    // Set before written(), which takes an invalid time as a reason to check the key at once.
    m_keyCheckedAt = m_clock.now(); // just read, when there is a file
    // Nothing was written here. The call passes on what the vault's state after loading has to
    // tell, such as a keychain that could not be reached.
    written(ChatVault::Saved::Written, false);
    migrateFirstMeeting();
    // Catches changes made during the load. If migrateFirstMeeting() has just saved, the flag is
    // already clear; if it started runSaves(), that loop picks the changes up.
    if (m_saveWanted && !m_saving)
        save();
    Q_EMIT loaded();
}

void ChatStore::takeIn(Chat::Vault vault)
{
    Chat::makeWellFormed(vault);
    // Anything begun while the vault was unread stays in front of what it held.
    for (Chat::Thread &thread : vault.threads) {
        // On an equal id the copy in memory wins. This also lets a vault be taken in again later
        // without doubling its threads.
        if (indexOf(thread.id) < 0)
            m_threads.append(std::move(thread));
    }
    for (Chat::Note &note : vault.notes) {
        if (std::none_of(m_notes.cbegin(), m_notes.cend(),
                         [&note](const Chat::Note &kept) { return kept.id == note.id; }))
            m_notes.append(std::move(note));
    }
    // The cut falls on the end of the list, where the vault's notes were just appended, so the
    // ones begun in memory are the last to go.
    if (m_notes.size() > notesKept)
        m_notes.resize(notesKept);
    // The stored profile is the user's own; one begun meanwhile stays only where the vault records no meeting.
    if (vault.profile && (vault.profile->metAt || m_profile == Chat::Profile{}))
        m_profile = *vault.profile;
    Q_EMIT threadsChanged();
    Q_EMIT notesChanged();
    Q_EMIT profileChanged();
    if (!m_currentID || indexOf(*m_currentID) < 0)
        setCurrentID(m_threads.isEmpty() ? std::nullopt : std::optional<QString>(m_threads.first().id));
}

// Records a meeting for a history in which the user has spoken but no meeting is stored. Setting
// metAt makes later calls return at once, so runSaves() can call this again after another load.
// The name "Anna Lee" gives "Anna"; without a stored name callMe becomes empty.
void ChatStore::migrateFirstMeeting()
{
    if (m_profile.metAt)
        return;
    const bool spoke = std::any_of(m_threads.cbegin(), m_threads.cend(),
                                   [](const Chat::Thread &thread) { return thread.hasUserMessage(); });
    if (!spoke)
        return;
    m_profile.metAt = m_clock.now();
    // The first word of the user's display name, split on spaces only.
    QString callMe;
    const std::optional<QString> name = m_defaults.text(QStringLiteral("partnerName"));
    if (name) {
        const QStringList words = name->split(u' ', Qt::SkipEmptyParts);
        if (!words.isEmpty())
            callMe = words.first();
    }
    m_profile.callMe = callMe;
    Q_EMIT profileChanged();
    save();
}

// Asks for the present content to be stored. Before loading ends, or while runSaves() is at work,
// setting the flag is enough, because start() and the loop look at it again.
void ChatStore::save()
{
    if (m_discarded)
        return;
    m_saveWanted = true;
    if (!m_loaded || m_saving)
        return;
    if (!m_vault.writesAtOnce()) {
        runSaves(); // the key to ask for first, or a vault to open again
        return;
    }
    m_saveWanted = false;
    // The erase request holds for a single write. It is taken out here and handed to written(),
    // which removes the old file if this write did not succeed.
    const bool emptying = std::exchange(m_eraseWhenUnsaved, false);
    const ChatVault::Saved saved = m_vault.saveNow(Chat::Vault{m_threads, m_notes, m_profile});
    written(saved, emptying);
    Q_EMIT savesSettled(saved);
}

void ChatStore::flushAtQuit()
{
    // Before the load has finished, memory lacks what the file holds, so writing now would replace
    // the file with less. m_saving counts as well as the flag, because a save under way has
    // cleared the flag without having written yet.
    if (m_discarded || !m_loaded || !(m_saveWanted || m_saving))
        return;
    const ChatVault::Saved saved = m_vault.saveNow(Chat::Vault{m_threads, m_notes, m_profile});
    if (saved == ChatVault::Saved::NoKey || saved == ChatVault::Saved::Held) {
        // No key yet: only the save under way can still write, if it gets the time.
        Log::write(saved == ChatVault::Saved::NoKey ? QStringLiteral("chat vault not written at quit, no key yet")
                                                    : QStringLiteral("chat vault not written at quit, not open"));
        return;
    }
    m_saveWanted = false;
    if (std::exchange(m_eraseWhenUnsaved, false) && saved != ChatVault::Saved::Written) {
        m_vault.removeFile();
        Log::write(QStringLiteral("chat vault removed, emptied vault not written"));
    }
    // A save still waiting for the keychain would write older content over this one.
    m_vault.close();
}

// Saves until no change is left over. It runs as a single instance: save() starts it only while
// m_saving is false, and the flag stays set across every wait.
QCoro::Task<> ChatStore::runSaves()
{
    QPointer<ChatStore> self(this);
    m_saving = true;
    ChatVault::Saved last = ChatVault::Saved::Written;
    while (m_saveWanted && !m_discarded) {
        if (m_vault.state() != ChatVault::State::Open) {
            // Nothing is written over a vault that could not be opened: it is opened first, and what it holds
            // joins what was kept in memory meanwhile.
            std::optional<Chat::Vault> vault = co_await m_vault.load();
            if (!self)
                co_return;
            // Forgetting everything meanwhile asked for the emptied vault, not for what the file holds.
            if (vault && !m_discarded && !m_eraseWhenUnsaved) {
                takeIn(std::move(*vault));
                migrateFirstMeeting();
            }
        }
        // Cleared after the load and just before the content is copied. A change made during the
        // load is thus part of the copy, while one made during the save sets the flag again and
        // brings another turn of the loop.
        m_saveWanted = false;
        const bool emptying = std::exchange(m_eraseWhenUnsaved, false);
        // Named before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
        Chat::Vault content{m_threads, m_notes, m_profile};
        last = co_await m_vault.save(std::move(content));
        if (!self)
            co_return;
        written(last, emptying);
    }
    // Cleared before the signal, because send() tests m_saving again when savesSettled() wakes it.
    m_saving = false;
    Q_EMIT savesSettled(last);
}

void ChatStore::written(ChatVault::Saved saved, bool emptying)
{
    if (m_discarded)
        return;
    // Remembered so that keychainChanged() knows there is content to try again.
    m_unsaved = saved != ChatVault::Saved::Written;
    if (emptying && saved != ChatVault::Saved::Written) {
        // Forgetting must not leave the old conversations readable on disk.
        m_vault.removeFile();
        Log::write(QStringLiteral("chat vault removed, emptied vault not written"));
    }
    // The state of the vault comes before the result of the write: unless it is open, the reason
    // for that is what the user is told, and the checks below are skipped.
    switch (m_vault.state()) {
    case ChatVault::State::Unopened:
        return;
    case ChatVault::State::Waiting:
        tell(VaultNotice::KeychainUnavailable);
        return;
    case ChatVault::State::KeyDamaged:
        tell(VaultNotice::KeyDamaged);
        return;
    case ChatVault::State::Blocked:
        tell(VaultNotice::KeptInPlace);
        return;
    case ChatVault::State::Open:
        break;
    }
    if (!m_vault.lastSetAside().isEmpty())
        tell(VaultNotice::SetAside);
    // The key kept is not asked for again, but a keyring emptied meanwhile would leave the file unreadable: now and
    // then, as changes are written, its item is looked at.
    if (saved == ChatVault::Saved::Written && m_vault.writesAtOnce() &&
        (!m_keyCheckedAt.isValid() || m_keyCheckedAt.secsTo(m_clock.now()) >= keyCheckSeconds))
        checkKey();
    // A successful write takes back the notices about saving. SetAside stays, since a later write
    // does not change the fact that a file was set aside.
    if (saved == ChatVault::Saved::NoKey)
        tell(VaultNotice::KeychainUnavailable);
    else if (saved == ChatVault::Saved::Failed)
        tell(VaultNotice::NotWritten);
    else if (m_notice != VaultNotice::SetAside && m_notice != VaultNotice::None) {
        // Saved again: what kept it from saving is over.
        m_notice = VaultNotice::None;
        Q_EMIT vaultNoticeChanged();
    }
}

// Raises a notice once and marks it in a bit mask: value 2 sets bit 4, and further calls with it
// return early, even after the notice was dismissed. The values have to stay below the number of
// bits in unsigned.
void ChatStore::tell(VaultNotice notice)
{
    const unsigned bit = 1u << unsigned(notice);
    if (m_told & bit)
        return;
    m_told |= bit;
    m_notice = notice;
    Q_EMIT vaultNoticeChanged();
}

void ChatStore::dismissVaultNotice()
{
    if (std::exchange(m_notice, VaultNotice::None) != VaultNotice::None)
        Q_EMIT vaultNoticeChanged();
}

// With unsaved content or an unopened vault, save() tries again, which leads through runSaves() to
// another load where one is needed. Otherwise only the stored key is looked at.
void ChatStore::keychainChanged()
{
    if (m_loaded && (m_unsaved || m_vault.state() != ChatVault::State::Open))
        save();
    else if (m_vault.writesAtOnce())
        checkKey();
}

void ChatStore::checkKey()
{
    m_keyCheckedAt = m_clock.now();
    m_vault.keepKeyStored();
}

std::optional<Chat::Thread> ChatStore::current() const
{
    if (!m_currentID)
        return std::nullopt;
    const qsizetype index = indexOf(*m_currentID);
    return index < 0 ? std::nullopt : std::optional<Chat::Thread>(m_threads.at(index));
}

std::optional<Chat::Thread> ChatStore::thread(const QString &id) const
{
    const qsizetype index = indexOf(id);
    return index < 0 ? std::nullopt : std::optional<Chat::Thread>(m_threads.at(index));
}

// Gives -1 for an unknown id. The position holds only until the list changes, since threads are
// prepended, removed and sorted, so code that resumes after a wait looks it up again.
qsizetype ChatStore::indexOf(const QString &threadId) const
{
    for (qsizetype i = 0; i < m_threads.size(); ++i) {
        if (m_threads.at(i).id == threadId)
            return i;
    }
    return -1;
}

void ChatStore::setCurrentID(std::optional<QString> id)
{
    if (m_currentID == id)
        return;
    m_currentID = std::move(id);
    Q_EMIT currentIDChanged();
}

void ChatStore::setSending(bool sending)
{
    if (std::exchange(m_sending, sending) != sending)
        Q_EMIT sendingChanged();
}

void ChatStore::setError(std::optional<Error> error)
{
    if (m_error == error)
        return;
    m_error = std::move(error);
    Q_EMIT errorChanged();
}

void ChatStore::setRestoreDraft(std::optional<QString> draft)
{
    if (m_restoreDraft == draft)
        return;
    m_restoreDraft = std::move(draft);
    Q_EMIT restoreDraftChanged();
}

void ChatStore::clearRestoreDraft()
{
    setRestoreDraft(std::nullopt);
}

void ChatStore::newThread()
{
    // Emitted first, while the conversation being left is still the current one and its messages
    // are untouched.
    Q_EMIT currentLeaving();
    const QDateTime now = m_clock.now();
    // A thread the user never wrote in is emptied and used again under its old id, so opening new
    // conversations repeatedly does not pile up unused ones.
    const auto reusable = std::find_if(m_threads.begin(), m_threads.end(),
                                       [](const Chat::Thread &thread) { return !thread.hasUserMessage(); });
    Chat::Thread *thread = nullptr;
    if (reusable != m_threads.end()) {
        reusable->messages.clear();
        reusable->updated = now;
        thread = &*reusable;
    } else {
        m_threads.prepend(Chat::Thread{Json::newId(), {}, now, false, {}, {}});
        thread = &m_threads.first();
    }
    addOpeners(*thread);
    // Copied before the signals: a slot may change m_threads, and the pointer into the list would
    // no longer be valid.
    const QString id = thread->id;
    Q_EMIT threadsChanged();
    setCurrentID(id);
    save();
}

void ChatStore::select(const QString &id)
{
    if (m_currentID != id)
        Q_EMIT currentLeaving();
    setCurrentID(id);
}

void ChatStore::deleteThread(const QString &id)
{
    const qsizetype removed = m_threads.removeIf([&id](const Chat::Thread &thread) { return thread.id == id; });
    if (removed > 0)
        Q_EMIT threadsChanged();
    if (m_currentID == id)
        setCurrentID(m_threads.isEmpty() ? std::nullopt : std::optional<QString>(m_threads.first().id));
    save();
}

void ChatStore::talkItThrough(const Focus &focus)
{
    newThread();
    // Waits here until the next send() takes it into its request.
    m_focus = focus;
    Q_EMIT focusChanged();
    Page::show(m_defaults, Page::Id::Chat);
}

QCoro::Task<std::optional<QString>> ChatStore::retry()
{
    if (!m_lastFailed)
        co_return std::nullopt;
    // Taken as a copy, because send() resets m_lastFailed while these words are still in use.
    const auto [text, council] = *m_lastFailed;
    clearRestoreDraft();
    co_return co_await send(text, council);
}

// Runs one exchange and returns the reply's text, or nothing if none came. The text is taken by
// value because the coroutine outlives the call that started it. A second call while one is under
// way returns at once.
QCoro::Task<std::optional<QString>> ChatStore::send(QString text, bool council)
{
    QPointer<ChatStore> self(this);
    text = Text::wellFormed(text.trimmed());
    if (text.isEmpty() || m_sending)
        co_return std::nullopt;
    if (!m_consent.ensure()) {
        setError(Error{Error::Kind::ConsentRefused, std::nullopt});
        // Nothing went out: the words go back to the composer instead of being lost.
        setRestoreDraft(text);
        co_return std::nullopt;
    }
    if (!current())
        newThread();
    if (!m_currentID || indexOf(*m_currentID) < 0)
        co_return std::nullopt;
    // The exchange stays tied to this id. The user may select another conversation during the
    // waits, and the reply still belongs where the question was asked.
    const QString threadId = *m_currentID;

    const QDateTime now = m_clock.now();
    const Chat::Message asked = Chat::Message::fresh(QStringLiteral("user"), text, now);
    {
        // The reference is confined to this block, since the calls below emit signals and may
        // wait, and the list can move its threads then.
        Chat::Thread &thread = m_threads[indexOf(threadId)];
        thread.messages.append(asked);
        thread.updated = now;
    }
    // Kept before its request goes out: the first save may still wait for the key, which comes once.
    save();
    Q_EMIT threadsChanged();

    setSending(true);
    setError(std::nullopt);
    m_lastFailed.reset();
    // Tested again after each signal, because another save may have begun by then. A vault that is
    // not open does not hold the message back.
    while (m_saving && m_vault.state() == ChatVault::State::Open) {
        co_await qCoro(this, &ChatStore::savesSettled);
        if (!self)
            co_return std::nullopt;
    }

    // A focus goes with one request only.
    const std::optional<Focus> focus = std::exchange(m_focus, std::nullopt);
    const ChatRequest::Composed request =
        ChatRequest::compose(m_context, conversation(text, threadId, false), threadId,
                             m_threads.at(indexOf(threadId)).messages, focus, council);
    if (focus)
        Q_EMIT focusChanged();

    const ChatClient::Answer answer = co_await m_client.chat(request.body);
    if (!self)
        co_return std::nullopt;
    const ChatReply &reply = answer.reply;

    // The support kind counts even on a failed exchange.
    if (reply.support) {
        // Looked up afresh, as the thread may have been deleted while the request was out.
        if (const qsizetype index = indexOf(threadId); index >= 0) {
            m_threads[index].support = reply.support;
            Q_EMIT threadsChanged();
        }
    }

    if (!reply.reply) {
        failed(threadId, asked.id, text, council, reply.failure(answer.status, answer.timedOut));
        co_return std::nullopt;
    }

    Chat::Message message = Chat::Message::fresh(QStringLiteral("assistant"), *reply.reply, m_clock.now());
    message.council = request.council;
    message.specialist = reply.specialist;
    // An offer is attached only when the user's own text asked to see something; the words of the
    // reply alone do not cause one.
    if (request.pictureQuestion)
        message.pictureOffer = m_context.pictureDescription(text, message.content);
    Chat::makeWellFormed(message);
    const QString replyText = message.content;
    if (const qsizetype index = indexOf(threadId); index >= 0) {
        m_threads[index].messages.append(message);
        m_threads[index].updated = m_clock.now();
        // The newest thread comes first, and threads with equal times keep their order. Positions
        // found before this line are no longer valid.
        std::stable_sort(m_threads.begin(), m_threads.end(),
                         [](const Chat::Thread &a, const Chat::Thread &b) { return a.updated > b.updated; });
        // Written before it is shown: a kill once the reply is on screen loses nothing.
        save();
        Q_EMIT threadsChanged();
        Log::write(QStringLiteral("chat reply shown"));
    }
    Q_EMIT conversed(threadId);
    setSending(false);
    co_return replyText;
}

ChatContext::Conversation ChatStore::conversation(const QString &latest, const QString &threadId, bool forCall) const
{
    const qsizetype index = indexOf(threadId);
    return ChatContext::Conversation{latest,    index < 0 ? std::nullopt : m_threads.at(index).support,
                                     forCall,   m_journalAllowed.contains(threadId),
                                     m_profile, m_notes};
}

QJsonArray ChatStore::callLeads()
{
    // A call has no typed text, so the latest message is empty. Without a current conversation a
    // new id stands in; it matches no thread, so no support kind is passed.
    QJsonArray run = m_context.leads(conversation(QString(), m_currentID.value_or(Json::newId()), true));
    // A setting that was never stored counts as false, so the greeting line is added then too.
    if (!m_defaults.boolean(QStringLiteral("vellmoraCalledBefore")).value_or(false))
        run.append(ChatRequest::line(
            QStringLiteral("user"),
            QStringLiteral("[FIRST CALL] This is our first conversation. Say hi in one short, warm sentence "
                           "of your own, with my name if you know it, never a set line. Do not explain "
                           "what you are for, and do not give a tour. Then let me talk.")));
    return run;
}

// Takes the unanswered message out of its thread and hands the words back as a draft. Without the
// removal, a retry through send() would leave the same message in the thread twice. Sending ends
// last, so send() accepts nothing new until the draft, the retry and the error are in place.
void ChatStore::failed(const QString &threadId, const QString &messageId, const QString &text, bool council,
                       Error error)
{
    if (const qsizetype index = indexOf(threadId); index >= 0) {
        m_threads[index].messages.removeIf([&messageId](const Chat::Message &m) { return m.id == messageId; });
        Q_EMIT threadsChanged();
        save();
    }
    setRestoreDraft(text);
    m_lastFailed = qMakePair(text, council);
    setError(std::move(error));
    setSending(false);
}

QString ChatStore::callHeading(int seconds)
{
    // Rounds to whole minutes, but never below one: 20 seconds give 1, 89 give 1 and 90 give 2.
    const int minutes = std::max(1, int(std::lround(double(seconds) / 60.0)));
    return QStringLiteral("Voice call \u00b7 %1 min").arg(minutes);
}

// Adds a finished call to the current conversation as a heading followed by its captions, all with
// the same time. A call without lines leaves no trace. The heading has the assistant role, so it
// never becomes the thread's title.
void ChatStore::recordCall(const QList<CallLine> &lines, int seconds)
{
    if (lines.isEmpty())
        return;
    if (!current())
        newThread();
    if (!m_currentID)
        return;
    const qsizetype index = indexOf(*m_currentID);
    if (index < 0)
        return;
    const QDateTime now = m_clock.now();
    Chat::Thread &thread = m_threads[index];
    Chat::Message heading = Chat::Message::fresh(QStringLiteral("assistant"), callHeading(seconds), now);
    heading.opener = true;
    thread.messages.append(heading);
    for (const CallLine &caption : lines) {
        thread.messages.append(Chat::Message::fresh(caption.role, caption.text, now));
        Chat::makeWellFormed(thread.messages.last());
    }
    thread.updated = now;
    // Copied because slots of threadsChanged() may alter the list, which would leave the reference
    // to the thread dangling before conversed() is emitted.
    const QString id = thread.id;
    Q_EMIT threadsChanged();
    save();
    Q_EMIT conversed(id);
}

ChatStore::~ChatStore() = default;

void ChatStore::markRemembered(const QString &threadId)
{
    const qsizetype index = indexOf(threadId);
    if (index < 0)
        return;
    Chat::Thread &thread = m_threads[index];
    // Keeps the length at this moment: with 12 remembered and 14 messages later, the last two came
    // afterwards.
    thread.savedCount = thread.messages.size();
    thread.remembered = true;
    Q_EMIT threadsChanged();
}

// Searches every thread, since the caller knows only the message. The thread's id is returned
// along with the offer because attachPicture() needs both. A message found without an offer ends
// the search.
std::optional<ChatStore::PictureOffer> ChatStore::pictureOffer(const QString &messageId) const
{
    for (const Chat::Thread &thread : m_threads) {
        const auto message = std::find_if(thread.messages.cbegin(), thread.messages.cend(),
                                          [&messageId](const Chat::Message &m) { return m.id == messageId; });
        if (message != thread.messages.cend()) {
            if (!message->pictureOffer)
                return std::nullopt;
            return PictureOffer{thread.id, *message->pictureOffer};
        }
    }
    return std::nullopt;
}

// Resolves both ids anew, so a picture whose thread or message has been deleted meanwhile is
// dropped without a save.
void ChatStore::attachPicture(const QString &threadId, const QString &messageId, const QString &file)
{
    const qsizetype index = indexOf(threadId);
    if (index < 0)
        return;
    for (Chat::Message &message : m_threads[index].messages) {
        if (message.id == messageId) {
            message.picture = file;
            Q_EMIT threadsChanged();
            save();
            return;
        }
    }
}
