/*
 * Loads the stat sheet as the home window does and checks it by kind, range, appearance, text size
 * and language. StatSheetRig supplies a fixed history of days, results and credits, so pictures
 * and figures do not vary from run to run. A test shows a stat through HomeOverlays, waits until
 * the sheet has come in, then finds items by name in the scene and compares them with
 * StatDetailModel. The rig and the page views have to outlive the loaded QML, which is why the
 * tests close the stat and unload the harness while both still stand.
 */
#include "Appearance.h"
#include "Celebrations.h"
#include "CompanionHeader.h"
#include "DesignSystem.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "HomeOverlays.h"
#include "InsightsViews.h"
#include "InterfaceLanguage.h"
#include "KeptDays.h"
#include "MemoryDefaults.h"
#include "NoTalk.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "TestMain.h"
#include "ViewSetting.h"
#include "RankPresenter.h"
#include "RecordingFileOpener.h"
#include "RecordingFileRevealer.h"
#include "RecordingPasteboard.h"
#include "ScriptedSavePanel.h"
#include "ShareStreakModel.h"
#include "StatDetailModel.h"
#include "StatFacts.h"
#include "StatPresenter.h"
#include "SteppedAnimations.h"
#include "TempHome.h"
#include "TextSize.h"
#include "TodayKinds.h"
#include "TodayStore.h"
#include "Vellmoras.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The single present moment of these tests: the stored days count back from it and the rig's clock
// starts at it, so today means the same to both.
const QDateTime now(QDate(2026, 3, 30), QTime(18, 0), Qt::LocalTime);

// Ninety days of check-ins and ratings, some skipped, written before the store opens.
void writeDays(MemoryDefaults &defaults, bool withDays)
{
    // Leaves the settings untouched, so the store opens as it would for somebody with no history.
    if (!withDays)
        return;
    QJsonObject days;
    // Ninety days, today included, fill the longest range the sheet is shown with.
    for (int back = 0; back < 90; ++back) {
        // Leaves one gap in each week, at 3, 10, 17 and so on up to 87 days back. That makes 13
        // gaps and 77 written days, so the charts and the streak also meet missing days.
        if (back % 7 == 3)
            continue;
        TodayDay day;
        TodayDay::Checkin checkin;
        int axis = 0;
        // Gives values from 1 to 5 that vary by day and axis without chance. Eleven days back, the
        // first axis gets 1 + (33 + 0 + 1) % 5 = 5 and the second 1 + (33 + 2 + 1) % 5 = 2.
        for (const TodayAxis each : TodayKinds::allAxes())
            checkin.insert(TodayKinds::rawValue(each), 1 + (back * 3 + axis++ * 2 + back / 9) % 5);
        day.checkin = checkin;
        // The same idea with its own rhythm, again from 1 to 5: eleven days back gives 1 + (22 +
        // 2) % 5 = 5, twelve days back 1 + (24 + 2) % 5 = 2.
        day.authenticity = 1 + (back * 2 + back / 5) % 5;
        // Uses the store's own key function, so the entries are found again when the store reads
        // them.
        days.insert(TodayStore::dayKey(now.date().addDays(-back)), day.toJson());
    }
    defaults.setData(u"todayDays"_s, QJsonDocument(days).toJson());
}

} // namespace

// Each test builds its own rig, page views and harness, so no stat, range or open sheet carries
// over between rows.
class TestStatSheet : public QObject
{
    Q_OBJECT

    struct StatSheetRig
    {
        // The plain members exist before this body runs. Those that depend on the store are held
        // by pointer and created here, because the days must be in the settings before TodayStore
        // opens.
        explicit StatSheetRig(bool withData)
        {
            writeDays(defaults, withData);
            today = std::make_unique<TodayStore>(defaults, clock, home.paths(), essence);
            keptDays = std::make_unique<KeptDays>(defaults, clock, *today);
            facts = std::make_unique<StatFacts>(*today, *keptDays, essence, clock);
            overlays =
                std::make_unique<HomeOverlays>(HomeOverlays::Parts{stats, ranks, celebrations, essence, *facts, talk});
            share = std::make_unique<ShareStreakModel>(ShareStreakModel::Services{
                *today, *keptDays, clock, home.paths(), pasteboard, opener, revealer, savePanel, [] { return 1.0; }});
            detail = std::make_unique<StatDetailModel>(*today, *keptDays, essence, clock, share.get());
            // Without data the objects are complete but hold no records, which is what the rows
            // named empty need.
            if (!withData)
                return;
            // Well-being results and essence credits spread over the last weeks.
            for (int back = 24; back >= 0; back -= 3) {
                // Results are stamped with the clock's time, so the clock is moved before each
                // one. The first is 24 days back and 3600 * 4 seconds earlier, at 14:00 on 6
                // March; the last is at the present moment.
                clock.setNow(now.addDays(-back).addSecs(-3600 * (back % 5)));
                QMap<QString, int> answers;
                // Positive items range from 2 to 5 and negative ones from 1 to 3, so the balance
                // changes over the weeks. At 24 days back they are 2 and 1, at 21 days back 5 and
                // 3.
                for (const QString &item : TodayStore::spanePositive())
                    answers.insert(item, 2 + (back / 3) % 4);
                for (const QString &item : TodayStore::spaneNegative())
                    answers.insert(item, 1 + (back / 4) % 3);
                today->recordSpane(answers);
            }
            for (int back = 20; back >= 0; back -= 2) {
                // Goes back again to 20 days ago and adds eleven credits, one every second day.
                // Those whose day count divides by three, at 18, 12, 6 and 0, are of the ritual
                // kind, the other seven of the move kind.
                clock.setNow(now.addDays(-back).addSecs(-1800 * back));
                essence.earn(back % 3 == 0 ? EssenceKind::templeRitual : EssenceKind::applyOneMove,
                             back % 3 == 0 ? u"Temple ritual"_s : u"One move"_s);
            }
            // The loops took the clock through the past. The sheet counts its ranges back from the
            // clock, so it must stand at the present again whatever the last step of a loop was.
            clock.setNow(now);
        }

        // The order of declaration is the order of building, and the reverse of the order of
        // destruction. The settings, clock and ledger come first because the rest draws on them.
        MemoryDefaults defaults;
        FakeClock clock{now};
        TempHome home;
        StatPresenter stats;
        RankPresenter ranks;
        Celebrations celebrations{defaults, clock};
        EssenceLedger essence{defaults, clock};
        Vellmoras vellmoras{defaults, essence};
        CompanionHeader companion{vellmoras, defaults};
        NoTalk talk;
        std::unique_ptr<TodayStore> today;
        std::unique_ptr<KeptDays> keptDays;
        std::unique_ptr<StatFacts> facts;
        std::unique_ptr<HomeOverlays> overlays;
        RecordingPasteboard pasteboard;
        RecordingFileOpener opener;
        RecordingFileRevealer revealer;
        ScriptedSavePanel savePanel;
        // Declared before detail, which holds a plain pointer to it, so the detail is destroyed
        // first and that pointer never dangles.
        std::unique_ptr<ShareStreakModel> share;
        std::unique_ptr<StatDetailModel> detail;
    };

    // The stat layer as the home window builds it, over the rig's overlays and the pages' detail.
    static QObject *loadSheet(QmlHarness &harness, StatSheetRig &rig, PageViews &pages)
    {
        // Returns null if the QML fails to load; callers have to check that before they touch the
        // window. The window objects are handed over as initial properties, and the QML does not
        // own them.
        return harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/StatLayer.qml"_s),
                            {{u"overlays"_s, QVariant::fromValue<QObject *>(rig.overlays.get())},
                             {u"companion"_s, QVariant::fromValue<QObject *>(&rig.companion)},
                             {u"pages"_s, QVariant::fromValue<QObject *>(&pages)},
                             {u"width"_s, 960},
                             {u"height"_s, 1040}});
    }

private Q_SLOTS:
    // The sheet of every kind at every range, built as the home window builds it, draws without a QML warning; the
    // pictures are kept for people to look at.
    void renders_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("range");
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        // The four kinds with a chart get six rows each: three ranges, then light, empty and
        // German at the larger size, at 30 days. With the six rows for streak and momentum that
        // makes 30 pictures.
        for (const QString &kind : {u"zovoz"_s, u"essence"_s, u"inner"_s, u"authenticity"_s}) {
            for (const int range : {7, 30, 90})
                QTest::addRow("%s %d", qPrintable(kind), range)
                    << kind << range << true << true << u"standard"_s << u"en"_s;
            QTest::addRow("%s light", qPrintable(kind)) << kind << 30 << true << false << u"standard"_s << u"en"_s;
            QTest::addRow("%s empty", qPrintable(kind)) << kind << 30 << false << true << u"standard"_s << u"en"_s;
            QTest::addRow("%s German larger", qPrintable(kind)) << kind << 30 << true << true << u"larger"_s << u"de"_s;
        }
        QTest::newRow("streak") << u"streak"_s << 30 << true << true << u"standard"_s << u"en"_s;
        QTest::newRow("momentum") << u"momentum"_s << 30 << true << false << u"standard"_s << u"en"_s;
        QTest::newRow("streak light") << u"streak"_s << 30 << true << false << u"standard"_s << u"en"_s;
        QTest::newRow("streak empty") << u"streak"_s << 30 << false << true << u"standard"_s << u"en"_s;
        QTest::newRow("streak German larger") << u"streak"_s << 30 << true << true << u"larger"_s << u"de"_s;
        QTest::newRow("momentum dark German") << u"momentum"_s << 30 << true << true << u"larger"_s << u"de"_s;
    }
    void renders()
    {
        QFETCH(QString, kind);
        QFETCH(int, range);
        QFETCH(bool, data);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        // Set up before the rig and the sheet, and kept to the end of the test, so that everything
        // is built and read under the row's text size and language.
        const ViewSetting setting(textSize, language);
        StatSheetRig rig(data);
        PageViews pages;
        // The sheet finds the detail model through the page views, so it has to be registered
        // before the QML is loaded.
        pages.setStatDetail(InsightsViews::statDetail(), *rig.detail);

        SteppedAnimations time;
        QmlHarness harness;
        QVERIFY2(loadSheet(harness, rig, pages), qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        rig.overlays->showStat(kind);
        rig.overlays->setRange(range);
        time.step(std::chrono::milliseconds(400));
        // What to wait for depends on the kind: one that offers ranges shows a chart, the others a
        // plain detail view. The kind is dereferenced unchecked, so the data may hold known names
        // only.
        QTRY_VERIFY(HomeOverlays::offersRanges(*HomeOverlays::kindNamed(kind))
                        ? QmlHarness::visualItem(harness.window()->contentItem(), u"statChart"_s) != nullptr
                        : QmlHarness::visualItem(harness.window()->contentItem(), u"statDetailView"_s) != nullptr);

        // The sheet came in after its first showing; every picture shows it fully entered.
        QTRY_VERIFY(harness.root()->property("shown").toBool());
        // Stepped a second time, for animations that began after the first step.
        time.step(std::chrono::milliseconds(400));
        // The sheet's kind and range reach the view model.
        QCOMPARE(rig.detail->kind(), kind);
        QCOMPARE(rig.detail->range(), range);
        // Taken from the view model and not from the name of the kind; it decides which half of
        // the checks below applies.
        const bool charted = rig.detail->section() != StatDetailModel::Section::None;
        QQuickItem *content = harness.window()->contentItem();
        QQuickItem *empty = QmlHarness::visualItem(content, u"chartEmpty"_s);
        if (charted) {
            QCOMPARE(rig.detail->figures().size(), 3);
            QVERIFY(empty);
            // The empty note is part of a charted sheet in both cases, but it shows only when
            // there is no data. For streak and momentum the item must not exist at all.
            QCOMPARE(empty->isVisible(), !data);
            // Only these two kinds are looked up for day bars, and only with data, since an empty
            // chart has none to find.
            const bool bars = kind == u"essence"_s || kind == u"authenticity"_s;
            if (data && bars)
                QTRY_VERIFY(QmlHarness::visualItem(content, u"dayBar"_s));
        } else {
            QVERIFY(!empty);
            QTRY_VERIFY(QmlHarness::visualItem(content, kind == u"streak"_s ? u"streakGrid"_s : u"momentumDetail"_s));
            // Compares two truths, so it checks both sides: the button is there for the streak and
            // absent for momentum.
            QCOMPARE(QmlHarness::visualItem(content, u"shareStreakButton"_s) != nullptr, kind == u"streak"_s);
        }
        // The talk button names the stat in the interface's language, as the sheet's title does.
        QQuickItem *talk = QmlHarness::visualItem(content, u"statTalkLabel"_s);
        QQuickItem *title = QmlHarness::visualItem(content, u"statTitle"_s);
        QVERIFY(talk && title);
        QVERIFY2(talk->property("text").toString().contains(title->property("text").toString()),
                 qPrintable(talk->property("text").toString()));
        // The row name goes into the file name with its blanks turned to hyphens: "essence German
        // larger" is kept as statsheet-essence-German-larger.png.
        QVERIFY(!harness
                     .snapshot(u"statsheet-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') +
                               u".png"_s)
                     .isNull());
        // Catches text that does not fit its item, which the larger German rows are the likeliest
        // to show; the cut texts are listed in the failure message.
        const QStringList cut = QmlHarness::cutTexts(content);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
        VERIFY_NO_QML_WARNINGS(harness);
        // The sheet is closed and unloaded before the function returns, while the models its
        // bindings read are still alive.
        rig.overlays->closeStat();
        harness.unload();
    }

    // "Share streak" writes the picture and opens its menu below the button; a choice reaches the desktop's service.
    void shareMenu()
    {
        // The look gets its own settings, apart from the rig's, so the two cannot affect each
        // other's keys.
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        StatSheetRig rig(true);
        PageViews pages;
        pages.setStatDetail(InsightsViews::statDetail(), *rig.detail);
        QmlHarness harness;
        QVERIFY2(loadSheet(harness, rig, pages), qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        rig.overlays->showStat(u"streak"_s);
        QQuickItem *content = harness.window()->contentItem();
        QTRY_VERIFY(QmlHarness::visualItem(content, u"shareStreakButton"_s));
        QQuickItem *button = QmlHarness::visualItem(content, u"shareStreakButton"_s);
        QTRY_VERIFY(harness.root()->property("shown").toBool());
        // There are no stepped animations here, so the test waits for the sheet to come in fully.
        // A click worked out while it still moves could miss the button.
        QTRY_COMPARE(QmlHarness::visualItem(content, u"statSheet"_s)->opacity(), 1.0);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        // The path is set as a result of the click, so it is awaited; the comparison with the
        // pasteboard below relies on it.
        QTRY_VERIFY(!rig.share->file().isEmpty());
        // Searched as an object, because a popup is not itself an item in the visual tree; its
        // choices are, and are found there below.
        QObject *menu = harness.find(u"shareStreakMenu"_s);
        QVERIFY(menu);
        // Waits for opened and not just for visible, as a popup counts as opened only once its
        // entry has finished.
        QTRY_VERIFY(menu->property("opened").toBool());
        QVERIFY(!harness.snapshot(u"statsheet-share-menu.png"_s).isNull());
        QQuickItem *copy = QmlHarness::visualItem(content, u"shareChoice"_s);
        QVERIFY(copy);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          copy->mapToScene(QPointF(copy->width() / 2, copy->height() / 2)).toPoint());
        // Compares the whole list, so the choice must have put exactly one file there, the one
        // just written, as a local file URL.
        QTRY_COMPARE(rig.pasteboard.files, QList<QUrl>{QUrl::fromLocalFile(rig.share->file())});
        VERIFY_NO_QML_WARNINGS(harness);
        rig.overlays->closeStat();
        harness.unload();
    }

    // In a short window the detail keeps its height and scrolls inside the sheet: nothing of it is drawn under the
    // talk button, and scrolled to its end the line under the chart shows whole above it, for every charted kind,
    // at the larger text size too.
    void aShortSheetKeepsTheNoteAboveTheTalkButton_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("textSize");
        // Eight rows: the four kinds with a chart, each at the standard and the larger text size.
        // Streak and momentum are left out, as they have no chart with a note under it.
        for (const QString &kind : {u"zovoz"_s, u"essence"_s, u"inner"_s, u"authenticity"_s}) {
            QTest::addRow("%s", qPrintable(kind)) << kind << u"standard"_s;
            QTest::addRow("%s larger", qPrintable(kind)) << kind << u"larger"_s;
        }
    }
    void aShortSheetKeepsTheNoteAboveTheTalkButton()
    {
        QFETCH(QString, kind);
        QFETCH(QString, textSize);
        MemoryDefaults designDefaults;
        // Stored before DesignSystem is built from these settings, so the sheet is laid out at
        // this size from the start.
        designDefaults.setText(TextSize::key, textSize);
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        StatSheetRig rig(true);
        PageViews pages;
        pages.setStatDetail(InsightsViews::statDetail(), *rig.detail);
        SteppedAnimations time;
        QmlHarness harness;
        // Loaded directly and not through loadSheet(), whose height of 1040 would leave enough
        // room. At 800 by 640 the detail has to scroll.
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/StatLayer.qml"_s),
                                     {{u"overlays"_s, QVariant::fromValue<QObject *>(rig.overlays.get())},
                                      {u"companion"_s, QVariant::fromValue<QObject *>(&rig.companion)},
                                      {u"pages"_s, QVariant::fromValue<QObject *>(&pages)},
                                      {u"width"_s, 800},
                                      {u"height"_s, 640}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        rig.overlays->showStat(kind);
        time.step(std::chrono::milliseconds(400));
        QQuickItem *content = harness.window()->contentItem();
        QTRY_VERIFY(QmlHarness::visualItem(content, u"statChart"_s));
        QTRY_VERIFY(harness.root()->property("shown").toBool());
        time.step(std::chrono::milliseconds(400));
        QQuickItem *note = QmlHarness::visualItem(content, u"statNote"_s);
        QQuickItem *talk = QmlHarness::visualItem(content, u"statTalk"_s);
        auto *scroll = qobject_cast<QQuickItem *>(QmlHarness::visualItem(content, u"statDetailScroll"_s));
        QVERIFY(note && talk && scroll);
        // Positions are compared in scene coordinates, because the note, the scroll area and the
        // talk button have different parents.
        const qreal talkTop = talk->mapToScene(QPointF(0, 0)).y();
        // Both checks are needed: the area must end above the talk button, and it must clip, or
        // content longer than the area would still be drawn over the button.
        QVERIFY(scroll->property("clip").toBool());
        QVERIFY(scroll->mapToScene(QPointF(0, scroll->height())).y() <= talkTop);
        // Scrolled to its end, the note is whole inside the visible part.
        const qreal end = qMax(0.0, scroll->property("contentHeight").toReal() - scroll->height());
        // The furthest scroll position is the content's height less the visible height: content of
        // 500 in an area of 380 gives 120. If the content fits, qMax keeps it at 0 instead of a
        // negative offset.
        scroll->setProperty("contentY", end);
        // Read after scrolling, since the mapping to the scene includes the new scroll position.
        const qreal noteBottom = note->mapToScene(QPointF(0, note->height())).y();
        // A hidden note passes, as there is nothing to cover. The half point allows for fractions
        // in the layout, and the message gives both positions.
        QVERIFY2(!note->isVisible() || noteBottom <= talkTop + 0.5,
                 qPrintable(u"the note ends at %1, the talk button starts at %2"_s.arg(noteBottom).arg(talkTop)));
        QVERIFY(!harness.snapshot(u"statsheet-short-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') +
                                  u".png"_s)
                     .isNull());
        VERIFY_NO_QML_WARNINGS(harness);
        rig.overlays->closeStat();
        harness.unload();
    }
};

VQ_TEST_MAIN(TestStatSheet)
#include "tst_statsheet.moc"
