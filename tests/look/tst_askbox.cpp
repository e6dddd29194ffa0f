/*
 * Follows an ask box from its appearance to the one result it delivers, whether that is text,
 * empty text or nothing. Most tests drive a bare box: scripted transcripts and canned audio go in,
 * a fake clock moves only when told to, and each delivery lands in a list the test compares. Two
 * tests load the QML view around such a box and check its pixels, its items and its keys. The last
 * two open the real panel through the overlay's ask, a coroutine whose return value they wait for.
 * A box must have been shown before it dictates, so tests show it before sending any words.
 */
#include "ScriptedRecognizer.h"
#include "AskBox.h"
#include "TestMain.h"

#include "Appearance.h"
#include "AskControl.h"
#include "AskPanel.h"
#include "CursorHalo.h"
#include "DesignSystem.h"
#include "DictationHints.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "FileAudioInput.h"
#include "Listener.h"
#include "MemoryDefaults.h"
#include "OverlayController.h"
#include "QmlHarness.h"
#include "SpeechRecognizer.h"
#include "TempHome.h"
#include "TestScreens.h"
#include "X11Tools.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Result = std::optional<QString>;

// Everything a box needs, with the microphone and the recogniser under the test's control.
struct Dictation
{
    FakeClock clock;
    // Shared with every listener the factory makes, so the test can still ask whether the
    // microphone runs after a box has stopped.
    std::shared_ptr<FileAudioInput> input = std::make_shared<FileAudioInput>();
    ScriptedRecognizer recognizer;
    DictationHints hints;
    // One entry for each delivery. An entry of std::nullopt means the box was closed, an empty
    // string means it was sent empty, and an empty list means nothing was delivered.
    QList<Result> results;

    // The closure keeps a bare pointer to this object, so the Dictation must stay where it is and
    // outlive each box that uses it. Every listener it makes shares the same clock, input and
    // recogniser, because the recogniser lookup ignores its argument.
    AskBox::ListenerFactory factory()
    {
        return [this] {
            return std::make_unique<Listener>(
                Listener::Services{clock, input, [this](const QString &) -> SpeechRecognizer * { return &recognizer; },
                                   [] { return u"en-US"_s; }, hints});
        };
    }
    AskBox::Done done()
    {
        return [this](Result result) { results.append(std::move(result)); };
    }
    bool microphoneOpen() const { return input->isRunning(); }
    // Voiced microphone buffers through the listener's gate.
    void speak(int buffers)
    {
        // A constant level of 0.1 over whole buffers: speak(6) queues six times bufferFrames
        // samples. Events posted while they are pushed are run before the method returns.
        input->setSamples(QList<float>(buffers * FileAudioInput::bufferFrames, 0.1f));
        input->pushAll();
        QCoreApplication::processEvents();
    }
};

// Dictation is a base and not a member so that it is built before the box and destroyed after it:
// the box holds closures that point into it. The control precedes the box for the same reason.
struct BoxRig : Dictation
{
    AskControl control;
    AskBox box{u"Vellmora"_s, &control, done(), factory()};

    // The box comes on screen and its dictation begins.
    void show()
    {
        // Events posted by now are run here, so a test can check listening() and send words
        // straight after show().
        box.appear();
        QCoreApplication::processEvents();
    }
};

// Runs an ask to its end and keeps what it returned.
struct Asking
{
    // Two layers of optional: the outer one is empty until the ask has returned, and the inner one
    // is empty when the ask ended without a question.
    std::optional<Result> returned;
};

// The shot and the shared pointer are taken by value, so the coroutine's frame keeps them across
// its suspension. The overlay is only referenced and must outlive the ask. A QCoro task starts
// running when called, so the panel is already up when this returns to the test at its first wait.
QCoro::Task<void> runAsk(OverlayController &overlay, Shot shot, std::shared_ptr<Asking> asking)
{
    const Result result = co_await overlay.ask(shot, u"Vellmora"_s);
    asking->returned = result;
}

} // namespace

class TestAskBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Held by the test object, so the temporary home lasts for all the tests and not just for this
    // slot.
    void initTestCase() { m_home = std::make_unique<TempHome>(); }

    void returnAtOnceInASilentBoxSendsTheEmptyText()
    {
        BoxRig rig;
        rig.show();
        QVERIFY(rig.box.focused());
        QVERIFY(rig.box.listening());
        QVERIFY(rig.microphoneOpen());
        rig.box.submit();
        // Sending an empty field gives a result that holds an empty string, which is not equal to
        // the std::nullopt of a closed box.
        QCOMPARE(rig.results, QList<Result>{QString()});
        QVERIFY(rig.results.first().has_value());
        QVERIFY(!rig.box.listening());
        QVERIFY(!rig.microphoneOpen());
        QVERIFY(rig.box.finished());
    }

    void speechThenAPauseSendsTheRecognisedText()
    {
        BoxRig rig;
        rig.show();
        rig.speak(6);
        rig.recognizer.send(u"what is this button"_s);
        QCOMPARE(rig.box.text(), u"what is this button"_s);
        QVERIFY(!rig.box.typed());
        // More sound without new words does not end the question while the clock stands still.
        rig.speak(6);
        QVERIFY(rig.results.isEmpty());
        rig.clock.advance(1000ms); // no new words: the listener ends the audio and waits for the final text
        // The true marks this text as final. Transcripts sent without it only update the field.
        rig.recognizer.send(u"what is this button"_s, true);
        QCOMPARE(rig.results, QList<Result>{u"what is this button"_s});
        QVERIFY(!rig.microphoneOpen());
        QVERIFY(!rig.box.listening());
    }

    void typingAfterDictationStopsItAndReturnSendsOnlyTheField()
    {
        BoxRig rig;
        rig.show();
        rig.recognizer.send(u"translate"_s);
        QCOMPARE(rig.box.text(), u"translate"_s);
        // The spy is attached after the dictated word has arrived, so the single signal it counts
        // comes from the edit below.
        QSignalSpy typed(&rig.box, &AskBox::typedChanged);
        rig.box.setText(u"translate this line"_s);
        QVERIFY(rig.box.typed());
        QCOMPARE(typed.size(), 1);
        QVERIFY(!rig.box.listening());
        QVERIFY(!rig.microphoneOpen());
        // Nothing the recogniser still says reaches the field or ends the box.
        rig.recognizer.send(u"translate the whole page"_s, true);
        // Three times the pause that ends speech in the test above, so a listener still at work
        // would have delivered by now.
        rig.clock.advance(3s);
        QCOMPARE(rig.box.text(), u"translate this line"_s);
        QVERIFY(rig.results.isEmpty());
        rig.box.submit();
        QCOMPARE(rig.results, QList<Result>{u"translate this line"_s});
    }

    void theFieldMirrorsTheDictationWithoutCountingAsTyping_data()
    {
        QTest::addColumn<QStringList>("transcripts");
        QTest::newRow("growing") << QStringList{u"where"_s, u"where is"_s, u"where is the menu"_s};
        // A transcript replaces the whole field and is not appended: after "wear is the men", the
        // shorter "where is" must leave nothing of the longer text behind.
        QTest::newRow("revised shorter") << QStringList{u"wear is the men"_s, u"where is"_s};
    }
    void theFieldMirrorsTheDictationWithoutCountingAsTyping()
    {
        QFETCH(QStringList, transcripts);
        BoxRig rig;
        rig.show();
        for (const QString &transcript : transcripts) {
            rig.recognizer.send(transcript);
            QCOMPARE(rig.box.text(), transcript);
        }
        // The view writes back what the field shows: exactly the transcript is no typing.
        rig.box.setText(transcripts.last());
        QVERIFY(!rig.box.typed());
        QVERIFY(rig.box.listening());
        // The write-back has not cut the box off from the recogniser: the next transcript still
        // replaces the field.
        rig.recognizer.send(u"and more"_s);
        QCOMPARE(rig.box.text(), u"and more"_s);
    }

    void closingWhileDictatingGivesNothingAndStopsTheMicrophone_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("close button") << false;
    }
    void closingWhileDictatingGivesNothingAndStopsTheMicrophone()
    {
        QFETCH(bool, escape);
        BoxRig rig;
        rig.show();
        rig.speak(6);
        rig.recognizer.send(u"never mind"_s);
        QVERIFY(rig.microphoneOpen());
        // Escape and the close button are separate calls that must end the same way, so one body
        // checks both.
        escape ? rig.box.escape() : rig.box.close();
        // A list with one empty result, not an empty list: closing does report, and what it
        // reports is the absence of a question.
        QCOMPARE(rig.results, QList<Result>{std::nullopt});
        QVERIFY(!rig.microphoneOpen());
        QVERIFY(!rig.box.listening());
        // The listener still exists after the close, and its level has dropped to zero although
        // the voiced buffers had been heard.
        QCOMPARE(rig.box.listener()->level(), 0.0f);
        // The end of speech that would have followed delivers nothing more.
        rig.clock.advance(3s);
        QCOMPARE(rig.results.size(), 1);
    }

    void theHotKeysSecondPressSendsTheFieldWhileDictating()
    {
        BoxRig rig;
        rig.show();
        rig.speak(6);
        rig.recognizer.send(u"what does this"_s);
        QVERIFY(rig.box.listening());
        // Goes through the control and not the box, as the hot key does. The box was given this
        // control when it was built. The text sent is the transcript so far, with no final one
        // needed.
        rig.control.send();
        QCOMPARE(rig.results, QList<Result>{u"what does this"_s});
        QVERIFY(!rig.microphoneOpen());
    }

    void theResultIsDeliveredOnce_data()
    {
        // An index into the array of ways in the test body, so the rows and the array must keep
        // the same order.
        QTest::addColumn<int>("first");
        QTest::newRow("return") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("hot key") << 2;
        QTest::newRow("end of speech") << 3;
    }
    void theResultIsDeliveredOnce()
    {
        QFETCH(int, first);
        BoxRig rig;
        rig.show();
        rig.recognizer.send(u"hello"_s);
        const std::function<void()> ways[] = {
            [&] { rig.box.submit(); },
            [&] { rig.box.escape(); },
            [&] { rig.control.send(); },
            [&] {
                // The pause must come before the final text: it is what makes the listener end the
                // audio and wait for that text.
                rig.clock.advance(1000ms);
                rig.recognizer.send(u"hello"_s, true);
            },
        };
        // The chosen way ends the box. Then all four run, the chosen one again among them, and the
        // count must stay at one. With "escape", for example, the later submit() must not add a
        // text after the std::nullopt.
        ways[first]();
        QCOMPARE(rig.results.size(), 1);
        for (const auto &way : ways)
            way();
        rig.box.close();
        rig.box.setText(u"more"_s);
        rig.box.submit();
        rig.box.appear(); // a finished box does not listen again
        QCoreApplication::processEvents();
        QCOMPARE(rig.results.size(), 1);
        QVERIFY(!rig.microphoneOpen());
    }

    void leavingTheScreenStopsTheDictationWithoutAResult()
    {
        BoxRig rig;
        rig.show();
        rig.recognizer.send(u"is this"_s);
        // Unlike close(), disappearing delivers no entry at all, not even std::nullopt. The later
        // pause and the hot key's send must find nothing left to deliver either.
        rig.box.disappear();
        QVERIFY(!rig.microphoneOpen());
        rig.clock.advance(3s);
        rig.control.send();
        QVERIFY(rig.results.isEmpty());
    }

    void thePlaceholderFollowsTheListener_data()
    {
        // Names the steps the test body takes: "new" never shows the box, "unavailable" removes
        // the microphone before showing it, and "typed" enters a letter after showing it.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("not yet shown") << u"new"_s << u"Ask Vellmora… or press Enter: what's here?"_s;
        QTest::newRow("listening") << u"listening"_s << u"Listening… ask Vellmora anything"_s;
        QTest::newRow("no microphone") << u"unavailable"_s << u"Type to ask Vellmora…"_s;
        QTest::newRow("typing ended it") << u"typed"_s << u"Ask Vellmora… or press Enter: what's here?"_s;
    }
    void thePlaceholderFollowsTheListener()
    {
        QFETCH(QString, state);
        QFETCH(QString, placeholder);
        BoxRig rig;
        // Attached before the box is shown, because showing it is what changes the listener.
        QSignalSpy changes(&rig.box, &AskBox::listenerChanged);
        if (state == u"unavailable")
            rig.input->setHasDevice(false);
        if (state != u"new")
            rig.show();
        if (state == u"typed")
            rig.box.setText(u"h"_s);
        QCOMPARE(rig.box.placeholder(), placeholder);
        QCOMPARE(rig.box.listening(), state == u"listening");
        // Each shown box reports a listener change, even one without a microphone. Only the box
        // that never appeared stays quiet.
        QCOMPARE(changes.isEmpty(), state == u"new");
        if (state == u"unavailable") {
            // The box stays usable for typing.
            rig.box.setText(u"what's this?"_s);
            rig.box.submit();
            QCOMPARE(rig.results, QList<Result>{u"what's this?"_s});
        }
    }

    void theListenerIsMadeWhenTheBoxIsFirstShown()
    {
        Dictation dictation;
        int made = 0;
        AskControl control;
        // The wrapper counts the calls and then makes a real listener: the first pair of brackets
        // fetches the factory, the second runs it.
        AskBox box(u"Vellmora"_s, &control, dictation.done(), [&] {
            ++made;
            return dictation.factory()();
        });
        QCOMPARE(made, 0);
        QVERIFY(!box.listener());
        box.appear();
        // A second appearance must keep the listener it has; the count below would otherwise be
        // two.
        box.appear();
        QCOMPARE(made, 1);
    }

    void theVoiceLevelReachesTheCursorHalo()
    {
        BoxRig rig;
        CursorHalo halo(rig.clock);
        // A fixed position, so the halo does not depend on where the real pointer is.
        halo.setPointer([] { return QPointF(10, 10); });
        halo.show(CursorHalo::Mode::Listening);
        // Nothing here connects the box to the halo. The level has to reach it without the test's
        // help, and showing the halo has made it the current one.
        QCOMPARE(CursorHalo::current(), &halo);
        rig.show();
        rig.speak(6);
        QVERIFY(rig.box.listener()->level() > 0.02f);
        // Widening a float to a double is exact, so the two levels can be compared directly.
        QCOMPARE(halo.level(), double(rig.box.listener()->level()));
        halo.hide();
    }

    // The ask box is dark whatever the home window shows: with the home window light, the question
    // is white on a dark panel, with a compositor and without.
    void theViewStaysDarkWhileTheHomeWindowIsLight_data()
    {
        QTest::addColumn<bool>("opaque");
        QTest::newRow("with a compositor") << false;
        QTest::newRow("without a compositor") << true;
    }
    void theViewStaysDarkWhileTheHomeWindowIsLight()
    {
        QFETCH(bool, opaque);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        QQuickWindow home;
        // Darkness is set for each window. This light one is never shown; it is there so that the
        // view would pick up its setting if the two were not kept apart.
        Appearance::setDark(home, false);
        BoxRig rig;
        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Look/AskView.qml"_s),
                                     {{u"box"_s, QVariant::fromValue(&rig.box)}, {u"opaque"_s, opaque}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        rig.show();
        rig.recognizer.send(u"what does this line mean"_s);
        QTRY_VERIFY(harness.window()->isExposed());

        const QImage image =
            harness.snapshot(opaque ? u"askview-home-light-opaque.png"_s : u"askview-home-light.png"_s);
        QVERIFY(!image.isNull());
        // The panel's left padding, beside the orb, and the question.
        int paddingHigh = 0;
        // Takes the brightest pixel of the strip, x from 3 to 9 and y from 20 to 57, so a single
        // light pixel is enough to fail. An average could hide it.
        for (int y = 20; y < 58; ++y)
            for (int x = 3; x < 10; ++x)
                paddingHigh = std::max(paddingHigh, qGray(image.pixel(x, y)));
        QVERIFY2(paddingHigh < 70, qPrintable(u"the panel is grey %1"_s.arg(paddingHigh)));
        QQuickItem *field = harness.item(u"askField"_s);
        // Scene coordinates serve as pixel positions in the snapshot. The rectangle is rounded
        // outwards to whole pixels, and QRect's bottom() and right() are the last row and column
        // inside it, hence the inclusive loops.
        const QRect text = field->mapRectToScene(QRectF(0, 0, field->width(), field->height())).toAlignedRect();
        int textHigh = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right() && x < image.width(); ++x)
                textHigh = std::max(textHigh, qGray(image.pixel(x, y)));
        // Only the brightest pixel counts, because the field's area is mostly background and the
        // edges of the letters are blended with it.
        QVERIFY2(textHigh > 200, "the question is not light");
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void theViewRendersAndSendsWithReturn()
    {
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        BoxRig rig;
        QmlHarness harness;
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Look/AskView.qml"_s),
                                     {{u"box"_s, QVariant::fromValue(&rig.box)}, {u"opaque"_s, true}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        rig.show();
        QQuickItem *field = harness.item(u"askField"_s);
        QVERIFY(field);
        QVERIFY(harness.item(u"askWaveform"_s)->isVisible());
        QCOMPARE(harness.item(u"askPlaceholder"_s)->property("text").toString(), u"Listening… ask Vellmora anything"_s);
        QCOMPARE(
            harness.item(u"askCaption"_s)->property("text").toString(),
            u"Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept."_s);
        rig.recognizer.send(u"read this"_s);
        QCOMPARE(field->property("text").toString(), u"read this"_s);
        QVERIFY(!harness.snapshot(u"askview.png"_s).isNull());

        // Key clicks reach the field only once it has the active focus, which it cannot have
        // before its window is active.
        harness.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(harness.window()));
        QTRY_VERIFY(field->hasActiveFocus());
        // The loop also visits the literal's terminating zero, which the test on key leaves out.
        for (const char key : " aloud")
            if (key)
                QTest::keyClick(harness.window(), key);
        // The typed keys go in after the dictated words: "read this" and " aloud" give one text.
        // The first key also turns the box from dictated to typed, which hides the waveform.
        QCOMPARE(rig.box.text(), u"read this aloud"_s);
        QVERIFY(rig.box.typed());
        QVERIFY(!harness.item(u"askWaveform"_s)->isVisible());
        QTest::keyClick(harness.window(), Qt::Key_Return);
        QCOMPARE(rig.results, QList<Result>{u"read this aloud"_s});
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void thePanelOpensAtTheCursorAndTakesTypedKeys()
    {
        QVERIFY2(QGuiApplication::platformName() == u"xcb", "needs an X11 display");
        AskBoxRig rig;
        Shot shot;
        shot.screen = mainScreen;
        shot.cursorLocal = QPointF(300, 200);
        auto asking = std::make_shared<Asking>();
        QCoro::Task<void> task = runAsk(rig.overlay, shot, asking);

        QQuickWindow *window = rig.panel.window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->title(), u"Ask"_s);
        // The box opens 18 points right of the cursor and 18 below it: 300 + 18 = 318 and 200 + 18
        // = 218.
        QCOMPARE(window->geometry(), QRect(318, 218, 400, 78));
        QVERIFY(rig.panel.box());
        QTRY_COMPARE(QGuiApplication::focusWindow(), window);
        QVERIFY(rig.panel.view());
        auto *field = rig.panel.view()->findChild<QQuickItem *>(u"askField"_s);
        QVERIFY(field);
        QTRY_VERIFY(field->hasActiveFocus());

        // These keys come through the X server and not through QTest, so they arrive only if the
        // panel really holds the keyboard focus.
        QVERIFY(xdotool({u"type"_s, u"--delay"_s, u"20"_s, u"why blue?"_s}));
        QTRY_COMPARE(rig.panel.box()->text(), u"why blue?"_s);
        QVERIFY(!rig.dictation.microphoneOpen());
        QVERIFY(xdotool({u"key"_s, u"Return"_s}));
        QTRY_VERIFY(asking->returned.has_value());
        QCOMPARE(*asking->returned, Result(u"why blue?"_s));
        QVERIFY(!window->isVisible());
        QVERIFY(!rig.overlay.askOpen());
        // The window is hidden at once, but the box may go a little later, so this check keeps the
        // event loop turning.
        QTRY_VERIFY(!rig.panel.box());
    }

    void aDismissalClosesThePanelAndItsDictation()
    {
        AskBoxRig rig;
        Shot shot;
        shot.screen = mainScreen;
        shot.cursorLocal = QPointF(1400, 880);
        auto asking = std::make_shared<Asking>();
        QCoro::Task<void> task = runAsk(rig.overlay, shot, asking);
        QVERIFY(rig.panel.window()->isVisible());
        // Near the right and bottom edges the box keeps 12 points from both.
        QCOMPARE(rig.panel.window()->geometry(), QRect(1028, 810, 400, 78));
        // Turns null when the box is deleted, so the test can watch it go without keeping it
        // alive.
        QPointer<AskBox> box = rig.panel.box();
        QCoreApplication::processEvents();
        QVERIFY(box->listening());
        rig.dictation.recognizer.send(u"what"_s);

        rig.overlay.dismiss();
        QVERIFY(!rig.panel.window()->isVisible());
        QVERIFY(!rig.dictation.microphoneOpen());
        QTRY_VERIFY(asking->returned.has_value());
        QCOMPARE(*asking->returned, Result(std::nullopt));
        QTRY_VERIFY(!box);
        // This rig never hands out done(): the panel's box answers to the overlay's ask, so the
        // list stays empty whatever the outcome.
        QVERIFY(rig.dictation.results.isEmpty());

        // The next ask gets a fresh box.
        auto again = std::make_shared<Asking>();
        QCoro::Task<void> next = runAsk(rig.overlay, shot, again);
        QVERIFY(rig.panel.box());
        QVERIFY(rig.panel.box()->text().isEmpty());
        // Sending the untouched box gives an empty text, which shows that neither the earlier
        // "what" nor the dismissal carried over.
        rig.overlay.askControl()->send();
        QTRY_VERIFY(again->returned.has_value());
        QCOMPARE(*again->returned, Result(QString()));
    }

private:
    // The panel over a real display, with the overlay's ask driving it.
    struct AskBoxRig
    {
        AskBoxRig()
        {
            // Reports one screen of fixed size whatever the display has, so the window positions
            // in the tests can be exact numbers.
            overlay.setScreens([] { return QList<ScreenInfo>{mainScreen}; });
        }
        static QQmlEngine &withModules(QQmlEngine &engine)
        {
            // Called from the panel's initialiser, so the engine knows the modules' path before
            // the panel's constructor receives it. The constructor body would run too late for
            // that.
            engine.addImportPath(u"qrc:/qt/qml"_s);
            return engine;
        }
        // The order of these members matters: the overlay takes the clock from here, and the
        // panel, declared last, takes the engine, the overlay and the listener factory. The panel
        // is therefore destroyed before all of them.
        Dictation dictation;
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design{defaults, motion};
        OverlayController overlay{dictation.clock};
        QQmlEngine engine;
        AskPanel panel{withModules(engine), overlay, dictation.factory()};
    };

    std::unique_ptr<TempHome> m_home;
};

VQ_TEST_MAIN(TestAskBox)
#include "tst_askbox.moc"
