/*
 * Checks that the blocked sites, apps and categories, and a running lock, outlive the objects that
 * hold them. A restart is played by building a second Blocker or Lock over the same
 * MemoryDefaults, so whatever the second one knows must have passed through that store. Time comes
 * from a FakeClock, which lets a ten minute lock run out at once.
 */
#include "Blocker.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeWindowSystem.h"
#include "Lock.h"
#include "LockAgent.h"
#include "MemoryDefaults.h"
#include "RecordingProcessRunner.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestBlockerLists : public QObject
{
    Q_OBJECT

    FakeClock m_clock;
    FakeWindowSystem m_windows;

    // Two calls with the same defaults stand for the app before and after a restart; a fresh
    // MemoryDefaults stands for a first start.
    std::unique_ptr<Blocker> makeBlocker(Defaults &defaults)
    {
        return std::make_unique<Blocker>(defaults, m_clock, m_windows, u"app.torvanel.VellmoraQuibra.desktop"_s);
    }

private Q_SLOTS:
    void siteHost_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host"); // empty: refused

        QTest::newRow("bare host") << u"reddit.com"_s << u"reddit.com"_s;
        QTest::newRow("www and case") << u"  WWW.YouTube.com "_s << u"youtube.com"_s;
        QTest::newRow("full address") << u"https://news.ycombinator.com/item?id=1"_s << u"news.ycombinator.com"_s;
        QTest::newRow("other scheme") << u"http://www.example.org/x"_s << u"example.org"_s;
        QTest::newRow("blank") << u"   "_s << QString();
        QTest::newRow("no host") << u"https://"_s << QString();
    }
    void siteHost()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        MemoryDefaults defaults;
        const auto blocker = makeBlocker(defaults);
        int changes = 0;
        QObject::connect(blocker.get(), &Blocker::changed, blocker.get(), [&] { ++changes; });
        const std::optional<QString> stored = blocker->blockSite(text);
        // A refusal comes back as no value and is folded into an empty string here, which is how
        // the rows mark it. Refused text must also stay silent: no changed signal and nothing
        // stored.
        QCOMPARE(stored.value_or(QString()), host);
        QCOMPARE(changes, host.isEmpty() ? 0 : 1);

        // What was saved comes back with a new blocker.
        QCOMPARE(makeBlocker(defaults)->sites, host.isEmpty() ? QStringList() : QStringList{host});
    }

    void listsSurviveARestart()
    {
        MemoryDefaults defaults;
        {
            const auto blocker = makeBlocker(defaults);
            blocker->blockApp(u"org.gnome.Nautilus.desktop"_s, u"Files"_s);
            // The category goes straight into the set, so save() has to follow by hand. The
            // unblockApp call further down needs none: a new blocker sees its effect at once.
            blocker->categories.insert(u"social"_s);
            blocker->save();
        }
        const auto blocker = makeBlocker(defaults);
        QCOMPARE(blocker->apps, (QList<Blocker::BlockedApp>{{u"org.gnome.Nautilus.desktop"_s, u"Files"_s}}));
        QCOMPARE(blocker->categories, QSet<QString>{u"social"_s});
        blocker->unblockApp(u"org.gnome.Nautilus.desktop"_s);
        QVERIFY(makeBlocker(defaults)->apps.isEmpty());
    }

    void lockEndsAndResumes()
    {
        MemoryDefaults defaults;
        FakeClock clock;
        EssenceLedger essence(defaults, clock);
        QTemporaryDir units;
        RecordingProcessRunner runner;
        LockAgent agent(runner, units.path(), u"/opt/Vellmora/VellmoraQuibra"_s);
        {
            // The inner scope destroys this lock while its 600 seconds are still running, so the
            // next one can learn of it only from what outlives the scope.
            Lock lock(defaults, clock, essence, agent);
            int changes = 0;
            QObject::connect(&lock, &Lock::changed, &lock, [&] { ++changes; });
            lock.lock(600);
            QVERIFY(lock.isLocked());
            QCOMPARE(*lock.until(), clock.now().addSecs(600));
            QCOMPARE(changes, 1);
        }
        // A new start resumes the running lock and ends it on time.
        Lock resumed(defaults, clock, essence, agent);
        int changes = 0;
        QObject::connect(&resumed, &Lock::changed, &resumed, [&] { ++changes; });
        resumed.resume();
        QVERIFY(resumed.isLocked());
        // 599 seconds leave the lock one second short, and one more reaches the 600 exactly. The
        // counter was connected before resume(), so a total of one means that resuming is silent
        // and only the end is signalled.
        clock.advance(std::chrono::seconds(599));
        QVERIFY(resumed.isLocked());
        clock.advance(std::chrono::seconds(1));
        QVERIFY(!resumed.isLocked());
        QCOMPARE(changes, 1);
    }
};

VQ_TEST_GUILESS_MAIN(TestBlockerLists)
#include "tst_blockerlists.moc"
