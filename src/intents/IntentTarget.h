#pragma once

#include "DayScorePart.h"

#include <QList>
#include <QString>

// What the desktop's actions ask of the running app. The composition root implements it over the application
// delegate, the chat and the day; tests use a recording fake.
class IntentTarget
{
public:
    struct Today
    {
        int score = 0; // 0 to 100
        QList<DayScorePart> parts;
    };

    virtual ~IntentTarget() = default;

    virtual void startRudizOv() = 0;
    // One screen look, as if the hot key were tapped.
    virtual void quibra() = 0;
    // Opens a new conversation seeded with the text and shows it in the home window.
    virtual void talkAbout(const QString &about) = 0;
    // Stores today's intention, already trimmed and not empty.
    virtual void setIntention(const QString &intention) = 0;
    virtual Today today() const = 0;
    virtual void blockFront() = 0;
};
