#pragma once

#include "SocialRequest.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class KeptDays;
class TodayStore;

// The link with one accountability partner on the maker's server: the partner's last seven shared days and
// streak, the user's open invite, and the cheers the two trade once a day. The server decides everything; this
// mirrors its replies. Names, days and cheers come from another person and are read as untrusted data.
class PartnerClient : public QObject
{
    Q_OBJECT

public:
    struct Day
    {
        QString date; // "yyyy-MM-dd" as the server sent it
        bool kept = false;
        bool operator==(const Day &other) const = default;
    };
    struct Partner
    {
        QString name;
        QList<Day> days;
        qint64 streak = 0;
        std::optional<QDateTime> sharedAt;
        bool cheersOn = false;
        bool operator==(const Partner &other) const = default;
    };
    // What one partnership reply says.
    struct Partnership
    {
        bool linked = false;
        std::optional<bool> myCheers; // none: the reply had no "me"
        std::optional<Partner> partner;
        std::optional<QDateTime> openInvite;
        QStringList cheersIn;
        bool cheeredToday = false;
        bool operator==(const Partnership &other) const = default;
    };
    // The reply of an invite.
    struct Invite
    {
        std::optional<QString> code;
        std::optional<QString> link;
    };

    struct Parts
    {
        SocialRequest::Link link;
        TodayStore &today;
        const KeptDays &keptDays;
    };

    // Reads a partnership reply (pure; outside data); todayKey decides cheeredToday.
    static Partnership read(const QJsonObject &reply, const QString &todayKey);
    static Invite readInvite(const QJsonObject &reply);

    explicit PartnerClient(Parts parts, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    bool signedOut() const { return m_status.signedOut; }
    const std::optional<Partner> &partner() const { return m_partner; }
    bool linked() const { return m_linked; }
    bool myCheers() const { return m_myCheers; }
    const std::optional<QDateTime> &openInvite() const { return m_openInvite; }
    const QStringList &cheersIn() const { return m_cheersIn; }
    bool cheeredToday() const { return m_cheeredToday; }
    const std::optional<QString> &code() const { return m_code; }
    const std::optional<QString> &link() const { return m_link; }
    const std::optional<SocialError> &error() const { return m_status.error; }

    QCoro::Task<> refresh();
    // Sends the user's last seven days, oldest first, and the current streak.
    QCoro::Task<> shareMyDays();
    QCoro::Task<> invite(QString name);
    // The inviter's name for a code; changes no state of its own.
    QCoro::Task<std::optional<QString>> lookUp(QString code);
    QCoro::Task<> join(QString code, QString name);
    QCoro::Task<> cheer();
    QCoro::Task<> setCheers(bool on);
    QCoro::Task<> markCheersSeen();
    QCoro::Task<> leave();

    // The snapshot shareMyDays() sends.
    QJsonObject snapshot() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<std::optional<QJsonObject>> request(QByteArray method, QString path,
                                                    std::optional<QJsonObject> body = {});
    void apply(const QJsonObject &reply);

    Parts m_parts;
    bool m_loading = false;
    std::optional<Partner> m_partner;
    bool m_linked = false;
    bool m_myCheers = false;
    std::optional<QDateTime> m_openInvite;
    QStringList m_cheersIn;
    bool m_cheeredToday = false;
    std::optional<QString> m_code;
    std::optional<QString> m_link;
    SocialRequest::Status m_status;
};
