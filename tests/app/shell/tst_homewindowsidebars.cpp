#include "AccountPages.h"
#include "DayRhythm.h"
#include "EssenceLedger.h"
#include "HomeWindowRig.h"
#include "InsightsViews.h"
#include "NavFormat.h"
#include "SettingsPages.h"
#include "SidebarStatus.h"
#include "StatPresenter.h"
#include "TestMain.h"
#include "TodayStore.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

// What the home window's sidebars show: the status line, the gems, the essence and level, the figures, the day
// card and the companion's header.
class TestHomeWindowSidebars : public HomeWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // The foot of each sidebar shows the look's line until a lock runs, then when the lock ends.
    void sidebarStatusFollowsTheLock_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("idle");
        QTest::newRow("spaces") << false << u"Quibra"_s;
        QTest::newRow("classic") << true << u"Vellmora on \u00b7 Ctrl+Alt+Space"_s;
    }
    void sidebarStatusFollowsTheLock()
    {
        QFETCH(bool, classic);
        QFETCH(QString, idle);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QTRY_VERIFY(rig.harness.find(u"sidebarStatus"_s));
        QObject *line = rig.harness.find(u"sidebarStatus"_s);
        QCOMPARE(line->property("text").toString(), idle);
        const QDateTime until = rig.clock.now().addSecs(3600);
        rig.model.setLockedUntil(until);
        QCOMPARE(line->property("text").toString(), SidebarStatus::lockLine(until).value());
        QVERIFY(line->property("text").toString().startsWith(u"Locked until "_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Each sidebar shows the gems it is given: the flush chip in the spaces sidebar, the framed row in the classic one.
    void sidebarsShowTheGems_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("spaces") << false;
        QTest::newRow("classic") << true;
    }
    void sidebarsShowTheGems()
    {
        QFETCH(bool, classic);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.model.setSignedIn(true);
        rig.model.setCreditBalance(75);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        rig.pages.setGems(AccountPages::sidebarGems(), rig.gems);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QObject *gems = rig.harness.find(u"sidebarGems"_s);
        QVERIFY(gems);
        QCOMPARE(gems->property("chip").toBool(), !classic);
        QCOMPARE(gems->property("bare").toBool(), !classic);
        QObject *figure = rig.harness.find(classic ? u"rowCount"_s : u"chipBalance"_s);
        QVERIFY(figure);
        QCOMPARE(figure->property("text").toString(), classic ? u"75 gems"_s : u"75"_s);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Each sidebar's essence figure shows nothing for the total it opens with, and "+n" over its top trailing corner
    // when the total rises.
    void sidebarsFloatTheEssenceGain_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("spaces") << false;
        QTest::newRow("classic") << true;
    }
    void sidebarsFloatTheEssenceGain()
    {
        QFETCH(bool, classic);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        rig.essence.earn(EssenceKind::journalEntrySaved, u"Journal"_s);
        QVERIFY(rig.essence.total() > 0);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QVERIFY(QTest::qWaitForWindowExposed(rig.harness.window()));
        QList<QQuickItem *> gains;
        QTRY_COMPARE((gains = itemsNamed(rig.harness.window()->contentItem(), u"essenceGain"_s)).size(), 1);
        QQuickItem *label = itemsNamed(gains.constFirst(), u"essenceGainLabel"_s).value(0);
        QVERIFY(label);
        QCOMPARE(label->opacity(), 0.0);
        // It sits over the essence figure, at its top trailing corner.
        QQuickItem *stat = gains.constFirst()->parentItem();
        QCOMPARE(stat->objectName(), u"sidebarStat"_s);
        QCOMPARE(stat->property("label").toString(), u"ESSENCE"_s);

        const int before = rig.essence.total();
        rig.essence.earn(EssenceKind::deepReflection, u"Took the SPANE reflection"_s);
        const int gain = rig.essence.total() - before;
        QVERIFY(gain > 0);
        QCOMPARE(itemsNamed(label, u"essenceGainText"_s).value(0)->property("text").toString(), u"+%1"_s.arg(gain));
        QVERIFY(label->opacity() > 0.5);
        rig.harness.snapshot(u"sidebar-essence-gain-%1.png"_s.arg(classic ? u"classic"_s : u"spaces"_s));
        QTRY_COMPARE(label->opacity(), 0.0);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // Each sidebar's header shows the level badge in its full form; a click on it opens the rank sheet.
    void sidebarsShowTheLevelBadge_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("spaces") << false;
        QTest::newRow("classic") << true;
    }
    void sidebarsShowTheLevelBadge()
    {
        QFETCH(bool, classic);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        rig.pages.setLevelBadge(InsightsViews::levelBadge(), rig.levelBadge);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem *badge = nullptr;
        QTRY_VERIFY((badge = rig.harness.find<QQuickItem>(u"levelBadge"_s)));
        QVERIFY(!badge->property("compact").toBool());
        QTRY_VERIFY(badge->isVisible() && badge->width() > 0);
        QCOMPARE(rig.harness.find(u"levelBadgeLevel"_s)->property("text").toString(), u"LV 1"_s);
        QTest::mouseClick(window, Qt::LeftButton, {}, badge->mapToScene(QPointF(8, 4)).toPoint());
        QTRY_VERIFY(rig.ranks.open());
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // A click on either figure of either sidebar opens that figure's detail over the window.
    void sidebarFiguresOpenTheirDetail_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kind");
        for (bool classic : {false, true}) {
            const QString name = classic ? u"classic "_s : u"spaces "_s;
            QTest::newRow(qPrintable(name + u"zovoz"_s))
                << classic << 0 << u"Ridid"_s << int(StatPresenter::StatKind::Zovoz);
            QTest::newRow(qPrintable(name + u"essence"_s))
                << classic << 1 << u"Essence"_s << int(StatPresenter::StatKind::Essence);
        }
    }
    void sidebarFiguresOpenTheirDetail()
    {
        QFETCH(bool, classic);
        QFETCH(int, tile);
        QFETCH(QString, title);
        QFETCH(int, kind);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        const QList<QQuickItem *> stats = itemsNamed(window->contentItem(), u"sidebarStat"_s);
        QCOMPARE(stats.size(), 2);
        QQuickItem *stat = stats.at(tile);
        QTRY_VERIFY(stat->width() > 0);
        const QString label = stat->property("label").toString();
        QCOMPARE(itemsNamed(stat, u"statTip"_s).value(0)->property("tip").toString(),
                 u"See your %1 line"_s.arg(label.left(1) + label.mid(1).toLower()));
        // The pointer rests on the figure, its tip about to show; the sheet that opens over it takes the hover,
        // so the tip does not stay over the sheet.
        QObject *tip = itemsNamed(stat, u"statTip"_s).value(0);
        const QPoint centre = stat->mapToScene(QPointF(stat->width() / 2, stat->height() / 2)).toPoint();
        QTest::mouseMove(window, centre);
        QTRY_VERIFY(tip->property("hovering").toBool());
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        QTRY_COMPARE(rig.stats.kind(), StatPresenter::StatKind(kind));
        QTRY_COMPARE(window->findChild<QQuickItem *>(u"statSheet"_s)->opacity(), 1.0);
        QCOMPARE(window->findChild<QQuickItem *>(u"statTitle"_s)->property("text").toString(), title);
        QTRY_VERIFY(!tip->property("hovering").toBool());
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // The day card shows today's intention with the arc at the share of the day that has run and the line that
    // says when the day closes; without an intention "Set it" opens the morning panel. The figures follow the
    // day's score and the essence.
    void dayCardShowsTheDay()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        auto *setIt = rig.harness.find<QQuickItem>(u"setIntention"_s);
        QVERIFY(setIt);
        QTRY_VERIFY(setIt->isVisible() && setIt->width() > 0);
        QVERIFY(!rig.harness.find<QQuickItem>(u"dayArc"_s)->isVisible());
        const QPointF centre = setIt->mapToScene(QPointF(setIt->width() / 2, setIt->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QTRY_COMPARE(rig.rhythm.panel(), DayRhythm::Panel::Dawn);

        rig.rhythm.setEveningMinutes(1320);
        rig.today.setIntention(u"Listen before answering"_s, std::nullopt);
        rig.today.checkIn({{u"stability"_s, 4}, {u"execution"_s, 4}});
        auto *arc = rig.harness.find<QQuickItem>(u"dayArc"_s);
        QTRY_VERIFY(arc->isVisible() && arc->width() > 0);
        QVERIFY(!setIt->isVisible());
        QCOMPARE(rig.harness.find(u"intention"_s)->property("text").toString(), u"Listen before answering"_s);
        auto *fill = rig.harness.find<QQuickItem>(u"dayArcFill"_s);
        auto *dot = rig.harness.find<QQuickItem>(u"dayArcDot"_s);
        QCOMPARE(fill->width(), arc->width() * 0.375);
        QCOMPARE(dot->x() + dot->width() / 2, arc->width() * 0.375);
        const QString status = rig.harness.find(u"dayStatus"_s)->property("text").toString();
        QVERIFY2(status.endsWith(rig.rhythm.eveningLabel()), qPrintable(status));

        const QList<QQuickItem *> stats =
            itemsNamed(rig.harness.find<QQuickItem>(u"companionCard"_s), u"sidebarStat"_s);
        QCOMPARE(stats.size(), 2);
        QCOMPARE(stats.at(0)->property("value").toInt(), *rig.today.zovozScore(rig.today.today(), rig.clock.now()));
        QCOMPARE(stats.at(1)->property("value").toInt(), rig.essence.total());

        // A closed day shows a full arc and how it was closed.
        rig.today.closeDay(TodayOutcome::Kept, QString(), std::nullopt, QString());
        QTRY_COMPARE(fill->width(), arc->width());
        QCOMPARE(rig.harness.find(u"dayStatus"_s)->property("text").toString(), u"Kept"_s);
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // The card's header names the chosen companion and shows a call while one connects or runs, with the brighter
    // glow; the card is rendered in both states.
    void companionHeaderShowsTheCall_data()
    {
        QTest::addColumn<bool>("onCall");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("glow");
        QTest::newRow("ready") << false << u"READY"_s << 8;
        QTest::newRow("call") << true << u"ON A CALL"_s << 16;
    }
    void companionHeaderShowsTheCall()
    {
        QFETCH(bool, onCall);
        QFETCH(QString, status);
        Rig rig;
        rig.model.setOnboarded(true);
        rig.defaults.setText(u"vellmoraGuide"_s, u"owl"_s);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 900);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        auto *name = rig.harness.find<QQuickItem>(u"companionName"_s);
        auto *statusLine = rig.harness.find<QQuickItem>(u"companionStatus"_s);
        QVERIFY(name && statusLine);
        QCOMPARE(name->property("text").toString(), u"Nabu"_s);
        rig.defaults.setText(u"vellmoraNickname"_s, u"Pip"_s);
        QTRY_COMPARE(name->property("text").toString(), u"Pip"_s);

        rig.companion.setOnCall(onCall);
        QTRY_COMPARE(statusLine->property("text").toString(), status);
        QQuickItem *card = rig.harness.find<QQuickItem>(u"companionCard"_s);
        const QList<QQuickItem *> orbs = itemsNamed(card, u"companionOrb"_s);
        QCOMPARE(orbs.size(), 1);
        QTEST(orbs.first()->property("glow").toInt(), "glow");

        const QImage shot = window->grabWindow();
        const QRectF area = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        const qreal ratio = shot.devicePixelRatio();
        const QImage image = shot.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
        QVERIFY(!image.isNull());
        QVERIFY(image.save(QDir(QCoreApplication::applicationDirPath())
                               .filePath(u"companioncard-%1.png"_s.arg(onCall ? u"call"_s : u"ready"_s))));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // A click on the companion's header opens the figure chooser as a sheet over the window; Escape closes it and a
    // second click opens it again, built anew.
    void personaHeaderOpensTheFigureChooser()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        rig.pages.setFigurePicker(SettingsPages::figurePicker(), rig.figures);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        auto *header = window->findChild<QQuickItem *>(u"personaHeader"_s);
        QVERIFY(header);
        QTRY_VERIFY(header->width() > 0);
        const QPoint centre = header->mapToScene(QPointF(header->width() / 2, header->height() / 2)).toPoint();
        QVERIFY(!window->findChild<QQuickItem *>(u"vellmoraPicker"_s));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        QTRY_VERIFY(window->findChild<QQuickItem *>(u"vellmoraPicker"_s));
        auto *picker = window->findChild<QQuickItem *>(u"vellmoraPicker"_s);
        QTRY_VERIFY(picker->isVisible() && picker->width() > 0);
        QTRY_VERIFY(picker->hasActiveFocus());
        const QImage image = window->grabWindow();
        QVERIFY(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(u"homewindow-persona.png"_s)));

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->findChild<QQuickItem *>(u"vellmoraPicker"_s));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        QTRY_VERIFY(window->findChild<QQuickItem *>(u"vellmoraPicker"_s));
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }
};

VQ_TEST_MAIN(TestHomeWindowSidebars)
#include "tst_homewindowsidebars.moc"
