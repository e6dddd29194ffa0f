/*
 * Holds the voices and conversations in memory and turns the client's results into state and
 * signals. ask shows the question in its conversation before the request goes out, then adds the
 * answer or takes the question back. Both coroutines check a guarded pointer after their wait,
 * since the store may be destroyed in the meantime.
 */
#include "OracleStore.h"

#include "LibraryText.h"
#include "OracleClient.h"

#include <QPointer>

using Oracles::FailureKind;

OracleStore::OracleStore(OracleClient &client, std::function<bool()> sharingAllowed, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_sharingAllowed(std::move(sharingAllowed))
{}

std::optional<OracleStore::Oracle> OracleStore::oracle(const QString &key) const
{
    for (const Oracle &oracle : m_oracles) {
        if (oracle.key == key)
            return oracle;
    }
    return std::nullopt;
}

std::optional<OracleStore::Problem> OracleStore::problem() const
{
    if (!m_failure)
        return std::nullopt;
    switch (m_failure->kind) {
    case FailureKind::Plans:
        return Problem::Plans;
    case FailureKind::SignIn:
        return Problem::SignIn;
    // Unreachable, SharingOff, NoConnection and Server all end here.
    default:
        return Problem::Other;
    }
}

QCoro::Task<> OracleStore::load()
{
    if (!m_oracles.isEmpty())
        co_return;
    QPointer<OracleStore> self(this);
    std::optional<QList<Oracle>> voices = co_await m_client.voices();
    if (!self)
        co_return;
    if (!voices) {
        setFailure(Failure{FailureKind::Unreachable, {}});
        co_return;
    }
    // An earlier failure stays until the next question is accepted.
    m_oracles = std::move(*voices);
    Q_EMIT oraclesChanged();
}

QCoro::Task<> OracleStore::ask(QString key, QString question)
{
    const QString trimmed = LibraryText::trimmed(question);
    // A question that is too short, or comes while another is waiting, is dropped without a
    // failure.
    if (Text::characterCount(trimmed) < shortestQuestion || m_asking)
        co_return;
    if (!m_sharingAllowed()) {
        setFailure(Failure{FailureKind::SharingOff, {}});
        co_return;
    }
    QPointer<OracleStore> self(this);
    QList<Turn> &talk = m_talks[key];
    // Copied before the new question is added, since that travels separately. Of 10 turns it takes
    // the last 6, from index 4; of 2 it takes both.
    const QList<Turn> history = talk.mid(std::max<qsizetype>(0, talk.size() - Oracles::historyTurns));
    talk.append(Turn::reader(trimmed));
    Q_EMIT talksChanged();
    setAsking(true);
    setFailure(std::nullopt);

    Oracles::Answer answer = co_await m_client.ask(key, trimmed, history);
    if (!self)
        co_return;
    // Looked up afresh, so nothing relies on a reference held across the wait.
    QList<Turn> &after = m_talks[key];
    if (answer.turn) {
        after.append(*answer.turn);
    } else {
        // The question goes back out, so a conversation holds only answered questions.
        if (!after.isEmpty())
            after.removeLast();
        setFailure(answer.failure);
    }
    Q_EMIT talksChanged();
    setAsking(false);
}

void OracleStore::setFailure(std::optional<Failure> failure)
{
    // An unchanged failure sends no signal, so clearing one that is not there stays silent.
    if (failure == m_failure)
        return;
    m_failure = std::move(failure);
    Q_EMIT failureChanged();
}

void OracleStore::setAsking(bool asking)
{
    if (asking == m_asking)
        return;
    m_asking = asking;
    Q_EMIT askingChanged();
}
