/*
 * Turns a conversation into a memory note, either after a pause or when the user leaves it. Both
 * signals of the store lead to remember(), which checks consent and whether there is anything new,
 * marks the thread and builds the request; askForNote() then waits for the reply and files the
 * result through storeNote(). One timer and one thread id are shared, so only the latest scheduled
 * thread is waiting.
 */
#include "ChatSummariser.h"

#include "TodayStore.h"

#include "AIConsent.h"
#include "ChatClient.h"
#include "ChatRequest.h"
#include "ChatStore.h"
#include "Clock.h"
#include "Defaults.h"
#include "Json.h"
#include "Text.h"

#include <QJsonArray>
#include <QLocale>
#include <QPointer>

#include <algorithm>

ChatSummariser::ChatSummariser(ChatStore &store, ChatClient &client, Defaults &defaults, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_client(client)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_rememberTimer(clock.createTimer())
{
    m_rememberTimer->setSingleShot(true);
    connect(m_rememberTimer.get(), &Timer::timeout, this, [this] { remember(m_rememberThread); });
    connect(&store, &ChatStore::currentLeaving, this, &ChatSummariser::rememberCurrent);
    connect(&store, &ChatStore::conversed, this, &ChatSummariser::scheduleRemember);
}

ChatSummariser::~ChatSummariser() = default;

bool ChatSummariser::hasRememberTask() const
{
    return m_rememberTimer->isActive();
}

void ChatSummariser::cancelRememberTask()
{
    m_rememberTimer->stop();
}

void ChatSummariser::scheduleRemember(const QString &threadID)
{
    // Each new exchange restarts the delay, so a lively conversation is summarised once it rests.
    m_rememberTimer->stop();
    m_rememberThread = threadID;
    m_rememberTimer->start(rememberDelay);
}

void ChatSummariser::rememberCurrent()
{
    cancelRememberTask();
    if (const std::optional<QString> current = m_store.currentID())
        remember(*current);
}

void ChatSummariser::remember(const QString &threadID)
{
    // Sent before the checks, so listeners hear of the request even when nothing goes out.
    Q_EMIT rememberRequested(threadID);
    if (!m_defaults.boolean(AIConsent::consentKey).value_or(false))
        return;
    const std::optional<Chat::Thread> thread = m_store.thread(threadID);
    if (!thread)
        return;
    const auto users = std::count_if(thread->messages.cbegin(), thread->messages.cend(),
                                     [](const Chat::Message &m) { return m.role == QLatin1String("user"); });
    // One message of the user is too little for a note. savedCount is compared with all messages,
    // openers included.
    if (users < 2 || thread->savedCount == thread->messages.size())
        return;
    // Marked before asking, so a second call for the unchanged thread sends nothing while the first is out.
    m_store.markRemembered(threadID);

    QList<Chat::Message> said;
    for (const Chat::Message &message : thread->messages) {
        if (!message.opener.value_or(false))
            said.append(message);
    }
    QJsonArray messages;
    // Takes the last historyWindow lines; the max keeps a shorter conversation from starting at a
    // negative index.
    for (qsizetype i = std::max<qsizetype>(0, said.size() - ChatRequest::historyWindow); i < said.size(); ++i)
        messages.append(ChatRequest::line(said.at(i).role, Text::firstCharacters(said.at(i).content, 4000)));
    const QDateTime now = m_clock.now();
    const QString today = TodayStore::dayKey(now);
    const QJsonObject body{{QStringLiteral("messages"), messages},
                           {QStringLiteral("today"), today},
                           {QStringLiteral("weekday"), QLocale().toString(now.toLocalTime().date(), u"dddd")}};
    // Always finds one, since at least two user messages were counted above.
    const auto firstUser = std::find_if(thread->messages.cbegin(), thread->messages.cend(),
                                        [](const Chat::Message &m) { return m.role == QLatin1String("user"); });
    askForNote(thread->id, thread->updated, firstUser->content, body, today);
}

// Arguments are taken by value because the coroutine can outlive the call that started it. A reply
// without a note only writes the marks; no reply at all still leaves a plain note made from the
// user's first words.
QCoro::Task<> ChatSummariser::askForNote(QString threadId, QDateTime updated, QString firstWords, QJsonObject body,
                                         QString today)
{
    QPointer<ChatSummariser> self(this);
    const std::optional<MemoryReply> reply = co_await m_client.memory(std::move(body), today);
    // The summariser may be destroyed during the wait, and its members must not be touched then.
    if (!self)
        co_return;
    Chat::Note note;
    if (reply) {
        if (!reply->note) {
            m_store.storeNote(std::nullopt);
            co_return;
        }
        note = *reply->note;
    } else {
        const QString words = Text::firstCharacters(firstWords, 120);
        note.summary = QStringLiteral("You talked about: ") + words;
        note.themes = {Text::firstCharacters(words, 60)};
    }
    note.id = Json::newId();
    // Dated by the thread's last change as it stood when asked, not by the reply's arrival.
    note.at = updated;
    note.thread = threadId;
    m_store.storeNote(std::move(note), reply ? reply->birthday : std::nullopt);
}
