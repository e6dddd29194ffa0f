#pragma once

#include <QObject>
#include <QString>

// Shows notifications on the desktop and reports which of the app's notifications the user clicked.
class Notifier : public QObject
{
    Q_OBJECT

public:
    struct Note
    {
        QString tag; // the app's own name for the notification, handed back with a click
        QString title;
        QString body;
        QString openLabel; // the label of the notification's default action
        bool operator==(const Note &other) const = default;
    };

    using QObject::QObject;
    ~Notifier() override = default;

    // Shows the note, replacing the one with the same tag that is still on screen.
    virtual void show(const Note &note) = 0;
    // Finds out whether notes can show at all; the answer comes as allowedRead().
    virtual void readAllowed() = 0;

Q_SIGNALS:
    // The user chose an action of a shown note; "default" is a click on the note itself.
    void activated(const QString &tag, const QString &action);
    // The note could not be shown; error is the notification service's description.
    void failed(const QString &tag, const QString &error);
    // Whether the desktop shows the app's notes: false when no notification service answers.
    void allowedRead(bool allowed);
};
