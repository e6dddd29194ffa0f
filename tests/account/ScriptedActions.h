#pragma once

#include "AccountActions.h"
#include "CreditActions.h"

#include <QCoroSignal>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <optional>
#include <variant>

// Account and credit actions whose requests wait until the test answers them, each in the order it came: an
// account request with its account error, a billing request with its billing error, and either with std::nullopt
// for success. Every call is recorded as its name and arguments.
class ScriptedActions : public QObject, public AccountActions, public CreditActions
{
    Q_OBJECT

public:
    using ErrorText = AccountActions::Failure;

    QCoro::Task<ErrorText> signInWith(QString provider) override
    {
        return wait<ErrorText>(QStringLiteral("signInWith ") + provider);
    }
    QCoro::Task<ErrorText> sendCode(QString email) override
    {
        return wait<ErrorText>(QStringLiteral("sendCode ") + email);
    }
    QCoro::Task<ErrorText> registerWithEmail(QString email) override
    {
        return wait<ErrorText>(QStringLiteral("registerWithEmail ") + email);
    }
    QCoro::Task<ErrorText> verifyCode(QString email, QString code) override
    {
        return wait<ErrorText>(QStringLiteral("verifyCode ") + email + QLatin1Char(' ') + code);
    }
    QCoro::Task<> requestMicAndSpeech() override { co_return; }
    void signOut() override { calls.append(QStringLiteral("signOut")); }
    void setOpenAtLogin(bool) override {}

    QCoro::Task<CreditActions::Failure> buyCredits(QString pack) override
    {
        return wait<CreditActions::Failure>(QStringLiteral("buyCredits ") + pack);
    }
    void refreshCredits() override { calls.append(QStringLiteral("refreshCredits")); }
    QCoro::Task<CreditActions::Failure> choosePlan(QString tier) override
    {
        return wait<CreditActions::Failure>(QStringLiteral("choosePlan ") + tier);
    }
    QCoro::Task<CreditActions::Failure> managePlan() override
    {
        return wait<CreditActions::Failure>(QStringLiteral("managePlan"));
    }

    // Ends the oldest waiting request with the given answer and returns once its caller has taken it.
    void answer(std::nullopt_t) { give(std::monostate()); }
    void answer(const AccountError &error) { give(error); }
    void answer(const ErrorText &error)
    {
        if (error)
            give(*error);
        else
            give(std::monostate());
    }
    void answer(const BillingError &error) { give(error); }
    int waiting() const { return m_waiting; }

    QStringList calls;

Q_SIGNALS:
    void answered();

private:
    // Success, an account error or a billing error.
    using Answer = std::variant<std::monostate, AccountError, BillingError>;

    void give(const Answer &answer)
    {
        const int waitingBefore = m_waiting;
        m_answers.append(answer);
        Q_EMIT answered();
        [[maybe_unused]] const bool taken = QTest::qWaitFor([&] { return m_waiting < waitingBefore; });
    }

    template <class Result> QCoro::Task<Result> wait(QString call)
    {
        calls.append(call);
        const int ticket = m_tickets++;
        ++m_waiting;
        while (m_answers.size() <= ticket)
            co_await qCoro(this, &ScriptedActions::answered);
        --m_waiting;
        const Answer &answer = m_answers.at(ticket);
        if (std::holds_alternative<std::monostate>(answer))
            co_return std::nullopt;
        using Error = typename Result::value_type;
        // An answer of the other kind is a fault of the test.
        QTest::qVerify(std::holds_alternative<Error>(answer), "answer of the request's kind", "", __FILE__, __LINE__);
        co_return std::holds_alternative<Error>(answer) ? Result(std::get<Error>(answer)) : Result();
    }

    QList<Answer> m_answers;
    int m_tickets = 0;
    int m_waiting = 0;
};
