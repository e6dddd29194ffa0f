/*
 * Checks that CommitmentRows::setRows() reports the difference between two row lists as one
 * fitting model signal, and that data() reads a row back by role. The main test is table driven:
 * the data function gives a list before, a list after and a short text naming the expected signal,
 * and the test body decodes that text. One changed, inserted or removed row must be told as just
 * that, equal lists as nothing, and a larger difference as a model reset.
 */
#include "CommitmentRows.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Rows = QList<CommitmentRows::Row>;
// The data table stores Rows cells through Qt's meta type system, so addColumn and QFETCH need the
// type known there.
Q_DECLARE_METATYPE(Rows)

namespace {

// Makes one row per character, so "ab" gives ids a and b with the titles Promise a and Promise b.
// Equal letters give equal rows, which lets a table entry show its difference through letters
// alone.
Rows rowsOf(const QString &ids)
{
    Rows rows;
    for (const QChar id : ids)
        rows.append({QString(id), u"Promise "_s + id, false, u"by Monday"_s, false});
    return rows;
}

} // namespace

// The commitments' rows tell the list each change as what it is, so the list keeps its place.
class TstCommitmentRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changesAreToldAsTheyAre_data()
    {
        QTest::addColumn<Rows>("before");
        QTest::addColumn<Rows>("after");
        QTest::addColumn<QString>("told"); // "changed N", "inserted N", "removed N", "reset" or "nothing"
        Rows kept = rowsOf(u"abcd"_s);
        // Two fields of one row differ, yet a single dataChanged for row 2 is expected.
        kept[2].done = true;
        kept[2].status = u"kept"_s;
        QTest::newRow("a row kept") << rowsOf(u"abcd"_s) << kept << u"changed 2"_s;
        QTest::newRow("the same rows") << rowsOf(u"abcd"_s) << rowsOf(u"abcd"_s) << u"nothing"_s;
        QTest::newRow("a new one on top") << rowsOf(u"abcd"_s) << rowsOf(u"eabcd"_s) << u"inserted 0"_s;
        QTest::newRow("one removed inside") << rowsOf(u"abcd"_s) << rowsOf(u"abd"_s) << u"removed 2"_s;
        QTest::newRow("the last removed") << rowsOf(u"abcd"_s) << rowsOf(u"abc"_s) << u"removed 3"_s;
        QTest::newRow("the first to an empty list") << Rows() << rowsOf(u"a"_s) << u"inserted 0"_s;
        // The ids differ at rows 2 and 3 while the length stays 4. That fits no single insert,
        // removal or change, so a reset is expected.
        QTest::newRow("moved") << rowsOf(u"abcd"_s) << rowsOf(u"abdc"_s) << u"reset"_s;
        QTest::newRow("two removed") << rowsOf(u"abcd"_s) << rowsOf(u"ad"_s) << u"reset"_s;
    }

    void changesAreToldAsTheyAre()
    {
        QFETCH(Rows, before);
        QFETCH(Rows, after);
        QFETCH(QString, told);
        CommitmentRows rows;
        // Filled before the spies exist, so the signals of this first fill are not counted.
        rows.setRows(before);
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);

        rows.setRows(after);

        QCOMPARE(rows.rows(), after);
        QCOMPARE(rows.rowCount(), int(after.size()));
        // dataChanged carries the top left index first, while rowsInserted and rowsRemoved carry
        // the parent first and the first row second. Hence the two helpers.
        const auto firstRow = [](const QSignalSpy &spy) { return spy.first().at(0).toModelIndex().row(); };
        const auto firstOf = [](const QSignalSpy &spy) { return spy.first().at(1).toInt(); };
        // These two words carry no row number, so they must be handled before the split below
        // reads a second part.
        if (told == u"nothing"_s || told == u"reset"_s) {
            QVERIFY(changed.isEmpty() && inserted.isEmpty() && removed.isEmpty());
            QCOMPARE(reset.size(), told == u"reset"_s ? 1 : 0);
            return;
        }
        QVERIFY(reset.isEmpty());
        const QStringList parts = told.split(u' ');
        const int at = parts.at(1).toInt();
        if (parts.at(0) == u"changed"_s) {
            QCOMPARE(changed.size(), 1);
            QCOMPARE(firstRow(changed), at);
            QVERIFY(inserted.isEmpty() && removed.isEmpty());
        } else if (parts.at(0) == u"inserted"_s) {
            QCOMPARE(inserted.size(), 1);
            QCOMPARE(firstOf(inserted), at);
            QVERIFY(removed.isEmpty() && changed.isEmpty());
        } else {
            QCOMPARE(removed.size(), 1);
            QCOMPARE(firstOf(removed), at);
            QVERIFY(inserted.isEmpty() && changed.isEmpty());
        }
    }

    void rolesReadTheRow()
    {
        CommitmentRows rows;
        Rows one = rowsOf(u"a"_s);
        one[0].overdue = true;
        rows.setRows(one);
        const QModelIndex first = rows.index(0);
        QCOMPARE(rows.data(first, CommitmentRows::IdRole).toString(), u"a"_s);
        QCOMPARE(rows.data(first, CommitmentRows::TitleRole).toString(), u"Promise a"_s);
        QCOMPARE(rows.data(first, CommitmentRows::OverdueRole).toBool(), true);
        // Row 1 lies past the only row, and data() must answer it with an invalid QVariant.
        QVERIFY(!rows.data(rows.index(1), CommitmentRows::IdRole).isValid());
    }
};

VQ_TEST_GUILESS_MAIN(TstCommitmentRows)
#include "tst_commitmentrows.moc"
