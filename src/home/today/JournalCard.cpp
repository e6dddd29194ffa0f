/*
 * Walks through a journal's questions, keeping the answers in memory and writing the whole list to
 * the store. Appearing loads the stored answers; advancing saves and moves on, and after the last
 * question the closing step asks for a reply. The voice path loops from speaking a question to
 * listening and on to the next, then joins the same closing path. The current step and answer list
 * are shared by both paths, while the voice index and chain number decide whether a late speech or
 * dictation callback still counts.
 */
#include "JournalCard.h"

#include "Clock.h"
#include "Language.h"
#include "Listener.h"
#include "ReflectionActions.h"
#include "SpeechOutput.h"
#include "TodayStore.h"

#include <QCoroTask>
#include <QPointer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// A chosen answer stays in view for a moment before the next question.
constexpr std::chrono::milliseconds chosenPause = 250ms;

// Blank: nothing left after trimming white space, tabs and line breaks included.
bool blank(const QString &answer)
{
    return answer.trimmed().isEmpty();
}

// Waits for the reply apart from the card: a card that went away shows nothing, but the reply is still read aloud
// when the user has the companion speak.
QCoro::Task<> awaitReply(QPointer<JournalCard> card, ReflectionActions &reflection, SpeechOutput &speech,
                         std::function<bool()> voiceOn, bool evening, QList<QuestionAnswer> pairs,
                         TodayStore::JournalFacts facts, std::function<void(const ReflectResult &)> show)
{
    // The answers and facts are held by value, so they last through the wait. The two services are
    // references and must outlive it.
    const ReflectResult result =
        co_await reflection.reflect(evening, std::move(pairs), facts.inARow, facts.thisWeek, facts.firstEver);
    // The voice setting is asked once the reply is there, so a change made during the wait counts.
    // An error text is not spoken.
    if (result.kind == ReflectResult::Kind::Success && voiceOn && voiceOn())
        speech.speak(result.text, [] {});
    // The callback holds a bare pointer to the card, so it may run only while the guarded pointer
    // is still set.
    if (card)
        show(result);
}

} // namespace

JournalCard::JournalCard(bool evening, Services services, QObject *parent)
    : QObject(parent)
    , m_evening(evening)
    , m_services(std::move(services))
    , m_set(evening ? TodayJournalSet::evening() : TodayJournalSet::morning())
{
    // One entry per question from the start, as setAnswer indexes the list by step even before
    // appear has run.
    for (qsizetype i = 0; i < m_set.items.size(); ++i)
        m_answers.append(QString());
}

JournalCard::~JournalCard() = default;

QString JournalCard::eyebrow() const
{
    // The card's eyebrow translates it.
    return QString::fromUtf8(m_evening ? QT_TRID_NOOP("Evening · Journal") : QT_TRID_NOOP("Morning · Journal"));
}

QString JournalCard::title() const
{
    return ::tr(m_set.title);
}

QString JournalCard::line() const
{
    return ::tr(m_set.subtitle);
}

QString JournalCard::stepLabel() const
{
    return closing() ? QString() : trf("%lld of %lld", qint64(m_step + 1), qint64(count()));
}

double JournalCard::progress() const
{
    // With 5 questions, step 2 gives 0.4 and the closing step 1.0; the lower bound of 1 avoids
    // dividing by zero for an empty set.
    return double(std::min(m_step, count())) / std::max(count(), 1);
}

QString JournalCard::question() const
{
    return closing() ? QString() : ::tr(m_set.items.at(m_step).text);
}

QStringList JournalCard::choices() const
{
    return closing() ? QStringList() : m_set.items.at(m_step).choices.value_or(QStringList());
}

QStringList JournalCard::choiceLabels() const
{
    QStringList labels;
    for (const QString &choice : choices())
        labels.append(::tr(choice));
    return labels;
}

void JournalCard::setAnswer(const QString &text)
{
    // Text equal to the stored answer leaves the unsaved flag alone, so a field echoing its value
    // causes no save.
    if (closing() || m_answers.at(m_step) == text)
        return;
    m_answers[m_step] = text;
    m_unsaved = true;
    Q_EMIT answersChanged();
}

QString JournalCard::mainButton() const
{
    // The button translates its label.
    if (blank(answer()))
        return QString::fromUtf8(QT_TRID_NOOP("Skip"));
    return QString::fromUtf8(m_step + 1 == count() ? QT_TRID_NOOP("Finish") : QT_TRID_NOOP("Next"));
}

QString JournalCard::readingText() const
{
    return trf("%@ is reading it…", m_services.companionName());
}

QString JournalCard::closingTitle() const
{
    return m_evening ? ::tr("Evening complete") : ::tr("Morning complete");
}

QString JournalCard::closingLine() const
{
    return m_evening ? ::tr("You can let today be complete.") : ::tr("Your direction is set.");
}

QString JournalCard::closingSymbol() const
{
    return m_evening ? QStringLiteral("moon.stars.fill") : QStringLiteral("sun.max.fill");
}

QString JournalCard::endButton() const
{
    return QString::fromUtf8(m_evening ? QT_TRID_NOOP("Rest") : QT_TRID_NOOP("Begin the day"));
}

void JournalCard::appear()
{
    const TodayStore::Day day = m_services.today.today();
    QStringList stored = (m_evening ? day.pmAnswers : day.amAnswers).value_or(QStringList());
    stored = stored.mid(0, count());
    while (stored.size() < count())
        stored.append(QString());
    m_answers = stored;
    m_unsaved = false;
    // Stays 0 when no answer is blank, so a finished journal opens at its first question and not
    // at the closing step. Answers "a", "", "c" open at step 1.
    int first = 0;
    for (int i = 0; i < count(); ++i)
        if (blank(m_answers.at(i))) {
            first = i;
            break;
        }
    Q_EMIT answersChanged();
    setStep(first);
}

void JournalCard::disappear()
{
    stopVoice();
    // Losing what the user typed on a page switch would be worse than saving it early; saving twice earns nothing
    // twice, as the day's journal credit is once a day.
    if (m_unsaved)
        save();
}

void JournalCard::advance()
{
    if (closing())
        return;
    if (m_step + 1 == count()) {
        // A step equal to the count is the closing step. It is set before the request, so the card
        // already shows its ending while the reply is awaited.
        setStep(count());
        saveAndReflect();
        return;
    }
    save();
    setStep(m_step + 1);
}

void JournalCard::back()
{
    // From the closing step this leads to the last question.
    setStep(std::max(m_step - 1, 0));
}

void JournalCard::choose(const QString &choice)
{
    setAnswer(choice);
    m_services.clock.singleShot(chosenPause, this, [this] { advance(); });
}

void JournalCard::answerByVoice()
{
    if (closing() || !voiceAvailable())
        return;
    m_reply.reset();
    m_replyError.reset();
    Q_EMIT replyChanged();
    ask(m_step);
}

void JournalCard::stopVoice()
{
    // The chain is raised and the index cleared before the listener and speech stop, so a callback
    // raised by stopping them finds its question gone and does nothing.
    ++m_chain;
    setVoiceIndex(std::nullopt);
    if (m_listener)
        m_listener->stop();
    m_services.speech.stop();
}

void JournalCard::lookBack()
{
    setStep(0);
}

void JournalCard::end()
{
    if (m_services.showToday)
        m_services.showToday();
}

QList<QuestionAnswer> JournalCard::pairs(const TodayJournalSet &set, const QStringList &answers)
{
    QList<QuestionAnswer> written;
    // Pairs go by position up to the shorter list. Three questions answered "a", " ", "b" yield
    // two pairs, the first and the third.
    const qsizetype shorter = std::min(set.items.size(), answers.size());
    for (qsizetype i = 0; i < shorter; ++i)
        if (!blank(answers.at(i)))
            written.append({set.items.at(i).text, answers.at(i)});
    return written;
}

void JournalCard::setStep(int step)
{
    m_step = std::clamp(step, 0, count());
    Q_EMIT stepChanged();
    // The answer and main button depend on the step but notify through answersChanged, so a step
    // change must raise both signals.
    Q_EMIT answersChanged();
}

void JournalCard::save()
{
    m_services.today.saveJournal(m_evening, m_answers);
    m_unsaved = false;
}

void JournalCard::saveAndReflect()
{
    save();
    const QList<QuestionAnswer> written = pairs(m_set, m_answers);
    // Read after the save, so the facts come from a store that has already been given this
    // journal.
    const TodayStore::JournalFacts facts = m_services.today.journalFacts(m_evening);
    // Set before the call, because the task starts running at once and its callback clears the
    // flag.
    m_asking = true;
    m_replyError.reset();
    Q_EMIT replyChanged();
    awaitReply(this, m_services.reflection, m_services.speech, m_services.voiceOn, m_evening, written, facts,
               [this](const ReflectResult &result) {
                   if (result.kind == ReflectResult::Kind::Success)
                       m_reply = result.text;
                   else
                       m_replyError = result.text;
                   m_asking = false;
                   Q_EMIT replyChanged();
               });
}

void JournalCard::ask(int index)
{
    setVoiceIndex(index);
    // The index tells questions of one chain apart; the chain number covers a stop and restart at
    // the same question. If chain 4 is stopped, a restart runs as 5 and the old completion, still
    // holding 4, is ignored.
    const quint64 chain = m_chain;
    m_services.speech.speak(m_set.items.at(index).text, [self = QPointer(this), index, chain] {
        // A completion of a question that was stopped or passed changes nothing.
        if (self && self->m_chain == chain && self->m_voiceIndex == index)
            self->listen(index);
    });
}

void JournalCard::listen(int index)
{
    Q_UNUSED(index)
    if (!m_services.newListener) {
        stopVoice();
        return;
    }
    Listener &dictation = listener();
    dictation.giveUpAfter = giveUpSeconds;
    dictation.start();
}

Listener &JournalCard::listener()
{
    // One listener serves the card's whole life, so its handlers read the current voice index and
    // do not capture a question number.
    if (m_listener)
        return *m_listener;
    m_listener = m_services.newListener();
    connect(m_listener.get(), &Listener::transcriptChanged, this, [this] {
        const QString heard = m_listener->transcript();
        // An empty transcript must not wipe an answer already there.
        if (!m_voiceIndex || heard.isEmpty() || *m_voiceIndex >= m_answers.size())
            return;
        m_answers[*m_voiceIndex] = heard;
        m_unsaved = true;
        Q_EMIT answersChanged();
    });
    connect(m_listener.get(), &Listener::finished, this, [this](const QString &text) {
        if (!m_voiceIndex)
            return;
        const int index = *m_voiceIndex;
        m_answers[index] = text;
        m_unsaved = true;
        Q_EMIT answersChanged();
        // Nothing is saved between spoken questions; the unsaved flag lets disappear keep them if
        // the chain is cut short. With 3 questions, indexes 0 and 1 go on and 2 closes the
        // journal.
        if (index + 1 < count()) {
            ask(index + 1);
            return;
        }
        setVoiceIndex(std::nullopt);
        setStep(count());
        saveAndReflect();
    });
    connect(m_listener.get(), &Listener::gaveUp, this, [this](DictationProblem reason) {
        if (!m_voiceIndex)
            return;
        // The step stays put, so the user can type the answer to the question where dictation gave
        // up.
        setVoiceIndex(std::nullopt);
        m_replyError = dictationProblemText(reason);
        Q_EMIT replyChanged();
    });
    return *m_listener;
}

void JournalCard::setVoiceIndex(std::optional<int> index)
{
    if (m_voiceIndex == index)
        return;
    m_voiceIndex = index;
    // Starting or continuing the voice moves the visible question along; clearing the index leaves
    // the step alone.
    if (index)
        setStep(*index);
    Q_EMIT voiceChanged();
}
