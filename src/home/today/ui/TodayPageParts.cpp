/*
 * Connects the page's hourChanged directly to the refresh of three blocks; the links run between
 * those models, so they end with either model, not with this object.
 */
#include "TodayPageParts.h"

#include "BestSelfCardModel.h"
#include "NextStepCardModel.h"
#include "QuickAccessModel.h"
#include "TodayPageModel.h"

TodayPageParts::TodayPageParts(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{
    connect(&m_parts.page, &TodayPageModel::hourChanged, &m_parts.nextStep, &NextStepCardModel::refresh);
    connect(&m_parts.page, &TodayPageModel::hourChanged, &m_parts.quickAccess, &QuickAccessModel::refresh);
    connect(&m_parts.page, &TodayPageModel::hourChanged, &m_parts.bestSelf, &BestSelfCardModel::refresh);
}
