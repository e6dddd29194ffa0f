#pragma once

// What the go-to palette's action rows start. The shell installs one realisation; tests record the calls.
class GoToActions
{
public:
    virtual ~GoToActions() = default;

    virtual void rudizOv() = 0;
    virtual void setIntention() = 0;
    virtual void closeDay() = 0;
    virtual void callVellmora() = 0;
    virtual void lookAtScreen() = 0;
    virtual void showRank() = 0;
};
