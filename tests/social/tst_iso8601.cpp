/*
 * Checks the three Iso8601 readers and the two formatters against fixed moments. Each text in the
 * table goes through all three readers: the strict ones split the valid texts between them by
 * whether the seconds have a fraction, and the lenient one takes both kinds. The formatters are
 * then checked for UTC output and for a round trip.
 */
#include "Iso8601.h"
#include "TestMain.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestIso8601 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("msecs"); // since the epoch; -1 when no reader takes the text
        QTest::addColumn<bool>("fractions");

        QTest::newRow("milliseconds, Z") << u"2026-01-15T09:00:00.123Z"_s << 1768467600123LL << true;
        // 10:00 at +01:00 is 09:00 UTC, and six fraction digits of .500000 come out as 500
        // milliseconds.
        QTest::newRow("microseconds, offset") << u"2026-01-15T10:00:00.500000+01:00"_s << 1768467600500LL << true;
        QTest::newRow("whole seconds, Z") << u"2026-01-15T09:00:00Z"_s << 1768467600000LL << false;
        QTest::newRow("whole seconds, offset") << u"2026-01-15T10:00:00+01:00"_s << 1768467600000LL << false;
        QTest::newRow("no zone") << u"2026-01-15T09:00:00.123"_s << -1LL << true;
        QTest::newRow("no zone, whole") << u"2026-01-15T09:00:00"_s << -1LL << false;
        QTest::newRow("no seconds") << u"2026-01-15T09:00Z"_s << -1LL << false;
        QTest::newRow("date only") << u"2026-01-15"_s << -1LL << false;
        QTest::newRow("impossible month") << u"2026-13-15T09:00:00.123Z"_s << -1LL << true;
        QTest::newRow("impossible hour") << u"2026-01-15T25:00:00Z"_s << -1LL << false;
        QTest::newRow("blank around") << u" 2026-01-15T09:00:00Z"_s << -1LL << false;
        QTest::newRow("empty") << QString() << -1LL << false;
    }
    void readers()
    {
        QFETCH(QString, text);
        QFETCH(qint64, msecs);
        QFETCH(bool, fractions);
        // A failing QCOMPARE returns from the lambda only, so the remaining readers are still
        // checked.
        const auto check = [&](std::optional<QDateTime> read, bool expected) {
            QCOMPARE(read.has_value(), expected);
            if (read)
                QCOMPARE(read->toMSecsSinceEpoch(), msecs);
        };
        check(Iso8601::withFractions(text), msecs >= 0 && fractions);
        check(Iso8601::withoutFractions(text), msecs >= 0 && !fractions);
        check(Iso8601::withOrWithoutFractions(text), msecs >= 0);
    }

    void formats()
    {
        // The moment is 10:00:00.123 at one hour east of UTC, so the expected 09:00 shows the
        // conversion.
        const QDateTime moment = QDateTime::fromMSecsSinceEpoch(1768467600123LL, Qt::OffsetFromUTC, 3600);
        QCOMPARE(Iso8601::format(moment), u"2026-01-15T09:00:00Z"_s);
        QCOMPARE(Iso8601::formatWithFractions(moment), u"2026-01-15T09:00:00.123Z"_s);
        // QDateTime compares instants, so the differing offset does not matter here.
        QCOMPARE(Iso8601::withFractions(Iso8601::formatWithFractions(moment)), moment);
    }
};

VQ_TEST_GUILESS_MAIN(TestIso8601)
#include "tst_iso8601.moc"
