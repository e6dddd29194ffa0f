#include "TerminationSignals.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>

namespace {

using Handler = void (*)(int);

Handler disposition(int number)
{
    struct sigaction current = {};
    ::sigaction(number, nullptr, &current);
    return current.sa_handler;
}

} // namespace

// Signals raised in this very process: with the service installed they must arrive on the event loop instead of
// ending the test.
class TestTerminationSignals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSignalArrivesOnTheEventLoop_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void aSignalArrivesOnTheEventLoop()
    {
        QFETCH(int, number);
        const Handler before = disposition(number);
        TerminationSignals termination;
        QVERIFY(termination.isInstalled());
        QVERIFY(disposition(number) != before);
        QSignalSpy requested(&termination, &TerminationSignals::terminationRequested);

        QCOMPARE(::raise(number), 0);
        // The handler only wrote into the pipe: the request comes from the event loop.
        QCOMPARE(requested.count(), 0);
        QVERIFY(requested.wait());
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().first().toInt(), number);

        // The earlier handling is back, so a second signal ends a quit that hangs.
        QVERIFY(!termination.isInstalled());
        QVERIFY(disposition(number) == before);
    }

    void signalsTogetherMakeOneRequest()
    {
        TerminationSignals termination;
        QSignalSpy requested(&termination, &TerminationSignals::terminationRequested);
        QCOMPARE(::raise(SIGINT), 0);
        QCOMPARE(::raise(SIGTERM), 0);
        QVERIFY(requested.wait());
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().first().toInt(), int(SIGINT));
        // Nothing more is waiting in the pipe.
        QCoreApplication::processEvents();
        QCOMPARE(requested.count(), 1);
    }

    void destructionGivesTheSignalsBack()
    {
        const Handler term = disposition(SIGTERM);
        const Handler interrupt = disposition(SIGINT);
        {
            TerminationSignals termination;
            QVERIFY(termination.isInstalled());
            QVERIFY(disposition(SIGTERM) != term);
            QVERIFY(disposition(SIGINT) != interrupt);
        }
        QVERIFY(disposition(SIGTERM) == term);
        QVERIFY(disposition(SIGINT) == interrupt);
    }

    // A second instance would take the handler's one pipe away from the first.
    void oneInstanceHoldsTheSignalsAtATime()
    {
        auto first = std::make_unique<TerminationSignals>();
        QVERIFY(first->isInstalled());
        TerminationSignals second;
        QVERIFY(!second.isInstalled());
        QSignalSpy toFirst(first.get(), &TerminationSignals::terminationRequested);
        QSignalSpy toSecond(&second, &TerminationSignals::terminationRequested);
        QCOMPARE(::raise(SIGTERM), 0);
        QVERIFY(toFirst.wait());
        QCOMPARE(toSecond.count(), 0);

        first.reset();
        TerminationSignals third;
        QVERIFY(third.isInstalled());
    }
};

VQ_TEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
