#pragma once

#include "OracleReplies.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

class OracleClient;

// The library voices and one conversation with each, kept in memory for the life of the process: the sheet over
// the chat page and the minds page show the same conversations. One question at a time for the whole store; a
// failed question leaves the conversation as it was. GUI thread only.
class OracleStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool asking READ asking NOTIFY askingChanged)

public:
    using Oracle = Oracles::Oracle;
    using Turn = Oracles::Turn;
    using Citation = Oracles::Citation;
    using Failure = Oracles::Failure;
    enum class Problem { Plans, SignIn, Other };

    static constexpr int shortestQuestion = 4; // characters of the trimmed question

    // sharingAllowed asks for the user's consent to AI sharing (asking once) and says whether it is given.
    OracleStore(OracleClient &client, std::function<bool()> sharingAllowed, QObject *parent = nullptr);

    const QList<Oracle> &oracles() const { return m_oracles; }
    std::optional<Oracle> oracle(const QString &key) const;
    // The conversation with the voice, oldest turn first.
    QList<Turn> talk(const QString &key) const { return m_talks.value(key); }
    bool asking() const { return m_asking; }
    // The last failure; none once the next question is accepted.
    const std::optional<Failure> &failure() const { return m_failure; }
    std::optional<Problem> problem() const;

    // Fetches the voices while there are none.
    QCoro::Task<> load();
    // Asks the voice; the outcome shows only in the store's state.
    QCoro::Task<> ask(QString key, QString question);

Q_SIGNALS:
    void oraclesChanged();
    void talksChanged();
    void askingChanged();
    void failureChanged();

private:
    void setFailure(std::optional<Failure> failure);
    void setAsking(bool asking);

    OracleClient &m_client;
    std::function<bool()> m_sharingAllowed;
    QList<Oracle> m_oracles;
    QHash<QString, QList<Turn>> m_talks;
    bool m_asking = false;
    std::optional<Failure> m_failure;
};
