#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

class Defaults;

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

    // Loads the stored record; anything unreadable in it leaves both lists empty and the record untouched.
    explicit YouStore(Defaults &defaults, QObject *parent = nullptr);

    // In the order they were chosen.
    QStringList values() const { return m_values; }
    void setValues(const QStringList &values);
    QList<Person> people() const { return m_people; }
    void setPeople(const QList<Person> &people);
    // Removes the value when chosen, else adds it while fewer than three are chosen.
    void toggleValue(const QString &value);

Q_SIGNALS:
    void valuesChanged();
    void peopleChanged();

private:
    void load();
    void save();

    Defaults &m_defaults;
    QStringList m_values;
    QList<Person> m_people;
};
