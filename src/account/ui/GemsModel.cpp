/*
 * Builds the texts of the gems views from the model's balance and plans, and runs the pack
 * purchases. The texts are not stored: the model's signals are passed on as changed(), and the
 * view reads them again. A purchase keeps its pack and its error here, with m_view tying the
 * answer to the view that asked. A refresh returns nothing directly; a new balance arrives through
 * the model.
 */
#include "GemsModel.h"

#include "AppModel.h"
#include "BillingErrorText.h"
#include "Language.h"

#include <QPointer>

#include <algorithm>

GemsModel::GemsModel(AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    // The loop needs all four signals to have the same signature, since the list must have a
    // single type; one with other parameters needs its own connect.
    for (auto signal : {&AppModel::creditBalanceChanged, &AppModel::signedInChanged, &AppModel::gemPlanChanged,
                        &AppModel::macPlanChanged})
        connect(&m_model, signal, this, &GemsModel::changed);
}

QString GemsModel::cardBalance() const
{
    const std::optional<int> balance = m_model.creditBalance();
    return balance ? QString::number(*balance) : QStringLiteral("\u2026");
}

QString GemsModel::chipBalance() const
{
    const std::optional<int> balance = m_model.creditBalance();
    return m_model.signedIn() && balance ? QString::number(*balance) : QStringLiteral("\u2014");
}

QString GemsModel::rowCount() const
{
    const std::optional<int> balance = m_model.creditBalance();
    return m_model.signedIn() && balance ? trf("%lld gems", qint64(*balance)) : ::tr("Gems");
}

QString GemsModel::error() const
{
    return m_error ? billingErrorText(*m_error) : QString();
}

// The Quibras part appears only when the plan sets a monthly number. Use above the allowance
// counts as 0 left, never less: 30 a month with 12 used and 5 pictures with 7 used give "18
// Quibras, 0 SI pictures left".
QString GemsModel::macPlanLine() const
{
    const std::optional<MacPlan> plan = m_model.macPlan();
    if (!plan)
        return ::tr("More Quibras with Desktop Vantor · See plans");
    const QString edition = plan->tier == MacPlan::Tier::Zephra ? ::tr("Zephra") : ::tr("Vantor");
    const QString looks = plan->talkPerMonth ? QString::number(std::max(0, *plan->talkPerMonth - plan->talkUsed)) +
                                                   QStringLiteral(" Quibras, ")
                                             : QString();
    return trf("Desktop %@ · %@%lld SI pictures left", edition, looks,
               qint64(std::max(0, plan->deepPerMonth - plan->deepUsed)));
}

QString GemsModel::macPlanSymbol() const
{
    return m_model.macPlan() ? QStringLiteral("checkmark.seal.fill") : QStringLiteral("arrow.up.right");
}

QString GemsModel::gemPlanLine() const
{
    const std::optional<GemPlan> plan = m_model.gemPlan();
    if (!plan)
        return {};
    // Tested before the plain Vantor line, which would otherwise hide it, as a trial has vantor
    // set too. Without vantor the last line is used, the same case in which gemPlanIsLink() is
    // true.
    if (plan->vantor && plan->trial)
        return trf("Free trial · %lld gems now, %lld every month once your plan starts", qint64(plan->trialGems),
                   qint64(plan->paidGems));
    if (plan->vantor)
        return trf("Vantor · %lld gems every month", qint64(plan->paidGems));
    return trf("Get Vantor · %lld gems every month", qint64(plan->paidGems));
}

bool GemsModel::gemPlanIsLink() const
{
    const std::optional<GemPlan> plan = m_model.gemPlan();
    return plan && !plan->vantor;
}

bool GemsModel::signedIn() const
{
    return m_model.signedIn();
}

void GemsModel::reset()
{
    // Makes request() drop the answer to a purchase begun before the reset.
    ++m_view;
    m_busy.reset();
    m_error.reset();
    Q_EMIT changed();
}

void GemsModel::buy(const QString &pack)
{
    request(pack);
}

void GemsModel::refresh()
{
    m_model.credits().refreshCredits();
}

void GemsModel::refreshIfSignedIn()
{
    if (m_model.signedIn())
        refresh();
}

void GemsModel::showPlans()
{
    m_model.setShowPlans(true);
}

QCoro::Task<> GemsModel::request(QString pack)
{
    // Copied here, because pack itself is moved into the purchase below.
    m_busy = pack;
    m_error.reset();
    Q_EMIT changed();
    const quint64 view = m_view;
    const QPointer<GemsModel> self(this);
    std::optional<BillingError> error = co_await m_model.credits().buyCredits(std::move(pack));
    if (!self || self->m_view != view)
        co_return;
    self->m_busy.reset();
    self->m_error = std::move(error);
    // Sent before bought(), so whoever handles bought() finds the purchase no longer busy.
    Q_EMIT self->changed();
    if (!self->m_error)
        Q_EMIT self->bought();
}
