#pragma once

#include "GoToActions.h"

// Go-to actions that do nothing, for a palette whose actions a test does not run.
class NoGoToActions : public GoToActions
{
public:
    void rudizOv() override {}
    void setIntention() override {}
    void closeDay() override {}
    void callVellmora() override {}
    void lookAtScreen() override {}
    void showRank() override {}
};
