#pragma once

#include "StatTalk.h"

// A companion that stays silent when a stat sheet hands over to it.
struct NoTalk : StatTalk
{
    void talkThrough(const StatHandOver &) override {}
};
