/*
 * Checks the page about asking in two ways: through its view model alone, and as the rendered QML
 * page. The rig joins an application model, a counter for the look's actions and the page model,
 * so tests change the application model and read the page's texts, or act on the page and look at
 * the model and the counter. The rendered cases put the view on screen, unfold a row under stepped
 * animation time and click the page's button.
 */
#include "AppModel.h"
#include "Appearance.h"
#include "AskPageModel.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "LookPages.h"
#include "MemoryDefaults.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "SteppedAnimations.h"
#include "TestMain.h"
#include "Typography.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The look actions, counted.
struct CountingLook : LookActions
{
    // The only action that leaves a trace. The other three do nothing here, so the count shows
    // just what the page's ask set off.
    void ask() override { ++asks; }
    void rudizOv() override {}
    void firstQuibra() override {}
    void startVoiceMode() override {}
    int asks = 0;
};

struct AskPageRig
{
    // Only the look is named, so the other installed members keep their defaults. The model is
    // given the address of a member declared before it, which is therefore destroyed after it.
    AskPageRig() { model.install({.look = &look}); }

    MemoryDefaults defaults;
    CountingLook look;
    AppModel model{defaults, QUrl(u"http://127.0.0.1:9"_s)};
    AskPageModel page{model};
};

} // namespace

class TestAskPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the fonts are there when the pages are rendered.
    void initTestCase() { Typography::registerFonts(); }

    void voice_data()
    {
        QTest::addColumn<bool>("voiceOn");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("mode"); // "", "vellmora", "offline" or a system reason
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("line");
        const QString ready = u"The Vellmora's voice is ready."_s;
        const QString signIn =
            u"Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen."_s;
        const QString speaking = u"Speaking in the Voice Vellmora's voice (OpenAI marin)."_s;
        const QString offline = u"You're offline, so the Vellmora is using this computer's built-in voice until you "
                                "reconnect."_s;
        QTest::newRow("on, signed in, no mode yet") << true << true << QString() << u"as Vellmora"_s << ready;
        QTest::newRow("off, signed in") << false << true << QString() << u"on screen only"_s << ready;
        QTest::newRow("on, signed out") << true << false << QString() << u"sign in to hear it"_s << signIn;
        // The short status and the long line are decided separately: the status asks for a sign-in
        // even with the voice off, while the line follows the speaker's mode.
        QTest::newRow("off, signed out, server voice")
            << false << false << u"vellmora"_s << u"sign in to hear it"_s << speaking;
        // Being offline outranks the switched-off voice in the status, which would otherwise read
        // "on screen only".
        QTest::newRow("offline wins") << false << true << u"offline"_s << u"offline · this computer's voice"_s
                                      << offline;
        // The voice is on here, yet the status says "on screen only". The reason is put unchanged
        // after the line's fixed first sentence.
        QTest::newRow("system voice, reason as given")
            << true << true << u"The server is busy"_s << u"on screen only"_s
            << u"Answers are on screen only right now. The server is busy."_s;
    }
    void voice()
    {
        QFETCH(bool, voiceOn);
        QFETCH(bool, signedIn);
        QFETCH(QString, mode);
        QFETCH(QString, status);
        QFETCH(QString, line);
        AskPageRig rig;
        rig.model.setFigure(u"Vellmora"_s);
        rig.model.setVoiceOn(voiceOn);
        rig.model.setSignedIn(signedIn);
        // An empty mode leaves the model as it was built, with no mode set yet. Text other than
        // the two known words is passed on as the system's reason.
        if (mode == u"vellmora"_s)
            rig.model.setVoice(SpeakerMode::vellmora());
        else if (mode == u"offline"_s)
            rig.model.setVoice(SpeakerMode::offline());
        else if (!mode.isEmpty())
            rig.model.setVoice(SpeakerMode::system(mode));
        QCOMPARE(rig.page.voiceStatus(), status);
        QCOMPARE(rig.page.voiceLine(), line);
    }

    void rowsAndActions()
    {
        AskPageRig rig;
        using Row = AskPageModel::Row;
        rig.page.openRow(Row::Voice);
        QCOMPARE(rig.page.open(), Row::Voice);
        rig.page.openRow(Row::Keys); // unfolding one folds the other
        QCOMPARE(rig.page.open(), Row::Keys);
        // Opening the row that is already open folds it, so the same call serves as a toggle.
        rig.page.openRow(Row::Keys);
        QCOMPARE(rig.page.open(), Row::None);
        rig.page.ask();
        QCOMPARE(rig.look.asks, 1);
        // The choice is written through to the application model and not kept in the page alone.
        rig.page.setFigure(AppModel::figures.last());
        QCOMPARE(rig.model.figure(), AppModel::figures.last());
        QCOMPARE(AskPageModel::shortcuts().size(), 6);
        QCOMPARE(AskPageModel::shortcuts().first().toMap()[u"keys"_s].toString(), u"Ctrl+Alt+Space"_s);
    }

    void renders_data()
    {
        using Row = AskPageModel::Row;
        QTest::addColumn<Row>("open");
        QTest::addColumn<bool>("dark");
        QTest::newRow("folded") << Row::None << true;
        QTest::newRow("voice, light") << Row::Voice << false;
        QTest::newRow("shortcuts") << Row::Keys << true;
    }
    void renders()
    {
        using Row = AskPageModel::Row;
        QFETCH(Row, open);
        QFETCH(bool, dark);
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        AskPageRig rig;
        rig.model.setSignedIn(true);
        // Built as the home window builds it: the page's view with its one view model, from the page registry.
        PageViews views;
        // The view's properties are fetched again under this same id when the page is loaded.
        views.add(Page::Id::Ask, LookPages::ask(), rig.page);
        QmlHarness harness;
        QObject *root = harness.loadPage(LookPages::ask().source, views.properties(int(Page::Id::Ask)), {760, 900});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        // Must exist before the row is opened, so that the unfolding runs on time the test steps
        // by hand: 300 ms pass in one call below.
        SteppedAnimations time;
        if (open != Row::None)
            rig.page.openRow(open);
        time.step(std::chrono::milliseconds(300));
        QCOMPARE(harness.item(u"voiceDetail"_s)->isVisible(), open == Row::Voice);
        QCOMPARE(harness.item(u"keysDetail"_s)->isVisible(), open == Row::Keys);
        // The unfolded detail has faded in.
        if (open != Row::None)
            QTRY_COMPARE(harness.item(open == Row::Voice ? u"voiceDetail"_s : u"keysDetail"_s)->opacity(), 1.0);
        // Emits the button's signal by name, without a pointer, which tests the path from the view
        // through the page model to the look's action.
        QMetaObject::invokeMethod(harness.item(u"quibraNow"_s), "clicked");
        QCOMPARE(rig.look.asks, 1);
        // Makes a file name from the row's name: "voice, light" becomes "voice,-light", then
        // "voice-light", and so askpage-voice-light.png.
        const QString name =
            u"askpage-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u".png"_s;
        QVERIFY(!harness.snapshot(name).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestAskPage)
#include "tst_askpage.moc"
