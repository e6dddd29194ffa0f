#pragma once

#include "BillingError.h"
#include "MacPlan.h"
#include "MacPlanCatalog.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppModel;

// The plan picker's rules: the three cards built from the server's catalogue (or the fixed one until it
// arrives) and the account's plan, the status line, the note, and the checkout or billing portal a paid
// card's button asks for. reset() gives a fresh picker each time the sheet opens; a request still running
// from an earlier one runs to its end without writing into the new one.
class PlanPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    // Free, Vantor and Zephra, each: tier ("" for free), name, line, hint, price, per, includes (texts),
    // button, gold, recommended, busy, enabled; every text translated.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    // The account's plan and its use this month; empty without a plan.
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString busy READ busy NOTIFY changed)

public:
    PlanPickerModel(AppModel &model, QObject *parent = nullptr);

    // The catalogue the cards show until the server sends one.
    static MacPlanCatalog fallbackCatalog();
    // The status line of a plan, dates in locale.
    static QString status(const MacPlan &plan, const QLocale &locale);
    // The picker's width on a screen whose visible part is visibleWidth wide.
    Q_INVOKABLE static double sheetWidth(double visibleWidth);

    QVariantList cards() const;
    QString status() const;
    QString error() const;
    QString note() const;
    QString busy() const { return m_busy.value_or(QString()); }
    // The text of a paid card's button.
    QString label(MacPlan::Tier tier) const;

    Q_INVOKABLE void reset();
    // A paid card's button: the checkout of that tier without a plan, else the billing portal.
    Q_INVOKABLE void choose(const QString &tier);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> request(QString tier);

    AppModel &m_model;
    std::optional<QString> m_busy;
    std::optional<BillingError> m_error;
    quint64 m_sheet = 0;
};
