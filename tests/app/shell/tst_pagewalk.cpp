#include "PageWalk.h"
#include "TestMain.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

// The page walk on a bare window: walked straight it never stops between rounds; paced by the lines of a pipe, it
// waits after each round, the last one too, switches nothing while it waits, and goes on once per line.
class PageWalkTest : public QObject
{
    Q_OBJECT

    FakeClock m_clock;
    MemoryDefaults m_defaults;
    QQuickWindow m_window;

    // A frame drawn and the events it queued handled: a switch the walk was about to make would have been made.
    bool frameDrawn()
    {
        QSignalSpy swapped(&m_window, &QQuickWindow::frameSwapped);
        m_window.update();
        if (!swapped.wait())
            return false;
        QCoreApplication::processEvents();
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_window.resize(160, 120);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void walkedStraightItNeverWaits()
    {
        PageWalk walk(m_clock, m_defaults, m_window);
        QSignalSpy ended(&walk, &PageWalk::roundEnded);
        QSignalSpy switched(&walk, &PageWalk::switched);
        QSignalSpy finished(&walk, &PageWalk::finished);
        walk.start(Page::Id::Chat, 2);
        QVERIFY(finished.wait(30000));
        QCOMPARE(switched.count(), Page::all().size() * 2);
        QCOMPARE(ended.count(), 0);
        // goOn() outside a wait does nothing.
        walk.goOn();
        QVERIFY(frameDrawn());
        QCOMPARE(switched.count(), Page::all().size() * 2);
        QCOMPARE(finished.count(), 1);
    }

    void pacedItWaitsAfterEachRoundForALine()
    {
        int pipe[2];
        QCOMPARE(::pipe(pipe), 0);
        const qsizetype round = Page::all().size();
        {
            PageWalk walk(m_clock, m_defaults, m_window);
            QSignalSpy ended(&walk, &PageWalk::roundEnded);
            QSignalSpy switched(&walk, &PageWalk::switched);
            QSignalSpy finished(&walk, &PageWalk::finished);
            walk.paceByLinesFrom(pipe[0]);
            walk.start(Page::Id::Chat, 2);

            QVERIFY(ended.wait(30000));
            QCOMPARE(ended.constLast().at(0).toInt(), 1);
            QCOMPARE(switched.count(), round);
            // The route ends on the page it started from, which shows while the walk waits.
            QCOMPARE(Page::fromRaw(m_defaults.text(Page::key).value_or(QString())), std::optional(Page::Id::Chat));
            QVERIFY(frameDrawn());
            QVERIFY(frameDrawn());
            QCOMPARE(switched.count(), round);

            // A line goes on with the second round, which waits at its end as well.
            QCOMPARE(::write(pipe[1], "\n", 1), 1);
            QVERIFY(ended.wait(30000));
            QCOMPARE(ended.constLast().at(0).toInt(), 2);
            QCOMPARE(switched.count(), round * 2);
            QCOMPARE(switched.constLast().at(2).toInt(), 2);
            QVERIFY(frameDrawn());
            QCOMPARE(finished.count(), 0);

            // The last wait ends in finished(); a line more finds nothing to go on with.
            QCOMPARE(::write(pipe[1], "\n\n", 2), 2);
            QVERIFY(finished.wait(30000));
            QVERIFY(frameDrawn());
            QCOMPARE(switched.count(), round * 2);
            QCOMPARE(ended.count(), 2);
            QCOMPARE(finished.count(), 1);

            // The end of the input leaves the walk as it is.
            ::close(pipe[1]);
            QVERIFY(frameDrawn());
            QCOMPARE(finished.count(), 1);
        }
        ::close(pipe[0]);
    }
};

VQ_TEST_MAIN(PageWalkTest)
#include "tst_pagewalk.moc"
