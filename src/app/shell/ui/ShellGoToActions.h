#pragma once

#include "GoToActions.h"

class AppModel;
class RankPresenter;

// The go-to palette's actions as the shell runs them: the look and the check-in through the model's actions, the
// rank sheet through its presenter. The day's panels and the call come with their subsystems; until then their
// rows do nothing.
class ShellGoToActions : public GoToActions
{
public:
    ShellGoToActions(AppModel &model, RankPresenter &ranks);

    void rudizOv() override;
    void setIntention() override {}
    void closeDay() override {}
    void callVellmora() override {}
    void lookAtScreen() override;
    void showRank() override;

private:
    AppModel &m_model;
    RankPresenter &m_ranks;
};
