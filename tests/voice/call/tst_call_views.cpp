/*
 * Shows CallView.qml over a call whose page is a fake, once for each form. Every run first brings
 * the call into its state with posted messages and the fake clock, and only then loads the QML, so
 * the items are read in a settled state. Items are found by name and checked for text or
 * visibility. The snapshot and the check for warnings come last, so that they cover all that the
 * run did.
 */
#include "CallFace.h"
#include "TestMain.h"
#include "VellmoraCall.h"

#include "CallFakes.h"
#include "DesignSystem.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "RequestAuthoriser.h"
#include "TempHome.h"
#include "Typography.h"
#include "Vellmoras.h"

#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {} // namespace

// Renders the call window's full form (live with captions, and failed) and its bar offscreen, saves the
// pictures beside the test and fails on any QML warning.
class TestCallViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Held as a member so that the temporary home lasts through all the rows, not just this
        // method.
        m_home = std::make_unique<TempHome>();
        Typography::registerFonts();
    }

    void callView_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("live") << u"live"_s;
        QTest::newRow("failed") << u"failed"_s;
        QTest::newRow("bar") << u"bar"_s;
    }

    void callView()
    {
        QFETCH(QString, form);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        // With motion reduced, the checks and the picture should not depend on how far an
        // animation has come.
        motion.setReduceMotion(true);
        DesignSystem design(defaults, motion);
        FakeClock clock;
        QNetworkAccessManager network;
        RequestAuthoriser authoriser;
        FakeCallPages pages;
        FakeCallPanel panel;
        FakeCallChat chat;
        VellmoraCall call({defaults, clock, network, authoriser, pages, panel, chat, [] { return true; }, {}, {}, {}});
        defaults.setText(u"vellmoraGuide"_s, u"owl"_s);
        defaults.setText(u"vellmoraNickname"_s, u"Liora"_s);
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        CallFace face(call, vellmoras, defaults);
        call.start();
        if (form == u"failed"_s) {
            // The error comes before any "live" message, so this call never connected. With the
            // code "permission" the view must not offer to sign in, which is checked below.
            pages.last()->post(callMessage("error", {{u"code"_s, u"permission"_s}}));
        } else {
            FakeCallPage *page = pages.last();
            page->post(callMessage("live"));
            page->post(callMessage("mic"));
            page->post(callMessage("said", {{u"text"_s, u"Hi Ada, good to hear you. What's on your mind today?"_s}}));
            page->post(callMessage("heard", {{u"text"_s, u"I keep putting off the report I owe my team."_s}}));
            page->post(callMessage("level", {{u"v"_s, 0.12}}));
            // Time moves only here, so the status reads 1:05 (65 = 60 + 5) however slowly the test
            // runs.
            clock.advance(65s);
            if (form == u"bar"_s)
                call.setTucked(true);
        }

        const bool bar = form == u"bar"_s;
        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Call/CallView.qml"_s),
                                     {{u"call"_s, QVariant::fromValue(&call)},
                                      {u"face"_s, QVariant::fromValue(&face)},
                                      {u"width"_s, bar ? 260 : 400},
                                      {u"height"_s, bar ? 64 : 620}});
        // A null root means that the QML did not load; the harness's warnings then say why.
        QVERIFY2(root, qPrintable(harness.warningText()));
        // Qt Quick renders a window only once it is exposed, so the picture and the snapshot
        // depend on this wait.
        QTRY_VERIFY(harness.window()->isExposed());
        if (bar) {
            QCOMPARE(harness.item(u"callBarStatus"_s)->property("text").toString(), u"1:05 of 10:00"_s);
        } else if (form == u"live"_s) {
            QCOMPARE(harness.item(u"callStatus"_s)->property("text").toString(), u"1:05 of 10:00"_s);
            // CallFace gives this word as "Listening"; the capitals are added on the view's side.
            QCOMPARE(harness.item(u"callPresenceWord"_s)->property("text").toString(), u"LISTENING"_s);
            QVERIFY(harness.item(u"callQuietLine"_s)->isVisible());
            QVERIFY(harness.item(u"callMute"_s)->isVisible());
            // The close button belongs to the failed form: hidden here, visible in the branch
            // below.
            QVERIFY(!harness.item(u"callClose"_s)->isVisible());
            // The chosen figure's picture, drawn.
            QTRY_COMPARE(harness.item(u"callFigure"_s)->property("status").toInt(), 1); // Image.Ready
        } else {
            QCOMPARE(harness.item(u"callStatus"_s)->property("text").toString(), u"Couldn't connect"_s);
            QVERIFY(harness.item(u"callFailure"_s)->isVisible());
            QVERIFY(harness.item(u"callClose"_s)->isVisible());
            QVERIFY(!harness.item(u"callSignIn"_s)->isVisible());
            QVERIFY(!harness.item(u"callTuck"_s)->isVisible());
        }
        // The picture is only checked to exist, not compared with another. The form in its name
        // keeps the rows from overwriting each other.
        QVERIFY(!harness.snapshot(u"call-%1.png"_s.arg(form)).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

private:
    std::unique_ptr<TempHome> m_home;
};

VQ_TEST_MAIN(TestCallViews)
#include "tst_call_views.moc"
