#include "LiveIsland.h"
#include "VoiceButtonController.h"
#include "VoiceModeController.h"
#include "VoiceModeWindow.h"

#include "DictationHints.h"
#include "FileAudioInput.h"
#include "Listener.h"
#include "RecordingSpeech.h"
#include "ScriptedRecognizer.h"
#include "VoiceChat.h"

#include "DesignSystem.h"
#include "FakeClock.h"
#include "FakeIslandScreens.h"
#include "FakeMotionSettings.h"
#include "FakeWindowList.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "TempHome.h"
#include "Typography.h"

#include <QCursor>
#include <QPointer>
#include <QQuickView>
#include <QScreen>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class SilentChat : public VoiceChat
{
public:
    QCoro::Task<std::optional<QString>> send(QString) override { co_return std::nullopt; }
    std::optional<QString> error() const override { return std::nullopt; }
    void startThread() override {}
    void summariseCurrentThread() override {}
};

// Renders the voice views offscreen (the island's pill collapsed and expanded with two activities, the voice
// mode panel, the voice button), saves the pictures beside the test and fails on any QML warning.
class TestVoiceViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<TempHome>();
        Typography::registerFonts();
    }

    void pill_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::newRow("collapsed") << false;
        QTest::newRow("expanded") << true;
    }

    void pill()
    {
        QFETCH(bool, expanded);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        motion.setReduceMotion(true); // the picture shows the settled pill
        DesignSystem design(defaults, motion);
        FakeClock clock;
        FakeWindowList windows;
        FakeIslandScreens screens;
        LiveIsland island(clock, windows, screens);

        LiveIsland::Activity lock;
        lock.id = u"lock"_s;
        lock.symbol = u"lock.fill"_s;
        lock.title = u"Blocks locked"_s;
        lock.ends = clock.now().addSecs(247);
        lock.total = 600;
        lock.endTitle = u"End"_s;
        island.set(lock, {}, [] {});
        LiveIsland::Activity reading;
        reading.id = u"aligning"_s;
        reading.symbol = u"sparkles"_s;
        reading.title = u"Your Vellmora is reading your screen"_s;
        reading.ends = clock.now().addSecs(3900);
        reading.total = 7200;
        reading.doneTitle = u"Done"_s;
        island.set(reading, [] {});
        if (expanded)
            island.setExpanded(true);

        // The pointer rests away from the pill: only the island's own state decides whether it is expanded.
        QCursor::setPos(QPoint(1500, 900));
        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Voice/IslandPill.qml"_s),
                                     {{u"island"_s, QVariant::fromValue(&island)},
                                      {u"width"_s, island.frame().width()},
                                      {u"height"_s, island.frame().height()}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        auto *rootItem = qobject_cast<QQuickItem *>(root);
        QCOMPARE(findItem(rootItem, u"islandCountdown"_s)->property("text").toString(), u"4:07"_s);
        QCOMPARE(findItem(rootItem, u"islandTitle"_s)->property("text").toString(), u"Blocks locked"_s);
        QCOMPARE(island.expanded(), expanded);
        QCOMPARE(findItem(rootItem, u"islandList"_s)->isVisible(), expanded);
        if (expanded) {
            QVERIFY(findItem(rootItem, u"islandDone"_s));
            QVERIFY(findItem(rootItem, u"islandEnd"_s));
        }
        const QImage image =
            harness.snapshot(expanded ? u"island-pill-expanded.png"_s : u"island-pill-collapsed.png"_s);
        QVERIFY(!image.isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void voiceModePanel()
    {
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        motion.setReduceMotion(true);
        DesignSystem design(defaults, motion);
        FakeClock clock;
        ScriptedRecognizer recognizer;
        DictationHints hints{{}, [] { return QStringList(); }};
        SilentChat chat;
        RecordingSpeech speech;
        VoiceButtonController button(defaults);
        VoiceModeController mode({clock, chat, button, [&] {
                                      return std::make_unique<Listener>(Listener::Services{
                                          clock, std::make_shared<FileAudioInput>(),
                                          [&recognizer](const QString &) -> SpeechRecognizer * { return &recognizer; },
                                          [] { return u"en-US"_s; }, hints});
                                  }});
        mode.show(speech, [] {});
        QCoreApplication::sendPostedEvents();
        recognizer.send(u"what should I focus on this afternoon"_s);
        QCOMPARE(mode.transcript(), u"what should I focus on this afternoon"_s);

        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Voice/VoiceModePanel.qml"_s),
                                     {{u"mode"_s, QVariant::fromValue(&mode)},
                                      {u"companionName"_s, u"Mira"_s},
                                      {u"width"_s, 360},
                                      {u"height"_s, 480}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        auto *rootItem = qobject_cast<QQuickItem *>(root);
        QCOMPARE(findItem(rootItem, u"voiceStatus"_s)->property("text").toString(), u"Listening"_s);
        QCOMPARE(findItem(rootItem, u"voiceTranscript"_s)->property("text").toString(),
                 u"what should I focus on this afternoon"_s);
        QVERIFY(!harness.snapshot(u"voice-mode-panel.png"_s).isNull());

        // The end button closes voice mode.
        mode.close();
        QVERIFY(!mode.isOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The panel's window opens at the top right, hides while tucked, comes back as the same window, and goes
    // when its own end button closes voice mode.
    void voiceModeWindow()
    {
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        motion.setReduceMotion(true);
        DesignSystem design(defaults, motion);
        FakeClock clock;
        ScriptedRecognizer recognizer;
        DictationHints hints{{}, [] { return QStringList(); }};
        SilentChat chat;
        RecordingSpeech speech;
        VoiceButtonController button(defaults);
        VoiceModeController mode({clock, chat, button, [&] {
                                      return std::make_unique<Listener>(Listener::Services{
                                          clock, std::make_shared<FileAudioInput>(),
                                          [&recognizer](const QString &) -> SpeechRecognizer * { return &recognizer; },
                                          [] { return u"en-US"_s; }, hints});
                                  }});
        QmlHarness harness;
        VoiceModeWindow panel(mode, harness.engine(), [] { return u"Mira"_s; });
        QVERIFY(!panel.window());
        mode.show(speech, [] {});
        QVERIFY(panel.window());
        QPointer<QQuickView> window = panel.window();
        QTRY_VERIFY(window->isExposed());
        const QRect visible = window->screen()->availableGeometry();
        QCOMPARE(window->geometry(), QRect(visible.right() - 24 - 359, visible.top() + 24, 360, 480));
        QVERIFY(harness.warnings().isEmpty());

        mode.tuck();
        QVERIFY(!window->isVisible());
        mode.show(speech, [] {});
        QCOMPARE(panel.window(), window.data());
        QTRY_VERIFY(window->isExposed());

        panel.toggleSize();
        QCOMPARE(window->size(), QSize(540, 720));
        QCOMPARE(window->geometry().topRight(), QPoint(visible.right() - 24, visible.top() + 24));
        panel.toggleSize();
        QCOMPARE(window->size(), QSize(360, 480));

        QQuickItem *end = findItem(window->rootObject(), u"voiceEnd"_s);
        QVERIFY(end);
        QTest::mouseClick(window, Qt::LeftButton, {}, end->mapToScene(QPointF(22, 22)).toPoint());
        QTRY_VERIFY(!mode.isOpen());
        QTRY_VERIFY(window.isNull());
        QVERIFY(!panel.window());
    }

    void voiceButton_data()
    {
        QTest::addColumn<bool>("live");
        QTest::newRow("idle") << false;
        QTest::newRow("live") << true;
    }
    void voiceButton()
    {
        QFETCH(bool, live);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        motion.setReduceMotion(true);
        DesignSystem design(defaults, motion);
        VoiceButtonController button(defaults);
        if (live)
            button.setLive(VoiceButtonController::Live::Tucked);
        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Voice/VoiceButton.qml"_s),
                                     {{u"button"_s, QVariant::fromValue(&button)}, {u"companionName"_s, u"Mira"_s}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        QCOMPARE(findItem(qobject_cast<QQuickItem *>(root), u"voiceButtonRing"_s)->isVisible(), live);
        QVERIFY(!harness.snapshot(live ? u"voice-button-live.png"_s : u"voice-button.png"_s).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

private:
    std::unique_ptr<TempHome> m_home;
};

QTEST_MAIN(TestVoiceViews)
#include "tst_voice_views.moc"
