/*
 * Checks that ConditionalSpeech asks its condition before passing speech on, and that Lazy makes
 * its value at first use and then keeps it.
 */
#include "ConditionalSpeech.h"
#include "Lazy.h"
#include "RecordingSpeech.h"
#include "TestMain.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestConditionalSpeech : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void speaksOnlyWhileAllowed_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed: spoken, completion waits for the end") << true;
        QTest::newRow("not allowed: dropped, completion at once") << false;
    }
    void speaksOnlyWhileAllowed()
    {
        QFETCH(bool, allowed);
        RecordingSpeech inner;
        ConditionalSpeech speech(inner, [&allowed] { return allowed; });
        int completed = 0;

        speech.speak(u"Breathe."_s, [&completed] { ++completed; });

        QCOMPARE(inner.said, allowed ? QStringList{u"Breathe."_s} : QStringList{});
        // Dropped speech must still complete, or a caller waiting for the end would hang. Allowed
        // speech completes only when the recorder's stored callback is run below, so the count
        // goes from 0 to 1.
        QCOMPARE(completed, allowed ? 0 : 1);
        if (allowed) {
            inner.completions.takeFirst()();
            QCOMPARE(completed, 1);
        }
        // Silencing never depends on the choice: speech begun before it changed must still stop.
        speech.stop();
        QCOMPARE(inner.stops, 1);
    }

    void lazyMakesOnceOnFirstUse()
    {
        int made = 0;
        Lazy<QString> text([&made] {
            ++made;
            return std::make_unique<QString>(u"made"_s);
        });
        QVERIFY(!text.made());
        QCOMPARE(made, 0);
        QCOMPARE(*text, u"made"_s);
        // The dereference above has already made the text, so both calls must return the same
        // address and the count must stay at 1.
        QString *first = &text.get();
        QCOMPARE(&text.get(), first);
        QVERIFY(text.made());
        QCOMPARE(made, 1);
    }
};

VQ_TEST_GUILESS_MAIN(TestConditionalSpeech)
#include "tst_conditionalspeech.moc"
