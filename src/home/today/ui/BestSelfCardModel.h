#pragma once

#include "DayScore.h"
#include "DayScoreModel.h"
#include "VisionImages.h"
#include "VisionStore.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

class DayPanels;
class DharmaStore;
class Defaults;
class HabitStore;
class StatPresenter;
class TodayStore;
class YouStore;

// The best-self card: who the user wants to be (the dharma statement, or a line made from the first goal) and their
// values beside what today shows: the day score against the usual one with the week's bars and the breakdown, a
// line of what has been logged, the newest vision picture as a medallion, and up to three open steps that would add
// the most points, each leading where that step is done. It stores nothing; everything follows the stores. Its
// model sits with the views, as it hands them the day score views' model. GUI thread.
class BestSelfCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    // Who the user wants to be; empty while there is neither a statement nor a goal.
    Q_PROPERTY(QString bestLine READ bestLine NOTIFY changed)
    Q_PROPERTY(bool named READ named NOTIFY changed)
    // The values joined with " · " in capitals; empty without values.
    Q_PROPERTY(QString values READ values NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    // The road's filled share, 0 to 1, and the usual score's place on it.
    Q_PROPERTY(double scoreFraction READ scoreFraction NOTIFY changed)
    Q_PROPERTY(bool hasUsual READ hasUsual NOTIFY changed)
    Q_PROPERTY(double usualFraction READ usualFraction NOTIFY changed)
    Q_PROPERTY(QString usualHelp READ usualHelp NOTIFY changed)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY changed)
    // "· " and how today stands against the usual score; empty without a usual score.
    Q_PROPERTY(QString comparison READ comparison NOTIFY changed)
    Q_PROPERTY(QString nowLine READ nowLine NOTIFY changed)
    // The newest vision picture's file name; empty when there is none or its stored name is not a bare file name.
    Q_PROPERTY(QString medallionName READ medallionName NOTIFY medallionChanged)
    Q_PROPERTY(QString medallionHelp READ medallionHelp NOTIFY changed)
    // One map per open step: id, number (from 1), symbol, title (translated) and points.
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(DayScoreModel *scoreModel READ scoreModel CONSTANT)
    Q_PROPERTY(VisionImages *images READ images CONSTANT)

public:
    struct Services
    {
        const TodayStore &today;
        HabitStore &habits;
        const YouStore &you;
        const DharmaStore &dharma;
        const VisionStore &vision;
        VisionImages &images; // the medallion's picture, decoded off the GUI thread
        DayPanels &panels;    // the dawn and evening panels
        StatPresenter &stats;
        Defaults &defaults; // the page the home window shows
    };

    struct Step
    {
        QString id;
        QString title; // the part's hint, untranslated
        int points = 0;
        bool operator==(const Step &other) const = default;
    };

    static constexpr int maxSteps = 3;

    explicit BestSelfCardModel(Services services, QObject *parent = nullptr);

    QString bestLine() const;
    bool named() const { return !bestLine().isEmpty(); }
    QString values() const;
    int score() const;
    double scoreFraction() const { return score() / 100.0; }
    bool hasUsual() const { return usual().has_value(); }
    double usualFraction() const { return usual().value_or(0) / 100.0; }
    QString usualHelp() const;
    QString pointsText() const;
    QString comparison() const;
    QString nowLine() const;
    QString medallionName() const { return medallionName(m_services.vision.items()); }
    QString medallionHelp() const;
    QVariantList steps() const;
    DayScoreModel *scoreModel() { return &m_scoreModel; }
    VisionImages *images() const { return &m_services.images; }

    // The open parts, largest remaining points first (a stable sort, so equal ones keep the parts' order), at most
    // three.
    QList<Step> stepList() const;
    // The points a part still lacks: its worth less its earned points.
    static int remaining(const DayScorePart &part);
    // The symbol of a part's step.
    static QString symbol(const QString &partId);
    // The file of the first (newest) item when it is a bare name inside the vision folder, else empty.
    static QString medallionName(const QList<VisionStore::Item> &items);

    // Leads where the part's step is done: the dawn or evening panel, the Ridid detail, or a page.
    void go(const QString &partId);
    // The step tile at the index was pressed.
    Q_INVOKABLE void openStep(int index);
    // The medallion: the vision page once the user has named who they want to be, else the dharma page.
    Q_INVOKABLE void openMedallion();
    Q_INVOKABLE void writeDharma();
    // The page redraws.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    void medallionChanged();

private:
    std::optional<int> usual() const;
    void forgetUsual() { m_usual.reset(); }
    void itemsChanged();

    Services m_services;
    DayScore m_dayScore;
    DayScoreModel m_scoreModel;
    QString m_medallion;
    // The usual score reads thirty days of records and is read by several of the card's texts: kept for its day until
    // the records or habits change.
    mutable std::optional<std::pair<QString, std::optional<int>>> m_usual;
};
