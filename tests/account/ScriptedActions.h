#pragma once

#include "AccountActions.h"
#include "CreditActions.h"

#include <QCoroSignal>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <optional>

// Account and credit actions whose requests wait until the test answers them, each in the order it came.
// Every call is recorded as its name and arguments.
class ScriptedActions : public QObject, public AccountActions, public CreditActions
{
    Q_OBJECT

public:
    using ErrorText = std::optional<QString>;

    QCoro::Task<ErrorText> signInWith(QString provider) override
    {
        return wait(QStringLiteral("signInWith ") + provider);
    }
    QCoro::Task<ErrorText> sendCode(QString email) override { return wait(QStringLiteral("sendCode ") + email); }
    QCoro::Task<ErrorText> registerWithEmail(QString email) override
    {
        return wait(QStringLiteral("registerWithEmail ") + email);
    }
    QCoro::Task<ErrorText> verifyCode(QString email, QString code) override
    {
        return wait(QStringLiteral("verifyCode ") + email + QLatin1Char(' ') + code);
    }
    QCoro::Task<> requestMicAndSpeech() override { co_return; }
    void signOut() override { calls.append(QStringLiteral("signOut")); }
    void setOpenAtLogin(bool) override {}

    QCoro::Task<ErrorText> buyCredits(QString pack) override { return wait(QStringLiteral("buyCredits ") + pack); }
    void refreshCredits() override { calls.append(QStringLiteral("refreshCredits")); }
    QCoro::Task<ErrorText> choosePlan(QString tier) override { return wait(QStringLiteral("choosePlan ") + tier); }
    QCoro::Task<ErrorText> managePlan() override { return wait(QStringLiteral("managePlan")); }

    // Ends the oldest waiting request with the given answer and returns once its caller has taken it.
    void answer(ErrorText error)
    {
        const int waitingBefore = m_waiting;
        m_answers.append(error);
        Q_EMIT answered();
        [[maybe_unused]] const bool taken = QTest::qWaitFor([&] { return m_waiting < waitingBefore; });
    }
    int waiting() const { return m_waiting; }

    QStringList calls;

Q_SIGNALS:
    void answered();

private:
    QCoro::Task<ErrorText> wait(QString call)
    {
        calls.append(call);
        const int ticket = m_tickets++;
        ++m_waiting;
        while (m_answers.size() <= ticket)
            co_await qCoro(this, &ScriptedActions::answered);
        --m_waiting;
        co_return m_answers.at(ticket);
    }

    QList<ErrorText> m_answers;
    int m_tickets = 0;
    int m_waiting = 0;
};
