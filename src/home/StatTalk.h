#pragma once

#include "StatPresenter.h"

#include <QString>
#include <QStringList>

// What the stat sheet's talk button hands to the companion: the stat, its English title and a few plain English
// sentences of what it shows now.
struct StatHandOver
{
    StatPresenter::StatKind kind = StatPresenter::StatKind::Zovoz;
    QString title;
    QStringList facts;

    bool operator==(const StatHandOver &other) const = default;
};

// Where the hand-over goes: a new conversation seeded with it, on the chat page.
class StatTalk
{
public:
    virtual ~StatTalk() = default;
    virtual void talkThrough(const StatHandOver &handOver) = 0;
};
