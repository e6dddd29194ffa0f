/*
 * Checks the rules of the voice button's controller without any window: when the button is shown,
 * what dismissing it does and which words it offers. Two inputs decide the outcome, the stored
 * setting and the live mark of a conversation, and refresh() turns them into shown or hidden.
 * Opening and ending are mere requests sent as signals, so the tests count signals and look at the
 * store.
 */
#include "TestMain.h"
#include "VoiceButtonController.h"

#include "MemoryDefaults.h"
#include "TempHome.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestVoiceButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_home = std::make_unique<TempHome>(); }

    void showRule_data()
    {
        QTest::addColumn<QVariant>("setting"); // invalid: never written
        QTest::addColumn<VoiceButtonController::Live>("live");
        QTest::addColumn<bool>("shown");
        using L = VoiceButtonController::Live;
        QTest::newRow("never written") << QVariant() << L::None << true;
        QTest::newRow("on") << QVariant(true) << L::None << true;
        QTest::newRow("off") << QVariant(false) << L::None << false;
        // Only a stored boolean can switch the button off. The text "false" and the number 0 are
        // of another type and count as never written, so the button stays.
        QTest::newRow("a text") << QVariant(u"false"_s) << L::None << true;
        QTest::newRow("a number") << QVariant(qint64(0)) << L::None << true;
        // Open and tucked part ways here: with the panel on screen the setting holds, but a tucked
        // conversation overrides it, as the button is then the way back to it.
        QTest::newRow("off while open") << QVariant(false) << L::Open << false;
        QTest::newRow("off while tucked") << QVariant(false) << L::Tucked << true;
        QTest::newRow("on while tucked") << QVariant(true) << L::Tucked << true;
    }
    void showRule()
    {
        QFETCH(QVariant, setting);
        QFETCH(VoiceButtonController::Live, live);
        QFETCH(bool, shown);
        MemoryDefaults defaults;
        // An invalid QVariant stands for a missing key, so nothing is written and the default
        // applies.
        if (setting.isValid())
            defaults.setValue(VoiceButtonController::settingKey, setting);
        VoiceButtonController button(defaults);
        button.show(); // whatever showed before, refresh decides
        button.setLive(live);
        button.refresh();
        QCOMPARE(button.hasPanel(), shown);
    }

    void dismissWithoutConversationSwitchesTheButtonOff()
    {
        MemoryDefaults defaults;
        VoiceButtonController button(defaults);
        QSignalSpy ends(&button, &VoiceButtonController::endRequested);
        // The button is not shown before the first refresh(). After dismiss() no further call is
        // needed to hide it.
        button.refresh();
        QVERIFY(button.hasPanel());
        button.dismiss();
        QCOMPARE(defaults.boolean(VoiceButtonController::settingKey), std::optional<bool>(false));
        QVERIFY(!button.hasPanel());
        QCOMPARE(ends.size(), 0);
    }

    void dismissDuringConversationEndsIt_data()
    {
        QTest::addColumn<VoiceButtonController::Live>("live");
        QTest::newRow("open") << VoiceButtonController::Live::Open;
        QTest::newRow("tucked") << VoiceButtonController::Live::Tucked;
    }
    void dismissDuringConversationEndsIt()
    {
        QFETCH(VoiceButtonController::Live, live);
        MemoryDefaults defaults;
        VoiceButtonController button(defaults);
        QSignalSpy ends(&button, &VoiceButtonController::endRequested);
        button.setLive(live);
        button.refresh();
        button.dismiss();
        QCOMPARE(ends.size(), 1);
        // contains() and not the value is tested: dismissing during a conversation must not write
        // the key at all, not even as true.
        QVERIFY(!defaults.contains(VoiceButtonController::settingKey));
        // dismiss() only asks for the end. No one answers the signal here, so the live mark stays
        // and so does the button.
        QVERIFY(button.hasPanel());
    }

    void textsFollowTheLiveMark()
    {
        MemoryDefaults defaults;
        VoiceButtonController button(defaults);
        QCOMPARE(button.tooltip(u"Mira"_s), u"Talk to Mira"_s);
        QCOMPARE(button.openText(), u"Talk to your Vellmora"_s);
        QCOMPARE(button.dismissText(), u"Hide voice button"_s);
        QCOMPARE(button.dismissHelp(), u"Hide voice button (bring it back in Settings)"_s);
        QCOMPARE(button.symbol(), u"waveform"_s);
        // Created after the first checks, so the one signal it counts is the one from setLive().
        QSignalSpy changes(&button, &VoiceButtonController::liveChanged);
        button.setLive(VoiceButtonController::Live::Tucked);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(button.tooltip(u"Mira"_s), u"Mira is listening · click to open"_s);
        QCOMPARE(button.openText(), u"Show voice mode"_s);
        QCOMPARE(button.dismissText(), u"End voice mode"_s);
        QCOMPARE(button.dismissHelp(), u"End voice mode"_s);
        QCOMPARE(button.symbol(), u"waveform.circle.fill"_s);
    }

    void clickOpensVoiceMode()
    {
        MemoryDefaults defaults;
        VoiceButtonController button(defaults);
        QSignalSpy opens(&button, &VoiceButtonController::openRequested);
        button.activate();
        QCOMPARE(opens.size(), 1);
    }

private:
    std::unique_ptr<TempHome> m_home;
};

VQ_TEST_GUILESS_MAIN(TestVoiceButton)
#include "tst_voicebutton.moc"
