/*
 * Runs one relaunch with French chosen and checks the menu titles that a fresh process then
 * reports. initTestCase() does the work once: it stores the choice in a settings database on disk,
 * and the relaunch's start step runs menu_probe on that database and keeps its output in m_titles.
 * The later tests only read m_titles, where a line is the menu, a tab and the title. Both the
 * status menu and the main menu are expected in French.
 */
#include "FakeClock.h"
#include "Language.h"
#include "EssenceLedger.h"
#include "Lock.h"
#include "LockAgent.h"
#include "RecordingProcessRunner.h"
#include "Relaunch.h"
#include "ScriptedAlertPresenter.h"
#include "SingleInstance.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The user picks French and the application relaunches: the new instance shows the status menu in
// French, through the tables built into the program, while the main menu's titles stay English.
class TestRelaunchLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test skips the test functions when initTestCase() fails, so they never search titles from
    // a relaunch that did not succeed.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_runtime.isValid());
        SqliteDefaults defaults(m_home.paths().settingsDatabase());
        // The probe is another process that opens the same database by its path, so settings held
        // only in memory would never reach it.
        QVERIFY(defaults.savesChanges());
        FakeClock clock;
        EssenceLedger essence(defaults, clock);
        RecordingProcessRunner runner;
        LockAgent agent(runner, m_home.paths().systemdUserDir(), u"/opt/Vellmora/VellmoraQuibra"_s);
        Lock lock(defaults, clock, essence, agent);
        ScriptedAlertPresenter alerts;
        SingleInstance instance(m_runtime.path());
        QVERIFY(instance.claim({}).running());

        // The choice has to be stored before run(), since the database path is the only argument
        // the probe gets.
        AppLanguage::setChoice(defaults, u"fr"_s);
        QString failure;
        Relaunch relaunch({lock, [] { return false; }, [] {},
                           [&] {
                               // The new instance: a start that loads the chosen language and builds the menus.
                               QProcess probe;
                               probe.start(TestSession::program("menu_probe"), {m_home.paths().settingsDatabase()});
                               // waitForFinished() is also false when the program could not be
                               // started or takes longer than a minute. In those cases, as with a
                               // failing exit code, the step reports that nothing was started, and
                               // whatever the probe wrote as its error becomes the message of the
                               // failed check.
                               if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
                                   failure = QString::fromUtf8(probe.readAllStandardError());
                                   return false;
                               }
                               m_titles = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
                               return true;
                           },
                           instance, [] {}, [] {}, alerts});
        QVERIFY2(relaunch.run(), qPrintable(failure));
        QVERIFY(alerts.shown.isEmpty());
    }

    void menuTitlesAfterTheRelaunch_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        // The status menu's titles pass through the tables.
        QTest::newRow("quibra") << u"status"_s << u"Quibra   Ctrl+Alt+Espace (maintenir pour dessiner et parler)"_s;
        QTest::newRow("voice mode") << u"status"_s << u"Mode vocal"_s;
        QTest::newRow("speak as") << u"status"_s << u"Parler en tant que"_s;
        QTest::newRow("speak aloud") << u"status"_s << u"Lire les réponses à voix haute"_s;
        QTest::newRow("open") << u"status"_s << u"Ouvrir Ostrelle OS…"_s;
        QTest::newRow("support") << u"status"_s << u"Contacter l'assistance…"_s;
        QTest::newRow("quit") << u"status"_s << u"Quitter Ostrelle OS"_s;
        // A figure's name is shown as it is.
        QTest::newRow("figure") << u"status"_s << u"Vellmora"_s;
        // So do the main menu's.
        QTest::newRow("edit") << u"main"_s << u"Édition"_s;
        QTest::newRow("window") << u"main"_s << u"Fenêtre"_s;
        QTest::newRow("help") << u"main"_s << u"Aide"_s;
        QTest::newRow("main quit") << u"main"_s << u"Quitter Ostrelle OS"_s;
        QTest::newRow("settings") << u"main"_s << u"Réglages…"_s;
    }
    void menuTitlesAfterTheRelaunch()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        // The whole line has to match, menu included: "status", a tab and "Mode vocal" is not
        // satisfied by the same title in the main menu. A miss prints the full list.
        QVERIFY2(m_titles.contains(menu + u'\t' + title), qPrintable(m_titles.join(u'\n')));
    }

    // The rows above would still pass if an English entry stood beside its French one, so this
    // looks for leftovers. "View" is covered only here. Whole lines are compared, so a longer
    // title that merely contains one of these words does not count.
    void noEnglishTitleRemains()
    {
        for (const QString &english : {u"Voice mode"_s, u"Speak as"_s, u"Quit Ostrelle OS"_s})
            QVERIFY2(!m_titles.contains(u"status\t"_s + english), qPrintable(english));
        for (const QString &english : {u"Edit"_s, u"View"_s, u"Window"_s, u"Help"_s, u"Quit Ostrelle OS"_s})
            QVERIFY2(!m_titles.contains(u"main\t"_s + english), qPrintable(english));
    }

private:
    // Holds the settings database that this process writes and the probe reads, so it has to last
    // through the relaunch.
    TempHome m_home;
    QTemporaryDir m_runtime;
    QStringList m_titles;
};

VQ_TEST_GUILESS_MAIN(TestRelaunchLanguage)
#include "tst_relaunchlanguage.moc"
