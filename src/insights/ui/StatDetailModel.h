#pragma once

#include "ShareStreakModel.h"
#include "StreakCalendarModel.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ChartPoints;
class Clock;
class EssenceLedger;
class KeptDays;

class TodayStore;

// The detail of a stat inside its sheet: the three figures, the chart's series, domain, bars and point
// size, the line shown while the chart is empty and the line under it, for the stat's kind ("zovoz", "essence",
// "inner" or "authenticity") over its range of days. The sheet binds its kind and range here; everything is read
// again from the stores whenever they change, and the view only binds.
class StatDetailModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(int range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(Section section READ section NOTIFY kindChanged)
    Q_PROPERTY(double chartHeight READ chartHeight NOTIFY kindChanged)
    Q_PROPERTY(QVariantList figures READ figures NOTIFY detailChanged)
    Q_PROPERTY(QDateTime xFrom READ xFrom NOTIFY detailChanged)
    Q_PROPERTY(QDateTime xTo READ xTo NOTIFY detailChanged)
    Q_PROPERTY(double yFrom READ yFrom NOTIFY detailChanged)
    Q_PROPERTY(double yTo READ yTo NOTIFY detailChanged)
    Q_PROPERTY(int yTicks READ yTicks NOTIFY detailChanged)
    Q_PROPERTY(ChartPoints *points READ points CONSTANT)
    Q_PROPERTY(ChartPoints *secondPoints READ secondPoints CONSTANT)
    Q_PROPERTY(ChartPoints *rule READ rule CONSTANT)
    Q_PROPERTY(double pointSize READ pointSize NOTIFY detailChanged)
    Q_PROPERTY(QVariantList bars READ bars NOTIFY detailChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY detailChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY detailChanged)
    Q_PROPERTY(QString note READ note NOTIFY detailChanged)
    Q_PROPERTY(bool noteIsFootnote READ noteIsFootnote NOTIFY kindChanged)
    Q_PROPERTY(QString dayFormat READ dayFormat CONSTANT)
    Q_PROPERTY(double dusa READ dusa NOTIFY detailChanged)
    Q_PROPERTY(double orlin READ orlin NOTIFY detailChanged)
    Q_PROPERTY(int balance READ balance NOTIFY detailChanged)
    Q_PROPERTY(StreakCalendarModel *calendar READ calendar CONSTANT)
    Q_PROPERTY(ShareStreakModel *share READ share CONSTANT)
    Q_PROPERTY(QVariantList momentumRows READ momentumRows NOTIFY detailChanged)

public:
    // Which detail is shown; None for a kind without a chart.
    enum class Section { None = -1, Ridid, Essence, Inner, Authenticity };
    Q_ENUM(Section)

    // The stores and the clock outlive this.
    // share is the streak's share, none where the streak is not shared; it outlives this.
    StatDetailModel(const TodayStore &today, const KeptDays &kept, const EssenceLedger &essence, const Clock &clock,
                    ShareStreakModel *share = nullptr, QObject *parent = nullptr);

    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    int range() const { return m_range; }
    void setRange(int days);
    static Section sectionOf(const QString &kind);
    Section section() const { return m_section; }
    double chartHeight() const;

    // Each figure as {label, value, hint}, translated.
    QVariantList figures() const { return m_figures; }
    QDateTime xFrom() const { return m_xFrom; }
    QDateTime xTo() const { return m_xTo; }
    double yFrom() const { return m_yFrom; }
    double yTo() const { return m_yTo; }
    // The value axis' tick marks, every step of the scale's whole steps included.
    int yTicks() const { return m_yTicks; }
    // The Ridid scores or the positive feelings; the negative feelings; the Ridid average's rule across the chart.
    ChartPoints *points() const { return m_points; }
    ChartPoints *secondPoints() const { return m_secondPoints; }
    ChartPoints *rule() const { return m_rule; }
    // The points' diameter.
    double pointSize() const { return m_pointSize; }
    // Each bar as {left, width, height}, fractions of the plot area.
    QVariantList bars() const { return m_bars; }
    bool empty() const { return m_empty; }
    QString emptyText() const;
    QString note() const { return m_note; }
    // The line under the chart is a footnote (smaller and fainter) for all but the essence's latest credit.
    bool noteIsFootnote() const { return m_section != Section::Essence; }
    // The axis' date format: the interface locale's short date without its year.
    static QString dayFormat();
    double dusa() const { return m_dusa; }
    double orlin() const { return m_orlin; }
    int balance() const { return m_balance; }
    // The streak's calendar, worked out while the kind is "streak".
    StreakCalendarModel *calendar() const { return m_calendar; }
    ShareStreakModel *share() const { return m_share; }
    // The momentum detail's rows while the kind is "momentum" (MomentumRows::rows), else none.
    QVariantList momentumRows() const { return m_momentumRows; }

Q_SIGNALS:
    void kindChanged();
    void rangeChanged();
    void detailChanged();

private:
    void refresh();
    void showRidid();
    void showEssence();
    void showInner();
    void showAuthenticity();

    const TodayStore &m_today;
    const EssenceLedger &m_essence;
    const Clock &m_clock;
    StreakCalendarModel *m_calendar;
    ShareStreakModel *m_share;
    QVariantList m_momentumRows;
    QString m_kind;
    Section m_section = Section::None;
    int m_range = 30;

    QVariantList m_figures;
    QDateTime m_xFrom;
    QDateTime m_xTo;
    double m_yFrom = 0;
    double m_yTo = 1;
    int m_yTicks = 5;
    ChartPoints *m_points;
    ChartPoints *m_secondPoints;
    ChartPoints *m_rule;
    double m_pointSize = 0;
    QVariantList m_bars;
    bool m_empty = true;
    QString m_note;
    double m_dusa = 0;
    double m_orlin = 0;
    int m_balance = 0;
};
