#pragma once

#include "AppModel.h"
#include "Celebrations.h"
#include "CompanionHeader.h"
#include "DayRhythm.h"
#include "DesignSystem.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "FakePortalSetting.h"
#include "FakeWakeEvents.h"
#include "GemsModel.h"
#include "HomeEvents.h"
#include "HomeWindowController.h"
#include "KeptDays.h"
#include "LevelBadgeModel.h"
#include "LiveIsland.h"
#include "MainMenuModel.h"
#include "MemoryDefaults.h"
#include "Page.h"
#include "PageViews.h"
#include "PlanPickerModel.h"
#include "QmlHarness.h"
#include "RankPresenter.h"
#include "SidebarDay.h"
#include "StatFacts.h"
#include "StatPresenter.h"
#include "StatTalk.h"
#include "SystemAppearance.h"
#include "TempHome.h"
#include "TodayStore.h"
#include "VellmoraPickerModel.h"
#include "Typography.h"
#include "Vellmoras.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;

// The home window over a whole set of the models and services it binds to, fakes where the app has the desktop's,
// and the helpers its tests share.

// The items of a scene with this object name, in drawing order, delegates of repeaters included.
inline QList<QQuickItem *> itemsNamed(QQuickItem *from, const QString &name)
{
    QList<QQuickItem *> found;
    if (!from)
        return found;
    if (from->objectName() == name)
        found << from;
    for (QQuickItem *child : from->childItems())
        found << itemsNamed(child, name);
    return found;
}

// A page's view of a test's own, written into the folder: an item of that type, named, that declares the view model
// and holds the extra QML given.
inline QUrl probeView(const QTemporaryDir &folder, const QString &name, const QByteArray &type = "Item",
                      const QByteArray &extra = {})
{
    QFile file(folder.filePath(name + u".qml"_s));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("import QtQuick\n" + type + " { objectName: \"" + name.toUtf8() +
               "\"; required property QtObject viewModel\n " + extra + " }\n");
    return QUrl::fromLocalFile(file.fileName());
}

// Keeps what the stat sheet's talk button hands over.
struct HandedStats : StatTalk
{
    QList<StatHandOver> handed;
    void talkThrough(const StatHandOver &handOver) override { handed.append(handOver); }
};

struct HomeWindowRig
{
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design{defaults, motion};
    AppModel model{defaults, QUrl(u"http://127.0.0.1:9"_s)};
    FakePortalSetting colorScheme;
    SystemAppearance system{colorScheme};
    HomeEvents events;
    StatPresenter stats;
    RankPresenter ranks;
    MainMenuModel menu;
    PageViews pages;
    PlanPickerModel picker{model};
    TempHome home;
    FakeClock clock{QDateTime(QDate(2026, 1, 15), QTime(12, 0))};
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    KeptDays keptDays{defaults, clock, today};
    LiveIsland island{clock};
    FakeWakeEvents wake;
    DayRhythm rhythm{{clock, defaults, today, island, wake, {}}, {}};
    SidebarDay day{{clock, today, rhythm, essence}};
    GemsModel gems{model};
    LevelBadgeModel levelBadge{essence, defaults, ranks};
    Celebrations celebrations{defaults, clock};
    VellmoraPickerModel figures{model};
    Vellmoras vellmoras{defaults, [] { return 0.0; }};
    CompanionHeader companion{vellmoras, defaults};
    StatFacts statFacts{today, keptDays, essence, clock};
    HandedStats talk;
    QmlHarness harness;
    HomeWindowController controller{{harness.engine(), model, defaults, system, events, stats, ranks, menu, pages, day,
                                     celebrations, companion, essence, statFacts, talk}};

    // The view goes before the controller's models it is bound to.
    ~HomeWindowRig() { harness.unload(); }

    // The home window's view over this rig's model, menu bar and events; null when it did not load.
    QObject *loadView() { return harness.load(HomeWindowController::viewUrl(), controller.viewProperties()); }

    // The view models the probe views below are built with.
    QObject guardProbe;
    QObject barProbe;
    QObject plansProbe;

    // Gives the guard page a view of the test's own, written into the folder, built with guardProbe. False when
    // the file could not be written.
    bool giveTheGuardPageAProbe(const QTemporaryDir &folder)
    {
        QFile file(folder.filePath(u"ProbePage.qml"_s));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("import QtQuick\nItem { objectName: \"probePage\"; required property QtObject viewModel }\n");
        file.close();
        pages.add(Page::Id::GuardPage, PageView<QObject>{QUrl::fromLocalFile(file.fileName())}, guardProbe);
        return true;
    }
};

// What the home window's tests share: the rig by its short name and the app's own faces, registered once before the
// first test function, so that texts take the widths and heights they take in the app.
class HomeWindowTest : public QObject
{
    Q_OBJECT

protected:
    using Rig = HomeWindowRig;

private Q_SLOTS:
    void initTestCase() { Typography::registerFonts(); }
};
