/*
 * Tests the model of the prayers page with its card and reader, and the QML views drawn over them.
 * A rig wires the models to the shipped library, to stores over in-memory settings and to a clock
 * moved by hand, so an amen runs from the press through the hold to the day store and back to the
 * card's and page's texts. The model tests use the rig alone. The ring test loads one button, and
 * the render test loads the whole page in a harness with stepped animation time and takes a
 * picture of each state.
 */
#include "PrayersPageModel.h"
#include "TestMain.h"

#include "EssenceLedger.h"
#include "LibraryPages.h"
#include "ViewSetting.h"
#include "PageViews.h"
#include "PrayerStore.h"
#include "TodayStore.h"

#include "Appearance.h"
#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "SteppedAnimations.h"
#include "TempHome.h"
#include "Typography.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Local time, because the card's morning and evening texts follow the local hour. The third
// argument is the day of the month.
QDateTime marchTime(int hour, int minute = 0, int day = 10)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::LocalTime);
}

// The prayers page over the shipped library, a day store and a ledger in memory.
struct PrayersPageRig
{
    // Settings passed in are used by reference and must outlive the rig; without them the rig's
    // own in-memory ones serve.
    explicit PrayersPageRig(QDateTime start = marchTime(9), Defaults *settings = nullptr)
        : clock(start)
        , defaults(settings ? *settings : own)
    {}

    // Members are built in this order, and each later one takes references to earlier ones: the
    // ledger needs the settings and the clock, the day store needs the home's paths and the
    // ledger, and the page needs the prayers and the store. Moving one above what it uses would
    // hand out a reference to an object not yet built.
    TempHome home;
    MemoryDefaults own;
    FakeClock clock;
    Defaults &defaults;
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    Prayers prayers{defaults, clock};
    PrayerStore store{defaults, clock, today, essence};
    PrayersPageModel page{{prayers, store, defaults, clock}};
    // The page's own card, so a change made through it shows on the page as well.
    TodayPrayerCardModel &card = *page.card();

    // The clock is moved by exactly the hold time before the release, so the amen completes
    // without any real waiting. Releasing earlier would break it off.
    void holdAmen(AmenHold &hold)
    {
        hold.press({10, 10});
        clock.advance(AmenHold::holdTime);
        hold.release();
    }
};

// Collects one key from a list of maps, such as the titles of the chips. With onOnly it keeps only
// the entries marked on; an entry without that mark counts as off.
QStringList values(const QVariantList &list, const QString &key, bool onOnly = false)
{
    QStringList result;
    for (const QVariant &entry : list) {
        const QVariantMap map = entry.toMap();
        if (!onOnly || map.value(u"on"_s).toBool())
            result.append(map.value(key).toString());
    }
    return result;
}

} // namespace

class TestPrayersPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Typography::registerFonts(); }

    // Which prayers the card opens on, and what a chip writes.
    void cardOpensOn_data()
    {
        QTest::addColumn<QString>("faith");
        QTest::addColumn<QVariant>("useTradition"); // invalid: never written
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("firstChip");
        QTest::newRow("no faith") << QString() << QVariant() << u"peace"_s << u"Peace"_s;
        // A faith with a tradition opens on that tradition until the user has chosen otherwise.
        QTest::newRow("a faith, never chosen") << u"sikhi"_s << QVariant() << u"tradition"_s << u"Sikhi"_s;
        // The stored choice moves the card to the house prayers, but the chip of the tradition
        // still stands first, so the way back remains.
        QTest::newRow("a faith, house preferred") << u"islam"_s << QVariant(false) << u"peace"_s << u"Islam"_s;
        // A stored wish for the tradition has no effect when the faith has none; the card opens on
        // the need of the hour.
        QTest::newRow("a faith without a tradition") << u"none"_s << QVariant(true) << u"peace"_s << u"Peace"_s;
    }
    void cardOpensOn()
    {
        QFETCH(QString, faith);
        QFETCH(QVariant, useTradition);
        QFETCH(QString, current);
        QFETCH(QString, firstChip);
        PrayersPageRig rig;
        if (!faith.isEmpty())
            rig.defaults.setText(TodayPrayerCardModel::faithKey, faith);
        if (useTradition.isValid())
            rig.defaults.setBoolean(TodayPrayerCardModel::useTraditionKey, useTradition.toBool());
        QCOMPARE(rig.card.current(), current);
        QCOMPARE(values(rig.card.chips(), u"title"_s).first(), firstChip);
        // The chip marked on must be the current one and no other.
        QCOMPARE(values(rig.card.chips(), u"id"_s, true), QStringList{current});
        QVERIFY(rig.card.hasReading());

        // Trust is a house need, so choosing it turns the tradition preference off. That is
        // written only when there is a tradition to prefer; otherwise the stored value, or its
        // absence, stays as it was.
        rig.card.choose(u"trust"_s);
        QCOMPARE(rig.card.current(), u"trust"_s);
        const std::optional<bool> written = rig.defaults.boolean(TodayPrayerCardModel::useTraditionKey);
        if (rig.card.traditionId())
            QCOMPARE(written, std::optional(false));
        else
            QCOMPARE(written, useTradition.isValid() ? std::optional(useTradition.toBool()) : std::nullopt);
    }

    // "Another" steps through the list and comes round; a chip returns to the day's own prayer.
    void anotherComesRound()
    {
        PrayersPageRig rig;
        rig.card.choose(u"peace"_s);
        const std::optional<Prayers::Reading> first = rig.card.reading();
        const int count = rig.prayers.count(u"peace"_s, std::nullopt);
        QVERIFY(count >= 2);
        QVERIFY(rig.card.showAnother());
        QCOMPARE(rig.card.anotherHelp(), u"The next prayer for peace"_s);
        rig.card.another();
        QVERIFY(rig.card.reading() != first);
        // One step was taken above and this loop takes count - 1 more, so the total is one full
        // round. With two prayers the first step shows the second and the loop's single step
        // returns to the first.
        for (int step = 1; step < count; ++step)
            rig.card.another();
        QCOMPARE(rig.card.reading(), first);
        // Moves off the day's prayer again, so that choosing the same need has an offset to clear.
        rig.card.another();
        rig.card.choose(u"peace"_s);
        QCOMPARE(rig.card.reading(), first);
    }

    // The hour's texts change at 17:00 local time while the card stays open, through its minute tick.
    void theHourTurnsWhileShown()
    {
        PrayersPageRig rig(marchTime(16, 59, 30));
        // Only an active card runs the tick that notices the hour.
        rig.card.setActive(true);
        QSignalSpy changed(&rig.card, &TodayPrayerCardModel::changed);
        QCOMPARE(rig.card.eyebrow(), u"Today's prayer"_s);
        QCOMPARE(rig.card.current(), u"peace"_s);
        // From 16:59 one minute reaches 17:00, the first moment of the evening.
        rig.clock.advance(1min);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(rig.card.eyebrow(), u"Tonight's prayer"_s);
        QCOMPARE(rig.card.current(), u"night_release"_s);
        QCOMPARE(values(rig.card.chips(), u"title"_s).first(), u"Rest"_s);
        rig.card.setActive(false);
        // A hidden card must leave no timer running on the clock.
        QCOMPARE(rig.clock.activeTimers(), 0);
    }

    // A held amen on the card marks the day once, raises the page's count and shows the done state.
    void amenOnTheCard()
    {
        PrayersPageRig rig;
        QSignalSpy pageChanged(&rig.page, &PrayersPageModel::changed);
        QCOMPARE(rig.card.status(), u"Under a minute"_s);
        QVERIFY(!rig.card.showEssence());
        QCOMPARE(rig.page.days(), u"0 days of prayer"_s);
        // One hold has to reach the card, its hold control, the page's texts and the day store;
        // the checks below follow it through each.
        rig.holdAmen(*rig.card.hold());
        QVERIFY(rig.card.done());
        QVERIFY(rig.card.hold()->done());
        QCOMPARE(rig.card.hold()->label(), u"Amen"_s);
        QCOMPARE(rig.card.status(), u"Prayed today"_s);
        QCOMPARE(rig.card.essenceLine(), u"+ Essence · 1 day of prayer"_s);
        QCOMPARE(rig.page.days(), u"1 day of prayer"_s);
        QCOMPARE(rig.page.status(), u"You've prayed today"_s);
        QVERIFY(pageChanged.count() >= 1);
        // A single entry: one completed hold must not be recorded twice on its way through the
        // models.
        QCOMPARE(rig.today.today().practices, std::optional(QStringList{u"prayer"_s}));
        // A new card that day starts done; the next day not.
        rig.card.reset();
        QVERIFY(rig.card.done());
        // The clock jumps to the same hour on 11 March, and the reset makes the card take its done
        // state from the new day.
        rig.clock.setNow(marchTime(9, 0, 11));
        rig.card.reset();
        QVERIFY(!rig.card.done());
    }

    void saving()
    {
        PrayersPageRig rig;
        QCOMPARE(rig.card.saveHelp(), u"Save this prayer"_s);
        rig.card.toggleSaved();
        QVERIFY(rig.card.saved());
        QCOMPARE(rig.card.saveHelp(), u"Saved"_s);
        QCOMPARE(rig.page.savedChip(), u"Saved · 1"_s);
        // An id the library does not have is still counted in the chip, but it has no text to
        // show. Hence two saved ids and one reading.
        rig.store.toggleSaved(u"no-such-prayer"_s);
        QCOMPARE(rig.page.savedChip(), u"Saved · 2"_s);
        QCOMPARE(rig.page.savedReadings().size(), 1);
        QCOMPARE(rig.page.savedReadings().first().id, rig.card.reading()->id);
    }

    // The shelves: one opening at a time on the house shelf, the faith's tradition chosen on appearance.
    void shelves()
    {
        PrayersPageRig rig;
        // The faith is set after the page was built and is taken up by shown(), which translates
        // sikhi into the library's sikhism.
        rig.defaults.setText(TodayPrayerCardModel::faithKey, u"sikhi"_s);
        rig.page.shown();
        QCOMPARE(rig.page.shelf(), u"house"_s);
        QCOMPARE(values(rig.page.shelfChips(), u"shelf"_s, true), QStringList{u"house"_s});
        QCOMPARE(rig.page.tradition(), u"sikhism"_s);
        QCOMPARE(values(rig.page.traditionCovers(), u"glyph"_s, true), QStringList{u"\u262C"_s});
        QCOMPARE(values(rig.page.traditionCovers(), u"detail"_s, true), QStringList{u"1 prayer"_s});
        QVERIFY(rig.page.openRows().isEmpty());

        rig.page.toggleCategory(u"peace"_s);
        QVERIFY(!rig.page.openRows().isEmpty());
        // The address choice and the categories share one opening: opening the address closes
        // peace, opening love closes the address, and toggling love again closes that too.
        rig.page.toggleAddress();
        QVERIFY(rig.page.addressOpen());
        QVERIFY(rig.page.openRows().isEmpty());
        rig.page.toggleCategory(u"love"_s);
        QVERIFY(!rig.page.addressOpen());
        rig.page.toggleCategory(u"love"_s);
        QVERIFY(rig.page.openShelf().isEmpty());

        rig.page.toggleCategory(u"peace"_s);
        rig.page.setShelf(u"saved"_s);
        QCOMPARE(rig.page.shelfIndex(), 2);
        // A new appearance starts over, on the house shelf with nothing open, whatever was left
        // behind.
        rig.page.shown();
        QCOMPARE(rig.page.shelf(), u"house"_s);
        QVERIFY(rig.page.openShelf().isEmpty());

        // Without a faith the first tradition of the library is chosen, so one is always selected.
        rig.defaults.setText(TodayPrayerCardModel::faithKey, QString());
        rig.page.shown();
        QCOMPARE(rig.page.tradition(), rig.prayers.traditions().first().id);
    }

    void needCovers()
    {
        PrayersPageRig rig;
        const QVariantList covers = rig.page.needCovers();
        QCOMPARE(covers.size(), 12);
        const QVariantMap peace = covers.first().toMap();
        QCOMPARE(peace.value(u"symbol"_s).toString(), u"leaf"_s);
        QVERIFY(peace.value(u"detail"_s).toString().startsWith(u"2 prayers · "_s));
        // QCOMPARE compares doubles with a tolerance, so the fraction need not match to the last
        // bit.
        QCOMPARE(covers.at(7).toMap().value(u"tint"_s).toDouble(), 1.0 / 6.0);
    }

    // The covers count their prayers in the interface language with its plural forms; the hint after the count is the
    // library's own English text.
    void coverCountsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("two");
        QTest::newRow("English") << u"en"_s << u"1 prayer"_s << u"2 prayers"_s;
        QTest::newRow("German") << u"de"_s << u"1 Gebet"_s << u"2 Gebete"_s;
        QTest::newRow("French") << u"fr"_s << u"1 prière"_s << u"2 prières"_s;
        // Russian has a form of its own for 2, apart from the one for 1, while Japanese below uses
        // one form for both numbers.
        QTest::newRow("Russian") << u"ru"_s << u"1 молитва"_s << u"2 молитвы"_s;
        QTest::newRow("Japanese") << u"ja"_s << u"1 件の祈り"_s << u"2 件の祈り"_s;
    }
    void coverCountsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, one);
        QFETCH(QString, two);
        PrayersPageRig rig;
        // The language changes on a page that already exists, and the covers read afterwards must
        // follow it.
        InterfaceLanguage speaking(rig.defaults, language);
        rig.defaults.setText(TodayPrayerCardModel::faithKey, u"sikhi"_s);
        rig.page.shown();
        // The sikhism tradition ships with one prayer and peace with two, which gives one singular
        // and one plural per language. A change in those counts in the library needs a change
        // here.
        QCOMPARE(values(rig.page.traditionCovers(), u"detail"_s, true), QStringList{one});
        const QVariantMap peace = rig.page.needCovers().first().toMap();
        QCOMPARE(peace.value(u"detail"_s).toString(), two + u" · For a mind that will not settle."_s);
    }

    // The amen ring moves over the time of the state it moves to: a press fills it evenly over the hold time, a
    // release empties it over the short unwind, and done fills it at once.
    void amenRingTakesTheNewStatesTime()
    {
        ViewSetting setting(u"standard"_s, u"en"_s);
        FakeClock clock(marchTime(9));
        AmenHold hold(clock);
        QmlHarness harness;
        QObject *button = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Library/AmenButton.qml"_s),
                                       {{u"hold"_s, QVariant::fromValue(&hold)}});
        QVERIFY2(button, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        SteppedAnimations time;
        const auto fill = [button] { return button->property("fill").toDouble(); };

        // Each move starts from the event queue (a step of nothing), then runs for the time stepped.
        hold.press({10, 10});
        time.step(0ms);
        // The fill is linear, so half the ring after 600 ms means a full hold of 1200 ms. The
        // model's own clock stands still meanwhile, so the hold is not completed and the release
        // that follows is an early one.
        time.step(600ms);
        QVERIFY2(std::abs(fill() - 0.5) < 0.02, qPrintable(QString::number(fill())));
        hold.release();
        time.step(0ms);
        time.step(100ms);
        // The ring empties from 0.5 over 200 ms with a cubic ease-out: half way, (1 - 0.5)³ =
        // 0.125 of it is left, and 0.5 × 0.125 = 0.0625.
        QVERIFY2(std::abs(fill() - 0.0625) < 0.02, qPrintable(QString::number(fill()))); // eased out, half way
        // Together with the 100 ms before, this passes the 200 ms end, so the fill is exactly 0.
        time.step(120ms);
        QCOMPARE(fill(), 0.0);

        hold.setDone(true);
        time.step(0ms);
        // One short frame is enough for the full ring, so no animation over the hold time may run
        // here.
        time.step(16ms);
        QCOMPARE(fill(), 1.0);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void symbols_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("symbol");
        // The label holds two known words, and gratitude wins over peace.
        QTest::newRow("gratitude first") << u"Daily Gratitude and peace"_s << u"sun.max"_s;
        // The match may fall inside a longer word, so labels need no exact wording.
        QTest::newRow("inside a word") << u"Unforgiving"_s << u"arrow.uturn.backward.circle"_s;
        QTest::newRow("night") << u"Night release"_s << u"moon.stars"_s;
        QTest::newRow("none") << u"Courage"_s << u"sparkle"_s;
    }
    void symbols()
    {
        QFETCH(QString, label);
        QFETCH(QString, symbol);
        QCOMPARE(PrayersPageModel::symbol(label), symbol);
    }

    // The address changes the house prayers drawn or opened from then on, never a tradition's.
    void address()
    {
        PrayersPageRig rig;
        rig.page.shown();
        rig.page.setAddress(u"Source"_s);
        rig.page.toggleCategory(u"peace"_s);
        // The id comes from the first open row, so the test does not depend on which peace prayer
        // the library lists first.
        const QString first = rig.page.openRows().first().toMap().value(u"id"_s).toString();
        rig.page.openHouse(first);
        QVERIFY(rig.page.reader()->text().startsWith(u"Source,"_s));
        rig.page.chooseTradition(u"christianity"_s);
        rig.page.openTradition(u"christianity-psalm-23"_s);
        QVERIFY(rig.page.reader()->text().startsWith(u"The LORD is my shepherd"_s));
    }

    // The reader: a bookmark that follows the store, an amen that counts again in each opening.
    void reader()
    {
        PrayersPageRig rig;
        rig.page.shown();
        rig.page.chooseTradition(u"christianity"_s);
        rig.page.openTradition(u"christianity-lords-prayer"_s);
        // The page keeps one reader for all openings, so this reference stays good after close()
        // and shows the next prayer opened.
        PrayerReaderModel &reader = *rig.page.reader();
        QVERIFY(reader.isOpen());
        QVERIFY(!reader.note().isEmpty());
        QCOMPARE(reader.bookmarkSymbol(), u"bookmark"_s);
        reader.toggleSaved();
        QCOMPARE(reader.bookmarkSymbol(), u"bookmark.fill"_s);
        rig.holdAmen(*reader.hold());
        QVERIFY(reader.hold()->done());
        reader.close();
        rig.page.openTradition(u"christianity-psalm-23"_s);
        // The hold must start afresh in a new opening although the day is already marked; the
        // card, by contrast, starts done on such a day.
        QVERIFY(!reader.hold()->done());
        QVERIFY(reader.note().isEmpty());
        rig.holdAmen(*reader.hold());
        // Two amens leave two practice entries for the day, but the count of prayer days rises by
        // one only.
        QCOMPARE(rig.today.today().practices, std::optional(QStringList{u"prayer"_s, u"prayer"_s}));
        QCOMPARE(rig.store.amenDayCount(), 1);
    }

    void readerFrame_data()
    {
        QTest::addColumn<QRectF>("visible");
        QTest::addColumn<QSizeF>("frame");
        // The frame is at most 560 by 560 and leaves 48 of the visible width and 72 of its height
        // free: 500 - 48 = 452 in the narrow row, 500 - 72 = 428 in the low one.
        QTest::newRow("wide") << QRectF(0, 0, 1440, 875) << QSizeF(560, 560);
        QTest::newRow("narrow") << QRectF(0, 0, 500, 875) << QSizeF(452, 560);
        QTest::newRow("low") << QRectF(0, 0, 1440, 500) << QSizeF(560, 428);
    }
    void readerFrame()
    {
        QFETCH(QRectF, visible);
        QFETCH(QSizeF, frame);
        QCOMPARE(PrayerReaderModel::frameSize(visible), frame);
    }

    // The views in the harness on each shelf, with the reader, in the morning and at night.
    void renders_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("hour");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("house, morning, dark") << u"house"_s << 9 << true << u"standard"_s << u"en"_s;
        QTest::newRow("house, night, light") << u"house"_s << 21 << false << u"standard"_s << u"en"_s;
        QTest::newRow("house, larger, German") << u"house"_s << 9 << true << u"larger"_s << u"de"_s;
        QTest::newRow("traditions") << u"traditions"_s << 9 << true << u"standard"_s << u"en"_s;
        QTest::newRow("traditions, German") << u"traditions"_s << 9 << false << u"standard"_s << u"de"_s;
        QTest::newRow("pray to, German") << u"address"_s << 9 << true << u"standard"_s << u"de"_s;
        QTest::newRow("saved, light") << u"saved"_s << 9 << false << u"standard"_s << u"en"_s;
        QTest::newRow("reader") << u"reader"_s << 9 << true << u"standard"_s << u"en"_s;
        QTest::newRow("reader, German, light") << u"reader"_s << 9 << false << u"larger"_s << u"de"_s;
        QTest::newRow("prayed") << u"prayed"_s << 21 << true << u"standard"_s << u"en"_s;
    }
    void renders()
    {
        QFETCH(QString, state);
        QFETCH(int, hour);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        // Declared before the rig, which keeps a reference to its settings, so it is also
        // destroyed after it.
        ViewSetting setting(textSize, language);
        PrayersPageRig rig(marchTime(hour), &setting.defaults);
        rig.defaults.setText(TodayPrayerCardModel::faithKey, u"christianity"_s);
        PageViews views;
        views.add(Page::Id::Prayers, LibraryPages::prayers(), rig.page);
        QmlHarness harness;
        SteppedAnimations time;
        QObject *root =
            harness.loadPage(LibraryPages::prayers().source, views.properties(int(Page::Id::Prayers)), {900, 1300});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        // The state is set up once the window is on screen, by calling the models directly, so the
        // views have to follow changes on a live page.
        QTRY_VERIFY(harness.window()->isExposed());
        if (state == u"house"_s)
            rig.page.toggleCategory(u"anxiety"_s);
        if (state == u"traditions"_s)
            rig.page.setShelf(u"traditions"_s);
        if (state == u"address"_s)
            rig.page.toggleAddress();
        if (state == u"saved"_s) {
            // One house prayer and one from a tradition, so the saved shelf draws both kinds.
            rig.store.toggleSaved(u"house-peace-1"_s);
            rig.store.toggleSaved(u"judaism-shema"_s);
            rig.page.setShelf(u"saved"_s);
        }
        if (state == u"reader"_s) {
            rig.page.setShelf(u"traditions"_s);
            rig.page.openTradition(u"christianity-psalm-23"_s);
        }
        if (state == u"prayed"_s)
            rig.holdAmen(*rig.card.hold());
        // Lets the opening animations run before the picture is taken, without waiting in real
        // time.
        time.step(600ms);
        QVERIFY(harness.item(u"prayersPage"_s));
        // The text is looked for in the window's visual tree, and retried, since the reader may
        // appear only after the event loop has run.
        if (state == u"reader"_s)
            QTRY_VERIFY(QmlHarness::visualItem(harness.window()->contentItem(), u"readerText"_s));
        // The file name carries all five inputs, as in prayers-house-morning-dark-standard-en.png,
        // so no row overwrites another's picture. The hour is split at 17, where the page's texts
        // change too.
        const QImage image = harness.snapshot(u"prayers-%1-%2-%3-%4-%5.png"_s.arg(
            state, hour < 17 ? u"morning"_s : u"night"_s, dark ? u"dark"_s : u"light"_s, textSize, language));
        QVERIFY(!image.isNull());
        if (state == u"reader"_s) {
            // Escape closes the reader as its Close button does.
            QTest::keyClick(harness.window(), Qt::Key_Escape);
            QTRY_VERIFY(!rig.page.reader()->isOpen());
        }
        VERIFY_NO_QML_WARNINGS(harness);
        // Unloads the page while the rig, the views and the stepped time it draws on still exist;
        // the stepped time is declared after the harness and would otherwise go first.
        harness.unload();
    }
};

VQ_TEST_MAIN(TestPrayersPage)
#include "tst_prayerspage.moc"
