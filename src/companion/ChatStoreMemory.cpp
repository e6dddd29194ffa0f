/*
 * Keeps what the companion remembers between conversations and turns it into the first lines of a
 * new one. Notes carry follow-ups; a pending one that falls due is handed to the openers and
 * becomes "asked", so it is not raised twice. Edits change memory first, then signal, then call
 * save(), so listeners already see the new state; addOpeners() itself does not save. Until metAt
 * is set, ensureOpened() opens nothing and no journal question is asked.
 */
#include "ChatStore.h"

#include "TodayStore.h"

#include "Clock.h"
#include "Log.h"
#include "Text.h"
#include "VellmoraGrounding.h"
#include "VellmoraTalk.h"

#include <algorithm>

// The store's notes, follow-ups and profile, and the first lines a conversation opens with.

void ChatStore::addOpeners(Chat::Thread &thread)
{
    if (!m_profile.metAt)
        return;
    const QDateTime now = m_clock.now();
    const std::optional<Due> due = dueFollowUp(now);
    const QStringList lines = VellmoraTalk::openers(
        m_profile, m_notes, due ? std::optional<Chat::FollowUp>(due->followUp) : std::nullopt, now);
    // Replaces whatever the thread held, so it must not be given one that holds words of the user.
    thread.messages.clear();
    for (const QString &text : lines) {
        Chat::Message message = Chat::Message::fresh(QStringLiteral("assistant"), text, now);
        message.opener = true;
        thread.messages.append(message);
    }
    // The positions still fit because m_notes has not changed since dueFollowUp() found them. Left
    // pending, the same question could open the next conversation too.
    if (due) {
        (*m_notes[due->note].followUps)[due->position].state = QStringLiteral("asked");
        Q_EMIT notesChanged();
    }
}

// Picks the pending follow-up with the earliest day. On a tie the strict comparison keeps the
// first one found, from the note nearer the front of the list.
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
            // With today the 10th, a follow-up for the 3rd gives 7 and is still asked about, one
            // for the 2nd gives 8 and is too old, and one for the 11th gives -1 and has to wait.
            if (back < 0 || back > 7)
                continue;
            if (!kept || followUp.on < kept->followUp.on)
                kept = Due{n, f, followUp};
        }
    }
    return kept;
}

// A thread with the user's words is judged by its last update, an untouched one by its first
// message. A talk last updated at 23:50 is left for a new thread at 00:10, while openers made this
// morning stay.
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
    // Only the first word is kept, cut to 40 characters; blank input gives an empty name.
    m_profile.callMe = Text::firstCharacters(words.isEmpty() ? QString() : words.first(), 40);
    m_profile.broughtHere = Text::firstCharacters(Text::trimWhite(broughtHere), 240);
    m_profile.hope = Text::firstCharacters(Text::trimWhite(hope), 240);
    Chat::makeWellFormed(m_profile);
    Q_EMIT profileChanged();
    save();
    // Needs metAt from above; without it ensureOpened() returns at once.
    ensureOpened(m_clock.now());
}

QList<Chat::FollowUp> ChatStore::unshownFollowUps() const
{
    const QString today = TodayStore::dayKey(m_clock.now());
    QList<Chat::FollowUp> list;
    for (const Chat::FollowUp &followUp : allFollowUps()) {
        // Day keys are compared as text, so this relies on their text order being date order.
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
    // The removal stands before the || so that it runs for every note, even after an earlier one
    // had a match.
    for (Chat::Note &note : m_notes) {
        if (note.followUps)
            removed =
                note.followUps->removeIf([&](const Chat::FollowUp &f) { return f.id == followUpId; }) > 0 || removed;
    }
    if (removed)
        Q_EMIT notesChanged();
    save();
}

// An answer of either kind counts for its own conversation, so another one asks again while the
// setting is still Ask. Without a journal briefing there is nothing to ask about.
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

void ChatStore::storeNote(std::optional<Chat::Note> given, std::optional<QString> birthday)
{
    if (!given) {
        save(); // nothing to keep but the marks
        return;
    }
    if (birthday) {
        m_profile.birthday = Text::wellFormed(*birthday);
        Q_EMIT profileChanged();
    }
    Chat::Note &note = *given;
    Chat::makeWellFormed(note);
    // By position: the list may share its data with a save under way, and erasing detaches it.
    const qsizetype old = std::find_if(m_notes.cbegin(), m_notes.cend(),
                                       [&note](const Chat::Note &kept) { return kept.thread == note.thread; }) -
                          m_notes.cbegin();
    if (old < m_notes.size()) {
        // A follow-up the old note already had keeps its id, question and state.
        QList<Chat::FollowUp> merged;
        const QList<Chat::FollowUp> before = m_notes.at(old).followUps.value_or(QList<Chat::FollowUp>());
        // Only follow-ups named by the fresh note survive; older ones it leaves out are dropped.
        // An old "Exam" already asked matches a fresh "exam" for the same day, so the old copy is
        // kept and does not become pending again.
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
    // New notes go in front, so a 61st pushes out the one at the end.
    if (m_notes.size() > notesKept)
        m_notes.resize(notesKept);
    Q_EMIT notesChanged();
    save();
    Log::write(QStringLiteral("chat memory note saved"));
}

void ChatStore::importAbout(const QStringList &facts, const QString &source)
{
    QStringList about = m_profile.about.value_or(QStringList());
    for (const QString &fact : facts) {
        if (!about.contains(fact, Qt::CaseInsensitive))
            about.append(fact);
    }
    // With 38 facts kept and 5 new ones the list reaches 43, and the last 3 of the new ones are
    // cut.
    if (about.size() > aboutKept)
        about.resize(aboutKept);
    m_profile.about = about;
    QStringList from = m_profile.aboutFrom.value_or(QStringList());
    if (!from.contains(source))
        from.append(source);
    m_profile.aboutFrom = from;
    Chat::makeWellFormed(m_profile);
    Q_EMIT profileChanged();
    save();
    Log::write(QStringLiteral("memory import facts=%1 kept=%2").arg(facts.size()).arg(about.size()));
}

void ChatStore::forgetAbout(const std::optional<QString> &fact)
{
    // Matching is exact here, case included, unlike the import. When the last fact goes, the lists
    // become absent rather than empty.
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
    if (const QString kept = Text::wellFormed(text); field != kept) {
        field = kept;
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
    // metAt survives, so ensureOpened() still opens conversations without a second first meeting.
    m_profile = Chat::Profile{m_profile.metAt, {}, {}, {}, {}, {}, {}};
    Q_EMIT notesChanged();
    Q_EMIT threadsChanged();
    Q_EMIT profileChanged();
    m_vault.removeSetAsideCopies();
    // Set before save(), since the write that call brings about is the one it must apply to.
    m_eraseWhenUnsaved = true;
    save();
}

void ChatStore::discardForErase()
{
    // Set before the signals below, so a listener reacting to them finds the store already marked
    // as discarded.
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
