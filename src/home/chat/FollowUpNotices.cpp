/*
 * Gives the page one row of id and sentence for each follow-up the store has not announced.
 * Nothing is cached: a store signal becomes noticesChanged, and the next read builds the list
 * again. undo and gotIt only hand the id to the store.
 */
#include "FollowUpNotices.h"

#include "ChatStore.h"
#include "Clock.h"
#include "Language.h"
#include "VellmoraTalk.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

FollowUpNotices::FollowUpNotices(ChatStore &chat, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_chat(chat)
    , m_clock(clock)
{
    connect(&m_chat, &ChatStore::notesChanged, this, &FollowUpNotices::noticesChanged);
    connect(&m_chat, &ChatStore::loaded, this, &FollowUpNotices::noticesChanged);
}

QVariantList FollowUpNotices::notices() const
{
    // Read once, so that all rows are worded from the same moment, even around midnight.
    const QDateTime now = m_clock.now();
    QVariantList list;
    for (const Chat::FollowUp &followUp : m_chat.unshownFollowUps())
        list.append(QVariantMap{{u"id"_s, followUp.id}, {u"text"_s, sentence(followUp, now)}});
    return list;
}

void FollowUpNotices::undo(const QString &id)
{
    m_chat.dropFollowUp(id);
}

void FollowUpNotices::gotIt(const QString &id)
{
    m_chat.markShown(id);
}

QString FollowUpNotices::sentence(const Chat::FollowUp &followUp, const QDateTime &now)
{
    const QString about = subject(followUp.about);
    const QDate day = VellmoraTalk::dayOfKey(followUp.on);
    // Counts calendar dates in local time, not spans of 24 hours: at 23:50 the next date is
    // already 1 ahead. An invalid day gives -1 and, like a past one, takes the last sentence.
    const qint64 ahead = day.isValid() ? now.toLocalTime().date().daysTo(day) : -1;
    if (ahead == 0)
        return trf("I'll ask you about %@ today.", about);
    if (ahead == 1)
        return trf("I'll ask you about %@ tomorrow.", about);
    // A weekday within the week, a short month and day beyond it, the stored text when it is no day.
    return trf("I'll ask you about %1$@ on %2$@.", about, VellmoraTalk::dayName(followUp.on, now));
}

QString FollowUpNotices::subject(const QString &about)
{
    static const QRegularExpression kept(u"^(I\\b|I'|[A-Z]{2,})"_s);
    if (about.isEmpty() || kept.match(about).hasMatch())
        return about;
    return about.left(1).toLower() + about.mid(1);
}
