/*
 * Each action is one forwarded call on an object held by reference, so both objects must outlive
 * this one.
 */
#include "ShellGoToActions.h"

#include "AppModel.h"
#include "RankPresenter.h"

ShellGoToActions::ShellGoToActions(AppModel &model, RankPresenter &ranks)
    : m_model(model)
    , m_ranks(ranks)
{}

void ShellGoToActions::rudizOv()
{
    m_model.look().rudizOv();
}

void ShellGoToActions::lookAtScreen()
{
    m_model.look().ask();
}

void ShellGoToActions::showRank()
{
    m_ranks.setOpen(true);
}
