#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Clock;
class Defaults;
class TodayStore;

// The user's dharma statement in their own words, the earlier wordings it replaced, and an optional pivot season
// (a time of transition with its phase and three lists), kept under "dharma". From the day store's Evening closes
// it counts the evidence of the last days, and it gives the companion its lines about all of it.
class DharmaStore : public QObject
{
    Q_OBJECT

public:
    struct Draft
    {
        QString text;
        QDateTime at; // when this wording was replaced
        bool operator==(const Draft &other) const = default;
    };
    enum class Phase { Ending, Between, Beginning };
    Q_ENUM(Phase)
    // The season's three lists.
    enum class List { Outgrowing, Holding, Emerging };
    Q_ENUM(List)
    struct Season
    {
        QDateTime since;
        Phase phase = Phase::Between;
        QStringList outgrowing;
        QStringList holding;
        QStringList emerging;
        bool operator==(const Season &other) const = default;
    };
    struct Evidence
    {
        int kept = 0;
        int half = 0;
        int letGo = 0;
        int forTheWork = 0;
        int forWhatItGot = 0;
        bool operator==(const Evidence &other) const = default;
    };

    static const QString key; // "dharma"
    static constexpr int evidenceDays = 30;

    // Loads the stored record. An unreadable one leaves everything empty and is set aside (StoredJson) before the
    // first write can replace it. localeName picks the style of the season's date in the companion's line.
    DharmaStore(Defaults &defaults, const Clock &clock, const TodayStore &today, QString localeName,
                QObject *parent = nullptr);

    static QString rawValue(Phase phase);
    static std::optional<Phase> phase(const QString &raw);
    // "An ending", "The in-between", "A new beginning", untranslated.
    static QString label(Phase phase);

    QString statement() const { return m_statement; }
    // Oldest first.
    QList<Draft> drafts() const { return m_drafts; }
    std::optional<Season> season() const { return m_season; }

    // Makes the text, trimmed of white space and line breaks, the statement; the old one becomes the newest draft.
    // The same words again change and write nothing.
    void saveStatement(const QString &text);

    // Replaces the season, or ends it with none; saved at once.
    void setSeason(const std::optional<Season> &season);
    // A new season from now, in between, with empty lists.
    void startSeason();
    void endSeason() { setSeason(std::nullopt); }
    // Without a season these change nothing (the record is written again as it is).
    void setPhase(Phase phase);
    QStringList list(List which) const;
    // Appends the text trimmed of white space and line breaks; false when nothing is left of it or there is no
    // season, and then nothing changes.
    bool addItem(List which, const QString &text);
    // Removes the entry at that position; others keep their order.
    void removeItem(List which, int index);

    // The Evening outcomes of the `days` local days ending with the day of now.
    Evidence evidence(int days, const QDateTime &now) const;
    // The statement line, the evidence line and the season line, each only when it has something to say.
    QStringList leads() const;

Q_SIGNALS:
    void statementChanged();
    void seasonChanged();

private:
    void load();
    void save();
    void setList(List which, const QStringList &items);

    Defaults &m_defaults;
    const Clock &m_clock;
    const TodayStore &m_today;
    QString m_localeName;
    QString m_statement;
    QList<Draft> m_drafts;
    std::optional<Season> m_season;
};
