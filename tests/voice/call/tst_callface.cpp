/*
 * Checks the texts, the figure and the swell that CallFace derives from a call and from the stored
 * settings. The call runs on fake pages, so a test posts the page's messages by hand and reads the
 * face straight afterwards, without waiting. The fake clock makes the elapsed times exact.
 * Messages build on each other in a fixed order: the call is started, goes live, opens the
 * microphone, and only then speaks or is muted.
 */
#include "CallFace.h"
#include "TestMain.h"

#include "CallFakes.h"
#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "RequestAuthoriser.h"
#include "TempHome.h"
#include "VellmoraCall.h"
#include "Vellmoras.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The order counts: the test treats everything from Live to Ended as a call that went live, and
// Failed stands after that range to stay out of it. A new live state has to go between the two.
enum class Step { Idle, Connecting, Live, LiveMicOpen, LiveSpeaking, LiveMuted, Ended, Failed };

} // namespace

// Lets a test data column hold a Step and QFETCH read it back.
Q_DECLARE_METATYPE(Step)

class TestCallFace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Seconds are padded to two digits and minutes are not, as 5 gives 0:05 and 600 gives 10:00.
    void clock_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << u"0:00"_s;
        QTest::newRow("five") << 5 << u"0:05"_s;
        QTest::newRow("59") << 59 << u"0:59"_s;
        QTest::newRow("60") << 60 << u"1:00"_s;
        QTest::newRow("600") << 600 << u"10:00"_s;
        QTest::newRow("754") << 754 << u"12:34"_s;
        // Minutes run on past the hour: 3725 = 62 × 60 + 5 reads 62:05, not 1:02:05.
        QTest::newRow("no hours") << 3725 << u"62:05"_s;
    }

    void clock()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(CallFace::clock(seconds), text);
    }

    // The last column only says whether the hint is shown; the test puts in the text, which holds
    // the nickname. Listening is expected in one row alone: microphone open, nobody speaking, not
    // muted.
    void statusAndPresence_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("presence");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("helloHint");
        QTest::newRow("idle") << Step::Idle << QString() << QString() << false << false;
        QTest::newRow("connecting") << Step::Connecting << u"Connecting…"_s << u"Connecting"_s << false << false;
        // Live, but without the "mic" message: the greeting still runs, and this is the one state
        // that shows the hint.
        QTest::newRow("live, saying hello") << Step::Live << u"1:05 of 10:00"_s << u"Saying hello"_s << false << true;
        QTest::newRow("live, listening") << Step::LiveMicOpen << u"1:05 of 10:00"_s << u"Listening"_s << true << false;
        QTest::newRow("live, speaking") << Step::LiveSpeaking << u"1:05 of 10:00"_s << u"Speaking"_s << false << false;
        // This row posts speaking as on before it mutes, so it shows that muted wins over
        // speaking.
        QTest::newRow("muted whatever speaking says")
            << Step::LiveMuted << u"1:05 of 10:00"_s << u"Muted"_s << false << false;
        // The length of the call stays readable after its end.
        QTest::newRow("ended") << Step::Ended << u"Call ended · 1:05"_s << u"Call ended"_s << false << false;
        QTest::newRow("failed") << Step::Failed << u"Couldn't connect"_s << u"Couldn't connect"_s << false << false;
    }

    void statusAndPresence()
    {
        QFETCH(Step, step);
        QFETCH(QString, status);
        QFETCH(QString, presence);
        QFETCH(bool, listening);
        QFETCH(bool, helloHint);
        TempHome home;
        MemoryDefaults defaults;
        FakeClock clock;
        QNetworkAccessManager network;
        RequestAuthoriser authoriser;
        FakeCallPages pages;
        FakeCallPanel panel;
        FakeCallChat chat;
        VellmoraCall call({defaults,
                           clock,
                           network,
                           authoriser,
                           pages,
                           panel,
                           chat,
                           [] { return true; },
                           {},
                           [] { return u"amber"_s; },
                           {}});
        defaults.setText(u"vellmoraNickname"_s, u"Liora"_s);
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        CallFace face(call, vellmoras, defaults);
        // Without a start no page is made and pages.last() is null, so no later step may touch the
        // page for Idle.
        if (step != Step::Idle)
            call.start();
        if (step == Step::Failed)
            pages.last()->post(callMessage("error"));
        // Ended is in the range because its status gives a duration: 65 seconds after "live" read
        // 1:05.
        if (step >= Step::Live && step <= Step::Ended) {
            pages.last()->post(callMessage("live"));
            clock.advance(65s);
        }
        if (step == Step::LiveMicOpen || step == Step::LiveSpeaking || step == Step::LiveMuted)
            pages.last()->post(callMessage("mic"));
        // Muted takes this step as well, so that there is speaking for the mute to override.
        if (step == Step::LiveSpeaking || step == Step::LiveMuted)
            pages.last()->post(callMessage("speaking", {{u"on"_s, true}}));
        // Muting is a command to the call, unlike the states above, which the page reports.
        if (step == Step::LiveMuted)
            call.setMuted(true);
        if (step == Step::Ended)
            call.end();
        QCOMPARE(face.status(), status);
        QCOMPARE(face.presence(), presence);
        QCOMPARE(face.listening(), listening);
        QCOMPARE(face.helloHint(), helloHint ? u"Talk any time. You can cut in while Liora says hello."_s : QString());
    }

    void swellAndSignIn()
    {
        TempHome home;
        MemoryDefaults defaults;
        FakeClock clock;
        QNetworkAccessManager network;
        RequestAuthoriser authoriser;
        FakeCallPages pages;
        FakeCallPanel panel;
        FakeCallChat chat;
        VellmoraCall call({defaults, clock, network, authoriser, pages, panel, chat, [] { return true; }, {}, {}, {}});
        defaults.setText(u"vellmoraNickname"_s, u"Liora"_s);
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        CallFace face(call, vellmoras, defaults);
        call.start();
        // Before the page has sent a level, the swell is zero.
        QCOMPARE(face.swell(), 0.0);
        pages.last()->post(callMessage("level", {{u"v"_s, 0.1}}));
        // The values here fit four times the level with a ceiling of 1: 0.1 gives 0.4, while 0.6
        // would give 2.4 and is held at 1.0.
        QCOMPARE(face.swell(), 0.4);
        pages.last()->post(callMessage("level", {{u"v"_s, 0.6}}));
        QCOMPARE(face.swell(), 1.0);
        QCOMPARE(face.speaker(CallCaption::Side::User), u"You"_s);
        QCOMPARE(face.speaker(CallCaption::Side::Companion), u"Liora"_s);
        QVERIFY(!face.canSignIn());
    }

    void whoIsOnTheCallFollowsTheChoice()
    {
        TempHome home;
        MemoryDefaults defaults;
        FakeClock clock;
        QNetworkAccessManager network;
        RequestAuthoriser authoriser;
        FakeCallPages pages;
        FakeCallPanel panel;
        FakeCallChat chat;
        VellmoraCall call({defaults, clock, network, authoriser, pages, panel, chat, [] { return true; }, {}, {}, {}});
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        CallFace face(call, vellmoras, defaults);
        // The spy starts after the face is built, so it counts only the changes made by the
        // settings below.
        QSignalSpy changed(&face, &CallFace::changed);
        // The figure is a URL for QML, "qrc" followed by the resource path. QFile takes the path
        // without that prefix, hence the mid(3) in the checks.
        const auto pictureOf = [](const QString &id) { return u"qrc"_s + Vellmoras::picturePath(id, true); };

        // Nothing chosen: the lamp.
        QCOMPARE(face.name(), Vellmoras::guide(u"lamp"_s).name);
        QCOMPARE(face.figure(), pictureOf(u"lamp"_s));
        QVERIFY(QFile::exists(face.figure().mid(3)));

        defaults.setText(u"vellmoraGuide"_s, u"owl"_s);
        // One changed setting gives exactly one signal.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(face.name(), Vellmoras::guide(u"owl"_s).name);
        QCOMPARE(face.figure(), pictureOf(u"owl"_s));
        QVERIFY(QFile::exists(face.figure().mid(3)));
        QCOMPARE(face.speaker(CallCaption::Side::Companion), face.name());

        // A nickname names the companion; the figure stays.
        defaults.setText(u"vellmoraNickname"_s, u" Pip "_s);
        QCOMPARE(changed.size(), 2);
        // The spaces around the stored nickname are trimmed: " Pip " becomes "Pip".
        QCOMPARE(face.name(), u"Pip"_s);
        QCOMPARE(face.figure(), pictureOf(u"owl"_s));

        // Other settings change nothing the window shows.
        defaults.setText(u"homePage"_s, u"account"_s);
        QCOMPARE(changed.size(), 2);

        // A figure that does not exist shows the lamp.
        defaults.setText(u"vellmoraGuide"_s, u"no-such-figure"_s);
        // The nickname is still set and would hide the name of the lamp, so the figure is what
        // shows the fallback.
        QCOMPARE(face.figure(), pictureOf(u"lamp"_s));
    }
};

VQ_TEST_GUILESS_MAIN(TestCallFace)
#include "tst_callface.moc"
