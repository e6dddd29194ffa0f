#include "CursorHalo.h"
#include "DesignSystem.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "MemoryDefaults.h"
#include "OverlayController.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const ScreenInfo screen{u"DP-1"_s, QRect(0, 0, 1440, 900), 1.0};

QUrl view(const QString &name)
{
    return QUrl(u"qrc:/qt/qml/VellmoraQuibra/Look/"_s + name + u".qml"_s);
}

QQuickItem *named(QObject *root, const QString &name)
{
    return root->findChild<QQuickItem *>(name);
}

QPointF centreOf(QQuickItem *item)
{
    return QPointF(item->x() + item->width() / 2, item->y() + item->height() / 2);
}

struct Rig
{
    Rig()
    {
        overlay.setScreens([] { return QList<ScreenInfo>{screen}; });
    }
    FakeClock clock;
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design{defaults, motion};
    OverlayController overlay{clock};
};

} // namespace

class TestLookViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layerDrawsEachPhase()
    {
        Rig rig;
        QmlHarness harness;
        QObject *root = harness.load(view(u"OverlayView"_s),
                                     {{u"controller"_s, QVariant::fromValue(&rig.overlay)}, {u"opaque"_s, false}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        rig.overlay.prepare(screen);

        rig.overlay.showThinking(QPointF(100, 100), u"Vellmora"_s);
        QVERIFY(named(root, u"thinkingBadge"_s)->isVisible());
        QCOMPARE(centreOf(named(root, u"thinkingBadge"_s)), QPointF(130, 130));
        QCOMPARE(named(root, u"thinkingText"_s)->property("text").toString(), u"Vellmora is looking…"_s);

        Answer answer;
        answer.who = u"Vellmora"_s;
        answer.cursor = QPointF(100, 100);
        answer.target = QPointF(900, 500);
        answer.label = u"Save"_s;
        answer.speech = u"Press Save."_s;
        rig.overlay.showAnswer(answer);
        QVERIFY(!named(root, u"thinkingBadge"_s)->isVisible());
        QVERIFY(named(root, u"glideOrb"_s)->isVisible());
        QCOMPARE(centreOf(named(root, u"glideOrb"_s)), QPointF(300, 240));
        rig.clock.advance(6s);
        QVERIFY(named(root, u"pointerRing"_s)->isVisible());
        QVERIFY(!named(root, u"glideOrb"_s)->isVisible());
        QCOMPARE(centreOf(named(root, u"pointerRing"_s)), QPointF(900, 500));

        rig.overlay.showError(u"Couldn't encode the screenshot."_s, QPointF(80, 80));
        QVERIFY(named(root, u"errorNote"_s)->isVisible());
        QVERIFY(!named(root, u"pointerRing"_s)->isVisible());
        QCOMPARE(centreOf(named(root, u"errorNote"_s)), QPointF(280, 220));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void bubbleShowsTheAnswer_data()
    {
        QTest::addColumn<bool>("withQuote");
        QTest::newRow("with quote") << true;
        QTest::newRow("without quote") << false;
    }
    void bubbleShowsTheAnswer()
    {
        QFETCH(bool, withQuote);
        Rig rig;
        QmlHarness harness;
        QObject *root = harness.load(view(u"AnswerBubble"_s),
                                     {{u"controller"_s, QVariant::fromValue(&rig.overlay)}, {u"opaque"_s, true}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Answer answer;
        answer.who = u"Seneca"_s;
        answer.cursor = QPointF(100, 100);
        answer.speech = u"Breathe first."_s;
        if (withQuote)
            answer.quote = Answer::Quote{u"Be still."_s, u"Rumi"_s, u"q1"_s};
        rig.overlay.prepare(screen);
        rig.overlay.showBubble(answer);
        QCOMPARE(named(root, u"bubbleWho"_s)->property("text").toString(), u"Seneca"_s);
        QCOMPARE(named(root, u"bubbleSpeech"_s)->property("text").toString(), u"Breathe first."_s);
        QCOMPARE(named(root, u"bubbleQuote"_s)->isVisible(), withQuote);
        if (withQuote)
            QCOMPARE(named(root, u"bubbleQuote"_s)->property("text").toString(), u"\u201cBe still.\u201d"_s);
        QVERIFY(named(root, u"bubbleDeeper"_s)->isVisible());
        QCOMPARE(root->property("implicitWidth").toDouble(), 380.0);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void haloDrawsItsModes()
    {
        Rig rig;
        CursorHalo halo(rig.clock);
        QmlHarness harness;
        QObject *root = harness.load(view(u"HaloView"_s), {{u"halo"_s, QVariant::fromValue(&halo)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        halo.show(CursorHalo::Mode::Listening);
        QVERIFY(named(root, u"listeningRing"_s)->isVisible());
        QVERIFY(!named(root, u"thinkingArc"_s)->isVisible());
        halo.set(CursorHalo::Mode::Thinking);
        QVERIFY(named(root, u"thinkingArc"_s)->isVisible());
        halo.show(CursorHalo::Mode::Companion);
        QVERIFY(named(root, u"companionDot"_s)->isVisible());
        QVERIFY(!named(root, u"thinkingArc"_s)->isVisible());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

QTEST_MAIN(TestLookViews)
#include "tst_lookviews.moc"
