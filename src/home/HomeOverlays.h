#pragma once

#include "StatPresenter.h"
#include "StatTalk.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class Celebrations;
class EssenceLedger;
class RankPresenter;
class StatFacts;

// What the root view's three overlays show, in drawing order: the open stat detail, the current celebration
// moment and the rank sheet. Each is raised by its own presenter; the overlays read them here and close them here.
class HomeOverlays : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString stat READ stat NOTIFY statChanged)
    Q_PROPERTY(QString statTitle READ statTitle NOTIFY statChanged)
    Q_PROPERTY(bool statRanges READ statRanges NOTIFY statChanged)
    Q_PROPERTY(int range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(QVariantList rangeChoices READ rangeChoices CONSTANT)
    Q_PROPERTY(bool rankOpen READ rankOpen NOTIFY rankOpenChanged)
    Q_PROPERTY(QVariantMap moment READ moment NOTIFY momentChanged)

public:
    using StatKind = StatPresenter::StatKind;

    // Where one ray of a moment's burst sits: its length, the distance of its middle from the centre, its opacity.
    struct Ray
    {
        qreal length = 0;
        qreal distance = 0;
        qreal opacity = 0;

        bool operator==(const Ray &) const = default;
    };

    static constexpr int initialRange = 30;

    // What the overlays show and act on, and where a stat goes to be talked through; all outlive this.
    struct Parts
    {
        StatPresenter &stats;
        RankPresenter &ranks;
        Celebrations &celebrations;
        EssenceLedger &essence;
        const StatFacts &facts;
        StatTalk &talk;
    };

    explicit HomeOverlays(Parts parts, QObject *parent = nullptr);

    // A stat's stored name ("zovoz", "essence", …) and back; a name outside the six gives none.
    static std::optional<StatKind> kindNamed(const QString &name);
    static QString nameOf(StatKind kind);
    // The English title of a stat's sheet.
    static QString titleOf(StatKind kind);
    // Whether a stat's sheet offers the choice of 7, 30 or 90 days.
    static bool offersRanges(StatKind kind);
    static Ray ray(bool burst, bool big);

    // The caption of a stat tile with each word capitalised, as its tooltip names it ("ESSENCE" gives "Essence").
    Q_INVOKABLE static QString tipCaption(const QString &caption);
    // The English tooltip of a stat tile: "See your " and the caption as above, then " line".
    Q_INVOKABLE static QString statTip(const QString &caption);
    Q_INVOKABLE static QVariantMap rayOf(bool burst, bool big);

    // Opens the detail of the stat of this name over the window; replaces one already open.
    Q_INVOKABLE void showStat(const QString &name);
    Q_INVOKABLE void closeStat();
    // The sheet's talk button: hands the open stat (its kind, English title and facts over the chosen range) to the
    // companion after closing the sheet; the conversation opens on the chat page.
    Q_INVOKABLE void talkThroughStat();
    Q_INVOKABLE void closeRank();
    // The user tapped the moment away.
    Q_INVOKABLE void dismissMoment();
    // The celebration layer came on screen or left it. While it is on screen the essence total goes to the
    // celebrations, at once and at every change, so a level rise is celebrated where the user sees it.
    Q_INVOKABLE void setCelebrationsShown(bool shown);

    QString stat() const;
    QString statTitle() const;
    bool statRanges() const;
    int range() const { return m_range; }
    void setRange(int days);
    static QVariantList rangeChoices();
    bool rankOpen() const;
    // The current moment (id, symbol, title, line, big), its texts translated; empty while there is none.
    QVariantMap moment() const;

Q_SIGNALS:
    void statChanged();
    void rangeChanged();
    void rankOpenChanged();
    void momentChanged();

private:
    StatPresenter &m_stats;
    RankPresenter &m_ranks;
    Celebrations &m_celebrations;
    EssenceLedger &m_essence;
    const StatFacts &m_facts;
    StatTalk &m_talk;
    int m_range = initialRange;
    bool m_celebrationsShown = false;
    std::optional<qint64> m_fedTotal;
};
