#pragma once

#include "DayStations.h"
#include "LevelBadgeModel.h"
#include "ZovozCardModel.h"

#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class Celebrations;
class Clock;
class Defaults;
class DayRhythm;
class EssenceLedger;
class KeptDays;
class PrayerStore;
class StatPresenter;
class Timer;
class TodayStore;

// The rules of the day picture: today's seven stations on the arc from 06:00 to the evening, where "now" stands on
// it, the next station with its Start button, the popover a station opens (one at a time) and the side column's
// Ridid ring, level and streak and essence chips. While shown, "now" moves once a minute, and every part of today
// getting done raises the full-day moment.
class DayPictureModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    // Each station: {id, label, symbol, at, done, detail, progress, popover (a Popover), next}, label and detail
    // translated.
    // The stations and "now" tell of a change only when they change, as the arc's shapes and dots are drawn anew then.
    Q_PROPERTY(QVariantList stations READ stations NOTIFY stationsChanged)
    Q_PROPERTY(int stationCount READ stationCount CONSTANT)
    Q_PROPERTY(double fraction READ fraction NOTIFY fractionChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString count READ count NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString line READ line NOTIFY changed)
    Q_PROPERTY(QString startSymbol READ startSymbol NOTIFY changed)
    Q_PROPERTY(bool hasScore READ hasScore NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(QString band READ band NOTIFY changed)
    Q_PROPERTY(QString ringTip READ ringTip NOTIFY changed)
    Q_PROPERTY(QString streak READ streak NOTIFY changed)
    Q_PROPERTY(bool streakLit READ streakLit NOTIFY changed)
    Q_PROPERTY(QString streakTip READ streakTip NOTIFY changed)
    Q_PROPERTY(QString essence READ essence NOTIFY changed)
    Q_PROPERTY(QString essenceTip READ essenceTip NOTIFY changed)
    Q_PROPERTY(QString openId READ openId NOTIFY openIdChanged)
    // The open popover's station in the list, -1 with none open, and what it shows.
    Q_PROPERTY(int openIndex READ openIndex NOTIFY openIdChanged)
    Q_PROPERTY(Popover openPopover READ openPopover NOTIFY openIdChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(ZovozCardModel *checkin READ checkin CONSTANT)
    Q_PROPERTY(QStringList taskTexts READ taskTexts NOTIFY changed)
    Q_PROPERTY(QList<bool> taskDone READ taskDone NOTIFY changed)
    Q_PROPERTY(QList<bool> taskTickable READ taskTickable NOTIFY changed)
    Q_PROPERTY(QStringList taskPlaceholders READ taskPlaceholders CONSTANT)
    Q_PROPERTY(LevelBadgeModel *levelBadge READ levelBadge CONSTANT)

public:
    // What a station's dot opens over the arc.
    enum class Popover { None, Checkin, Tasks, Practice };
    Q_ENUM(Popover)

    static constexpr int taskRows = 3;

    // All outlive this.
    struct Services
    {
        TodayStore &today;
        EssenceLedger &essence;
        DayRhythm &rhythm;
        PrayerStore &prayers;
        KeptDays &kept;
        Celebrations &celebrations;
        StatPresenter &stats;
        LevelBadgeModel &levelBadge;
        Defaults &defaults;
        Clock &clock;
    };

    explicit DayPictureModel(Services services, QObject *parent = nullptr);
    ~DayPictureModel() override;

    const QList<DayStations::Station> &stationList() const { return m_stations; }
    QVariantList stations() const;
    static int stationCount() { return DayStations::count; }
    double fraction() const { return m_fraction; }
    bool hasNext() const { return m_next.has_value(); }
    // The next station's id; empty when every station is done.
    QString nextId() const;
    QString count() const;
    QString title() const;
    QString line() const;
    QString startSymbol() const;
    bool hasScore() const { return m_score.has_value(); }
    int score() const { return m_score.value_or(0); }
    QString band() const;
    QString ringTip() const;
    QString streak() const;
    bool streakLit() const { return m_streakDays >= 1; }
    QString streakTip() const;
    QString essence() const;
    QString essenceTip() const;
    QString openId() const { return m_openId; }
    int openIndex() const;
    Popover openPopover() const;
    static Popover popover(DayStations::Opens opens);
    bool shown() const { return m_shown; }
    // Shown, "now" moves once a minute and a day that gets full is celebrated; the first drawing only looks.
    void setShown(bool shown);
    ZovozCardModel *checkin() { return &m_checkin; }
    QStringList taskTexts() const;
    QList<bool> taskDone() const;
    // A task without text cannot be ticked.
    QList<bool> taskTickable() const;
    QStringList taskPlaceholders() const;
    LevelBadgeModel *levelBadge() const { return &m_services.levelBadge; }

    // In an arc of that size: the curve up to a parameter (the whole road at 1, the travelled road at the fraction),
    // the sky under it and one point of it.
    Q_INVOKABLE static QPolygonF curve(qreal width, qreal height, qreal to);
    Q_INVOKABLE static QPolygonF sky(qreal width, qreal height, qreal to);
    Q_INVOKABLE static QPointF point(qreal width, qreal height, qreal at);

    // A station's dot or the Start button: presents the dawn or evening panel, shows the journal, or opens the
    // station's popover with its check-in draft loaded afresh from today's; an unknown id does nothing.
    Q_INVOKABLE void open(const QString &id);
    Q_INVOKABLE void start();
    // The open popover is dismissed.
    Q_INVOKABLE void close();
    // The check-in popover's Save: writes the draft once every axis is rated, then closes.
    Q_INVOKABLE void saveCheckin();
    Q_INVOKABLE void toggleTask(int index);
    Q_INVOKABLE void editTask(int index, const QString &text);
    Q_INVOKABLE void pray();
    Q_INVOKABLE void breathe();
    Q_INVOKABLE void showZovoz();
    Q_INVOKABLE void showStreak();
    Q_INVOKABLE void showEssence();

Q_SIGNALS:
    void changed();
    void stationsChanged();
    void fractionChanged();
    void openIdChanged();
    void shownChanged();

private:
    void refresh();
    void setOpenId(const QString &id);
    QList<TodayTask> tasks() const;

    Services m_services;
    ZovozCardModel m_checkin;
    std::unique_ptr<Timer> m_minute;
    QList<DayStations::Station> m_stations;
    std::optional<qsizetype> m_next;
    double m_fraction = 0;
    std::optional<int> m_score;
    int m_streakDays = 0;
    bool m_keptToday = false;
    bool m_allDone = false;
    bool m_shown = false;
    QString m_openId;
};
