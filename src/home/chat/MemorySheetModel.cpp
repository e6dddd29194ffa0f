/*
 * Presents the chat store's profile, follow-ups and notes as texts and rows, and hands edits and
 * removals back to the store. No copy is held here, so a getter reads the store each time it is
 * called, and the page learns of a change only through the store's signals passed on by the
 * constructor. The clock and the locale serve only to word the days and dates.
 */
#include "MemorySheetModel.h"

#include "ChatStore.h"
#include "Clock.h"
#include "Language.h"
#include "TimeText.h"
#include "VellmoraTalk.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

QString memoryCapitalised(QString text)
{
    // Indexing the first character of an empty string would be out of range.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

MemorySheetModel::MemorySheetModel(ChatStore &chat, Clock &clock, QString localeName, QObject *parent)
    : QObject(parent)
    , m_chat(chat)
    , m_clock(clock)
    , m_localeName(std::move(localeName))
{
    connect(&m_chat, &ChatStore::profileChanged, this, &MemorySheetModel::profileChanged);
    connect(&m_chat, &ChatStore::notesChanged, this, &MemorySheetModel::notesChanged);
    // Forgetting everything empties the vault as a whole.
    connect(&m_chat, &ChatStore::threadsChanged, this, &MemorySheetModel::profileChanged);
}

QString MemorySheetModel::callMe() const
{
    return m_chat.profile().callMe;
}

void MemorySheetModel::setCallMe(const QString &text)
{
    // The cut comes before the store sees the text, so an answer of 300 characters is handed over
    // as its first 240.
    m_chat.setAnswer(ChatStore::Answer::CallMe, text.left(answerLength));
}

QString MemorySheetModel::broughtHere() const
{
    return m_chat.profile().broughtHere;
}

void MemorySheetModel::setBroughtHere(const QString &text)
{
    m_chat.setAnswer(ChatStore::Answer::BroughtHere, text.left(answerLength));
}

QString MemorySheetModel::hope() const
{
    return m_chat.profile().hope;
}

void MemorySheetModel::setHope(const QString &text)
{
    m_chat.setAnswer(ChatStore::Answer::Hope, text.left(answerLength));
}

QString MemorySheetModel::birthdayLine() const
{
    // A missing birthday gives an empty line, without the "Birthday:" label.
    const std::optional<QString> &birthday = m_chat.profile().birthday;
    return birthday ? trf("Birthday: %@", *birthday) : QString();
}

QVariantList MemorySheetModel::followUps() const
{
    QVariantList list;
    const QDateTime now = m_clock.now();
    for (const Chat::FollowUp &followUp : m_chat.allFollowUps()) {
        QString day = VellmoraTalk::dayName(followUp.on, now);
        // These two are compared as the plain English words and swapped for entries of the string
        // tables. A day name in any other wording falls through to the last branch, which only
        // raises its first letter.
        if (day == u"today"_s)
            day = ::tr("Today");
        else if (day == u"tomorrow"_s)
            day = ::tr("Tomorrow");
        else
            day = memoryCapitalised(day);
        list.append(QVariantMap{{u"id"_s, followUp.id}, {u"line"_s, day + u": "_s + followUp.ask}});
    }
    return list;
}

QVariantList MemorySheetModel::notes() const
{
    QVariantList list;
    for (const Chat::Note &note : m_chat.notes()) {
        // Commitments "call home" and "rest" give "You said you would: call home; rest".
        const QString said =
            note.commitments.isEmpty() ? QString() : trf("You said you would: %@", note.commitments.join(u"; "_s));
        list.append(QVariantMap{{u"id"_s, note.id},
                                {u"date"_s, TimeText::mediumDate(note.at, m_localeName)},
                                {u"summary"_s, note.summary},
                                {u"said"_s, said}});
    }
    return list;
}

void MemorySheetModel::dropFollowUp(const QString &id)
{
    m_chat.dropFollowUp(id);
}

void MemorySheetModel::forget(const QString &id)
{
    m_chat.forget(id);
}

void MemorySheetModel::forgetEverything()
{
    m_chat.forgetEverything();
}
