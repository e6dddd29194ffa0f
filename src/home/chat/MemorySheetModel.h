#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class ChatStore;
class Clock;

// The sheet "What your Vellmora remembers": the profile answers the user may rewrite, the birthday the companion
// learned, the follow-ups it plans to ask about and the notes of past conversations, each removable, and one
// button that forgets everything. It keeps nothing: every line is read from the chat store and every change
// goes straight into it.
class MemorySheetModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString callMe READ callMe WRITE setCallMe NOTIFY profileChanged)
    Q_PROPERTY(QString broughtHere READ broughtHere WRITE setBroughtHere NOTIFY profileChanged)
    Q_PROPERTY(QString hope READ hope WRITE setHope NOTIFY profileChanged)
    Q_PROPERTY(QString birthdayLine READ birthdayLine NOTIFY profileChanged)
    // id and line ("Tomorrow: How did the talk go?") of each pending follow-up, in the store's order.
    Q_PROPERTY(QVariantList followUps READ followUps NOTIFY notesChanged)
    // id, date, summary and commitments line (empty without commitments) of each note, in stored order.
    Q_PROPERTY(QVariantList notes READ notes NOTIFY notesChanged)

public:
    // Longer answers are cut here, as the user types or pastes.
    static constexpr int answerLength = 240;

    MemorySheetModel(ChatStore &chat, Clock &clock, QString localeName, QObject *parent = nullptr);

    QString callMe() const;
    void setCallMe(const QString &text);
    QString broughtHere() const;
    void setBroughtHere(const QString &text);
    QString hope() const;
    void setHope(const QString &text);
    // "Birthday: …", or nothing without a birthday.
    QString birthdayLine() const;
    QVariantList followUps() const;
    QVariantList notes() const;

    // The cross on a follow-up: it is not asked.
    Q_INVOKABLE void dropFollowUp(const QString &id);
    // The cross on a note: it is forgotten.
    Q_INVOKABLE void forget(const QString &id);
    // Forgets notes, profile answers and every conversation at once; only when the two first met stays.
    Q_INVOKABLE void forgetEverything();

Q_SIGNALS:
    void profileChanged();
    void notesChanged();

private:
    ChatStore &m_chat;
    Clock &m_clock;
    QString m_localeName;
};
