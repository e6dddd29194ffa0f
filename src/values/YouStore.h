#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

class BrowserOpener;
class Clock;
class Defaults;
class Pasteboard;

// Who the user wants to be and who stands by them: up to three chosen values and the people to call on a hard
// night, kept together under one stored record. Every change is written at once.
class YouStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList values READ values WRITE setValues NOTIFY valuesChanged)

public:
    struct Person
    {
        QUuid id;
        QString name;
        QString reach; // phone number or e-mail address; may be empty
        bool operator==(const Person &other) const = default;
    };

    static const QString key; // "youStore"
    static constexpr int maxValues = 3;
    // What reach() puts on the clipboard, ready to send.
    static const QString hardNightMessage;

    // Loads the stored record. Anything unreadable in it leaves both lists empty; the unreadable value is set
    // aside (StoredJson) before the first write can replace it. The clipboard and the opener serve reach().
    YouStore(Defaults &defaults, const Clock &clock, Pasteboard &pasteboard, BrowserOpener &opener,
             QObject *parent = nullptr);

    // In the order they were chosen.
    QStringList values() const { return m_values; }
    void setValues(const QStringList &values);
    QList<Person> people() const { return m_people; }
    void setPeople(const QList<Person> &people);
    // Removes the value when chosen, else adds it while fewer than three are chosen.
    void toggleValue(const QString &value);

    // The companion's lines: the values line, then the people line (first names only), each only when it has
    // something to say.
    QStringList leads() const;

    // Copies the hard-night message, then opens the user's mail app for an e-mail address or messaging app for a
    // phone number where one is set up (the composition root's opener checks for a handler first, see
    // HandledLinkOpener); the user sends it. Anything else in the address only copies.
    void reach(const Person &person);
    // The mailto: or sms: address reach() opens for an address, or an empty URL when it opens nothing. Only a
    // plain single e-mail address or a phone number qualify, so a text cannot add recipients, headers or a body.
    static QUrl handoffUrl(const QString &reach);

Q_SIGNALS:
    void valuesChanged();
    void peopleChanged();

private:
    void load(const Clock &clock);
    void save();

    Defaults &m_defaults;
    Pasteboard &m_pasteboard;
    BrowserOpener &m_opener;
    QStringList m_values;
    QList<Person> m_people;
};
