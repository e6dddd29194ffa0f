/*
 * Checks that the header derives its name, status and glow from stored settings and an on-call
 * flag, both at construction and after later changes. The tests build the same chain: a
 * MemoryDefaults, a Vellmoras over it and a CompanionHeader over both. Settings are then written
 * to the store rather than to the header, so name changes must arrive by notification, while the
 * call state is set on the header directly. Signal spies count how often each change is told.
 */
#include "CompanionHeader.h"
#include "MemoryDefaults.h"
#include "TestMain.h"
#include "Vellmoras.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TstCompanionHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The header names the companion as the user chose it and shows the call's state; a null text leaves a setting
    // unset.
    void showsTheChosenCompanionAndTheCall_data()
    {
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<bool>("onCall");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("glow");

        QTest::newRow("fresh install") << QString() << QString() << false << u"Lumi"_s << u"Ready"_s << 8;
        QTest::newRow("chosen figure") << u"owl"_s << QString() << false << u"Nabu"_s << u"Ready"_s << 8;
        // A stored figure that is not recognised gives the same name as no figure at all, Lumi.
        QTest::newRow("unknown figure") << u"dragon"_s << QString() << false << u"Lumi"_s << u"Ready"_s << 8;
        // The nickname is trimmed before it is shown, so "  Pip " reads Pip; the next row trims to
        // nothing and falls back to the figure's name.
        QTest::newRow("nickname wins") << u"owl"_s << u"  Pip "_s << false << u"Pip"_s << u"Ready"_s << 8;
        QTest::newRow("blank nickname") << u"eagle"_s << u"   "_s << false << u"Eva"_s << u"Ready"_s << 8;
        QTest::newRow("on a call") << u"owl"_s << QString() << true << u"Nabu"_s << u"On a call"_s << 16;
        QTest::newRow("nickname on a call") << QString() << u"Pip"_s << true << u"Pip"_s << u"On a call"_s << 16;
    }
    void showsTheChosenCompanionAndTheCall()
    {
        QFETCH(QString, guide);
        QFETCH(QString, nickname);
        QFETCH(bool, onCall);

        MemoryDefaults defaults;
        // Skipping the write leaves the key absent, so "fresh install" reads a store that holds
        // neither setting.
        if (!guide.isNull())
            defaults.setText(u"vellmoraGuide"_s, guide);
        if (!nickname.isNull())
            defaults.setText(u"vellmoraNickname"_s, nickname);
        // Both settings are in place before these objects exist, so this test covers the first
        // read; followsTheSettings covers later changes.
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        CompanionHeader header(vellmoras, defaults);
        header.setOnCall(onCall);

        QTEST(header.name(), "name");
        QTEST(header.statusKey(), "status");
        QTEST(header.glow(), "glow");
        QTEST(header.onCall(), "onCall");
    }

    // A change of figure or nickname made elsewhere shows at once; other settings do not disturb the header.
    void followsTheSettings()
    {
        MemoryDefaults defaults;
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        CompanionHeader header(vellmoras, defaults);
        QSignalSpy named(&header, &CompanionHeader::nameChanged);

        defaults.setText(u"vellmoraGuide"_s, u"owl"_s);
        QCOMPARE(header.name(), u"Nabu"_s);
        QCOMPARE(named.count(), 1);

        defaults.setText(u"vellmoraNickname"_s, u"Pip"_s);
        QCOMPARE(header.name(), u"Pip"_s);
        QCOMPARE(named.count(), 2);

        defaults.setText(u"homePage"_s, u"journal"_s);
        QCOMPARE(named.count(), 2);

        // The figure stored earlier is still there, so removing the nickname brings back Nabu and
        // counts as the third change.
        defaults.remove(u"vellmoraNickname"_s);
        QCOMPARE(header.name(), u"Nabu"_s);
        QCOMPARE(named.count(), 3);
    }

    // The call's state is told once per change, so the card's bindings move only when it changes.
    void tellsCallChangesOnce()
    {
        MemoryDefaults defaults;
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        CompanionHeader header(vellmoras, defaults);
        QSignalSpy changed(&header, &CompanionHeader::onCallChanged);

        // A new header starts off the call, so setting false is no change and must emit nothing.
        header.setOnCall(false);
        QCOMPARE(changed.count(), 0);
        header.setOnCall(true);
        header.setOnCall(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(header.onCall());
        header.setOnCall(false);
        QCOMPARE(changed.count(), 2);
        // The glow has to fall back with the flag; a header that only ever raised it would stay at
        // the on-call 16.
        QCOMPARE(header.glow(), CompanionHeader::restGlow);
    }
};

VQ_TEST_GUILESS_MAIN(TstCompanionHeader)
#include "tst_companionheader.moc"
