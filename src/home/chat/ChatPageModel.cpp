/*
 * Turns the chat store's state into the texts and flags of the chat page, and the user's input
 * into calls on that store. Typing, dictation, starters, returned messages and a focus's question
 * all go through setDraft(), which applies the length limit and announces what depends on the
 * draft. send() empties the composer and starts exchange(), which waits for the reply and has it
 * spoken. appeared() and disappeared() mark when the page shows; only in between may a store
 * signal fill the draft. An action whose optional function was not supplied does nothing.
 */
#include "ChatPageModel.h"

#include "ChatStore.h"
#include "ChatSummariser.h"
#include "Clock.h"
#include "Defaults.h"
#include "Language.h"
#include "Page.h"
#include "Text.h"
#include "Vellmoras.h"
#include "VellmoraTalk.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The texts are English source strings, marked for translation in the table and translated when
// starters() builds its list.
struct Starter
{
    const char *title;
    const char *prefix;
    bool council;
};

// The Council row has no prefix: picking it turns council mode on and leaves the field empty for
// the question.
constexpr Starter starterTable[] = {
    {QT_TRID_NOOP("Talk it through"), QT_TRID_NOOP("Something's on my mind: "), false},
    {QT_TRID_NOOP("Help me decide"), QT_TRID_NOOP("I'm trying to decide between "), false},
    {QT_TRID_NOOP("I keep putting it off"), QT_TRID_NOOP("I keep putting off "), false},
    {QT_TRID_NOOP("Ask the Council of 33"), "", true},
};

const QString guideKey = u"vellmoraGuide"_s;
const QString chosenCouncilKey = u"councilMemberIds"_s;

} // namespace

ChatPageModel::ChatPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_chat(services.chat)
    , m_summariser(services.summariser)
    , m_defaults(services.defaults)
    , m_clock(services.clock)
    , m_vellmoras(services.vellmoras)
    , m_roster(services.roster)
    , m_showPlans(std::move(services.showPlans))
    , m_speak(std::move(services.speak))
    , m_startCall(std::move(services.startCall))
    , m_prepareCall(std::move(services.prepareCall))
    , m_startVoiceMode(std::move(services.startVoiceMode))
    , m_meet(std::move(services.meet))
    , m_support(services.clock, services.localeName, std::move(services.copy), services.you)
    , m_followUps(services.chat, services.clock)
    , m_pictures(services.chat, services.pictures, services.images)
    , m_dictation(this, std::move(services.newListener), 12,
                  {.listening =
                       [this](bool on) {
                           // The exchange clears the old dictation problem and tells whether there
                           // was one, so errorChanged is sent only when the shown text may change.
                           if (on && std::exchange(m_dictationError, std::nullopt))
                               Q_EMIT errorChanged();
                           Q_EMIT listeningChanged();
                       },
                   .heard =
                       [this](const QString &heard) {
                           // An empty result is ignored while listening, so a draft already typed
                           // is not wiped before the first word is heard.
                           if (!heard.isEmpty())
                               setDraft(heard);
                       },
                   .finished =
                       [this](const QString &heard) {
                           setDraft(heard); // nothing is sent: the user reviews and sends
                           Q_EMIT focusFieldRequested();
                       },
                   .stopped =
                       [this](DictationProblem reason) {
                           m_dictationError = reason;
                           Q_EMIT errorChanged();
                       }})
{
    connect(this, &ChatPageModel::councilChanged, this, &ChatPageModel::placeholderChanged);
    connect(this, &ChatPageModel::listeningChanged, this, &ChatPageModel::placeholderChanged);
    // The support kind is updated before the signals go out, so a view that reads it in answer to
    // storeChanged gets the new one.
    const auto store = [this] {
        m_support.setKind(supportKind());
        Q_EMIT storeChanged();
        Q_EMIT startersShownChanged();
    };
    connect(&m_chat, &ChatStore::threadsChanged, this, store);
    // Another thread starts with fresh support state: the reset comes first, then the shared
    // handler sets the kind for the new thread.
    connect(&m_chat, &ChatStore::currentIDChanged, this, [this, store] {
        m_support.reset();
        store();
    });
    connect(&m_chat, &ChatStore::profileChanged, this, store);
    // The flag falls before the signal, so the next wait does not begin with the Council's text.
    connect(&m_chat, &ChatStore::sendingChanged, this, [this] {
        if (!m_chat.sending())
            m_awaitingCouncil = false;
        Q_EMIT sendingChanged();
        Q_EMIT canSendChanged();
    });
    connect(&m_chat, &ChatStore::errorChanged, this, &ChatPageModel::errorChanged);
    connect(&m_chat, &ChatStore::vaultNoticeChanged, this, &ChatPageModel::vaultNoticeChanged);
    // A text the store gives back is taken only while the page shows; appeared() takes one left waiting.
    connect(&m_chat, &ChatStore::restoreDraftChanged, this, [this] {
        if (m_shown)
            takeRestoreDraft();
    });
    // The signals tell only of later changes, so the thread already open is read once here.
    m_support.setKind(supportKind());
    // A focus chosen while the page shows replaces the draft. One that arrives earlier waits for
    // appeared(), which fills only an empty draft.
    connect(&m_chat, &ChatStore::focusChanged, this, [this] {
        Q_EMIT focusChanged();
        if (m_shown)
            takeFocusAsk(true);
    });
}

void ChatPageModel::setDraft(const QString &typed)
{
    // The field takes no more than a message may carry: a pasted book is cut, not sent or laid out whole.
    const QString draft = Text::cutToLength(typed, Text::messageLimit);
    // At the limit, one more typed character is cut off again and the draft stays equal, while the
    // field still holds the longer text. The extra signal makes it read the draft again.
    if (m_draft == draft) {
        if (draft != typed)
            Q_EMIT draftChanged(); // the field shows the cut text again
        return;
    }
    // These are read before the draft changes and compared afterwards, so a dependent signal goes
    // out only when its value differs. Typing "a" into an empty field changes canSend(); adding
    // "b" does not.
    const bool couldSend = canSend();
    const bool hadStarters = startersShown();
    const QString sitting = sittingIn();
    m_draft = draft;
    Q_EMIT draftChanged();
    if (couldSend != canSend())
        Q_EMIT canSendChanged();
    if (hadStarters != startersShown())
        Q_EMIT startersShownChanged();
    if (m_council && sitting != sittingIn())
        Q_EMIT sittingInChanged();
}

void ChatPageModel::setCouncil(bool council)
{
    if (std::exchange(m_council, council) == council)
        return;
    Q_EMIT councilChanged();
    Q_EMIT sittingInChanged();
}

bool ChatPageModel::canSend() const
{
    return !m_draft.trimmed().isEmpty() && !m_chat.sending();
}

QString ChatPageModel::placeholder() const
{
    if (listening())
        return ::tr("Listening…");
    return m_council ? ::tr("Ask the Council…") : ::tr("Message your Vellmora…");
}

void ChatPageModel::setWidth(qreal width)
{
    // A width that differs only by rounding is dropped, which spares the page a needless new
    // layout.
    if (qFuzzyCompare(m_width, width))
        return;
    m_width = width;
    Q_EMIT widthChanged();
}

QString ChatPageModel::companionName() const
{
    return ::tr(m_vellmoras.currentName());
}

QString ChatPageModel::subtitle() const
{
    if (const std::optional<Chat::Thread> thread = m_chat.current()) {
        // Walks from the newest message back, passing over those that are not replies. If a
        // specialist answered first and a plain reply followed, the loop stops at the plain one
        // and the guide's line is shown.
        for (auto message = thread->messages.crbegin(); message != thread->messages.crend(); ++message) {
            if (message->role != u"assistant"_s)
                continue;
            if (message->specialist)
                return ::tr(*message->specialist);
            break; // only the newest reply counts
        }
    }
    const Vellmoras::Guide &guide = Vellmoras::guide(m_defaults.text(guideKey).value_or(QString()));
    return trf("%@ · remembers what matters, only on this computer", ::tr(guide.kind));
}

bool ChatPageModel::met() const
{
    return m_chat.profile().metAt.has_value();
}

bool ChatPageModel::figureShown() const
{
    const std::optional<Chat::Thread> thread = m_chat.current();
    if (!met() || !thread)
        return true;
    // True for an empty thread as well, since all_of() holds when there is nothing to check. The
    // first message that is not an opener hides the figure. With openers alone, both the figure
    // and the messages show.
    return std::all_of(thread->messages.cbegin(), thread->messages.cend(),
                       [](const Chat::Message &message) { return message.opener.value_or(false); });
}

bool ChatPageModel::messagesShown() const
{
    const std::optional<Chat::Thread> thread = m_chat.current();
    return met() && thread && !thread->messages.isEmpty();
}

QString ChatPageModel::supportKind() const
{
    if (!messagesShown())
        return {};
    // messagesShown() has just established that there is a current thread, so it is read without
    // another check. A stored support text that supportFromRaw() doesn't know counts as none.
    const std::optional<QString> support = m_chat.current()->support;
    return support && VellmoraTalk::supportFromRaw(*support) ? *support : QString();
}

bool ChatPageModel::sending() const
{
    return m_chat.sending();
}

QString ChatPageModel::thinkingText() const
{
    // Uses the flag kept by send(), because council mode itself is already off while the reply is
    // awaited.
    return m_awaitingCouncil ? ::tr("The Council is weighing in…") : ::tr("Your Vellmora is thinking…");
}

ChatPageModel::~ChatPageModel() = default;

QString ChatPageModel::vaultNotice() const
{
    switch (m_chat.vaultNotice()) {
    case ChatStore::VaultNotice::None:
        return {};
    case ChatStore::VaultNotice::KeychainUnavailable:
        return ::tr("Your conversations aren't being saved: the keyring that holds their key is locked or isn't "
                    "running. New messages are kept until it opens; quitting before then loses them.");
    case ChatStore::VaultNotice::KeyDamaged:
        return ::tr("Your conversations aren't being saved: their key in the keyring is damaged, so the saved "
                    "conversations can't be opened. They're left untouched on disk.");
    case ChatStore::VaultNotice::NotWritten:
        return ::tr("Your conversations couldn't be saved. Check that your disk isn't full and that your home "
                    "folder can be written to.");
    case ChatStore::VaultNotice::KeptInPlace:
        return ::tr("Your conversations aren't being saved: the saved conversations can't be read and couldn't be "
                    "moved aside, so they're left as they are.");
    case ChatStore::VaultNotice::SetAside:
        return trf("Your saved conversations couldn't be read, so a new history was started. The old file was kept "
                   "at %@.",
                   m_chat.setAsidePath());
    }
    return {};
}

void ChatPageModel::dismissVaultNotice()
{
    m_chat.dismissVaultNotice();
}

QString ChatPageModel::errorText() const
{
    // A chat error hides a dictation problem; the latter shows again if it is still set when the
    // chat error goes.
    if (const std::optional<Chat::Error> error = m_chat.error())
        return chatErrorText(*error);
    return m_dictationError ? dictationProblemText(*m_dictationError) : QString();
}

QString ChatPageModel::dictationHelp() const
{
    return listening() ? ::tr("Listening. Pause to stop.") : ::tr("Dictate");
}

void ChatPageModel::toggleDictation()
{
    m_dictation.toggle();
}

QString ChatPageModel::errorActionTitle() const
{
    // An error without an action gives an empty title, and runErrorAction() does nothing under the
    // same condition.
    if (!m_chat.error() || !m_chat.errorAction())
        return {};
    switch (*m_chat.errorAction()) {
    case Chat::ErrorAction::SignIn:
        return ::tr("Sign in");
    case Chat::ErrorAction::Plans:
        return ::tr("See plans");
    case Chat::ErrorAction::Retry:
        return ::tr("Try again");
    }
    return {};
}

bool ChatPageModel::startersShown() const
{
    if (!m_draft.isEmpty() || !met())
        return false;
    const std::optional<Chat::Thread> thread = m_chat.current();
    // A thread that holds only the companion's messages still offers the starters; the user's
    // first message ends them.
    return !thread || !thread->hasUserMessage();
}

QVariantList ChatPageModel::starters() const
{
    QVariantList list;
    for (const Starter &starter : starterTable) {
        // Without a roster the Council can't be offered, so the list has three entries instead of
        // four. Indexes therefore refer to this filtered list, not to the table.
        if (starter.council && (!m_roster || m_roster->members.isEmpty()))
            continue;
        list.append(QVariantMap{
            {u"title"_s, ::tr(starter.title)}, {u"prefix"_s, ::tr(starter.prefix)}, {u"council"_s, starter.council}});
    }
    return list;
}

QString ChatPageModel::focusText() const
{
    const std::optional<Chat::Focus> focus = m_chat.focus();
    return focus ? trf("Talking about %@", focus->title) : QString();
}

QString ChatPageModel::sittingIn() const
{
    if (!m_council)
        return {};
    const QList<Council::Member> council =
        Council::members(m_roster, m_defaults.textList(chosenCouncilKey).value_or(QStringList()));
    // The choice depends on the draft and the day, so the names can change while the user types.
    // That is why setDraft() compares this text before and after.
    const QList<Council::Member> picked = Council::pick(council, m_draft, Council::dayNumber(m_clock.now()));
    QStringList names;
    for (const Council::Member &member : picked)
        names.append(::tr(member.name));
    return names.isEmpty() ? QString() : trf("Sitting in: %@", names.join(u" · "_s));
}

ChatPageModel::Key ChatPageModel::meaning(int key, int modifiers)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return Key::Other;
    // The keypad's Enter carries KeypadModifier; only Shift turns the key into a new line.
    if (modifiers & Qt::ShiftModifier)
        return Key::NewLine;
    return Key::Send;
}

bool ChatPageModel::keyPressed(int key, int modifiers)
{
    // True means that the key was used up, even when send() refuses a blank draft; Return then
    // adds no new line. Control with Return also sends, as only Shift is looked at.
    if (meaning(key, modifiers) != Key::Send)
        return false;
    send();
    return true;
}

bool ChatPageModel::send()
{
    // The text and the mode are copied before the calls below clear them; reading the members
    // later would send an empty message without the Council.
    const QString text = m_draft.trimmed();
    if (text.isEmpty() || m_chat.sending())
        return false;
    const bool council = m_council;
    if (std::exchange(m_dictationError, std::nullopt))
        Q_EMIT errorChanged();
    setDraft(QString());
    setCouncil(false); // council mode lasts for one message
    // Set before the exchange starts, so the waiting text is right as soon as the store reports
    // that it is sending.
    m_awaitingCouncil = council;
    exchange(text, council);
    return true;
}

// Both arguments are copies, since send() returns while the reply is still awaited. The page's
// model may be gone by then, so the QPointer is checked before m_speak is touched.
QCoro::Task<> ChatPageModel::exchange(QString text, bool council)
{
    QPointer<ChatPageModel> self(this);
    const std::optional<QString> reply = co_await m_chat.send(text, council);
    if (!self)
        co_return;
    if (reply && m_speak)
        m_speak(*reply);
}

void ChatPageModel::pickStarter(int index)
{
    // The list is built again and the index checked against it, because the Council entry depends
    // on the roster.
    const QVariantList list = starters();
    if (index < 0 || index >= list.size())
        return;
    const QVariantMap starter = list.at(index).toMap();
    // Council mode is only ever turned on here; a plain starter leaves it as it was. The prefix
    // then replaces the draft.
    if (starter.value(u"council"_s).toBool())
        setCouncil(true);
    setDraft(starter.value(u"prefix"_s).toString());
    Q_EMIT focusFieldRequested();
}

void ChatPageModel::runErrorAction()
{
    if (!m_chat.error() || !m_chat.errorAction())
        return;
    switch (*m_chat.errorAction()) {
    case Chat::ErrorAction::SignIn:
        Page::show(m_defaults, Page::Id::Account);
        break;
    case Chat::ErrorAction::Plans:
        if (m_showPlans)
            m_showPlans();
        break;
    case Chat::ErrorAction::Retry:
        // A second press while a message is under way must not start another retry.
        if (!m_chat.sending())
            m_chat.retry();
        break;
    }
}

void ChatPageModel::appeared()
{
    m_shown = true;
    // A send that failed while the page was off screen left its text waiting: take it into an empty composer.
    if (m_draft.isEmpty())
        takeRestoreDraft();
    // Comes after the returned text on purpose: that text makes the draft non-empty, so the
    // focus's question can't overwrite it.
    takeFocusAsk(false);
}

void ChatPageModel::disappeared()
{
    // Lowered first, so a text the store gives back from here on waits there for the next
    // appeared(). The draft and council mode do not outlast the visit.
    m_shown = false;
    setDraft(QString());
    setCouncil(false);
    m_summariser.rememberCurrent();
}

void ChatPageModel::takeRestoreDraft()
{
    const std::optional<QString> waiting = m_chat.restoreDraft();
    if (!waiting || waiting->isEmpty())
        return;
    // Replaces whatever the draft holds, so appeared() checks for an empty one before calling. The
    // store's copy is cleared once taken, or the same words would come back on the next visit.
    setDraft(*waiting);
    m_chat.clearRestoreDraft();
}

void ChatPageModel::takeFocusAsk(bool replace)
{
    const std::optional<Chat::Focus> focus = m_chat.focus();
    // With replace false, a draft already begun wins over the question. The focus stays in the
    // store, so an empty composer gets the question again on a later visit while the focus lasts.
    if (!focus || (!replace && !m_draft.isEmpty()))
        return;
    setDraft(focus->ask);
    Q_EMIT focusFieldRequested();
}

QString ChatPageModel::greeting() const
{
    return trf("Hi, I'm %@. What should I call you?", companionName());
}

void ChatPageModel::callHovered(bool hovered)
{
    // Only the pointer's arrival prepares a call; leaving the button undoes nothing here.
    if (hovered && m_prepareCall)
        m_prepareCall();
}

void ChatPageModel::startCall()
{
    if (m_startCall)
        m_startCall();
}

void ChatPageModel::openLibrary()
{
    // Opening twice sends one signal, so bound views don't react to a state they already show;
    // closeLibrary() does the same.
    if (m_libraryShown)
        return;
    m_libraryShown = true;
    Q_EMIT libraryShownChanged();
}

void ChatPageModel::closeLibrary()
{
    if (!m_libraryShown)
        return;
    m_libraryShown = false;
    Q_EMIT libraryShownChanged();
}

void ChatPageModel::startVoiceMode()
{
    if (m_startVoiceMode)
        m_startVoiceMode();
}

void ChatPageModel::meet(const QString &name)
{
    // The name is passed on as typed, neither trimmed nor checked here.
    if (m_meet)
        m_meet(name);
}
