#include "ChatStore.h"

#include "Text.h"
#include "TodayStore.h"

#include "AIConsent.h"
#include "ChatContext.h"
#include "ChatPictures.h"
#include "Clock.h"
#include "Defaults.h"
#include "HttpExchange.h"
#include "Json.h"
#include "Language.h"
#include "Log.h"
#include "Page.h"
#include "RequestAuthoriser.h"
#include "Servers.h"
#include "VellmoraGrounding.h"
#include "VellmoraTalk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QJsonObject line(const QString &role, const QString &content)
{
    return {{QStringLiteral("role"), role}, {QStringLiteral("content"), content}};
}

Chat::Message makeMessage(const QString &role, const QString &content, const QDateTime &at)
{
    return Chat::Message{Json::newId(), role, content, at, {}, {}, {}, {}, {}};
}

} // namespace

ChatStore::ChatStore(Services services, QObject *parent)
    : QObject(parent)
    , m_defaults(services.defaults)
    , m_clock(services.clock)
    , m_network(services.network)
    , m_authoriser(services.authoriser)
    , m_consent(services.consent)
    , m_context(services.context)
    , m_server(std::move(services.server))
    , m_vault(services.keychain, services.clock, services.folder)
    , m_rememberTimer(services.clock.createTimer())
    , m_pictures(services.pictures)
{
    m_rememberTimer->setSingleShot(true);
    connect(m_rememberTimer.get(), &Timer::timeout, this, [this] { remember(m_rememberThread); });
    start();
}

QCoro::Task<> ChatStore::start()
{
    QPointer<ChatStore> self(this);
    std::optional<Chat::Vault> vault = co_await m_vault.load();
    if (!self)
        co_return;
    if (vault) {
        // Anything begun while the vault was being read stays in front of what it held.
        m_threads.append(vault->threads);
        m_notes.append(vault->notes);
        if (m_profile == Chat::Profile{})
            m_profile = vault->profile.value_or(Chat::Profile{});
        Q_EMIT threadsChanged();
        Q_EMIT notesChanged();
        Q_EMIT profileChanged();
    }
    if (!m_currentID)
        setCurrentID(m_threads.isEmpty() ? std::nullopt : std::optional<QString>(m_threads.first().id));
    m_loaded = true;
    migrateFirstMeeting();
    if (m_saveWanted && !m_saving)
        runSaves();
    Q_EMIT loaded();
}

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

void ChatStore::save()
{
    if (m_discarded)
        return;
    m_saveWanted = true;
    if (m_loaded && !m_saving)
        runSaves();
}

void ChatStore::flushAtQuit()
{
    if (m_discarded || !m_loaded || !(m_saveWanted || m_saving))
        return;
    const ChatVault::Saved saved = m_vault.saveNow(Chat::Vault{m_threads, m_notes, m_profile});
    if (saved == ChatVault::Saved::NoKey) {
        // The keychain has not given the key yet: only the save under way can still write, if it gets the time.
        Log::write(QStringLiteral("chat vault not written at quit, no key yet"));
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

QCoro::Task<> ChatStore::runSaves()
{
    QPointer<ChatStore> self(this);
    m_saving = true;
    ChatVault::Saved last = ChatVault::Saved::Written;
    while (m_saveWanted && !m_discarded) {
        m_saveWanted = false;
        const bool emptying = std::exchange(m_eraseWhenUnsaved, false);
        // Named before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
        Chat::Vault content{m_threads, m_notes, m_profile};
        last = co_await m_vault.save(std::move(content));
        if (!self)
            co_return;
        if (emptying && last != ChatVault::Saved::Written && !m_discarded) {
            // Forgetting must not leave the old conversations readable on disk.
            m_vault.removeFile();
            Log::write(QStringLiteral("chat vault removed, emptied vault not written"));
        }
    }
    m_saving = false;
    Q_EMIT savesSettled(last);
}

std::optional<Chat::Thread> ChatStore::current() const
{
    if (!m_currentID)
        return std::nullopt;
    const qsizetype index = indexOf(*m_currentID);
    return index < 0 ? std::nullopt : std::optional<Chat::Thread>(m_threads.at(index));
}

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

void ChatStore::setError(std::optional<QString> error, std::optional<ErrorAction> action)
{
    const bool changed = m_error != error || m_errorAction != action;
    m_error = std::move(error);
    m_errorAction = action;
    if (changed)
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
    cancelRememberTask();
    if (m_currentID)
        remember(*m_currentID);
    const QDateTime now = m_clock.now();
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
    const QString id = thread->id;
    Q_EMIT threadsChanged();
    setCurrentID(id);
    save();
}

void ChatStore::addOpeners(Chat::Thread &thread)
{
    if (!m_profile.metAt)
        return;
    const QDateTime now = m_clock.now();
    const std::optional<Due> due = dueFollowUp(now);
    const QStringList lines = VellmoraTalk::openers(
        m_profile, m_notes, due ? std::optional<Chat::FollowUp>(due->followUp) : std::nullopt, now);
    thread.messages.clear();
    for (const QString &text : lines) {
        Chat::Message message = makeMessage(QStringLiteral("assistant"), text, now);
        message.opener = true;
        thread.messages.append(message);
    }
    if (due) {
        (*m_notes[due->note].followUps)[due->position].state = QStringLiteral("asked");
        Q_EMIT notesChanged();
    }
}

std::optional<ChatStore::Due> ChatStore::dueFollowUp(const QDateTime &now) const
{
    const QDate today = now.toLocalTime().date();
    std::optional<Due> kept;
    for (qsizetype n = 0; n < m_notes.size(); ++n) {
        const QList<Chat::FollowUp> list = m_notes.at(n).followUps.value_or(QList<Chat::FollowUp>());
        for (qsizetype f = 0; f < list.size(); ++f) {
            const Chat::FollowUp &followUp = list.at(f);
            const QDate on = VellmoraTalk::dayOfKey(followUp.on);
            if (followUp.state != QLatin1String("pending") || !on.isValid())
                continue;
            // Counted in calendar days, so a daylight-saving change never moves a follow-up's day.
            const qint64 back = on.daysTo(today);
            if (back < 0 || back > 7)
                continue;
            if (!kept || followUp.on < kept->followUp.on)
                kept = Due{n, f, followUp};
        }
    }
    return kept;
}

void ChatStore::ensureOpened(const QDateTime &now)
{
    if (!m_profile.metAt)
        return;
    const QDate today = now.toLocalTime().date();
    if (const std::optional<Chat::Thread> thread = current()) {
        if (thread->hasUserMessage()) {
            if (thread->updated.toLocalTime().date() != today)
                newThread();
            return;
        }
        if (!thread->messages.isEmpty() && thread->messages.first().at.toLocalTime().date() == today)
            return;
    }
    newThread();
}

void ChatStore::meet(const QString &callMe, const QString &broughtHere, const QString &hope)
{
    m_profile.metAt = m_clock.now();
    const QStringList words = Text::trimSpaces(callMe).split(u' ', Qt::SkipEmptyParts);
    m_profile.callMe = Text::firstCharacters(words.isEmpty() ? QString() : words.first(), 40);
    m_profile.broughtHere = Text::firstCharacters(Text::trimWhite(broughtHere), 240);
    m_profile.hope = Text::firstCharacters(Text::trimWhite(hope), 240);
    Q_EMIT profileChanged();
    save();
    ensureOpened(m_clock.now());
}

QList<Chat::FollowUp> ChatStore::unshownFollowUps() const
{
    const QString today = TodayStore::dayKey(m_clock.now());
    QList<Chat::FollowUp> list;
    for (const Chat::FollowUp &followUp : allFollowUps()) {
        if (!followUp.shown && followUp.on >= today)
            list.append(followUp);
    }
    return list;
}

QList<Chat::FollowUp> ChatStore::allFollowUps() const
{
    QList<Chat::FollowUp> list;
    for (const Chat::Note &note : m_notes) {
        for (const Chat::FollowUp &followUp : note.followUps.value_or(QList<Chat::FollowUp>())) {
            if (followUp.state == QLatin1String("pending"))
                list.append(followUp);
        }
    }
    return list;
}

void ChatStore::markShown(const QString &followUpId)
{
    for (Chat::Note &note : m_notes) {
        if (!note.followUps)
            continue;
        for (Chat::FollowUp &followUp : *note.followUps) {
            if (followUp.id == followUpId) {
                followUp.shown = true;
                Q_EMIT notesChanged();
                save();
                return;
            }
        }
    }
}

void ChatStore::dropFollowUp(const QString &followUpId)
{
    bool removed = false;
    for (Chat::Note &note : m_notes) {
        if (note.followUps)
            removed =
                note.followUps->removeIf([&](const Chat::FollowUp &f) { return f.id == followUpId; }) > 0 || removed;
    }
    if (removed)
        Q_EMIT notesChanged();
    save();
}

void ChatStore::select(const QString &id)
{
    if (m_currentID != id) {
        cancelRememberTask();
        if (m_currentID)
            remember(*m_currentID);
    }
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
    m_focus = focus;
    Q_EMIT focusChanged();
    Page::show(m_defaults, Page::Id::Chat);
}

QCoro::Task<> ChatStore::draw(QString messageId)
{
    QPointer<ChatStore> self(this);
    if (m_drawing)
        co_return;
    std::optional<QString> offer;
    QString threadId;
    for (const Chat::Thread &thread : std::as_const(m_threads)) {
        const auto message = std::find_if(thread.messages.cbegin(), thread.messages.cend(),
                                          [&messageId](const Chat::Message &m) { return m.id == messageId; });
        if (message != thread.messages.cend()) {
            offer = message->pictureOffer;
            threadId = thread.id;
            break;
        }
    }
    if (!offer)
        co_return;
    m_drawing = messageId;
    Q_EMIT drawingChanged();
    if (m_pictures) {
        const std::optional<ChatPictures::Picture> before = m_pictures->newest();
        co_await m_pictures->visualize(*offer, QStringLiteral("personal"), QStringLiteral("painting"));
        if (!self)
            co_return;
        const std::optional<ChatPictures::Picture> after = m_pictures->newest();
        // Looked up again: threads may have been moved or deleted while painting.
        const qsizetype index = indexOf(threadId);
        if (after && (!before || before->id != after->id) && index >= 0) {
            for (Chat::Message &message : m_threads[index].messages) {
                if (message.id == messageId) {
                    message.picture = after->file;
                    Q_EMIT threadsChanged();
                    save();
                    break;
                }
            }
        }
    }
    m_drawing.reset();
    Q_EMIT drawingChanged();
}

bool ChatStore::asksForPicture(const QString &text)
{
    if (text.isEmpty() || text.size() > 2000)
        return false;
    static const QList<QRegularExpression> patterns = [] {
        const QRegularExpression::PatternOptions options =
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
        QList<QRegularExpression> list;
        for (
            const char *pattern :
            {R"(\b(draw|sketch|paint|illustrate|visuali[sz]e)\s+(me|us|it|this|that|what|how|a|an|the|my|our|something)\b)",
             R"(\b(show|give|make|create|generate)\s+me\s+(a|an|the|some)?\s*(picture|image|visual|drawing|illustration|photo)\b)",
             R"(\b(picture|image|visual|drawing|illustration)\s+(of|for)\b)",
             R"(\bwhat\s+(would|does|might|could)\b.{0,60}\blook\s+like\b)", R"(\bshow\s+me\s+what\b.{0,40}\blooks?\b)",
             R"(\bcan\s+i\s+see\s+(it|this|that|what|how|a\s+picture|an\s+image)\b)"})
            list.append(QRegularExpression(QString::fromLatin1(pattern), options));
        return list;
    }();
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&text](const QRegularExpression &pattern) { return pattern.match(text).hasMatch(); });
}

QCoro::Task<std::optional<QString>> ChatStore::retry()
{
    if (!m_lastFailed)
        co_return std::nullopt;
    const auto [text, council] = *m_lastFailed;
    clearRestoreDraft();
    co_return co_await send(text, council);
}

QCoro::Task<std::optional<QString>> ChatStore::send(QString text, bool council)
{
    QPointer<ChatStore> self(this);
    text = text.trimmed();
    if (text.isEmpty() || m_sending)
        co_return std::nullopt;
    if (!m_consent.ensure()) {
        setError(AIConsent::refusalText(), std::nullopt);
        // Nothing went out: the words go back to the composer instead of being lost.
        setRestoreDraft(text);
        co_return std::nullopt;
    }
    if (!current())
        newThread();
    if (!m_currentID || indexOf(*m_currentID) < 0)
        co_return std::nullopt;
    const QString threadId = *m_currentID;

    const QDateTime now = m_clock.now();
    const Chat::Message asked = makeMessage(QStringLiteral("user"), text, now);
    {
        Chat::Thread &thread = m_threads[indexOf(threadId)];
        thread.messages.append(asked);
        thread.updated = now;
    }
    Q_EMIT threadsChanged();
    save();

    setSending(true);
    setError(std::nullopt, std::nullopt);
    m_lastFailed.reset();

    QJsonArray history;
    {
        const QList<Chat::Message> &messages = m_threads.at(indexOf(threadId)).messages;
        for (qsizetype i = std::max<qsizetype>(0, messages.size() - historyWindow); i < messages.size(); ++i)
            history.append(line(messages.at(i).role, messages.at(i).content));
    }

    std::optional<QJsonObject> councilLine;
    std::optional<QStringList> names;
    if (council) {
        if (const std::optional<ChatContext::CouncilLead> lead = m_context.councilLead(text)) {
            councilLine = line(QStringLiteral("user"), lead->lead);
            names = lead->names;
        }
    }

    std::optional<QJsonObject> focusLine;
    if (m_focus) {
        QString content = QStringLiteral("I opened you from ") + m_focus->title +
                          QStringLiteral(" in the app. Here's what that screen shows me:\n");
        QStringList facts;
        for (const QString &fact : std::as_const(m_focus->facts))
            facts.append(QStringLiteral("- ") + fact);
        focusLine = line(QStringLiteral("user"), content + facts.join(u'\n'));
    }
    if (std::exchange(m_focus, std::nullopt))
        Q_EMIT focusChanged();

    const bool pictureQuestion = asksForPicture(text);

    QJsonArray messages = m_context.leads(conversation(text, threadId, false));
    if (pictureQuestion)
        messages.append(line(QStringLiteral("user"), m_context.pictureLead()));
    if (focusLine)
        messages.append(*focusLine);
    if (councilLine)
        messages.append(*councilLine);
    for (const QJsonValue &entry : std::as_const(history))
        messages.append(entry);

    QJsonObject body{{QStringLiteral("messages"), messages},
                     {QStringLiteral("sessionId"), threadId},
                     {QStringLiteral("supportCard"), true}};
    if (const qsizetype index = indexOf(threadId); index >= 0) {
        if (const std::optional<QJsonObject> guide = m_context.guideReference(m_threads.at(index).support))
            body.insert(QStringLiteral("guide"), *guide);
    }

    const Posted posted = co_await post(body);
    if (!self)
        co_return std::nullopt;
    const QJsonObject &reply = posted.json;

    // The support kind counts even on a failed exchange.
    if (const QJsonValue support = reply.value(QLatin1String("support")); support.isString()) {
        if (VellmoraTalk::supportFromRaw(support.toString())) {
            if (const qsizetype index = indexOf(threadId); index >= 0) {
                m_threads[index].support = support.toString();
                Q_EMIT threadsChanged();
            }
        }
    }

    const QJsonValue answer = reply.value(QLatin1String("reply"));
    const QJsonValue ok = reply.value(QLatin1String("ok"));
    if (!answer.isString() || !ok.isBool() || !ok.toBool()) {
        failed(threadId, asked.id, text, council, posted);
        co_return std::nullopt;
    }

    const QString replyText = answer.toString();
    Chat::Message message = makeMessage(QStringLiteral("assistant"), replyText, m_clock.now());
    message.council = names;
    if (const QJsonValue specialist = reply.value(QLatin1String("specialistLabel")); specialist.isString())
        message.specialist = specialist.toString();
    if (pictureQuestion)
        message.pictureOffer = m_context.pictureDescription(text, replyText);
    if (const qsizetype index = indexOf(threadId); index >= 0) {
        m_threads[index].messages.append(message);
        m_threads[index].updated = m_clock.now();
        std::stable_sort(m_threads.begin(), m_threads.end(),
                         [](const Chat::Thread &a, const Chat::Thread &b) { return a.updated > b.updated; });
        Q_EMIT threadsChanged();
        save();
    }
    scheduleRemember(threadId);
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
    QJsonArray run = m_context.leads(conversation(QString(), m_currentID.value_or(Json::newId()), true));
    if (!m_defaults.boolean(QStringLiteral("vellmoraCalledBefore")).value_or(false))
        run.append(
            line(QStringLiteral("user"),
                 QStringLiteral("[FIRST CALL] This is our first conversation. Say hi in one short, warm sentence "
                                "of your own, with my name if you know it, never a set line. Do not explain "
                                "what you are for, and do not give a tour. Then let me talk.")));
    return run;
}

bool ChatStore::needsJournalAsk() const
{
    if (!m_currentID)
        return false;
    if (VellmoraGrounding::journal(m_defaults) != VellmoraGrounding::Permission::Ask)
        return false;
    if (!m_profile.metAt)
        return false;
    if (m_journalAllowed.contains(*m_currentID) || m_journalDeclined.contains(*m_currentID))
        return false;
    return m_context.journalBriefing().has_value();
}

void ChatStore::answerJournalAsk(bool yes)
{
    if (!m_currentID)
        return;
    (yes ? m_journalAllowed : m_journalDeclined).insert(*m_currentID);
}

void ChatStore::failed(const QString &threadId, const QString &messageId, const QString &text, bool council,
                       const Posted &posted)
{
    if (const qsizetype index = indexOf(threadId); index >= 0) {
        m_threads[index].messages.removeIf([&messageId](const Chat::Message &m) { return m.id == messageId; });
        Q_EMIT threadsChanged();
        save();
    }
    setRestoreDraft(text);
    m_lastFailed = qMakePair(text, council);

    const QJsonObject &reply = posted.json;
    const QJsonValue codeValue = reply.value(QLatin1String("code"));
    const QString code = codeValue.isString() ? codeValue.toString() : QString();
    const QJsonValue errorValue = reply.value(QLatin1String("error"));
    const std::optional<QString> given =
        errorValue.isString() ? std::optional<QString>(errorValue.toString()) : std::nullopt;

    if (code == QLatin1String("auth_required"))
        setError(::tr("Sign in under Account to talk with your Vellmora."), ErrorAction::SignIn);
    else if (code == QLatin1String("monthly_cap"))
        setError(given.value_or(::tr("That's this month's conversations.")), ErrorAction::Plans);
    else if (posted.status == -1 && posted.timedOut)
        setError(::tr("That took too long. Try again."), ErrorAction::Retry);
    else if (posted.status == -1)
        setError(::tr("No connection to your Vellmora. Check your network and try again."), ErrorAction::Retry);
    else if (posted.status == 429)
        setError(given.value_or(::tr("Too many messages. Take a breath and try again shortly.")), ErrorAction::Retry);
    else
        setError(given.value_or(::tr("Your Vellmora couldn't answer just now. Try again.")), ErrorAction::Retry);
    setSending(false);
}

QCoro::Task<ChatStore::Posted> ChatStore::post(QJsonObject body)
{
    QPointer<ChatStore> self(this);
    const QByteArray payload = QJsonDocument(body).toJson(QJsonDocument::Compact);
    bool timedOut = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Address, headers and authorisation are taken afresh for the resend.
        QNetworkRequest request(Servers::url(m_server ? m_server() : QUrl(), QStringLiteral("api/mirror/chat")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        co_await m_authoriser.apply(request);
        if (!self)
            co_return Posted{};
        const QByteArray method = QByteArrayLiteral("POST");
        const auto timeout = std::chrono::seconds(timeoutSeconds);
        const HttpExchange::Result result =
            co_await HttpExchange::send(m_network, m_clock, request, method, payload, timeout);
        if (!self)
            co_return Posted{};
        if (result.connected()) {
            const QJsonDocument document = QJsonDocument::fromJson(result.body);
            co_return Posted{document.isObject() ? document.object() : QJsonObject(), *result.status, false};
        }
        const bool thisTimedOut = result.errorText == HttpExchange::timedOutText();
        timedOut = timedOut || thisTimedOut;
        if (!thisTimedOut)
            break; // only a time-out earns the one resend
    }
    co_return Posted{{}, -1, timedOut};
}

QString ChatStore::callHeading(int seconds)
{
    const int minutes = std::max(1, int(std::lround(double(seconds) / 60.0)));
    return QStringLiteral("Voice call \u00b7 %1 min").arg(minutes);
}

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
    Chat::Message heading = makeMessage(QStringLiteral("assistant"), callHeading(seconds), now);
    heading.opener = true;
    thread.messages.append(heading);
    for (const CallLine &caption : lines)
        thread.messages.append(makeMessage(caption.role, caption.text, now));
    thread.updated = now;
    const QString id = thread.id;
    Q_EMIT threadsChanged();
    save();
    scheduleRemember(id);
}

ChatStore::~ChatStore() = default;

bool ChatStore::hasRememberTask() const
{
    return m_rememberTimer->isActive();
}

void ChatStore::cancelRememberTask()
{
    m_rememberTimer->stop();
}

void ChatStore::scheduleRemember(const QString &threadID)
{
    m_rememberTimer->stop();
    m_rememberThread = threadID;
    m_rememberTimer->start(rememberDelay);
}

void ChatStore::remember(const QString &threadID)
{
    Q_EMIT rememberRequested(threadID);
    if (!m_defaults.boolean(AIConsent::consentKey).value_or(false))
        return;
    const qsizetype index = indexOf(threadID);
    if (index < 0)
        return;
    Chat::Thread &thread = m_threads[index];
    const auto users = std::count_if(thread.messages.cbegin(), thread.messages.cend(),
                                     [](const Chat::Message &m) { return m.role == QLatin1String("user"); });
    if (users < 2 || thread.savedCount == thread.messages.size())
        return;
    // Marked before asking, so a second call for the unchanged thread sends nothing while the first is out.
    thread.savedCount = thread.messages.size();
    thread.remembered = true;
    Q_EMIT threadsChanged();

    QList<Chat::Message> said;
    for (const Chat::Message &message : std::as_const(thread.messages)) {
        if (!message.opener.value_or(false))
            said.append(message);
    }
    QJsonArray messages;
    for (qsizetype i = std::max<qsizetype>(0, said.size() - historyWindow); i < said.size(); ++i)
        messages.append(line(said.at(i).role, Text::firstCharacters(said.at(i).content, 4000)));
    const QDateTime now = m_clock.now();
    const QString today = TodayStore::dayKey(now);
    const QJsonObject body{{QStringLiteral("messages"), messages},
                           {QStringLiteral("today"), today},
                           {QStringLiteral("weekday"), QLocale().toString(now.toLocalTime().date(), u"dddd")}};
    const auto firstUser = std::find_if(thread.messages.cbegin(), thread.messages.cend(),
                                        [](const Chat::Message &m) { return m.role == QLatin1String("user"); });
    askForNote(thread.id, thread.updated, firstUser->content, body, today);
}

QCoro::Task<> ChatStore::askForNote(QString threadId, QDateTime updated, QString firstWords, QJsonObject body,
                                    QString today)
{
    QPointer<ChatStore> self(this);
    QNetworkRequest request(Servers::url(m_server ? m_server() : QUrl(), QStringLiteral("api/mirror/memory")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    co_await m_authoriser.apply(request);
    if (!self)
        co_return;
    const QByteArray method = QByteArrayLiteral("POST");
    const QByteArray payload = QJsonDocument(body).toJson(QJsonDocument::Compact);
    const HttpExchange::Result result = co_await HttpExchange::send(m_network, m_clock, request, method, payload,
                                                                    std::chrono::seconds(memoryTimeoutSeconds));
    if (!self)
        co_return;

    const QJsonDocument document = QJsonDocument::fromJson(result.body);
    const QJsonObject reply = document.isObject() ? document.object() : QJsonObject();
    const QJsonValue ok = reply.value(QLatin1String("ok"));
    Chat::Note note;
    note.id = Json::newId();
    note.at = updated;
    note.thread = threadId;
    if (result.status == 200 && document.isObject() && ok.isBool() && ok.toBool()) {
        const QJsonValue given = reply.value(QLatin1String("note"));
        const QJsonValue summary = given.toObject().value(QLatin1String("summary"));
        if (!given.isObject() || !summary.isString() || summary.toString().isEmpty()) {
            save(); // nothing to keep but the marks
            co_return;
        }
        const QJsonObject made = given.toObject();
        const auto texts = [&made](const char *key) {
            const QJsonValue value = made.value(QLatin1String(key));
            QStringList list;
            if (!value.isArray())
                return list;
            for (const QJsonValue &entry : value.toArray()) {
                if (!entry.isString())
                    return QStringList();
                list.append(entry.toString());
            }
            return list;
        };
        note.summary = summary.toString();
        note.themes = texts("themes");
        note.commitments = texts("commitments");
        note.helped = texts("helped");
        note.preferences = texts("preferences");
        const QJsonValue sensitive = made.value(QLatin1String("sensitive"));
        note.sensitive = sensitive.isBool() && sensitive.toBool();
        note.people = texts("people");
        note.followUps = followUps(made.value(QLatin1String("followUps")), today);
        const QJsonValue birthday = made.value(QLatin1String("birthday"));
        const QRegularExpression monthDay(QStringLiteral("^[0-9]{2}-[0-9]{2}$"));
        if (birthday.isString() && monthDay.match(birthday.toString()).hasMatch()) {
            m_profile.birthday = birthday.toString();
            Q_EMIT profileChanged();
        }
    } else {
        const QString words = Text::firstCharacters(firstWords, 120);
        note.summary = QStringLiteral("You talked about: ") + words;
        note.themes = {Text::firstCharacters(words, 60)};
    }
    storeNote(std::move(note));
}

void ChatStore::storeNote(Chat::Note note)
{
    // By position: the list may share its data with a save under way, and erasing detaches it.
    const qsizetype old = std::find_if(m_notes.cbegin(), m_notes.cend(),
                                       [&note](const Chat::Note &kept) { return kept.thread == note.thread; }) -
                          m_notes.cbegin();
    if (old < m_notes.size()) {
        // A follow-up the old note already had keeps its id, question and state.
        QList<Chat::FollowUp> merged;
        const QList<Chat::FollowUp> before = m_notes.at(old).followUps.value_or(QList<Chat::FollowUp>());
        for (const Chat::FollowUp &fresh : note.followUps.value_or(QList<Chat::FollowUp>())) {
            const auto same = std::find_if(before.cbegin(), before.cend(), [&fresh](const Chat::FollowUp &kept) {
                return kept.on == fresh.on && kept.about.compare(fresh.about, Qt::CaseInsensitive) == 0;
            });
            merged.append(same != before.cend() ? *same : fresh);
        }
        note.followUps = merged;
        m_notes.removeAt(old);
    }
    m_notes.prepend(std::move(note));
    if (m_notes.size() > notesKept)
        m_notes.resize(notesKept);
    Q_EMIT notesChanged();
    save();
    Log::write(QStringLiteral("chat memory note saved"));
}

QList<Chat::FollowUp> ChatStore::followUps(const QJsonValue &json, const QString &today)
{
    const QDate start = VellmoraTalk::dayOfKey(today);
    if (!json.isArray() || !start.isValid())
        return {};
    const QJsonArray items = json.toArray();
    if (!std::all_of(items.begin(), items.end(), [](const QJsonValue &item) { return item.isObject(); }))
        return {};
    QList<Chat::FollowUp> accepted;
    for (const QJsonValue &item : items) {
        if (accepted.size() >= 3)
            break;
        const QJsonObject object = item.toObject();
        const QJsonValue aboutValue = object.value(QLatin1String("about"));
        const QJsonValue askValue = object.value(QLatin1String("ask"));
        const QJsonValue onValue = object.value(QLatin1String("on"));
        if (!aboutValue.isString() || !askValue.isString() || !onValue.isString())
            continue;
        const QString about = Text::trimSpaces(aboutValue.toString());
        const QString ask = Text::trimSpaces(askValue.toString());
        const QString on = onValue.toString();
        const QDate day = VellmoraTalk::dayOfKey(on);
        if (about.isEmpty() || ask.isEmpty() || !day.isValid())
            continue;
        const qint64 ahead = start.daysTo(day);
        if (ahead < 0 || ahead > 14)
            continue;
        const bool repeated = std::any_of(accepted.cbegin(), accepted.cend(), [&](const Chat::FollowUp &kept) {
            return kept.on == on && kept.about.toLower() == about.toLower();
        });
        if (repeated)
            continue;
        accepted.append(Chat::FollowUp{Json::newId(), Text::firstCharacters(about, 60), on,
                                       Text::firstCharacters(ask, 200), QStringLiteral("pending"), false});
    }
    return accepted;
}

void ChatStore::importAbout(const QStringList &facts, const QString &source)
{
    QStringList about = m_profile.about.value_or(QStringList());
    for (const QString &fact : facts) {
        if (!about.contains(fact, Qt::CaseInsensitive))
            about.append(fact);
    }
    if (about.size() > aboutKept)
        about.resize(aboutKept);
    m_profile.about = about;
    QStringList from = m_profile.aboutFrom.value_or(QStringList());
    if (!from.contains(source))
        from.append(source);
    m_profile.aboutFrom = from;
    Q_EMIT profileChanged();
    save();
    Log::write(QStringLiteral("memory import facts=%1 kept=%2").arg(facts.size()).arg(about.size()));
}

void ChatStore::forgetAbout(const std::optional<QString> &fact)
{
    if (fact && m_profile.about) {
        m_profile.about->removeAll(*fact);
        if (m_profile.about->isEmpty()) {
            m_profile.about.reset();
            m_profile.aboutFrom.reset();
        }
    } else if (!fact) {
        m_profile.about.reset();
        m_profile.aboutFrom.reset();
    }
    Q_EMIT profileChanged();
    save();
}

void ChatStore::setAnswer(Answer answer, const QString &text)
{
    QString &field = answer == Answer::CallMe        ? m_profile.callMe
                     : answer == Answer::BroughtHere ? m_profile.broughtHere
                                                     : m_profile.hope;
    if (field != text) {
        field = text;
        Q_EMIT profileChanged();
    }
    save();
}

void ChatStore::forget(const QString &noteId)
{
    if (m_notes.removeIf([&noteId](const Chat::Note &note) { return note.id == noteId; }) > 0)
        Q_EMIT notesChanged();
    save();
}

void ChatStore::forgetEverything()
{
    m_notes.clear();
    m_threads.clear();
    setCurrentID(std::nullopt);
    m_profile = Chat::Profile{m_profile.metAt, {}, {}, {}, {}, {}, {}};
    Q_EMIT notesChanged();
    Q_EMIT threadsChanged();
    Q_EMIT profileChanged();
    m_vault.removeSetAsideCopies();
    m_eraseWhenUnsaved = true;
    save();
}

void ChatStore::discardForErase()
{
    m_discarded = true;
    m_saveWanted = false;
    m_notes.clear();
    m_threads.clear();
    m_profile = Chat::Profile{};
    setCurrentID(std::nullopt);
    Q_EMIT notesChanged();
    Q_EMIT threadsChanged();
    Q_EMIT profileChanged();
    m_vault.close();
    m_vault.removeFile();
    m_vault.removeSetAsideCopies();
}
