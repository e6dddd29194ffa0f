#include "Iso8601.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestIso8601 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withFractions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("msecs"); // since the epoch; -1 when the text is refused

        QTest::newRow("milliseconds, Z") << u"2026-01-15T09:00:00.123Z"_s << 1768467600123LL;
        QTest::newRow("microseconds, offset") << u"2026-01-15T10:00:00.500000+01:00"_s << 1768467600500LL;
        QTest::newRow("no fractions") << u"2026-01-15T09:00:00Z"_s << -1LL;
        QTest::newRow("no zone") << u"2026-01-15T09:00:00.123"_s << -1LL;
        QTest::newRow("date only") << u"2026-01-15"_s << -1LL;
        QTest::newRow("impossible month") << u"2026-13-15T09:00:00.123Z"_s << -1LL;
        QTest::newRow("empty") << QString() << -1LL;
    }
    void withFractions()
    {
        QFETCH(QString, text);
        QFETCH(qint64, msecs);
        const std::optional<QDateTime> read = Iso8601::withFractions(text);
        QCOMPARE(read.has_value(), msecs >= 0);
        if (read)
            QCOMPARE(read->toMSecsSinceEpoch(), msecs);
    }
};

QTEST_GUILESS_MAIN(TestIso8601)
#include "tst_iso8601.moc"
