/*
 * Feeds EnergyGate buffers of constant samples and checks its noise floor, voice decision and
 * level. Each case takes a fresh gate, since an answer depends on the buffers read before it. The
 * first two buffers with samples give no reading and the third does, so tests that need a reading
 * feed three, while the floor can be checked after one.
 */
#include "EnergyGate.h"
#include "TestMain.h"

#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(std::vector<float>)

namespace {
std::vector<float> steady(float rms)
{
    return std::vector<float>(1024, rms); // a constant buffer has RMS equal to its value
}
} // namespace

class TestEnergyGate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyBufferNeitherReadsNorCounts()
    {
        EnergyGate gate;
        const auto quiet = steady(0.001f);
        QVERIFY(!gate.read(quiet.data(), 1024));
        // Null or zero-length input leaves the count alone: the calls here count as one, skipped,
        // skipped, two, three.
        QVERIFY(!gate.read(nullptr, 1024));
        QVERIFY(!gate.read(quiet.data(), 0));
        QVERIFY(!gate.read(quiet.data(), 1024));
        QVERIFY(gate.read(quiet.data(), 1024)); // the third buffer with samples
    }

    void floorFollowsOnlyQuietInput_data()
    {
        QTest::addColumn<float>("rms");
        QTest::addColumn<float>("floorAfterOne");
        // From the starting floor of 0.003, one buffer at 0.001 gives 0.00285 + 0.00005 = 0.0029.
        // Input is blended in while under twice the floor, here 0.006, so 0.0059 counts and 0.0061
        // does not.
        QTest::newRow("quiet pulls 5 %") << 0.001f << 0.95f * 0.003f + 0.05f * 0.001f;
        QTest::newRow("just under twice") << 0.0059f << 0.95f * 0.003f + 0.05f * 0.0059f;
        QTest::newRow("above twice leaves it") << 0.0061f << 0.003f;
        QTest::newRow("loud leaves it") << 0.2f << 0.003f;
    }
    void floorFollowsOnlyQuietInput()
    {
        QFETCH(float, rms);
        QFETCH(float, floorAfterOne);
        EnergyGate gate;
        const auto buffer = steady(rms);
        gate.read(buffer.data(), 1024);
        QCOMPARE(gate.floor(), floorAfterOne);
    }

    void voiceNeedsTwoLoudBuffersInARow_data()
    {
        QTest::addColumn<std::vector<float>>("levels");
        QTest::addColumn<bool>("voiced");
        QTest::newRow("three loud") << std::vector<float>{0.05f, 0.05f, 0.05f} << true;
        QTest::newRow("single loud between quiet") << std::vector<float>{0.001f, 0.05f, 0.001f} << false;
        QTest::newRow("loud at the end only") << std::vector<float>{0.001f, 0.001f, 0.05f} << false;
        QTest::newRow("below the minimum threshold") << std::vector<float>{0.0055f, 0.0055f, 0.0055f} << false;
        // 0.0085 is above twice the floor, so the floor stays at 0.003 and three times it is
        // 0.009; 0.0085 falls short of that and 0.0095 passes it.
        QTest::newRow("under three times the floor") << std::vector<float>{0.0085f, 0.0085f, 0.0085f} << false;
        QTest::newRow("over three times the floor") << std::vector<float>{0.0095f, 0.0095f, 0.0095f} << true;
    }
    void voiceNeedsTwoLoudBuffersInARow()
    {
        QFETCH(std::vector<float>, levels);
        QFETCH(bool, voiced);
        EnergyGate gate;
        std::optional<EnergyGate::Reading> reading;
        for (float level : levels) {
            const auto buffer = steady(level);
            reading = gate.read(buffer.data(), 1024);
        }
        QVERIFY(reading);
        QCOMPARE(reading->voiced, voiced);
    }

    void levelMapsDecibelsToZeroOne_data()
    {
        QTest::addColumn<float>("rms");
        QTest::addColumn<float>("level");
        // The scale runs from -50 dB to -10 dB, so the level is (dB + 50) / 40: an RMS of 0.031623
        // is -30 dB, which gives 20 / 40 = 0.5.
        QTest::newRow("-50 dB") << 0.0031623f << 0.0f;
        QTest::newRow("-30 dB") << 0.031623f << 0.5f;
        QTest::newRow("-10 dB") << 0.31623f << 1.0f;
        QTest::newRow("louder clamps") << 0.9f << 1.0f;
        // Zero has no finite logarithm, yet must come out as level 0.
        QTest::newRow("silence clamps") << 0.0f << 0.0f;
    }
    void levelMapsDecibelsToZeroOne()
    {
        QFETCH(float, rms);
        QFETCH(float, level);
        EnergyGate gate;
        const auto buffer = steady(rms);
        gate.read(buffer.data(), 1024);
        gate.read(buffer.data(), 1024);
        const auto reading = gate.read(buffer.data(), 1024);
        QVERIFY(reading);
        QVERIFY2(qAbs(reading->level - level) < 0.001f, qPrintable(QString::number(reading->level)));
    }
};

VQ_TEST_GUILESS_MAIN(TestEnergyGate)
#include "tst_energygate.moc"
