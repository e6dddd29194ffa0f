/*
 * Checks a timed lock and the systemd user units that back it. Lock keeps its end in the settings
 * under lockUntil, waits for it on the clock and has LockAgent write a service and a timer file
 * and call systemctl. Most tests use LockRig, whose clock moves when told and whose runner records
 * commands, so command lists, file texts and log lines can be compared exactly. A relaunch is a
 * new Lock over the same rig, followed by resume(). Two tests leave the rig: one runs the guard
 * script under a real shell, the other needs a real user service manager.
 */
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "Lock.h"
#include "LockAgent.h"
#include "Log.h"
#include "MemoryDefaults.h"
#include "ProcessRunner.h"
#include "RecordingProcessRunner.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A file that cannot be read looks the same as an empty one here, so the tests that need a unit
// file gone ask QFile::exists instead.
QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QString program = u"/opt/Vellmora/VellmoraQuibra"_s;

// One application's lock over fakes: its settings, clock, ledger, agent folder and log survive a "relaunch"
// (a new Lock over the same parts).
struct LockRig
{
    // The log's file and clock are set through static calls, shared by the whole process. Each rig
    // points them at its own parts, so that lines from one test are not counted in another.
    LockRig()
    {
        Log::setFile(dir.filePath(u"log.txt"_s));
        Log::setClock(&clock);
    }
    // This body runs before the members are destroyed, so the log lets go of the clock while it
    // still exists.
    ~LockRig() { Log::setClock(nullptr); }

    // The rig does not create this folder, which lets a test put something else in its place.
    QString units() const { return dir.filePath(u"systemd/user"_s); }
    QStringList log() const { return fileText(dir.filePath(u"log.txt"_s)).split(u'\n', Qt::SkipEmptyParts); }
    // A log line has a prefix before its message, so the match is on the line's end, after a
    // space. "lock ended" is found in a line that closes with those words, but not in one where
    // more text follows.
    bool logHas(const QString &message) const
    {
        for (const QString &line : log()) {
            if (line.endsWith(u' ' + message))
                return true;
        }
        return false;
    }

    // The order of the members matters: essence is built from defaults and clock, and agent from
    // runner and from units(), which reads dir. Moving one above what it needs would use a member
    // not yet constructed.
    QTemporaryDir dir;
    MemoryDefaults defaults;
    FakeClock clock;
    EssenceLedger essence{defaults, clock};
    RecordingProcessRunner runner;
    LockAgent agent{runner, units(), program};
};

// Setting the agent up gives disable, reload, enable; taking it away gives disable, reload. The
// tests below compare against these lists word for word, order included.
const QStringList disableCall{u"systemctl"_s, u"--user"_s, u"disable"_s, u"--now"_s,
                              u"app.torvanel.vellmora-quibra.lock.timer"_s};
const QStringList enableCall{u"systemctl"_s, u"--user"_s, u"enable"_s, u"--now"_s,
                             u"app.torvanel.vellmora-quibra.lock.timer"_s};
const QStringList reloadCall{u"systemctl"_s, u"--user"_s, u"daemon-reload"_s};

} // namespace

class TestLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLockHoldsItsEndAndItsAgent()
    {
        LockRig rig;
        Lock lock(rig.defaults, rig.clock, rig.essence, rig.agent);
        int changes = 0;
        QObject::connect(&lock, &Lock::changed, &lock, [&] { ++changes; });
        QVERIFY(!lock.isLocked());

        QVERIFY(lock.lock(3600));
        // The fake clock has not moved since lock(), so adding the same 3600 seconds gives exactly
        // the stored end.
        const QDateTime end = rig.clock.now().addSecs(3600);
        QCOMPARE(lock.until(), std::optional<QDateTime>(end));
        QCOMPARE(rig.defaults.date(u"lockUntil"_s), std::optional<QDateTime>(end));
        QCOMPARE(changes, 1);
        // systemd reads changed unit files only on a reload, so the reload has to come before the
        // new timer is enabled.
        QCOMPARE(rig.runner.calls, (QList<QStringList>{disableCall, reloadCall, enableCall}));
        QCOMPARE(fileText(rig.agent.servicePath()),
                 LockAgent::serviceText(end, LockAgent::defaultName(), program, rig.agent.servicePath(),
                                        rig.agent.timerPath()));
        QCOMPARE(fileText(rig.agent.timerPath()), LockAgent::timerText());
        QVERIFY(rig.logHas(u"lock on minutes=60"_s));

        // It counts as over the moment its end passes, before the timer has run.
        rig.clock.setNow(end);
        QVERIFY(!lock.isLocked());
    }

    // Where the user's service manager does not take the agent, nothing of it stays and the caller hears of it;
    // the lock itself holds while the app runs.
    void anAgentNoServiceManagerTakesIsTakenAway_data()
    {
        // exitCode is what the runner answers in general; failing names single systemctl verbs
        // that are refused while the others succeed. The expected calls are the attempt up to the
        // refused step, followed by the disable and reload that take the agent away again.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QList<QStringList>>("calls");
        QTest::addColumn<QString>("logged");
        // The first disable fails here too but does not stop the attempt; the failed reload does,
        // so enable is not reached.
        QTest::newRow("no user service manager")
            << 1 << QStringList() << QList<QStringList>{disableCall, reloadCall, disableCall, reloadCall}
            << u"lock agent systemctl daemon-reload failed code=1"_s;
        QTest::newRow("the reload refused") << 0 << QStringList{u"daemon-reload"_s}
                                            << QList<QStringList>{disableCall, reloadCall, disableCall, reloadCall}
                                            << u"lock agent systemctl daemon-reload failed code=1"_s;
        // Here the reload succeeds and enable is tried, which makes five calls instead of four.
        QTest::newRow("the timer refused")
            << 0 << QStringList{u"enable"_s}
            << QList<QStringList>{disableCall, reloadCall, enableCall, disableCall, reloadCall}
            << u"lock agent systemctl enable failed code=1"_s;
    }
    void anAgentNoServiceManagerTakesIsTakenAway()
    {
        QFETCH(int, exitCode);
        QFETCH(QStringList, failing);
        QFETCH(QList<QStringList>, calls);
        QFETCH(QString, logged);
        LockRig rig;
        rig.runner.exitCode = exitCode;
        rig.runner.failing = failing;
        Lock lock(rig.defaults, rig.clock, rig.essence, rig.agent);

        // The result of lock() tells whether the agent was taken, not whether the lock holds; the
        // next line shows that it does.
        QVERIFY(!lock.lock(3600));
        QVERIFY(lock.isLocked());
        QCOMPARE(rig.runner.calls, calls);
        QVERIFY(!QFile::exists(rig.agent.servicePath()));
        QVERIFY(!QFile::exists(rig.agent.timerPath()));
        QVERIFY(rig.logHas(logged));
        QVERIFY(rig.logHas(u"lock agent install failed"_s));
        // Taking away an agent that was not there yet is no failure worth a line; taking away the one written is.
        const QStringList log = rig.log();
        const auto disableFailures = std::count_if(log.cbegin(), log.cend(), [](const QString &line) {
            return line.endsWith(u" lock agent systemctl disable failed code=1"_s);
        });
        // With exit code 1 both disable calls fail, but only the second is logged. In the other
        // rows disable is not among the refused verbs, so the count is 0.
        QCOMPARE(disableFailures, exitCode == 1 ? 1 : 0);
    }

    void theEndClearsEverythingAndCreditsOnce()
    {
        LockRig rig;
        Lock lock(rig.defaults, rig.clock, rig.essence, rig.agent);
        int changes = 0;
        QObject::connect(&lock, &Lock::changed, &lock, [&] { ++changes; });
        lock.lock(90);
        const QDateTime end = rig.clock.now().addSecs(90);
        // The log gives whole minutes, rounded down: 90 seconds are logged as 1.
        QVERIFY(rig.logHas(u"lock on minutes=1"_s));
        // Forgets the calls that set the agent up, so that the list compared below holds only its
        // removal.
        rig.runner.calls.clear();

        // After 89 of the 90 seconds the only change is still the one from lock() itself; the last
        // second brings the second.
        rig.clock.advance(89s);
        QCOMPARE(changes, 1);
        rig.clock.advance(1s);
        QCOMPARE(changes, 2);
        QVERIFY(!lock.isLocked());
        QVERIFY(!rig.defaults.contains(u"lockUntil"_s));
        QVERIFY(!QFile::exists(rig.agent.servicePath()));
        QVERIFY(!QFile::exists(rig.agent.timerPath()));
        QCOMPARE(rig.runner.calls, (QList<QStringList>{disableCall, reloadCall}));
        QVERIFY(rig.logHas(u"lock ended"_s));
        // The key is made from the end in whole seconds since the epoch, so every Lock that
        // reaches the same end asks for the same claim.
        QVERIFY(rig.essence.isClaimed(Lock::onceKey(end)));
        QCOMPARE(Lock::onceKey(end), u"lock:"_s + QString::number(end.toSecsSinceEpoch()));
        QCOMPARE(rig.essence.recent().size(), 1);
    }

    void aRelaunchReArmsTheSameLock()
    {
        LockRig rig;
        auto first = std::make_unique<Lock>(rig.defaults, rig.clock, rig.essence, rig.agent);
        first->lock(600);
        const QString service = fileText(rig.agent.servicePath());
        // Destroying the Lock plays the app quitting. The end stays in the settings and the units
        // stay on disk, which is all the next Lock has to go on.
        first.reset();
        rig.runner.calls.clear();

        // 200 of the 600 seconds pass with no Lock alive, which leaves the 400 that are advanced
        // further down.
        rig.clock.advance(200s);
        Lock again(rig.defaults, rig.clock, rig.essence, rig.agent);
        again.resume();
        QVERIFY(again.isLocked());
        // The agent is left as the lock set it.
        QVERIFY(rig.runner.calls.isEmpty());
        QCOMPARE(fileText(rig.agent.servicePath()), service);

        // A second launch re-arms the same end too; the end is still credited once.
        Lock third(rig.defaults, rig.clock, rig.essence, rig.agent);
        third.resume();
        rig.clock.advance(400s);
        QVERIFY(!again.isLocked());
        // Both again and third were waiting for this end, yet the ledger holds one entry.
        QCOMPARE(rig.essence.recent().size(), 1);
    }

    void aLaunchAfterTheEndClearsAndCreditsNothing()
    {
        LockRig rig;
        {
            // The inner scope destroys this Lock before the clock jumps, so no Lock is there to
            // see the end pass.
            Lock first(rig.defaults, rig.clock, rig.essence, rig.agent);
            first.lock(60);
        }
        rig.clock.setNow(rig.clock.now().addSecs(3600));
        Lock later(rig.defaults, rig.clock, rig.essence, rig.agent);
        // The 60-second lock is 3540 seconds past its end here. resume() tidies up the setting and
        // the units, but an end that passed with no app running earns no entry.
        later.resume();
        QVERIFY(!rig.defaults.contains(u"lockUntil"_s));
        QVERIFY(!QFile::exists(rig.agent.servicePath()));
        QVERIFY(!QFile::exists(rig.agent.timerPath()));
        QVERIFY(rig.essence.recent().isEmpty());
        QCOMPARE(rig.clock.activeTimers(), 0);
    }

    void onlyTheLockKeyHoldsALock()
    {
        LockRig rig;
        const QDateTime end = rig.clock.now().addSecs(600);
        // This key differs from lockUntil by two letters. The date is valid and still ahead, so
        // only the key's name keeps it from counting as a lock.
        rig.defaults.setDate(u"lockedUntil"_s, end);
        Lock lock(rig.defaults, rig.clock, rig.essence, rig.agent);
        lock.resume();
        QVERIFY(!lock.isLocked());
        QVERIFY(!rig.defaults.contains(u"lockUntil"_s));
        QCOMPARE(rig.clock.activeTimers(), 0);
    }

    void aValueThatIsNoDateIsNoLock()
    {
        LockRig rig;
        rig.defaults.setText(u"lockUntil"_s, u"tomorrow"_s);
        Lock lock(rig.defaults, rig.clock, rig.essence, rig.agent);
        // The unreadable value counts as no lock even before resume(), which then removes it from
        // the settings.
        QVERIFY(!lock.isLocked());
        lock.resume();
        QVERIFY(!rig.defaults.contains(u"lockUntil"_s));
    }

    void aShortLockWaitsASecond()
    {
        LockRig rig;
        Lock lock(rig.defaults, rig.clock, rig.essence, rig.agent);
        int changes = 0;
        QObject::connect(&lock, &Lock::changed, &lock, [&] { ++changes; });
        // The wait for the end is at least one second: 0.2 seconds would be over at 200 ms, but
        // the second change comes only at 1000 ms.
        lock.lock(0.2);
        rig.clock.advance(999ms);
        QCOMPARE(changes, 1);
        rig.clock.advance(1ms);
        QCOMPARE(changes, 2);
    }

    void aNewLockReplacesTheEnd()
    {
        LockRig rig;
        Lock lock(rig.defaults, rig.clock, rig.essence, rig.agent);
        lock.lock(3600);
        // The second call comes while the first lock still holds and moves the end from 3600
        // seconds ahead to 60.
        lock.lock(60);
        const QDateTime end = rig.clock.now().addSecs(60);
        QCOMPARE(lock.until(), std::optional<QDateTime>(end));
        // The guard script compares against the end written in the service file, so that file has
        // to carry the new end as well.
        QVERIFY(fileText(rig.agent.servicePath()).contains(QString::number(end.toSecsSinceEpoch())));
        rig.clock.advance(60s);
        QVERIFY(!lock.isLocked());
        QCOMPARE(rig.essence.recent().size(), 1);
        // The wait for the first end must be gone too, or it would still go off after 3600
        // seconds.
        QCOMPARE(rig.clock.activeTimers(), 0);
    }

    void anAgentThatCannotBeWrittenLeavesTheLockInForce()
    {
        LockRig rig;
        // A file where the unit folder should be.
        QVERIFY(QDir().mkpath(rig.dir.filePath(u"systemd"_s)));
        QFile blocker(rig.units());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        Lock lock(rig.defaults, rig.clock, rig.essence, rig.agent);
        lock.lock(600);
        QVERIFY(lock.isLocked());
        QVERIFY(rig.logHas(u"lock agent install failed"_s));
        // Without unit files there is nothing to enable, so the attempt has to stop before that
        // call.
        QVERIFY(!rig.runner.calls.contains(enableCall));
    }

    // The guard gets the paths as separate arguments, each quoted with systemd's specifiers, variables, quotes
    // and backslashes escaped; the end is the only value in the script.
    void theServiceTextForAnAwkwardPath()
    {
        // This moment is 1768467600 seconds after the epoch, the number expected in the script
        // below.
        const QDateTime end(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);
        const QString text = LockAgent::serviceText(
            end, LockAgent::defaultName(), u"/opt/My Apps/100% \"Vellmora\" $HOME\\bin/VellmoraQuibra"_s,
            u"/home/a b/.config/systemd/user/app.torvanel.vellmora-quibra.lock.service"_s,
            u"/home/a b/.config/systemd/user/app.torvanel.vellmora-quibra.lock.timer"_s);
        // systemd turns $$ into $ and %% into %, so the shell sees $(date +%s) and "$1". The word
        // quibra-lock fills $0, which makes the program $1, the service file $2 and the timer file
        // $3. In the program's path, 100% becomes 100%%, $HOME becomes $$HOME and the single
        // backslash is doubled.
        QCOMPARE(text, u"[Unit]\n"
                       "Description=Keeps the Ostrelle OS block lock\n"
                       "\n"
                       "[Service]\n"
                       "Type=oneshot\n"
                       "ExecStart=/bin/sh -c \"if [ \\\"$$(date +%%s)\\\" -lt 1768467600 ]; then "
                       "for p in /proc/[0-9]*/exe; do [ \\\"$$p\\\" -ef \\\"$$1\\\" ] && exit 0; done; "
                       "systemd-run --user --quiet --collect -- \\\"$$1\\\"; "
                       "else systemctl --user disable --now app.torvanel.vellmora-quibra.lock.timer; rm -f \\\"$$2\\\" "
                       "\\\"$$3\\\"; "
                       "systemctl --user daemon-reload; fi\" "
                       "quibra-lock \"/opt/My Apps/100%% \\\"Vellmora\\\" $$HOME\\\\bin/VellmoraQuibra\" "
                       "\"/home/a b/.config/systemd/user/app.torvanel.vellmora-quibra.lock.service\" "
                       "\"/home/a b/.config/systemd/user/app.torvanel.vellmora-quibra.lock.timer\"\n"_s);
        // The first check comes 30 seconds after the timer starts and the next ones 30 seconds
        // after each run. AccuracySec matters because systemd's default slack of a minute is
        // longer than the interval itself.
        QCOMPARE(LockAgent::timerText(), u"[Unit]\n"
                                         "Description=Checks the Ostrelle OS block lock every 30 seconds\n"
                                         "\n"
                                         "[Timer]\n"
                                         "OnActiveSec=30s\n"
                                         "OnUnitActiveSec=30s\n"
                                         "AccuracySec=1s\n"
                                         "\n"
                                         "[Install]\n"
                                         "WantedBy=timers.target\n"_s);
    }

    // The guard itself under a shell, with stand-ins for systemd-run and systemctl that only record their
    // arguments: before the end it leaves a running program of ours alone and starts a missing one; after it, it
    // takes the units away, whatever their paths hold.
    void theGuardRuns_data()
    {
        QTest::addColumn<bool>("beforeEnd");
        QTest::addColumn<bool>("running");
        // {program} stands for the program's path, which is known only once the test has its
        // temporary folder.
        QTest::addColumn<QString>("commands");
        QTest::addColumn<bool>("unitsLeft");
        QTest::newRow("before the end, running") << true << true << QString() << true;
        QTest::newRow("before the end, not running")
            << true << false << u"systemd-run --user --quiet --collect -- {program}\n"_s << true;
        // The program counts as running in this row, but after the end the guard takes the other
        // branch and does not look at processes.
        QTest::newRow("after the end") << false << true
                                       << u"systemctl --user disable --now app.torvanel.vellmora-quibra.lock.timer\n"
                                          "systemctl --user daemon-reload\n"_s
                                       << false;
    }
    void theGuardRuns()
    {
        QFETCH(bool, beforeEnd);
        QFETCH(bool, running);
        QFETCH(QString, commands);
        QFETCH(bool, unitsLeft);
        const QString sh = QStandardPaths::findExecutable(u"sh"_s);
        if (sh.isEmpty())
            QSKIP("no shell");

        QTemporaryDir dir;
        const QString bin = dir.filePath(u"bin"_s);
        const QString record = dir.filePath(u"calls.txt"_s);
        QVERIFY(QDir().mkpath(bin));
        for (const QString &tool : {u"systemd-run"_s, u"systemctl"_s}) {
            QFile script(bin + u'/' + tool);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho \"$(basename \"$0\") $*\" >> \"$RECORD\"\n");
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // The space, the percent sign and the dollar sign would break the guard's rm if it used
        // the paths unquoted.
        const QString units = dir.filePath(u"a b/100% $x"_s);
        QVERIFY(QDir().mkpath(units));
        const QString service = units + u"/x.service"_s;
        const QString timer = units + u"/x.timer"_s;
        for (const QString &path : {service, timer}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Our program: the shell running the guard is a process of that program; a path nothing runs is not.
        const QString shell = QFileInfo(sh).canonicalFilePath();
        const QString program = running ? shell : dir.filePath(u"not running/VellmoraQuibra"_s);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The script asks the real date, so a fake clock is no use here. An hour ahead and a
        // minute past leave room for a slow run.
        const QDateTime end = beforeEnd ? now.addSecs(3600) : now.addSecs(-60);

        QProcess guard;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"PATH"_s, bin + u':' + environment.value(u"PATH"_s));
        environment.insert(u"RECORD"_s, record);
        guard.setProcessEnvironment(environment);
        // No systemd reads this text, so the script is passed without doubled signs and the paths
        // as they are. The arguments after it become $0 to $3, as in the service file.
        guard.start(shell, {u"-c"_s, LockAgent::guardScript(end, LockAgent::defaultName()), u"quibra-lock"_s, program,
                            service, timer});
        QVERIFY(guard.waitForFinished(20000));
        QCOMPARE(guard.exitCode(), 0);
        // When the guard calls no tool the record file is not created, and fileText gives the
        // empty text that the first row expects.
        QCOMPARE(fileText(record), QString(commands).replace(u"{program}"_s, program));
        QCOMPARE(QFile::exists(service), unitsLeft);
        QCOMPARE(QFile::exists(timer), unitsLeft);
    }

    // Newline and tab have short escapes; the character 1 has none and is written as \x01.
    void controlCharactersAreEscaped() { QCOMPARE(LockAgent::quoted(u"a\nb\tc\x01"_s), u"\"a\\nb\\tc\\x01\""_s); }

    // With a user service manager, the units really load, run on their timer and go away again.
    void withARealServiceManager()
    {
        const QString systemctl = QStandardPaths::findExecutable(u"systemctl"_s);
        if (systemctl.isEmpty())
            QSKIP("systemctl is not installed");
        QProcess probe;
        probe.start(systemctl, {u"--user"_s, u"is-system-running"_s});
        probe.waitForFinished(5000);
        const QString state = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        // A degraded manager has some failed unit but still takes new ones, so it is good enough
        // for this test.
        if (state != u"running"_s && state != u"degraded"_s)
            QSKIP(qPrintable(u"no user service manager answers (state: "_s + state + u")"_s));

        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/systemd/user"_s;
        // The process id keeps these units apart from the app's own lock and from another run of
        // this test at the same time.
        const QString name = u"vq-test-lock-"_s + QString::number(QCoreApplication::applicationPid());
        SystemProcessRunner runner;
        // The agent guards the test program itself. Should the timer fire during the test, the
        // guard finds that program running and starts nothing.
        LockAgent agent(runner, folder, QCoreApplication::applicationFilePath(), name);
        const auto isEnabled = [&] {
            return QProcess::execute(systemctl, {u"--user"_s, u"--quiet"_s, u"is-enabled"_s, name + u".timer"_s}) == 0;
        };
        QVERIFY(agent.install(QDateTime::currentDateTimeUtc().addSecs(3600)));
        // The answer is kept and checked only after remove(), because a failed QVERIFY returns at
        // once and would leave the units installed for the user.
        const bool enabled = isEnabled();
        agent.remove();
        QVERIFY(enabled);
        QVERIFY(!isEnabled());
        QVERIFY(!QFile::exists(agent.servicePath()));
    }
};

VQ_TEST_GUILESS_MAIN(TestLock)
#include "tst_lock.moc"
