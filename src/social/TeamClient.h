#pragma once

#include "SocialRequest.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class TodayStore;

// The user's membership in one small team on the maker's server: the team and its members, its place on the
// global board, the board, and the Ridid score the server holds for the user today. Every figure is the server's;
// names and entries come from other people and are read as untrusted data.
class TeamClient : public QObject
{
    Q_OBJECT

public:
    struct Member
    {
        QString name;
        bool you = false;
        bool checkedInToday = false;
        double average = 0;
        bool operator==(const Member &other) const = default;
    };
    struct Team
    {
        QString name;
        bool isOwner = false;
        bool listed = false;
        std::optional<QDateTime> codeExpiresAt;
        double zovoz = 0;
        qint64 streak = 0;
        QList<Member> members;
        bool operator==(const Team &other) const = default;
    };
    struct Row
    {
        qint64 rank = 0;
        qint64 members = 0;
        double zovoz = 0;
        bool you = false;
        bool operator==(const Row &other) const = default;
    };
    struct Place
    {
        qint64 rank = 0;
        qint64 of = 0;
        bool operator==(const Place &other) const = default;
    };
    // What one team reply says.
    struct Reply
    {
        std::optional<Team> team;
        QList<Row> board;
        std::optional<Place> place;
        std::optional<qint64> recordedToday;
        std::optional<QString> code; // none: keep the earlier code
        bool operator==(const Reply &other) const = default;
    };
    struct Found
    {
        QString name;
        qint64 members = 0;
        bool operator==(const Found &other) const = default;
    };

    // Reads a team reply and a look-up reply (pure; outside data).
    static Reply read(const QJsonObject &reply);
    static std::optional<Found> readLookUp(const QJsonObject &reply);

    struct Parts
    {
        SocialRequest::Link link;
        TodayStore &today;
    };

    explicit TeamClient(Parts parts, QObject *parent = nullptr);

    const std::optional<Team> &team() const { return m_team; }
    const QList<Row> &board() const { return m_board; }
    const std::optional<Place> &place() const { return m_place; }
    const std::optional<qint64> &recordedToday() const { return m_recordedToday; }
    bool signedOut() const { return m_status.signedOut; }
    bool loading() const { return m_loading; }
    const std::optional<QString> &code() const { return m_code; }
    const std::optional<SocialError> &error() const { return m_status.error; }

    QCoro::Task<> refresh();
    // Posts today's Ridid score unless the server already holds that value; nothing without a team or a check-in.
    QCoro::Task<> sendToday();
    QCoro::Task<> create(QString teamName, QString name);
    QCoro::Task<std::optional<Found>> lookUp(QString code);
    QCoro::Task<> join(QString code, QString name);
    QCoro::Task<> setListed(bool listed);
    QCoro::Task<> newCode();
    // Leaves the team whatever the answer: the code is cleared and the state refreshed.
    QCoro::Task<> leave();

Q_SIGNALS:
    void changed();

private:
    // The routine with today's key: in the query of a GET, in every body that lacks one.
    QCoro::Task<std::optional<QJsonObject>> request(QByteArray method, QString path,
                                                    std::optional<QJsonObject> body = {});
    void apply(const QJsonObject &reply);

    Parts m_parts;
    std::optional<Team> m_team;
    QList<Row> m_board;
    std::optional<Place> m_place;
    std::optional<qint64> m_recordedToday;
    bool m_loading = false;
    std::optional<QString> m_code;
    SocialRequest::Status m_status;
};
