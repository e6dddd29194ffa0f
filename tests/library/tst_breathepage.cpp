#include "BreathePageModel.h"
#include "TestMain.h"

#include "BreathIsland.h"
#include "EssenceLedger.h"
#include "LibraryPages.h"
#include "ViewSetting.h"
#include "PageViews.h"
#include "TodayStore.h"

#include "Appearance.h"
#include "FakeClock.h"
#include "QmlHarness.h"
#include "SteppedAnimations.h"
#include "TempHome.h"
#include "Typography.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Screen = BreathePageModel::Screen;

namespace {

// Keeps just whether show() or hide() came last. The function given to show() is dropped, so the
// island never acts back on the page.
struct QuietIsland : BreathIsland
{
    void show(const QString &, const QDateTime &, double, std::function<void()>) override { shown = true; }
    void hide() override { shown = false; }
    bool shown = false;
};

// The breathe page's model over a day store and a ledger in memory.
struct BreathePageRig
{
    // The defaults are held by reference, so the caller has to declare them before the rig and
    // keep them alive as long as it.
    explicit BreathePageRig(Defaults &defaults)
        : defaults(defaults)
    {}

    // The order of the members matters: they are built from top to bottom, and the ledger, the
    // store and the page each take members declared above them. The page is also destroyed before
    // what it uses.
    Defaults &defaults;
    TempHome home;
    // A fixed morning, hours away from midnight, so the minutes a test advances stay within one
    // day and its practices stay in one record.
    FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::LocalTime)};
    QuietIsland island;
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    QList<QStringList> talks;
    // The talk request is flattened into one list: the title, then the facts, then the opening
    // words for the user.
    BreathePageModel page{
        {clock, island, today, essence, [this](const QString &title, const QStringList &facts, const QString &ask) {
             talks.append(QStringList{title} + facts + QStringList{ask});
         }}};

    // Plays a whole run in half-second steps, 120 to the minute. The loop makes two steps more
    // than that: one minute gives 122 steps, or 61 seconds, which ends one second past the run's
    // length.
    void runThrough()
    {
        page.begin();
        for (int half = 0; half <= page.minutes() * 120 + 1; ++half)
            clock.advance(500ms);
    }
    // A day without any practice noted has no list, which reads here as an empty one.
    QStringList practices() const { return today.today().practices.value_or(QStringList()); }
};

} // namespace

class TestBreathePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Typography::registerFonts(); }

    void opensOnCoherenceForTwoMinutes()
    {
        MemoryDefaults defaults;
        BreathePageRig rig(defaults);
        // A pattern and a length other than the expected ones are chosen first, so the checks show
        // that shown() resets both.
        rig.page.choose(u"box"_s);
        rig.page.setMinutes(5);
        rig.page.shown();
        QCOMPARE(rig.page.screen(), Screen::Picker);
        QCOMPARE(rig.page.minutes(), 2);
        QCOMPARE(rig.page.patterns().first().toMap().value(u"on"_s).toBool(), true);
        QCOMPARE(rig.page.patterns().at(3).toMap().value(u"lengths"_s).toString(), u"4 · 7 · 8"_s);
        rig.page.begin();
        QCOMPARE(rig.page.screen(), Screen::Running);
        // Two minutes of 60 seconds, still whole because the clock has not moved since begin().
        QCOMPARE(rig.page.run()->remaining(), 120);
        QVERIFY(rig.island.shown);
    }

    // A completed run notes the practice and earns each time; an early end records nothing.
    // The done card's title is one whole sentence for each pattern and length, in the interface language's plural
    // form, with the pattern's name as that language writes it (German keeps its nouns' capitals).
    void doneTitleInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("title");
        QTest::newRow("English, long exhale") << u"en"_s << u"long_exhale"_s << 5 << u"5 minutes of long exhale."_s;
        QTest::newRow("English, calm, one") << u"en"_s << u"calm"_s << 1 << u"1 minute of 4-7-8 calm."_s;
        QTest::newRow("German, coherence") << u"de"_s << u"coherence"_s << 2 << u"2 Minuten Kohärenz."_s;
        QTest::newRow("German, box, one") << u"de"_s << u"box"_s << 1 << u"1 Minute Box-Atmung."_s;
        // Russian puts 3 in its "few" form and 10 in its "many" form, so this row and the next
        // need different words for minutes. The rows for one minute cover the singular.
        QTest::newRow("Russian, calm, few") << u"ru"_s << u"calm"_s << 3 << u"3 минуты покоя 4-7-8."_s;
        QTest::newRow("Russian, box, many") << u"ru"_s << u"box"_s << 10 << u"10 минут квадратного дыхания."_s;
        QTest::newRow("Polish, long exhale") << u"pl"_s << u"long_exhale"_s << 5 << u"5 minut długiego wydechu."_s;
    }
    void doneTitleInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, pattern);
        QFETCH(int, minutes);
        QFETCH(QString, title);
        MemoryDefaults defaults;
        // Declared before the rig, so the language is in force while the page is built and until
        // the title is read. No run is needed: the title follows from the chosen pattern and
        // length.
        InterfaceLanguage speaking(defaults, language);
        BreathePageRig rig(defaults);
        rig.page.choose(pattern);
        rig.page.setMinutes(minutes);
        QCOMPARE(rig.page.doneTitle(), title);
    }

    // The title writes the pattern's name in lower case within its sentence, while the fact uses
    // the name as listed and spells out the length of each phase.
    void finishing_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fact");
        QTest::newRow("one minute of box breath")
            << u"box"_s << 1 << u"1 minute of box breath."_s
            << u"I just finished 1 minute of Box breath (breathe in 4s, hold 4s, breathe out 4s, hold 4s)."_s;
        QTest::newRow("two minutes of coherence")
            << u"coherence"_s << 2 << u"2 minutes of coherence."_s
            << u"I just finished 2 minutes of Coherence (breathe in 5s, breathe out 5s)."_s;
    }
    void finishing()
    {
        QFETCH(QString, pattern);
        QFETCH(int, minutes);
        QFETCH(QString, title);
        QFETCH(QString, fact);
        MemoryDefaults defaults;
        BreathePageRig rig(defaults);
        rig.page.choose(pattern);
        rig.page.setMinutes(minutes);
        rig.runThrough();
        QCOMPARE(rig.page.screen(), Screen::Done);
        QCOMPARE(rig.page.doneTitle(), title);
        QCOMPARE(rig.practices(), QStringList{u"breathe:"_s + pattern});
        QCOMPARE(rig.essence.recent().first().label, u"Breathe · "_s + BreathPattern::byId(pattern).name);
        rig.page.talk();
        QCOMPARE(rig.talks, (QList<QStringList>{{u"Breathe"_s, fact, u"I just finished breathing. "_s}}));
        rig.page.begin(); // nothing begins from the done card
        QCOMPARE(rig.page.screen(), Screen::Done);
        // Unlike shown(), again() goes back to the picker with the chosen pattern kept.
        rig.page.again();
        QCOMPARE(rig.page.screen(), Screen::Picker);
        QCOMPARE(rig.page.pattern().id, pattern);
        rig.clock.advance(2min); // past the ledger's cool-down
        rig.runThrough();
        // The same practice done twice is noted twice; repeats are not merged.
        QCOMPARE(rig.practices().size(), 2);
        QCOMPARE(rig.essence.recent().size(), 2);
    }

    void earlyEndRecordsNothing()
    {
        MemoryDefaults defaults;
        BreathePageRig rig(defaults);
        rig.page.choose(u"calm"_s);
        rig.page.begin();
        rig.clock.advance(3s);
        // Ends the run through the run object, as opposed to leaving the page. The picker comes
        // back with the pattern still chosen.
        rig.page.run()->endEarly();
        QCOMPARE(rig.page.screen(), Screen::Picker);
        QCOMPARE(rig.page.pattern().id, u"calm"_s);
        QVERIFY(rig.practices().isEmpty());
        QVERIFY(rig.essence.recent().isEmpty());
        QVERIFY(!rig.island.shown);
    }

    void leavingStopsTheRun()
    {
        MemoryDefaults defaults;
        BreathePageRig rig(defaults);
        rig.page.begin();
        rig.page.hidden();
        // Longer than a two-minute run, so one that was still going would have finished by now and
        // noted a practice.
        rig.clock.advance(3min);
        QVERIFY(!rig.island.shown);
        QVERIFY(rig.practices().isEmpty());
    }

    void renders_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("picker, dark") << u"picker"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("picker, light, German, larger") << u"picker"_s << false << u"larger"_s << u"de"_s;
        QTest::newRow("running, dark") << u"running"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("running, light") << u"running"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("done, dark") << u"done"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("done, German") << u"done"_s << false << u"larger"_s << u"de"_s;
    }
    void renders()
    {
        QFETCH(QString, state);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        // Owns the defaults that the rig refers to, so it has to come first.
        ViewSetting setting(textSize, language);
        BreathePageRig rig(setting.defaults);
        PageViews views;
        views.add(Page::Id::Breathe, LibraryPages::breathe(), rig.page);
        QmlHarness harness;
        // Animations have a time of their own, apart from the rig's clock. The running state moves
        // both by the same 2500 ms so that the picture agrees with the model.
        SteppedAnimations time;
        QObject *root =
            harness.loadPage(LibraryPages::breathe().source, views.properties(int(Page::Id::Breathe)), {900, 900});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        if (state == u"running"_s) {
            // Return begins, as the Begin button does.
            QTRY_VERIFY(harness.item(u"breathePage"_s)->hasActiveFocus());
            QTest::keyClick(harness.window(), Qt::Key_Return);
            QCOMPARE(rig.page.screen(), Screen::Running);
            rig.clock.advance(2500ms);
            time.step(2500ms);
        }
        if (state == u"done"_s) {
            // The shortest run keeps the stepping short: 122 steps, where two minutes would take
            // 242.
            rig.page.setMinutes(1);
            rig.runThrough();
        }
        // Gives the animations started by the change of state time to move on before the picture
        // is taken.
        time.step(600ms);
        // The name carries all four columns, as in breathe-picker-dark-standard-en.png, so no row
        // overwrites another's picture.
        const QImage image = harness.snapshot(
            u"breathe-%1-%2-%3-%4.png"_s.arg(state, dark ? u"dark"_s : u"light"_s, textSize, language));
        QVERIFY(!image.isNull());
        VERIFY_NO_QML_WARNINGS(harness);
        // The page is taken down while the rig and the views it is bound to still exist.
        harness.unload();
    }
};

VQ_TEST_MAIN(TestBreathePage)
#include "tst_breathepage.moc"
