#pragma once

#include "ChatRecords.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>

class ChatStore;
class Clock;

// The notices under the conversation that the companion noted something to ask about on a later day: one for
// each follow-up the store has not yet announced, in the store's order, each with its sentence. "Undo" drops the
// follow-up, so the companion will not ask; "Got it" only hides the notice and the follow-up stays pending.
class FollowUpNotices : public QObject
{
    Q_OBJECT
    // Each notice: id, text.
    Q_PROPERTY(QVariantList notices READ notices NOTIFY noticesChanged)

public:
    FollowUpNotices(ChatStore &chat, Clock &clock, QObject *parent = nullptr);

    QVariantList notices() const;

    Q_INVOKABLE void undo(const QString &id);
    Q_INVOKABLE void gotIt(const QString &id);

    // "I'll ask you about dentist appointment tomorrow.": the subject, then the day named from now.
    static QString sentence(const Chat::FollowUp &followUp, const QDateTime &now);
    // The subject as the sentence carries it: the first letter lower-cased, unless the subject starts with the
    // word I, with I' or with two or more capitals.
    static QString subject(const QString &about);

Q_SIGNALS:
    void noticesChanged();

private:
    ChatStore &m_chat;
    Clock &m_clock;
};
