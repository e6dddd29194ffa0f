/*
 * Checks the format of log lines, many threads writing at once, and a location that cannot be
 * written. Log is used through static calls, so its clock and file are shared by the whole
 * process, and a test that replaces one affects what runs after it. TempHome supplies the log text
 * the first two tests read back.
 */
#include "FakeClock.h"
#include "Log.h"
#include "TempHome.h"

#include <QFile>
#include <QTest>
#include <QThread>

class LogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesAreStampedAndAppended()
    {
        TempHome home;
        // The stamp is cut to whole seconds: 09:26:53.421 is written as 09:26:53Z.
        FakeClock clock(QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53, 421), Qt::UTC));
        Log::setClock(&clock);
        QVERIFY(!QFile::exists(Log::url()));

        Log::write(QStringLiteral("redirect shown"));
        QCOMPARE(home.logText(), QStringLiteral("2025-03-14T09:26:53Z redirect shown\n"));

        // An empty message still gets a stamp and a space, and a line break inside a message is
        // kept, so "lines" stands without a stamp.
        clock.advance(std::chrono::seconds(1));
        Log::write(QString());
        Log::write(QStringLiteral("two\nlines"));
        QCOMPARE(home.logText(), QStringLiteral("2025-03-14T09:26:53Z redirect shown\n"
                                                "2025-03-14T09:26:54Z \n"
                                                "2025-03-14T09:26:54Z two\nlines\n"));
        // The clock is local to this test, so the pointer is taken back before it goes out of
        // scope.
        Log::setClock(nullptr);
    }

    void concurrentWritersKeepLinesWhole()
    {
        TempHome home;
        const QString message = QString(200, QLatin1Char('x'));
        QList<QThread *> threads;
        for (int t = 0; t < 6; ++t)
            threads << QThread::create([&] {
                for (int i = 0; i < 200; ++i)
                    Log::write(message);
            });
        for (auto *thread : threads)
            thread->start();
        // The threads use message by reference, so they must end before it does. Six threads with
        // 200 writes each give the 1200 lines expected below.
        for (auto *thread : threads) {
            thread->wait();
            delete thread;
        }
        const QStringList lines = home.logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1200);
        for (const auto &line : lines)
            QVERIFY(line.endsWith(QLatin1Char(' ') + message));
    }

    void unwritableLocationLosesOnlyTheLine()
    {
        Log::setFile(QStringLiteral("/proc/nowhere/VellmoraQuibra.log"));
        Log::write(QStringLiteral("lost")); // must not crash or throw
        QVERIFY(!QFile::exists(QStringLiteral("/proc/nowhere/VellmoraQuibra.log")));
    }
};

QTEST_GUILESS_MAIN(LogTest)
#include "tst_log.moc"
