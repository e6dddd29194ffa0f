#pragma once

#include "GuideManifest.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>
#include <stop_token>

class BoardStore;
class Clock;
class Defaults;
class QNetworkAccessManager;
class RequestAuthoriser;

// The guides: the catalog the user can add from (the bundled list, then the maker's once fetched), the guides
// added to this computer with the board lists they brought, and the answers to their journal questions. One
// instance made by the composition root, on the GUI thread; installed guides and answers are written whole after
// every change.
class GuideStore : public QObject
{
    Q_OBJECT

public:
    enum class Source { Bundled, Server };
    Q_ENUM(Source)

    // One added guide.
    struct Installed
    {
        GuideManifest manifest;
        QDateTime at;
        bool personaOn = false;
        bool journalOn = true;
        QStringList columns;          // the board lists made when it was added, in the order made
        std::optional<bool> approved; // found in the latest server catalog; absent when added from the bundle since
        bool operator==(const Installed &other) const = default;

        static std::optional<Installed> fromJson(const QJsonValue &json, QString *error = nullptr);
        QJsonObject toJson() const;
    };

    struct Services
    {
        Defaults &defaults;
        Clock &clock;
        QNetworkAccessManager &network;
        RequestAuthoriser &authoriser;
        BoardStore &board;
        QUrl server;
        QString bundledPath; // the bundled catalog, ":/guides/guides.json" in the app
    };

    static const QString installedKey; // "guidesInstalled"
    static const QString answersKey;   // "guideAnswers"
    static constexpr std::chrono::seconds timeout{15};

    explicit GuideStore(Services services, QObject *parent = nullptr);

    const QList<GuideManifest> &catalog() const { return m_catalog; }
    const QList<Installed> &installed() const { return m_installed; }
    Source source() const { return m_source; }
    // A fetch of the catalog failed; the page says so until a fetch succeeds or the server turns the catalog off.
    bool unreachable() const { return m_unreachable; }
    const QMap<QString, QString> &answers() const { return m_answers; }

    // Fetches the server's catalog. A stop request ends it silently: nothing changes and nothing is logged.
    QCoro::Task<> refresh(std::stop_token stop = {});

    std::optional<Installed> installedGuide(const QString &slug) const;
    void install(const GuideManifest &manifest);
    void remove(const QString &slug, bool takeCards);
    void setPersona(const QString &slug, bool on);
    void setJournal(const QString &slug, bool on);
    void update(const GuideManifest &manifest);
    std::optional<GuideManifest> newer(const QString &slug) const;

    // Today's answer to a question, or the empty text.
    QString answer(const QString &slug, bool evening, int index) const;
    // Stores today's answer as typed; an empty text removes it. The whole map is written, as compact JSON data
    // like the day store's records, since it is rewritten at every keystroke and grows by the day.
    void setAnswer(const QString &slug, bool evening, int index, const QString &text);
    // "day|slug|am or pm|index" for today's local day.
    QString answerKey(const QString &slug, bool evening, int index) const;

    // The installed guides whose questions are on and that have questions for that half of the day.
    QList<GuideManifest> journaling(bool evening) const;

    // The first voice-on guide's voice for the companion: as {"slug", "version"} when the maker approved it, or as
    // a context text otherwise (and always for a call). Nothing in support care.
    std::optional<QJsonObject> reference(const std::optional<QString> &support) const;
    std::optional<QString> lead(const std::optional<QString> &support, bool forCall) const;

    // The bundled catalog read from path, each cleaned; empty (with a log line) when it is missing or unreadable.
    static QList<GuideManifest> bundled(const QString &path);
    // The catalog reply's guides: nothing when the body is not an object, or "guides" holds a bad manifest;
    // code is set to "code" when the reply has one.
    struct CatalogReply
    {
        std::optional<QList<GuideManifest>> guides;
        std::optional<QString> code;
    };
    static std::optional<CatalogReply> decodeCatalog(const QByteArray &body);
    // The address that records an add or a removal; none for a slug that cannot be one path segment.
    static std::optional<QUrl> installUrl(const QUrl &server, const QString &slug);

Q_SIGNALS:
    void catalogChanged();
    void installedChanged();
    void answersChanged();

private:
    void save();
    void writeAnswers(const QString &changedKey);
    void recomputeApprovals();
    QCoro::Task<> record(QString slug, bool installing);
    Installed *find(const QString &slug);
    const Installed *firstVoice() const;

    Services m_services;
    QList<GuideManifest> m_catalog;
    QList<Installed> m_installed;
    Source m_source = Source::Bundled;
    bool m_unreachable = false;
    QMap<QString, QString> m_answers;
    // The answers of the days before m_settledDay, written as JSON members: see writeAnswers.
    std::optional<QString> m_settledDay;
    QByteArray m_settledMembers;
};
