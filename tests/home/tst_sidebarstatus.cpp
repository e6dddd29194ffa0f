/*
 * Checks the status texts of the sidebar against an AppModel whose lock and sign-in state are set
 * directly. SidebarStatus keeps up with the model by signal, so the tests count its changed signal
 * as well as reading the lines. A lock replaces both sidebars' usual lines with the time it ends,
 * and clearing it brings them back.
 */
#include "SidebarStatus.h"
#include "TestMain.h"

#include "AppModel.h"
#include "MemoryDefaults.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSidebarStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected times are written as 9:30 PM, so the locale is fixed before the first test;
    // otherwise the result would depend on the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(u"en_US"_s)); }

    // Without a lock each sidebar shows the look's word and key; with one, when it ends in the short local time.
    void linesFollowTheLock_data()
    {
        QTest::addColumn<std::optional<QDateTime>>("until");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("spaces");
        QTest::addColumn<QString>("classic");
        QTest::newRow("no lock") << std::optional<QDateTime>() << false << u"Quibra"_s
                                 << u"Vellmora on \u00b7 Ctrl+Alt+Space"_s;
        // Built in local time but handed to the model in UTC. The line must convert it back, so
        // the row expects 9:30 PM in whatever zone the test runs.
        const QDateTime evening(QDate(2026, 1, 15), QTime(21, 30));
        QTest::newRow("till the evening")
            << std::optional(evening.toUTC()) << true << u"Locked until 9:30 PM"_s << u"Locked until 9:30 PM"_s;
        const QDateTime morning(QDate(2026, 1, 16), QTime(7, 0));
        QTest::newRow("till morning") << std::optional(morning.toUTC()) << true << u"Locked until 7:00 AM"_s
                                      << u"Locked until 7:00 AM"_s;
    }
    void linesFollowTheLock()
    {
        QFETCH(std::optional<QDateTime>, until);
        QFETCH(bool, locked);
        QFETCH(QString, spaces);
        QFETCH(QString, classic);
        MemoryDefaults defaults;
        AppModel model(defaults, QUrl(u"http://127.0.0.1:9"_s));
        SidebarStatus status(model);
        // Attached before the lock is set, or its signal would be missed.
        QSignalSpy changed(&status, &SidebarStatus::changed);
        model.setLockedUntil(until);
        // Clearing a lock that was never set changes nothing and must not signal, hence 0 in the
        // first row.
        QCOMPARE(changed.size(), until ? 1 : 0);
        QCOMPARE(status.locked(), locked);
        QCOMPARE(status.spacesLine(), spaces);
        QCOMPARE(status.classicLine(), classic);

        // The lock's end brings the look's line back.
        model.setLockedUntil(std::nullopt);
        // In the first row the lock is cleared a second time, which must leave the usual line as
        // it was.
        QVERIFY(!status.locked());
        QCOMPARE(status.spacesLine(), u"Quibra"_s);
    }

    // The account row's help says what a click does, and follows a sign-in and a sign-out.
    void accountHelpFollowsTheSignIn()
    {
        MemoryDefaults defaults;
        AppModel model(defaults, QUrl(u"http://127.0.0.1:9"_s));
        SidebarStatus status(model);
        QSignalSpy changed(&status, &SidebarStatus::changed);
        QCOMPARE(status.accountHelp(), u"Sign in or create your Torvanel account"_s);
        model.setSignedIn(true);
        // Signing in must signal exactly once; the help text is then read from the new state.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(status.accountHelp(), u"Your account, plan and sign-in"_s);
        model.setSignedIn(false);
        QCOMPARE(status.accountHelp(), u"Sign in or create your Torvanel account"_s);
    }
};

VQ_TEST_GUILESS_MAIN(TestSidebarStatus)
#include "tst_sidebarstatus.moc"
