/*
 * Checks that times are shown without seconds, first as finished text for a time and a locale,
 * then on bare format strings. What else the locale asks for, such as dots or the day half, has to
 * stay.
 */
#include "TestMain.h"
#include "TimeText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTimeText : public QObject
{
    Q_OBJECT

private slots:
    void timesShowHoursAndMinutes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        QTest::newRow("C locale drops its seconds") << QLocale::c() << QTime(22, 0, 0) << u"22:00"_s;
        // Seconds are cut off, not rounded: 42 seconds past 7:05 still shows 07:05.
        QTest::newRow("seconds set are not shown") << QLocale::c() << QTime(7, 5, 42) << u"07:05"_s;
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QTime(22, 0) << u"22:00"_s;
        QTest::newRow("US keeps its day half") << QLocale(QLocale::English, QLocale::UnitedStates) << QTime(22, 0)
                                               << u"10:00\u202fPM"_s;
        QTest::newRow("Finnish dots") << QLocale(QLocale::Finnish, QLocale::Finland) << QTime(22, 0)
                                      << u"22.00"_s;
    }
    void timesShowHoursAndMinutes()
    {
        QFETCH(QLocale, locale);
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        // The US format's space before the day half differs between ICU versions: compare spaces as one.
        QString got = TimeText::hoursAndMinutes(time, locale);
        // Both sides get the same replacement, so either kind of space passes while a missing one
        // still fails.
        got.replace(u'\u202f', u' ');
        shown.replace(u'\u202f', u' ');
        QCOMPARE(got, shown);
    }

    void formatsLoseOnlyTheirSeconds_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("kept");
        QTest::newRow("colons") << u"HH:mm:ss"_s << u"HH:mm"_s;
        // The fraction goes together with the seconds and the point between them.
        QTest::newRow("fractions") << u"HH:mm:ss.zzz"_s << u"HH:mm"_s;
        // The blank before AP stays, though the seconds in front of it go.
        QTest::newRow("day half after") << u"h:mm:ss AP"_s << u"h:mm AP"_s;
        // Quoted letters are literal text in a format, so this s means no seconds.
        QTest::newRow("quoted s stays") << u"H'h'mm 'as'"_s << u"H'h'mm 'as'"_s;
        QTest::newRow("nothing to drop") << u"HH:mm"_s << u"HH:mm"_s;
    }
    void formatsLoseOnlyTheirSeconds()
    {
        QFETCH(QString, format);
        QFETCH(QString, kept);
        QCOMPARE(TimeText::withoutSeconds(format), kept);
    }
};

VQ_TEST_GUILESS_MAIN(TestTimeText)
#include "tst_timetext.moc"
