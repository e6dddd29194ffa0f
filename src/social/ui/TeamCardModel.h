#pragma once

#include "TeamClient.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AlertPresenter;
class Clock;
class Defaults;
class Pasteboard;
class TodayStore;

// The rules behind the team card: which of its three states shows, the texts of the team, its members (by average,
// highest first, stably) and the board, the enabling rules of its controls, and its actions on the team client.
// Names and codes are handed to the client exactly as typed. A fresh one is made each time the team row opens.
class TeamCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the accountability page")

    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString myName READ myName WRITE setMyName NOTIFY changed)
    Q_PROPERTY(QString foundLine READ foundLine NOTIFY changed)
    Q_PROPERTY(QString joinLabel READ joinLabel NOTIFY changed)
    Q_PROPERTY(QString teamName READ teamName NOTIFY changed)
    Q_PROPERTY(QString placeLine READ placeLine NOTIFY changed)
    Q_PROPERTY(QString zovoz READ zovoz NOTIFY changed)
    Q_PROPERTY(qint64 streak READ streak NOTIFY changed)
    // name, you, checkedIn, average
    Q_PROPERTY(QVariantList members READ members NOTIFY changed)
    Q_PROPERTY(QString pendingLine READ pendingLine NOTIFY changed)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QString codeButton READ codeButton NOTIFY changed)
    Q_PROPERTY(bool canAskForCode READ canAskForCode NOTIFY changed)
    Q_PROPERTY(bool listed READ listed NOTIFY changed)
    // rank, top (rank 3 or better), label, you, zovoz
    Q_PROPERTY(QVariantList board READ board NOTIFY changed)

public:
    enum class State { SignedOut, NoTeam, InTeam };
    Q_ENUM(State)

    static constexpr int fullTeam = 8;

    struct Parts
    {
        TeamClient &teams;
        TodayStore &today;
        Defaults &defaults;
        Pasteboard &pasteboard;
        AlertPresenter &alerts;
    };

    explicit TeamCardModel(Parts parts, QObject *parent = nullptr);

    State state() const;
    bool loading() const;
    QString error() const;
    QString myName() const;
    void setMyName(const QString &name);
    QString foundLine() const;
    QString joinLabel() const;
    QString teamName() const;
    QString placeLine() const;
    QString zovoz() const;
    qint64 streak() const;
    QVariantList members() const;
    QString pendingLine() const;
    bool isOwner() const;
    QString code() const;
    QString codeButton() const;
    bool canAskForCode() const;
    bool listed() const;
    QVariantList board() const;

    // A figure with at most one decimal, rounded half away from zero, without a separator for a whole number, in
    // the user's locale: 72.46 shows 72.5, 72.25 shows 72.3, 80.04 and 79.96 show 80.
    static QString decimal(double value);
    // The members by average, highest first, equal ones in the client's order.
    static QList<TeamClient::Member> ranked(const QList<TeamClient::Member> &members);
    // Spaces and tabs at either end do not count; a code needs four characters.
    Q_INVOKABLE static bool counts(const QString &name);
    Q_INVOKABLE static bool codeCounts(const QString &code);

    // Both names count; the user's name is handed in so a view's binding follows it.
    Q_INVOKABLE static bool canStart(const QString &teamName, const QString &myName);
    Q_INVOKABLE void start(const QString &teamName);
    Q_INVOKABLE void lookUp(const QString &code);
    Q_INVOKABLE void join(const QString &code);
    Q_INVOKABLE void copyCode();
    Q_INVOKABLE void newCode();
    Q_INVOKABLE void setListed(bool listed);
    // Asks first; leaving clears the code even when the server's answer fails, then refreshes.
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> lookUpTask(QString code);

    Parts m_parts;
    std::optional<TeamClient::Found> m_found;
};
