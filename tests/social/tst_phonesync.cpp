/*
 * Checks PhoneSync, first the functions that turn texts into day keys and a server reply into
 * rows, then whole passes that exchange check-ins with server tables. A pass test fills the rig's
 * day store and fake tables, calls rig.pass(), then reads the result, the store, the table rows
 * and the recorded requests. Days are given as offsets back from today, so rig.key(n) and
 * rig.phoneDay(n) mean the same day in the two key formats. Each of these tests builds its own
 * rig, while a second pass within a test works on what the first one left.
 */
#include "OptionalMetaTypes.h"
#include "PhoneSyncRig.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;
using Row = PhoneSync::Row;
using PhoneRows = std::optional<QList<PhoneSync::Row>>;

// Test data columns need a type known to the meta-object system. The macro specialises a Qt
// template, so it has to stay at global scope, outside the namespace below.
Q_DECLARE_METATYPE(PhoneRows)

namespace {

// Puts one value on all four axes and does not limit it, so rows out of range can be built.
// Without authenticity the field is absent, not null.
QJsonObject tableRow(const QString &day, int axis, std::optional<int> authenticity = std::nullopt)
{
    QJsonObject row{{u"user_id"_s, u"user-1"_s}, {u"day"_s, day},         {u"stability"_s, axis},
                    {u"execution"_s, axis},      {u"regulation"_s, axis}, {u"closure"_s, axis}};
    if (authenticity)
        row.insert(u"authenticity"_s, *authenticity);
    return row;
}

} // namespace

class TestPhoneSync : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The two keys differ in strictness: the mac key pads and refuses a month or day out of range,
    // while the phone key keeps 2024-13-3 as it is. Both need exactly three numbers.
    void keys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("mac");
        QTest::addColumn<std::optional<QString>>("phone");

        // The rows need this typed empty value, since a bare std::nullopt does not have the type
        // of the columns.
        const auto none = std::optional<QString>();
        QTest::newRow("phone day") << u"2024-5-3"_s << std::optional(u"2024-05-03"_s) << std::optional(u"2024-5-3"_s);
        QTest::newRow("desktop key") << u"2024-05-03"_s << std::optional(u"2024-05-03"_s)
                                     << std::optional(u"2024-5-3"_s);
        QTest::newRow("year 0") << u"0-1-1"_s << std::optional(u"0000-01-01"_s) << std::optional(u"0-1-1"_s);
        QTest::newRow("month 0") << u"2024-0-3"_s << none << std::optional(u"2024-0-3"_s);
        QTest::newRow("month 13") << u"2024-13-3"_s << none << std::optional(u"2024-13-3"_s);
        QTest::newRow("day 0") << u"2024-5-0"_s << none << std::optional(u"2024-5-0"_s);
        QTest::newRow("day 32") << u"2024-5-32"_s << none << std::optional(u"2024-5-32"_s);
        QTest::newRow("two numbers") << u"2024-5"_s << none << none;
        QTest::newRow("four numbers") << u"2024-5-3-1"_s << none << none;
        // Split at the dashes, the last piece is 03T10:00:00, which is no number. That leaves 2024
        // and 05, one too few.
        QTest::newRow("a time stamp") << u"2024-05-03T10:00:00"_s << none << none;
        QTest::newRow("empty pieces dropped")
            << u"-2024--5-3-"_s << std::optional(u"2024-05-03"_s) << std::optional(u"2024-5-3"_s);
        QTest::newRow("a word among them")
            << u"2024-x-5-3"_s << std::optional(u"2024-05-03"_s) << std::optional(u"2024-5-3"_s);
    }
    void keys()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, mac);
        QFETCH(std::optional<QString>, phone);
        QCOMPARE(PhoneSync::macKey(text), mac);
        QCOMPARE(PhoneSync::phoneKey(text), phone);
    }

    // One bad row voids the whole reply. An empty optional stands for such a refused reply, an
    // empty list for a good reply without rows.
    void readRows_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<PhoneRows>("rows");

        // Null authenticity reads as none and the unknown field is ignored. The day "x" passes
        // because only its type matters here, not whether it makes a key.
        QTest::newRow("rows") << QByteArray(
                                     "[{\"day\":\"2024-5-3\",\"stability\":7,\"execution\":1,\"regulation\":2,"
                                     "\"closure\":3,\"authenticity\":null,\"extra\":true},"
                                     "{\"day\":\"x\",\"stability\":1,\"execution\":1,\"regulation\":1,\"closure\":1,"
                                     "\"authenticity\":4}]")
                              << std::optional(
                                     QList<Row>{{u"2024-5-3"_s, 7, 1, 2, 3, std::nullopt}, {u"x"_s, 1, 1, 1, 1, 4}});
        QTest::newRow("empty") << QByteArray("[]") << std::optional(QList<Row>{});
        QTest::newRow("a row without an axis")
            << QByteArray("[{\"day\":\"2024-5-3\",\"stability\":1,\"execution\":1,\"regulation\":1}]") << PhoneRows();
        QTest::newRow("a null axis")
            << QByteArray("[{\"day\":\"2024-5-3\",\"stability\":1,\"execution\":1,\"regulation\":1,\"closure\":null}]")
            << PhoneRows();
        QTest::newRow("a fractional axis")
            << QByteArray("[{\"day\":\"2024-5-3\",\"stability\":1.5,\"execution\":1,\"regulation\":1,\"closure\":1}]")
            << PhoneRows();
        QTest::newRow("authenticity as text")
            << QByteArray("[{\"day\":\"2024-5-3\",\"stability\":1,\"execution\":1,\"regulation\":1,\"closure\":1,"
                          "\"authenticity\":\"4\"}]")
            << PhoneRows();
        QTest::newRow("a day that is a number")
            << QByteArray("[{\"day\":20240503,\"stability\":1,\"execution\":1,\"regulation\":1,\"closure\":1}]")
            << PhoneRows();
        QTest::newRow("an object") << QByteArray("{\"day\":\"2024-5-3\"}") << PhoneRows();
        QTest::newRow("not JSON") << QByteArray("<html>") << PhoneRows();
    }
    void readRows()
    {
        QFETCH(QByteArray, reply);
        QFETCH(PhoneRows, rows);
        QCOMPARE(PhoneSync::readRows(reply), rows);
    }

    // One pass over every kind of day of the outcome table.
    void passOutcomes()
    {
        // Offsets by case: 0 and 2 are on both sides, 3 and 5 only here, 1, 4 and 6 only in the
        // table, and 7 belongs to another user.
        PhoneSyncRig rig;
        // The 0 and the 9 lie beyond both ends of the scale, so the pushed row can show the
        // clamping to 1 and 5.
        rig.today.adoptCheckin(rig.key(3), PhoneSyncRig::checkin(0, 9, 3, 4), std::nullopt); // only here
        rig.today.adoptCheckin(rig.key(2), PhoneSyncRig::checkin(2, 2, 2, 2), 3);            // both sides
        rig.today.adoptCheckin(rig.key(0), PhoneSyncRig::checkin(4, 4, 4, 4), 9);            // today, both
        TodayDay threeAxes;
        threeAxes.checkin = TodayDay::Checkin{{u"stability"_s, 3}, {u"execution"_s, 3}, {u"regulation"_s, 3}};
        rig.today.adoptCheckin(rig.key(5), *threeAxes.checkin, std::nullopt);
        // Days 1 and 6 come twice with different values, so the order in this array matters: the
        // first row of each pair has to win.
        rig.tables.setRows(PhoneSyncRig::checkins,
                           QJsonArray{tableRow(rig.phoneDay(0), 1), tableRow(rig.phoneDay(1), 7, 6),
                                      tableRow(rig.phoneDay(1), 2), tableRow(rig.phoneDay(2), 5),
                                      tableRow(rig.phoneDay(4), 3, 0), tableRow(rig.phoneDay(6), 2, 4),
                                      tableRow(rig.phoneDay(6), 1)});
        // Another user's row is not theirs to read.
        QJsonObject stranger = tableRow(rig.phoneDay(7), 5);
        stranger.insert(u"user_id"_s, u"user-2"_s);
        QJsonArray all = rig.tables.rows(PhoneSyncRig::checkins);
        all.append(stranger);
        rig.tables.setRows(PhoneSyncRig::checkins, all);

        QVERIFY(rig.pass());
        // The count is of days pulled: 1, 4 and 6. A doubled day counts once, and days already
        // held here do not count.
        QCOMPARE(rig.sync.lastResult(), std::optional(PhoneSync::Result{false, 3}));
        QVERIFY(rig.sync.lastSynced());

        // Pulled, as they came (no clamping), authenticity only from 1 to 5, the first of two rows of a day.
        QCOMPARE(rig.today.days().value(rig.key(1)).checkin, PhoneSyncRig::checkin(7, 7, 7, 7));
        // A pulled authenticity out of range is dropped, not clamped: the 6 of day 1 and the 0 of
        // day 4 both become none. A pushed one is clamped instead, as today's 9 shows further
        // down.
        QCOMPARE(rig.today.days().value(rig.key(1)).authenticity, std::nullopt);
        QCOMPARE(rig.today.days().value(rig.key(4)).authenticity, std::nullopt);
        QCOMPARE(rig.today.days().value(rig.key(6)).checkin, PhoneSyncRig::checkin(2, 2, 2, 2));
        QCOMPARE(rig.today.days().value(rig.key(6)).authenticity, std::optional(4));
        QVERIFY(!rig.today.days().contains(rig.key(7)));
        // Both sides: each keeps its own.
        QCOMPARE(rig.today.days().value(rig.key(2)).checkin, PhoneSyncRig::checkin(2, 2, 2, 2));
        QCOMPARE(rig.row(2)[u"stability"_s].toInt(), 5);

        // Pushed: the day only here, clamped, without authenticity; today replacing the table's row.
        const QJsonObject only = rig.row(3);
        QCOMPARE(only[u"stability"_s].toInt(), 1);
        QCOMPARE(only[u"execution"_s].toInt(), 5);
        QVERIFY(!only.contains(u"authenticity"_s));
        QCOMPARE(only[u"user_id"_s].toString(), u"user-1"_s);
        // A pushed past day has no time of its own, so noon of that day in local time is expected,
        // written in UTC.
        const QDateTime noon = TodayStore::dateOfKey(rig.key(3)).startOfDay().addSecs(12 * 3600);
        QCOMPARE(only[u"created_at"_s].toString(), noon.toUTC().toString(Qt::ISODate));
        QCOMPARE(only[u"updated_at"_s].toString(), rig.f.clock.now().toUTC().toString(Qt::ISODate));
        QCOMPARE(rig.row(0)[u"stability"_s].toInt(), 4);
        QCOMPARE(rig.row(0)[u"authenticity"_s].toInt(), 5);
        QVERIFY(rig.row(5).isEmpty()); // three axes are not a check-in to send

        // A pass fetches before it pushes, so the last request to the table is the push and the
        // first one the fetch.
        const FakeHttpServer::Request push = rig.f.server.requestsTo(FakeTables::path(PhoneSyncRig::checkins)).last();
        QCOMPARE(push.method, "POST");
        // Together with the Prefer header this makes the POST an upsert: a row with the same user
        // and day is updated instead of refused, so today can be sent at every pass.
        QCOMPARE(push.query.queryItemValue(u"on_conflict"_s), u"user_id,day"_s);
        QCOMPARE(push.header("Prefer"), "resolution=merge-duplicates,return=minimal");
        QCOMPARE(push.header("apikey"), AccountFixture::anonKey);
        QCOMPARE(push.json().toArray().size(), 2); // the day only here and today
        const FakeHttpServer::Request fetch = rig.f.server.requestsTo(FakeTables::path(PhoneSyncRig::checkins)).first();
        QCOMPARE(fetch.query.queryItemValue(u"select"_s), u"day,stability,execution,regulation,closure,authenticity"_s);
        QCOMPARE(fetch.query.queryItemValue(u"user_id"_s), u"eq.user-1"_s);
        // Newest first matters because of the limit: if there are more than 400 rows, the oldest
        // are the ones cut off.
        QCOMPARE(fetch.query.queryItemValue(u"order"_s), u"day.desc"_s);
        QCOMPARE(fetch.query.queryItemValue(u"limit"_s), u"400"_s);

        // The next pass takes nothing more and sends today only.
        rig.f.server.clearRequests();
        QVERIFY(rig.pass());
        // A pass that succeeds but pulls nothing gives no result at all, rather than one with a
        // count of 0.
        QCOMPARE(rig.sync.lastResult(), std::nullopt);
        QCOMPARE(rig.f.server.requestsTo(FakeTables::path(PhoneSyncRig::checkins)).last().json().toArray().size(), 1);
    }

    // Today is pulled before the push is put together, so one pass both stores the 7 as it came
    // and sends it back as 5. The table's row therefore changes although the user entered nothing
    // here.
    void todayOnlyOnThePhoneComesBackClamped()
    {
        PhoneSyncRig rig;
        rig.tables.setRows(PhoneSyncRig::checkins, QJsonArray{tableRow(rig.phoneDay(0), 7)});
        QVERIFY(rig.pass());
        QCOMPARE(rig.today.today().checkin, PhoneSyncRig::checkin(7, 7, 7, 7));
        QCOMPARE(rig.row(0)[u"closure"_s].toInt(), 5);
        QCOMPARE(rig.sync.lastResult(), std::optional(PhoneSync::Result{false, 1}));
    }

    // Rows older than the days the store keeps are left alone, so they are not counted again at every pass.
    void oldRowsAreNotPulled()
    {
        PhoneSyncRig rig;
        // The two rows sit on either side of the limit: a day exactly keptDays back is still
        // pulled, one day older is not.
        rig.tables.setRows(PhoneSyncRig::checkins, QJsonArray{tableRow(rig.phoneDay(TodayStore::keptDays + 1), 3),
                                                              tableRow(rig.phoneDay(TodayStore::keptDays), 3)});
        QVERIFY(rig.pass());
        QCOMPARE(rig.sync.lastResult(), std::optional(PhoneSync::Result{false, 1}));
        QVERIFY(!rig.today.days().contains(rig.key(TodayStore::keptDays + 1)));
        QVERIFY(rig.pass());
        QCOMPARE(rig.sync.lastResult(), std::nullopt);
    }

    // The single request is the fetch. With no days to send the push is left out, and the pass
    // still counts as synced.
    void nothingToSendSendsNothing()
    {
        PhoneSyncRig rig;
        QVERIFY(rig.pass());
        QCOMPARE(rig.f.server.count(FakeTables::path(PhoneSyncRig::checkins)), 1);
        QCOMPARE(rig.sync.lastResult(), std::nullopt);
        QVERIFY(rig.sync.lastSynced());
    }

    // The last column tells whether the pulled day survives. A failed fetch or an unreadable row
    // stops the pass before anything is stored, while push and name fail only after the pull.
    void failures_data()
    {
        QTest::addColumn<QString>("failing"); // "fetch", "push", "name", or "row" for an unreadable row
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("pulledStays");

        QTest::newRow("fetch 500") << u"fetch"_s << 500 << false;
        QTest::newRow("fetch 401") << u"fetch"_s << 401 << false;
        // No failure is set up on the server for this row, so the status is not used; the reply
        // arrives normally and is refused for its content.
        QTest::newRow("a row without an axis") << u"row"_s << 200 << false;
        QTest::newRow("push 500, pulled days stay") << u"push"_s << 500 << true;
        QTest::newRow("name 502") << u"name"_s << 502 << true;
    }
    void failures()
    {
        QFETCH(QString, failing);
        QFETCH(int, status);
        QFETCH(bool, pulledStays);

        PhoneSyncRig rig;
        const QDateTime earlier = rig.f.clock.now().addDays(-1);
        // An older sync time is planted so the check below can tell that a failed pass keeps it,
        // neither moving nor clearing it.
        rig.f.defaults.setDate(PhoneSync::syncedAtKey, earlier);
        // Gives the pass something to push. Without it no POST would go out, and the push case
        // would have nothing to fail.
        rig.today.checkIn(PhoneSyncRig::checkin(3, 3, 3, 3));
        QJsonArray rows{tableRow(rig.phoneDay(1), 4)};
        if (failing == u"row") {
            QJsonObject broken = tableRow(rig.phoneDay(2), 4);
            broken.remove(u"closure"_s);
            rows.append(broken);
        }
        rig.tables.setRows(PhoneSyncRig::checkins, rows);
        if (failing == u"fetch")
            rig.tables.failWith("GET", PhoneSyncRig::checkins, status);
        if (failing == u"push")
            rig.tables.failWith("POST", PhoneSyncRig::checkins, status);
        if (failing == u"name")
            rig.tables.failWith("GET", PhoneSyncRig::profiles, status);

        // True for failed passes too, so it says nothing about success; that is in lastResult.
        QVERIFY(rig.pass());
        // The count is 0 after a failure even where the pulled day stays in the store.
        QCOMPARE(rig.sync.lastResult(), std::optional(PhoneSync::Result{true, 0}));
        QCOMPARE(rig.sync.lastSynced(), std::optional(earlier));
        QVERIFY(!rig.sync.running());
        QCOMPARE(rig.today.days().value(rig.key(1)).checkin.has_value(), pulledStays);
    }

    // A stored name with more than spaces and tabs in it is kept, and then the profile is not even
    // requested.
    void name_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QVariant>("name"); // invalid: nothing stored

        const QByteArray sam = "[{\"answers\":{\"preferredName\":\" \\tSam\\t \"}}]";
        QTest::newRow("empty: taken, trimmed") << QVariant() << sam << true << QVariant(u"Sam"_s);
        QTest::newRow("spaces only count as empty") << QVariant(u"  \t"_s) << sam << true << QVariant(u"Sam"_s);
        QTest::newRow("a name of its own stays") << QVariant(u"Alex"_s) << sam << false << QVariant(u"Alex"_s);
        // Each of these is one visible character but two code points and four UTF-16 units.
        // Cutting to 40 must keep 160 units, so counting units or code points would give a shorter
        // name.
        const QString fifty = QString(u"\U0001F44D\U0001F3FD"_s).repeated(50);
        QTest::newRow("cut to 40 characters")
            << QVariant() << QByteArray("[{\"answers\":{\"preferredName\":\"") + fifty.toUtf8() + "\"}}]" << true
            << QVariant(QString(u"\U0001F44D\U0001F3FD"_s).repeated(40));
        // Only spaces and tabs are trimmed. QString::trimmed() would also take the line break and
        // give "Kim".
        QTest::newRow("line breaks stay inside the trim")
            << QVariant() << QByteArray("[{\"answers\":{\"preferredName\":\" \\nKim \"}}]") << true
            << QVariant(u"\nKim"_s);
        QTest::newRow("no profile") << QVariant() << QByteArray("[]") << true << QVariant();
        QTest::newRow("a name of another type")
            << QVariant() << QByteArray("[{\"answers\":{\"preferredName\":5}}]") << true << QVariant();
        QTest::newRow("a blank name") << QVariant() << QByteArray("[{\"answers\":{\"preferredName\":\"  \"}}]") << true
                                      << QVariant();
    }
    void name()
    {
        QFETCH(QVariant, stored);
        QFETCH(QByteArray, profile);
        QFETCH(bool, asked);
        QFETCH(QVariant, name);

        PhoneSyncRig rig;
        if (stored.isValid())
            rig.f.defaults.setText(PhoneSync::nameKey, stored.toString());
        rig.tables.setRows(PhoneSyncRig::profiles,
                           QJsonArray{QJsonObject{
                               {u"user_id"_s, u"user-1"_s},
                               {u"answers"_s, QJsonDocument::fromJson(profile).array().isEmpty()
                                                  ? QJsonValue()
                                                  : QJsonDocument::fromJson(profile).array().first()[u"answers"_s]}}});
        // Without a profile the table must be empty, so this replaces the row with null answers
        // set just above.
        if (QJsonDocument::fromJson(profile).array().isEmpty())
            rig.tables.setRows(PhoneSyncRig::profiles, {});
        QVERIFY(rig.pass());
        QCOMPARE(rig.f.server.count(FakeTables::path(PhoneSyncRig::profiles)), asked ? 1 : 0);
        const std::optional<QString> now = rig.f.defaults.text(PhoneSync::nameKey);
        // Compared apart from the text, because an invalid QVariant also converts to an empty
        // string and would look like a stored empty name.
        QCOMPARE(now.has_value(), name.isValid());
        if (now)
            QCOMPARE(*now, name.toString());
        QCOMPARE(rig.sync.lastResult(), std::nullopt); // the pass succeeds whatever the profile said
    }

    void nothingWhileOffOrSignedOut()
    {
        PhoneSyncRig rig;
        rig.sync.setOn(false);
        rig.sync.start(rig.f.account.get());
        // Moves the clock on while syncing is off, so a pass started by time would show up as a
        // request.
        rig.f.clock.advance(std::chrono::seconds(900));
        // Lets a request that was already under way reach the server before the list is checked
        // for being empty.
        QVERIFY(rig.f.server.roundTrip(rig.f.network));
        QVERIFY(rig.f.server.requests().isEmpty());

        rig.f.account->signOut();
        rig.f.server.clearRequests();
        rig.sync.setOn(true);
        QVERIFY(rig.f.server.roundTrip(rig.f.network));
        QCOMPARE(rig.f.server.count(FakeTables::path(PhoneSyncRig::checkins)), 0);
        QCOMPARE(rig.sync.lastResult(), std::nullopt);
        QVERIFY(!rig.sync.running());
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included after it, or the
// test does not link.
VQ_TEST_GUILESS_MAIN(TestPhoneSync)
#include "tst_phonesync.moc"
