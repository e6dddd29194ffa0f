#include "RudizOvRig.h"
#include "TestMain.h"

#include "CursorHalo.h"

#include <QJsonArray>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using PlanMessages::Reading;

class TestRudizOv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The nine keys of the day always; the picture and its first 30 lines only when the screen could be read.
    void sendsTheDayAndThePictureWhenThereIsOne_data()
    {
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<bool>("grabFails");
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("sentLines");
        QTest::newRow("screen read") << false << false << 3 << true << 3;
        QTest::newRow("lines capped at 30") << false << false << 35 << true << 30;
        QTest::newRow("no text found") << false << false << 0 << true << 0;
        QTest::newRow("capture unavailable") << true << false << 3 << false << 0;
        QTest::newRow("capture fails") << false << true << 3 << false << 0;
    }
    void sendsTheDayAndThePictureWhenThereIsOne()
    {
        QFETCH(bool, unavailable);
        QFETCH(bool, grabFails);
        QFETCH(int, found);
        QFETCH(bool, picture);
        QFETCH(int, sentLines);
        Rig rig;
        rig.today.setTask(0, u"Write"_s);
        rig.today.setTask(1, u"Call"_s);
        rig.today.toggleTask(1);
        if (unavailable)
            rig.capture.unavailable = u"Wayland"_s;
        if (grabFails)
            rig.capture.grabError = u"gone"_s;
        for (int i = 0; i < found; ++i)
            rig.lines << u"line %1"_s.arg(i);
        rig.answer(QJsonObject{{u"task"_s, u"Write"_s}});

        QCOMPARE(rig.begin(), std::nullopt);
        QJsonObject body = rig.sentBody();
        QCOMPARE(body.contains(u"imageBase64"_s), picture);
        QCOMPARE(body.contains(u"screenText"_s), picture);
        QCOMPARE(rig.read.size(), picture ? 1 : 0);
        if (picture) {
            const QByteArray jpeg = QByteArray::fromBase64(body.value(u"imageBase64"_s).toString().toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
            QCOMPARE(jpeg.left(2), QByteArray("\xFF\xD8"));
            QCOMPARE(QImage::fromData(jpeg, "JPEG").size(), rig.read.first().size());
            const QStringList sent = body.value(u"screenText"_s).toVariant().toStringList();
            QCOMPARE(sent, rig.lines.mid(0, sentLines));
            body.remove(u"imageBase64"_s);
            body.remove(u"screenText"_s);
        }
        // Without the picture the body is the day alone, exactly.
        QCOMPARE(body, rig.controller.dayBody());
        QCOMPARE(body.size(), 9);
        QCOMPARE(body.value(u"tasks"_s).toArray(), QJsonArray{u"Write"_s});
        QVERIFY(rig.controller.hasPanel());
    }

    // A failed request shows, speaks and changes nothing; its text is the caller's to show.
    void aFailedRequestShowsNothing()
    {
        Rig rig;
        rig.server.on("POST", path, FakeHttpServer::Reply::json(402, QJsonObject{{u"error"_s, u"No credits."_s}}));
        QCOMPARE(rig.begin(), std::optional<QString>(u"No credits."_s));
        QVERIFY(!rig.controller.hasPanel());
        QVERIFY(rig.recorded.shown.isEmpty());
        QVERIFY(rig.speech.said.isEmpty());
    }

    // The card shows the reading and the reading is spoken, a quotation with its author and no quotation marks.
    void showsAndSpeaksTheReading_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("minutesLine");
        QTest::newRow("plain") << QJsonObject{{u"hear"_s, u"One thing."_s}, {u"minutes"_s, 15.9}} << u"One thing."_s
                               << u"15 minutes · everything else steps back"_s;
        QTest::newRow("quote") << QJsonObject{{u"hear"_s, u"Go."_s},
                                              {u"quote"_s,
                                               QJsonObject{{u"text"_s, u"Act."_s}, {u"author"_s, u"Ann"_s}}}}
                               << u"Go. Ann said it this way: Act."_s << u"25 minutes · everything else steps back"_s;
        QTest::newRow("not an object's members")
            << QJsonObject{{u"minutes"_s, u"15"_s}} << QString() << u"25 minutes · everything else steps back"_s;
    }
    void showsAndSpeaksTheReading()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QString, spoken);
        QFETCH(QString, minutesLine);
        Rig rig;
        rig.answer(reply);
        QCOMPARE(rig.begin(), std::nullopt);
        QCOMPARE(rig.recorded.shown.size(), 1);
        RudizOvCard *card = rig.controller.card();
        QCOMPARE(rig.recorded.shown.first().data(), card);
        QCOMPARE(card->minutesLine(), minutesLine);
        QCOMPARE(rig.speech.said, QStringList{spoken});
    }

    // Escape closes the card once, whichever window has it, and stops the speech; afterwards it passes on.
    void escapeClosesOnceThenPassesOn()
    {
        Rig rig;
        rig.controller.present(reading(u"Write"_s));
        QPointer<RudizOvCard> card = rig.controller.card();
        const int stops = rig.speech.stops;
        KeyTarget target;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &escape);
        QVERIFY(target.keys.isEmpty());
        QVERIFY(!rig.controller.hasPanel());
        QCOMPARE(rig.recorded.closes, 1);
        QCOMPARE(rig.speech.stops, stops + 1);

        QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &again);
        QCOMPARE(target.keys, QList<int>{Qt::Key_Escape});
        QCOMPARE(rig.recorded.closes, 1);
        QTRY_VERIFY(card.isNull());

        // Other keys were never taken while the card showed either.
        rig.controller.present(reading(u"Write"_s));
        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &a);
        QCOMPARE(target.keys.last(), int(Qt::Key_A));
        QVERIFY(rig.controller.hasPanel());
        // The card's own close (its button, "Not now", the panel's Escape) takes it down the same way.
        rig.controller.card()->close();
        QVERIFY(!rig.controller.hasPanel());
        QCOMPARE(rig.recorded.closes, 2);
    }

    // Begin hides every other regular app, holds the focus categories until the end, puts the countdown on the
    // island, shows the halo and says what happens.
    void beginStartsTheFocusPeriod()
    {
        Rig rig;
        rig.windows.running = {app(ownID),
                               app(u"org.gnome.gedit.desktop"_s),
                               app(u"dock.desktop"_s, false, true),
                               app(u"tray-only.desktop"_s, false),
                               app(QString()),
                               app(u"firefox.desktop"_s)};
        rig.controller.present(reading(u"Write the report"_s));
        QVERIFY(rig.controller.card()->othersHidden());
        rig.controller.card()->begin();

        QVERIFY(!rig.controller.hasPanel());
        QCOMPARE(rig.recorded.closes, 1);
        QCOMPARE(rig.windows.hidden, (QStringList{u"org.gnome.gedit.desktop"_s, u"firefox.desktop"_s}));
        const QDateTime end = rig.clock.now().addSecs(25 * 60);
        QCOMPARE(rig.blocker.sessionCategories, RudizOvController::focusCategories());
        QCOMPARE(rig.blocker.sessionUntil, std::optional<QDateTime>(end));
        const std::optional<LiveIsland::Activity> pill = rig.island.activity(u"focus"_s);
        QVERIFY(pill);
        QCOMPARE(pill->symbol, u"scope"_s);
        QCOMPARE(pill->title, u"Write the report"_s);
        QCOMPARE(pill->ends, end);
        QCOMPARE(pill->total, 1500.0);
        QCOMPARE(pill->doneTitle, std::optional<QString>(u"Done"_s));
        QCOMPARE(pill->endTitle, std::optional<QString>(u"End focus"_s));
        QCOMPARE(pill->barTitle, std::nullopt);
        QVERIFY(rig.controller.companion().isVisible());
        QCOMPARE(rig.controller.companion().mode(), CursorHalo::Mode::Companion);
        QCOMPARE(rig.speech.said.last(), u"Write the report. 25 minutes. I'll keep everything else away."_s);

        // Time up: asked once; the period, the island's countdown and the halo stay until the user ends them.
        const int said = rig.speech.said.size();
        rig.clock.advance(25min - 1s);
        QCOMPARE(rig.speech.said.size(), said);
        rig.clock.advance(1s);
        QCOMPARE(rig.speech.said.mid(said), QStringList{u"Time. How did it go? Mark it done if it's done."_s});
        rig.clock.advance(2h);
        QCOMPARE(rig.speech.said.size(), said + 1);
        QVERIFY(rig.island.activity(u"focus"_s));
        QVERIFY(rig.controller.focusing());
    }

    // The companion's halo has a panel from the start, on the screen only from Begin to the period's end: at the
    // pointer while the period runs, fading out with "Done" or "End focus" and off the screen once it has faded.
    void theHaloKeepsCompanyForThePeriod_data()
    {
        QTest::addColumn<bool>("done");
        QTest::newRow("done") << true;
        QTest::newRow("end focus") << false;
    }
    void theHaloKeepsCompanyForThePeriod()
    {
        QFETCH(bool, done);
        Rig rig;
        CursorHalo &halo = rig.controller.companion();
        QCOMPARE(rig.haloPanels.halos, QList<CursorHalo *>{&halo});
        rig.controller.present(reading(u"Write"_s));
        QVERIFY(!halo.panelShown());

        rig.controller.card()->begin();
        QVERIFY(halo.panelShown());
        QVERIFY(halo.isVisible());
        QVERIFY(halo.following());
        QCOMPARE(halo.mode(), CursorHalo::Mode::Companion);
        QCOMPARE(halo.panelOrigin(), RecordingHaloPanels::pointerAt - QPointF(48, 48));
        rig.clock.advance(30min);
        QVERIFY(halo.panelShown());

        if (done)
            rig.island.done(u"focus"_s);
        else
            rig.island.end(u"focus"_s);
        QVERIFY(!halo.isVisible());
        QVERIFY(!halo.following());
        rig.clock.advance(219ms);
        QVERIFY(halo.panelShown());
        rig.clock.advance(1ms);
        QVERIFY(!halo.panelShown());
    }

    // Escape takes a card down and nothing more: before Begin the halo never shows, and over a running period (a
    // second check-in) the halo stays with the period.
    void escapeLeavesTheHaloAsItWas()
    {
        Rig rig;
        CursorHalo &halo = rig.controller.companion();
        KeyTarget target;
        const auto pressEscape = [&target] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&target, &escape);
        };
        rig.controller.present(reading(u"Write"_s));
        pressEscape();
        QVERIFY(!rig.controller.hasPanel());
        rig.clock.advance(1s);
        QVERIFY(!halo.panelShown());
        QVERIFY(!halo.isVisible());

        rig.controller.present(reading(u"Write"_s));
        rig.controller.card()->begin();
        rig.controller.present(reading(u"Call"_s));
        pressEscape();
        QVERIFY(!rig.controller.hasPanel());
        rig.clock.advance(1s);
        QVERIFY(rig.controller.focusing());
        QVERIFY(halo.isVisible());
        QVERIFY(halo.panelShown());
    }

    // Under Wayland nothing can be hidden: a logged no-op the card tells of; the rest of the period holds.
    void withoutTheWindowsNothingIsHidden()
    {
        Rig rig;
        rig.windows.available = false;
        rig.windows.running = {app(u"firefox.desktop"_s)};
        rig.controller.present(reading(u"Write"_s));
        QVERIFY(!rig.controller.card()->othersHidden());
        rig.controller.card()->begin();
        QVERIFY(rig.windows.hidden.isEmpty());
        QCOMPARE(rig.blocker.sessionCategories, RudizOvController::focusCategories());
        QVERIFY(rig.island.activity(u"focus"_s));
    }

    // "Done" marks the first open task of that text, earns essence and praises; "End focus" only ends.
    void endingTheFocusPeriod_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QString>("task");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("two equal tasks") << QStringList{u"Write"_s, u"Write"_s, u"Call"_s} << u"Write"_s << true
                                         << QStringList{u"Write ✓"_s, u"Write"_s, u"Call"_s};
        QTest::newRow("no such task") << QStringList{u"Call"_s} << u"Write"_s << true << QStringList{u"Call"_s};
        QTest::newRow("end focus") << QStringList{u"Write"_s} << u"Write"_s << false << QStringList{u"Write"_s};
    }
    void endingTheFocusPeriod()
    {
        QFETCH(QStringList, tasks);
        QFETCH(QString, task);
        QFETCH(bool, done);
        QFETCH(QStringList, after);
        Rig rig;
        for (int i = 0; i < tasks.size(); ++i)
            rig.today.setTask(i, tasks.at(i));
        const QStringList before = rig.taskTexts();
        rig.controller.startFocus(reading(task));
        const int said = rig.speech.said.size();
        const int credits = rig.essence.recent().size();

        if (done)
            rig.island.done(u"focus"_s);
        else
            rig.island.end(u"focus"_s);

        QCOMPARE(rig.taskTexts().mid(0, tasks.size()), after);
        QCOMPARE(rig.taskTexts().mid(tasks.size()), before.mid(tasks.size()));
        QVERIFY(!rig.island.activity(u"focus"_s));
        QVERIFY(rig.blocker.sessionCategories.isEmpty());
        QCOMPARE(rig.blocker.sessionUntil, std::nullopt);
        QVERIFY(!rig.controller.companion().isVisible());
        QVERIFY(!rig.controller.focusing());
        if (done) {
            QCOMPARE(rig.speech.said.mid(said), QStringList{u"That's rudizovnt. Well done."_s});
            QVERIFY(rig.essence.recent().size() > credits);
            QCOMPARE(rig.essence.recent().first().label, u"Aligned and did it: "_s + task);
        } else {
            QCOMPARE(rig.speech.said.size(), said);
            QCOMPARE(rig.essence.recent().size(), credits);
        }
        // The end timer went with the period: nothing is asked later.
        rig.clock.advance(3h);
        QCOMPARE(rig.speech.said.size(), said + (done ? 1 : 0));
    }

    // A second period replaces the first: one timer, one activity, the new end.
    void aNewPeriodReplacesTheRunningOne()
    {
        Rig rig;
        rig.controller.startFocus(reading(u"Write"_s, 30));
        rig.clock.advance(10min);
        rig.controller.startFocus(reading(u"Call"_s, 5));
        QCOMPARE(rig.island.activities().size(), 1);
        QCOMPARE(rig.island.activity(u"focus"_s)->title, u"Call"_s);
        QCOMPARE(rig.blocker.sessionUntil, std::optional<QDateTime>(rig.clock.now().addSecs(300)));
        const int said = rig.speech.said.size();
        rig.clock.advance(1h);
        QCOMPARE(rig.speech.said.size(), said + 1);
    }

    // With the voice off nothing is spoken, and everything else happens as with it on.
    void voiceOffSpeaksNothing()
    {
        Rig rig(false);
        rig.today.setTask(0, u"Write"_s);
        rig.answer(QJsonObject{{u"hear"_s, u"Go."_s}, {u"task"_s, u"Write"_s}, {u"minutes"_s, 10}});
        QCOMPARE(rig.begin(), std::nullopt);
        rig.controller.card()->begin();
        rig.clock.advance(11min);
        rig.island.done(u"focus"_s);
        QVERIFY(rig.speech.said.isEmpty());
        QCOMPARE(rig.taskTexts().first(), u"Write ✓"_s);
    }

    // "Breathe first" runs six slow breaths on the clock and then begins on its own; Return does nothing meanwhile,
    // and closing ends the breathing with no period after it.
    void breathingFirstBeginsWhenItEnds()
    {
        Rig rig;
        rig.controller.present(reading(u"Write"_s, 25, true));
        RudizOvCard *card = rig.controller.card();
        QVERIFY(card->offersBreath());
        card->breatheFirst();
        QVERIFY(card->breathing());
        QCOMPARE(card->breathScale(), RudizOvCard::breathLarge);
        card->begin();
        QVERIFY(!rig.controller.focusing());
        rig.clock.advance(4s);
        QCOMPARE(card->breathLabel(), u"Long exhale"_s);
        QCOMPARE(card->breathScale(), RudizOvCard::breathSmall);
        rig.clock.advance(60s - 4s - 1ms);
        QVERIFY(!rig.controller.focusing());
        QCOMPARE(card->breathCounter(), u"6 of 6"_s);
        rig.clock.advance(1ms);
        QVERIFY(rig.controller.focusing());
        QVERIFY(!rig.controller.hasPanel());

        Rig closing;
        closing.controller.present(reading(u"Write"_s, 25, true));
        closing.controller.card()->breatheFirst();
        closing.clock.advance(10s);
        closing.controller.card()->close();
        closing.clock.advance(2min);
        QVERIFY(!closing.controller.focusing());
        QCOMPARE(closing.blocker.sessionUntil, std::nullopt);
    }

    // Without "breathFirst" the breathing face never shows.
    void noBreathingUnlessOffered()
    {
        Rig rig;
        rig.controller.present(reading(u"Write"_s));
        rig.controller.card()->breatheFirst();
        QVERIFY(!rig.controller.card()->breathing());
    }
};

VQ_TEST_MAIN(TestRudizOv)
#include "tst_rudizov.moc"
