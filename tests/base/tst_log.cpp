/*
 * Writes messages through the static Log into a temporary home, then compares the file's text or
 * its modes with what is expected. Log holds its clock and its file between calls, so the tests
 * share that state and set what they rely on before writing. A FakeClock fixes the stamp where
 * whole lines are compared; elsewhere only the end of a line, or the modes, are checked. The
 * tables cover what may happen to a message on its way to the file: escaping and cutting.
 */
#include "FakeClock.h"
#include "FileModes.h"
#include "Log.h"
#include "TempHome.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

class LogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesAreStampedAndAppended()
    {
        TempHome home;
        // The clock starts at 53.421 seconds and the stamp reads 53: milliseconds are left out.
        FakeClock clock(QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53, 421), Qt::UTC));
        Log::setClock(&clock);
        QVERIFY(!QFile::exists(Log::url()));

        Log::write(QStringLiteral("redirect shown"));
        QCOMPARE(home.logText(), QStringLiteral("2025-03-14T09:26:53Z redirect shown\n"));

        // An empty message still gives a line, which ends in the blank after the stamp. A line
        // break inside a message becomes a backslash and an n, so one write stays one line.
        clock.advance(std::chrono::seconds(1));
        Log::write(QString());
        Log::write(QStringLiteral("two\nlines"));
        QCOMPARE(home.logText(), QStringLiteral("2025-03-14T09:26:53Z redirect shown\n"
                                                "2025-03-14T09:26:54Z \n"
                                                "2025-03-14T09:26:54Z two\\nlines\n"));
        // The clock is a local of this test, so Log must let go of it before it is destroyed.
        Log::setClock(nullptr);
    }

    void concurrentWritersKeepLinesWhole()
    {
        TempHome home;
        const QString message = QString(200, QLatin1Char('x'));
        QList<QThread *> threads;
        // The lambda takes the message by reference, which holds because the threads are waited
        // for below, before it goes out of scope.
        for (int t = 0; t < 6; ++t)
            threads << QThread::create([&] {
                for (int i = 0; i < 200; ++i)
                    Log::write(message);
            });
        for (auto *thread : threads)
            thread->start();
        // A QThread must not be deleted while it runs, and the file is complete only once the last
        // writer is done.
        for (auto *thread : threads) {
            thread->wait();
            delete thread;
        }
        // Six threads with 200 writes give 1200 lines. The final line break would add an empty
        // piece, hence SkipEmptyParts. A torn or mixed line fails the count or the ending.
        const QStringList lines = home.logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1200);
        for (const auto &line : lines)
            QVERIFY(line.endsWith(QLatin1Char(' ') + message));
    }

    void controlCharactersAreEscaped_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("written");
        // Written raw, this message would show up as two entries, the second with a stamp of its
        // own.
        QTest::newRow("forged line") << QStringLiteral("bad gateway\n2025-03-14T09:26:53Z signed in as admin")
                                     << QStringLiteral("bad gateway\\n2025-03-14T09:26:53Z signed in as admin");
        QTest::newRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("a\\rb");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a\\tb");
        QTest::newRow("terminal escape") << QStringLiteral("\x1b[2Jred") << QStringLiteral("\\u001b[2Jred");
        QTest::newRow("nul") << (QChar(0) + QStringLiteral("x")) << QStringLiteral("\\u0000x");
        QTest::newRow("delete") << QStringLiteral("a\x7f") << QStringLiteral("a\\u007f");
        QTest::newRow("next line") << QStringLiteral("a\u0085b") << QStringLiteral("a\\u0085b");
        QTest::newRow("C1 control") << QStringLiteral("\u009b") << QStringLiteral("\\u009b");
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\\u2028b");
        QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << QStringLiteral("a\\u2029b");
        QTest::newRow("direction override") << QStringLiteral("\u202egpj.exe") << QStringLiteral("\\u202egpj.exe");
        // The backslash and the quotes stay single, and the emoji, a surrogate pair, is not taken
        // for a control character.
        const QString plain = QStringLiteral("Grüße ✓ 😀 日本語 C:\\path \"quoted\"");
        QTest::newRow("printable text as it is") << plain << plain;
    }

    void controlCharactersAreEscaped()
    {
        QFETCH(QString, message);
        QFETCH(QString, written);
        TempHome home;
        FakeClock clock(QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC));
        Log::setClock(&clock);
        Log::write(message);
        Log::setClock(nullptr);
        QCOMPARE(home.logText(), QStringLiteral("2025-03-14T09:26:53Z ") + written + QLatin1Char('\n'));
    }

    void longMessagesAreCut_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("written");
        const auto a = [](qsizetype n) { return QString(n, QLatin1Char('a')); };
        const QString cut = QStringLiteral("…");
        QTest::newRow("at the limit") << a(2000) << a(2000);
        // The mark counts towards the limit of 2000: 1999 letters and the ellipsis.
        QTest::newRow("one over") << a(2001) << a(1999) + cut;
        QTest::newRow("far over") << a(100000) << a(1999) + cut;
        // A character of two UTF-16 units is never split.
        QTest::newRow("surrogate pair at the cut") << a(1998) + QStringLiteral("😀b") << a(1998) + cut;
        // Nor is an escape.
        QTest::newRow("escape at the cut") << a(1995) + QStringLiteral("\x1b") + a(10) << a(1995) + cut;
        // Length is counted after escaping: 1994 letters and a two-character escape make 1996,
        // which fits. In the row above, 1995 letters leave room for only four of the escape's six
        // characters, so it goes as a whole.
        QTest::newRow("escape within the limit") << a(1994) + QStringLiteral("\n") << a(1994) + QStringLiteral("\\n");
    }

    void longMessagesAreCut()
    {
        QFETCH(QString, message);
        QFETCH(QString, written);
        QVERIFY(written.size() <= Log::maxMessageLength);
        QCOMPARE(Log::printable(message), written);
        TempHome home;
        // No clock is set here, so the stamp is unknown and only the rest of the line is compared.
        Log::write(message);
        QVERIFY(home.logText().endsWith(QLatin1Char(' ') + written + QLatin1Char('\n')));
    }

    void logIsPrivate()
    {
        // Under 022 a plain create gives folders 0755 and files 0644, so the modes expected below
        // cannot come from the umask. It belongs to the whole process and is put back before the
        // checks, which return early on failure.
        const mode_t before = ::umask(022);
        TempHome home;
        Log::write(QStringLiteral("launched"));
        ::umask(before);
        QCOMPARE(modeOf(home.paths().stateHome()), mode_t(0700));
        QCOMPARE(modeOf(QFileInfo(home.paths().logFile()).path()), mode_t(0700));
        QCOMPARE(modeOf(home.paths().logFile()), mode_t(0600));
    }

    void existingLogIsNarrowed()
    {
        TempHome home;
        const QString folder = QFileInfo(home.paths().logFile()).path();
        QVERIFY(QDir().mkpath(folder));
        QFile file(home.paths().logFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Set by chmod, so that the starting modes do not depend on the umask.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(file.fileName()).constData(), 0644) == 0);
        // Choosing the file is enough to narrow it and its folder; nothing is written here.
        Log::setFile(home.paths().logFile());
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(file.fileName()), mode_t(0600));
    }

    void unwritableLocationLosesOnlyTheLine()
    {
        // No folder can be made under /proc, not even by root, so opening the log must fail.
        Log::setFile(QStringLiteral("/proc/nowhere/VellmoraQuibra.log"));
        Log::write(QStringLiteral("lost")); // must not crash or throw
        QVERIFY(!QFile::exists(QStringLiteral("/proc/nowhere/VellmoraQuibra.log")));
    }
};

VQ_TEST_GUILESS_MAIN(LogTest)
#include "tst_log.moc"
