#pragma once

#include "BillingError.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppModel;

// The rules of the gems views: the credits card on the account page and the gems chip's popover each have
// one. Texts of the balance, the phone plan and the desktop plan lines, and the pack purchase with its own
// request state; the card and the popover keep separate states. reset() gives a fresh view.
class GemsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    Q_PROPERTY(QStringList packs READ packs CONSTANT)
    Q_PROPERTY(QString highlightedPack READ highlightedPack CONSTANT)
    // The card's balance: the digits, or "…" while none is known.
    Q_PROPERTY(QString cardBalance READ cardBalance NOTIFY changed)
    // The chip's balance: the digits while signed in with a known balance, else "—".
    Q_PROPERTY(QString chipBalance READ chipBalance NOTIFY changed)
    // The wide row's count: "%lld gems" while signed in with a known balance, else "Gems".
    Q_PROPERTY(QString rowCount READ rowCount NOTIFY changed)
    // The pack being bought; empty when none.
    Q_PROPERTY(QString busyPack READ busyPack NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // The desktop plan line and its symbol.
    Q_PROPERTY(QString macPlanLine READ macPlanLine NOTIFY changed)
    Q_PROPERTY(QString macPlanSymbol READ macPlanSymbol NOTIFY changed)
    // The phone plan line: empty without a phone plan; a link to the middle edition when the plan lacks it.
    Q_PROPERTY(QString gemPlanLine READ gemPlanLine NOTIFY changed)
    Q_PROPERTY(bool gemPlanIsLink READ gemPlanIsLink NOTIFY changed)
    // The maker's page about the phone app's middle edition, which the phone plan's link opens.
    Q_PROPERTY(QUrl gemPlanPage READ gemPlanPage CONSTANT)
    // The popover offers the packs only while signed in.
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)

public:
    GemsModel(AppModel &model, QObject *parent = nullptr);

    static QStringList packs() { return {QStringLiteral("20"), QStringLiteral("60"), QStringLiteral("150")}; }
    static QString highlightedPack() { return QStringLiteral("60"); }
    QString cardBalance() const;
    QString chipBalance() const;
    QString rowCount() const;
    QString busyPack() const { return m_busy.value_or(QString()); }
    QString error() const;
    QString macPlanLine() const;
    QString macPlanSymbol() const;
    QString gemPlanLine() const;
    bool gemPlanIsLink() const;
    static QUrl gemPlanPage() { return QUrl(QStringLiteral("https://torvanel.app/vantor")); }
    bool signedIn() const;

    Q_INVOKABLE void reset();
    // Asks for the pack's checkout, which opens in the browser.
    Q_INVOKABLE void buy(const QString &pack);
    Q_INVOKABLE void refresh();
    // The sidebar's chip asks for a fresh balance when it appears, only while signed in.
    Q_INVOKABLE void refreshIfSignedIn();
    // Asks the home window for the plan picker.
    Q_INVOKABLE void showPlans();

Q_SIGNALS:
    void changed();
    // A checkout opened: the popover closes.
    void bought();

private:
    QCoro::Task<> request(QString pack);

    AppModel &m_model;
    std::optional<QString> m_busy;
    std::optional<BillingError> m_error;
    quint64 m_view = 0;
};
