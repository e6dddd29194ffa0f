#pragma once

// What the home window starts: a look at the screen, the first guided look, a focus session, voice mode.
class LookActions
{
public:
    virtual ~LookActions() = default;

    virtual void ask() = 0;
    virtual void firstQuibra() = 0;
    virtual void rudizOv() = 0;
    virtual void startVoiceMode() = 0;
};
