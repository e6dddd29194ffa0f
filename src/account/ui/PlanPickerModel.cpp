/*
 * Turns the plan, price catalogue and sign-in state held by AppModel into texts and flags for the
 * plan sheet, and starts a checkout or portal visit from it. Only the busy tier, the last error
 * and a sheet counter are kept here; the rest is read from AppModel on each call, and the one
 * signal changed() makes the view read it again. A button press goes through choose() to the
 * request() coroutine, which sets the busy tier, waits for CreditActions and writes the outcome.
 */
#include "PlanPickerModel.h"

#include "AppModel.h"
#include "BillingErrorText.h"
#include "Language.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>

PlanPickerModel::PlanPickerModel(AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    // The braced list deduces one element type, so a signal with another signature can't join it
    // and needs its own connect().
    for (auto signal : {&AppModel::macPlanChanged, &AppModel::macPlansChanged, &AppModel::signedInChanged})
        connect(&m_model, signal, this, &PlanPickerModel::changed);
}

MacPlanCatalog PlanPickerModel::fallbackCatalog()
{
    return {.vantorDollars = 20,
            .zephraDollars = 100,
            .vantorTalk = 600,
            .vantorChats = 100,
            .vantorDeep = 150,
            .zephraDeep = 1000,
            .freeQuibras = 5,
            .freeRudizOv = 3};
}

double PlanPickerModel::sheetWidth(double visibleWidth)
{
    // Leaves 48 in all beside the sheet and stops growing at 900: a visible width of 800 gives
    // 752, one of 1200 gives 900.
    return std::min(visibleWidth - 48, 900.0);
}

QString PlanPickerModel::label(MacPlan::Tier tier) const
{
    const std::optional<MacPlan> plan = m_model.macPlan();
    if (plan && plan->tier == tier)
        return ::tr("manage plan");
    if (!plan)
        return tier == MacPlan::Tier::Vantor ? ::tr("get vantor") : ::tr("get zephra");
    return tier == MacPlan::Tier::Vantor ? ::tr("switch to vantor") : ::tr("switch to zephra");
}

QVariantList PlanPickerModel::cards() const
{
    const MacPlanCatalog catalog = m_model.macPlans().value_or(fallbackCatalog());
    const bool hasPlan = m_model.macPlan().has_value();
    const bool signedIn = m_model.signedIn();
    const QString vantor = MacPlan::rawValue(MacPlan::Tier::Vantor);
    const QString zephra = MacPlan::rawValue(MacPlan::Tier::Zephra);
    const QString perMonth = ::tr("per month, cancel anytime");
    QVariantMap free{
        {QStringLiteral("tier"), QString()},
        {QStringLiteral("name"), ::tr("free")},
        {QStringLiteral("line"), ::tr("Start the habit.")},
        {QStringLiteral("hint"), ::tr("best for a daily check-in")},
        {QStringLiteral("price"), ::tr("$0")},
        {QStringLiteral("per"), ::tr("free forever, no card needed")},
        {QStringLiteral("includes"),
         QStringList{trf("%lld Quibras a day", qint64(catalog.freeQuibras)),
                     trf("%lld Rudiz Ov reads a day", qint64(catalog.freeRudizOv)), ::tr("gems for anything more")}},
        {QStringLiteral("button"), hasPlan ? ::tr("included") : ::tr("your plan")},
        {QStringLiteral("gold"), false},
        {QStringLiteral("recommended"), false},
        {QStringLiteral("busy"), false},
        {QStringLiteral("enabled"), false},
    };
    // m_busy is optional, and an empty optional equals no QString, so with no request running busy
    // is false and enabled follows signedIn alone.
    QVariantMap middle{
        {QStringLiteral("tier"), vantor},
        {QStringLiteral("name"), ::tr("vantor")},
        {QStringLiteral("line"), ::tr("Room for every day.")},
        {QStringLiteral("hint"), ::tr("best for everyday focus")},
        {QStringLiteral("price"), QStringLiteral("$") + QString::number(catalog.vantorDollars)},
        {QStringLiteral("per"), perMonth},
        {QStringLiteral("includes"), QStringList{trf("%lld Quibras and Rudiz Ov a month", qint64(catalog.vantorTalk)),
                                                 trf("%lld Vellmora chats a month", qint64(catalog.vantorChats)),
                                                 trf("%lld SI pictures a month", qint64(catalog.vantorDeep))}},
        {QStringLiteral("button"), label(MacPlan::Tier::Vantor)},
        {QStringLiteral("gold"), true},
        {QStringLiteral("recommended"), true},
        {QStringLiteral("busy"), m_busy == vantor},
        {QStringLiteral("enabled"), signedIn && m_busy != vantor},
    };
    // Talk and chat are fixed texts here; the price and the picture count come from the catalogue.
    // The count goes through the locale, so 1000 reads 1,000 in US English.
    QVariantMap top{
        {QStringLiteral("tier"), zephra},
        {QStringLiteral("name"), ::tr("zephra")},
        {QStringLiteral("line"), ::tr("No limits on talk.")},
        {QStringLiteral("hint"), ::tr("best for making it your work")},
        {QStringLiteral("price"), QStringLiteral("$") + QString::number(catalog.zephraDollars)},
        {QStringLiteral("per"), perMonth},
        {QStringLiteral("includes"),
         QStringList{::tr("unlimited Quibras and Rudiz Ov"), ::tr("unlimited Vellmora chat"),
                     trf("%@ SI pictures a month", QLocale().toString(catalog.zephraDeep))}},
        {QStringLiteral("button"), label(MacPlan::Tier::Zephra)},
        {QStringLiteral("gold"), false},
        {QStringLiteral("recommended"), false},
        {QStringLiteral("busy"), m_busy == zephra},
        {QStringLiteral("enabled"), signedIn && m_busy != zephra},
    };
    return {free, middle, top};
}

QString PlanPickerModel::status(const MacPlan &plan, const QLocale &locale)
{
    const QString edition = plan.tier == MacPlan::Tier::Zephra ? ::tr("Zephra") : ::tr("Vantor");
    const QString pictures =
        trf("%lld of %@ SI pictures used this month", qint64(plan.deepUsed), locale.toString(plan.deepPerMonth));
    QString line = edition + QStringLiteral(" · ");
    // Tests that a limit is present, not that it is above zero; without one the talk part is left
    // out. With 12 of 600 talks, 3 of 150 pictures and a renewal on 4 May, the English line is:
    // Vantor · 12 of 600 Quibras, 3 of 150 SI pictures used this month · renews May 4.
    if (plan.talkPerMonth)
        line += trf("%lld of %lld Quibras, ", qint64(plan.talkUsed), qint64(*plan.talkPerMonth));
    line += pictures;
    if (plan.renewsAt) {
        const QString date = locale.toString(plan.renewsAt->date(), QStringLiteral("MMM d"));
        line += QStringLiteral(" · ") + (plan.cancelAtPeriodEnd ? trf("ends %@", date) : trf("renews %@", date));
    }
    return line;
}

QString PlanPickerModel::status() const
{
    const std::optional<MacPlan> plan = m_model.macPlan();
    return plan ? status(*plan, QLocale()) : QString();
}

QString PlanPickerModel::error() const
{
    return m_error ? billingErrorText(*m_error) : QString();
}

QString PlanPickerModel::note() const
{
    return m_model.signedIn() ? ::tr("Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is "
                                     "separate and still brings its gems.")
                              : ::tr("Sign in under Account to choose a plan.");
}

void PlanPickerModel::reset()
{
    // A request started under sheet 4 finds 5 after its wait and returns without touching m_busy
    // or m_error, which by then belong to the newly opened sheet.
    ++m_sheet;
    m_busy.reset();
    m_error.reset();
    Q_EMIT changed();
}

void PlanPickerModel::choose(const QString &tier)
{
    // The disabled buttons aren't enough: QML can call this with any text, and one that names no
    // tier must not end up in m_busy.
    if (!m_model.signedIn() || !MacPlan::tierFromRawValue(tier))
        return;
    // The returned task isn't awaited: a QCoro task starts at once and runs on without its handle,
    // and the outcome comes back through m_error and changed().
    request(tier);
}

void PlanPickerModel::refresh()
{
    m_model.credits().refreshCredits();
}

void PlanPickerModel::close()
{
    m_model.setShowPlans(false);
}

// tier is taken by value because the coroutine outlives the caller's string.
QCoro::Task<> PlanPickerModel::request(QString tier)
{
    m_busy = tier;
    m_error.reset();
    Q_EMIT changed();
    const quint64 sheet = m_sheet;
    const QPointer<PlanPickerModel> self(this);
    CreditActions &credits = m_model.credits();
    // With a plan of either edition, both paid buttons lead to the billing portal.
    QCoro::Task<CreditActions::Failure> task =
        m_model.macPlan() ? credits.managePlan() : credits.choosePlan(std::move(tier));
    CreditActions::Failure error = co_await std::move(task);
    // self is tested first, as the picker may have been destroyed during the wait. After the
    // co_await, members are reached through self, not through this.
    if (!self || self->m_sheet != sheet)
        co_return;
    self->m_busy.reset();
    self->m_error = std::move(error);
    Q_EMIT self->changed();
}
