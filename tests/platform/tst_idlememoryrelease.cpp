#include "IdleMemoryRelease.h"
#include "TestMain.h"

#include "FakeClock.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The process's resident memory in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

} // namespace

// Freed memory goes back once work has gone quiet: one release a while after the last of a run of requests, none
// without a request, no timer left running between bursts; and the allocator's trim really hands free pages back.
class IdleMemoryReleaseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void releasesOnceAfterTheQuiet_data()
    {
        QTest::addColumn<QList<int>>("requestsAt");
        QTest::addColumn<QList<int>>("releasedAt");
        QTest::newRow("no work") << QList<int>{} << QList<int>{};
        QTest::newRow("one burst") << QList<int>{0} << QList<int>{1500};
        QTest::newRow("a run restarts the wait") << QList<int>{0, 1000, 2000} << QList<int>{3500};
        QTest::newRow("two bursts apart") << QList<int>{0, 3000} << QList<int>{1500, 4500};
    }
    void releasesOnceAfterTheQuiet()
    {
        QFETCH(QList<int>, requestsAt);
        QFETCH(QList<int>, releasedAt);
        FakeClock clock;
        const QDateTime start = clock.now();
        QList<int> released;
        IdleMemoryRelease release(clock, 1500ms, [&] { released.append(int(start.msecsTo(clock.now()))); });
        for (int at = 0; at <= 6000; at += 100) {
            clock.advanceTo(start.addMSecs(at));
            if (requestsAt.contains(at))
                release.request();
        }
        QCOMPARE(released, releasedAt);
        QCOMPARE(clock.activeTimers(), 0);
    }

    void trimmingHandsFreedPagesBack()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps its own pages");
#endif
        // 32 MiB in blocks small enough for the heap, touched, then freed below one block still held, so the
        // allocator cannot shrink the heap from its top by itself.
        std::vector<void *> blocks;
        for (int i = 0; i < 4096; ++i) {
            void *block = std::malloc(8192);
            QVERIFY(block);
            std::memset(block, 0x5a, 8192);
            blocks.push_back(block);
        }
        void *held = std::malloc(8192);
        QVERIFY(held);
        for (void *block : blocks)
            std::free(block);
        const qint64 before = residentBytes();
        IdleMemoryRelease::trimAllocator();
        const qint64 after = residentBytes();
        std::free(held);
        QVERIFY2(before - after > 16 * 1024 * 1024,
                 qPrintable(QStringLiteral("resident %1 MiB before, %2 MiB after").arg(before >> 20).arg(after >> 20)));
    }
};

VQ_TEST_GUILESS_MAIN(IdleMemoryReleaseTest)
#include "tst_idlememoryrelease.moc"
